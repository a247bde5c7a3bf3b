/*
 * Tests Ini_Oper, which reads and writes keys in a sectioned profile file. On reads it checks that
 * sections and keys match case-insensitively, that blanks and quotes are stripped, that the first
 * match wins and that long values are cut. On writes it checks that the file is edited in place,
 * keeping bytes and line ends it does not touch. Writes that fail must call the beep callback and
 * leave the file unchanged. The fixture points ProfilePath at a file in a fresh temporary folder,
 * uses the section "Main" and counts beeps. The tests that need file permissions to bind even root
 * run their body in a child that switches to nobody.
 */
#include "profile/Ini_Oper.h"

#include "tests/profile/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

class IniOperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // An empty section argument in ReadIni or WriteIni falls back to this section.
        ini.ProfilePath = dir.filePath(QStringLiteral("p.Tamberlock"));
        ini.ProfileSection = QStringLiteral("Main");
    }

    void put(const QByteArray &bytes)
    {
        QFile file(ini.ProfilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray contents() const
    {
        QFile file(ini.ProfilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    int beeps = 0;
    Ini_Oper ini{[this] { ++beeps; }};
};

TEST_F(IniOperTest, ReadsKeysWithThePlatformRules)
{
    // Among the cases: an empty value reads as empty, not as the default. Only the first section
    // matching "Main" is searched, so a later "[main]" is never consulted. Key lines before any
    // section, comment lines and lines without '=' never match. Only the first '=' splits a line.
    const struct
    {
        const char *file;
        const char *section;
        const char *key;
        QString expected;
    } cases[] = {
        {"[Main]\r\nType=RM-640\r\n", "", "Type", "RM-640"},
        {"[ main ]\n  TYPE =  RM-640  \n", "", "type", "RM-640"},
        {"[Main]\nKey=\n", "", "Key", ""},
        {"[Main]\nKey=   12\n", "", "Key", "12"},
        {"[Main]\nKey=\"12 \"\n", "", "Key", "12 "},
        {"[Main]\nKey=1\nKey=2\n[Main]\nKey=3\n", "", "Key", "1"},
        {"[Main]\nOther=1\n", "", "Key", "default"},
        {"[Other]\nKey=1\n", "", "Key", "default"},
        {"[Other]\nKey=1\n[Main]\nKey=2", "Other", "Key", "1"},
        {"Key=1\n[Main]\n", "", "Key", "default"},
        {"[Main]\n;Key=1\nKey\n", "", "Key", "default"},
        {"[Main]\nKey=a=b\n", "", "Key", "a=b"},
        // The quotes go, then the read drops the blanks that lead the value.
        {"[Main]\nType=\" RM-640\"\n", "", "Type", "RM-640"},
        {"[Main]\nKey= '  a b  ' \n", "", "Key", "a b  "},
        {"\xEF\xBB\xBF[Main]\r\nType=RM-640\r\n", "", "Type", "RM-640"},
        {"[Main]\n[main]\nKey=1\n", "", "Key", "default"},
        {"", "", "Key", "default"},
        {"\xff\xfe\x00[\x00M\x00\n\x01\x02=\x03", "", "Key", "default"},
    };
    // The file is rewritten for each case and read with "default" as the fallback.
    for (const auto &c : cases) {
        put(QByteArray(c.file, int(qstrlen(c.file))));
        EXPECT_EQ(ini.ReadIni(c.key, c.section, "default"), c.expected) << c.file;
    }
}

TEST_F(IniOperTest, ReadCutsLongValuesAndDefaultsWithoutAFile)
{
    EXPECT_EQ(ini.ReadIni("Key", "", "dflt"), "dflt");
    put("[Main]\nKey=" + QByteArray(300, 'x') + "\n");
    // A 300-byte value is cut to 249 bytes.
    EXPECT_EQ(ini.ReadIni("Key", "", "dflt"), QString(249, 'x'));
    // A multi-byte character is never cut in half.
    put("[Main]\nKey=" + QByteArray(248, 'x') + "\xc3\xa9xx\n");
    // Keeping 249 bytes would split the two-byte character after byte 248, so the cut falls back
    // to 248.
    EXPECT_EQ(ini.ReadIni("Key", "", "dflt"), QString(248, 'x'));
}

// New lines take the first line end found in the file, or CRLF when there is none; a last line
// without an end gets one. A new key goes after the last non-blank line of the first matching
// section, and a missing section is added at the end. A matched key is rewritten with the name as
// given and no blanks around '='.
TEST_F(IniOperTest, WritesReplaceInPlaceAndAddAtTheEndOfTheSection)
{
    const struct
    {
        const char *before; // nullptr: no file
        std::vector<std::pair<const char *, const char *>> writes;
        const char *after;
    } cases[] = {
        {nullptr, {{"Type", "RM-640"}}, "[Main]\r\nType=RM-640\r\n"},
        {nullptr, {{"A", "1"}, {"A", "2"}}, "[Main]\r\nA=2\r\n"},
        {"[Main]\r\nA=1\r\nB=2\r\n", {{"a", "5"}}, "[Main]\r\na=5\r\nB=2\r\n"},
        {"[MAIN]\nA = 1\n\n[Other]\nX=1\n", {{"B", "2"}, {"A", "3"}}, "[MAIN]\nA=3\nB=2\n\n[Other]\nX=1\n"},
        {"; note\n[Other]\nX=1", {{"A", "1"}}, "; note\n[Other]\nX=1\n[Main]\nA=1\n"},
        {"", {{"A", ""}}, "[Main]\r\nA=\r\n"},
        // Bytes of other code pages, a byte-order mark and each line's own
        // line end stay as they were.
        {"\xEF\xBB\xBF[Main]\r\nA=1\nB=\xB2\xE2\r\n;\xE9t\xE9\n\n[Other]\nX=\xFF\n",
         {{"A", "2"}, {"C", "3"}},
         "\xEF\xBB\xBF[Main]\r\nA=2\nB=\xB2\xE2\r\n;\xE9t\xE9\nC=3\r\n\n[Other]\nX=\xFF\n"},
        {"[Main]\r\nA=1", {{"B", "2"}}, "[Main]\r\nA=1\r\nB=2\r\n"},
        {"[Main]", {{"A", "1"}}, "[Main]\r\nA=1\r\n"},
        {"\xEF\xBB\xBF", {{"A", "1"}}, "\xEF\xBB\xBF[Main]\r\nA=1\r\n"},
        {"[Main]\nA=1\n[main]\nB=1\n", {{"B", "2"}, {"B", "3"}}, "[Main]\nA=1\nB=3\n[main]\nB=1\n"},
    };
    for (const auto &c : cases) {
        QFile::remove(ini.ProfilePath);
        if (c.before)
            put(c.before);
        // Section "" writes to the fixture's "Main".
        for (const auto &w : c.writes)
            ini.WriteIni(w.first, w.second, "");
        EXPECT_EQ(contents(), QByteArray(c.after)) << (c.before ? c.before : "<none>");
    }
    // An integer value and another section are written, then read back with both names in
    // different case.
    ini.WriteIni("N", 207, "Extra");
    EXPECT_EQ(ini.ReadIni("n", "extra", "none"), "207");
    EXPECT_EQ(beeps, 0);
}

TEST_F(IniOperTest, AWriteThatFailsBeepsAndChangesNothing)
{
    put("[Main]\nA=1\n");
    // Keys and values that would break the file's lines.
    ini.WriteIni("A\nB", "1", "");
    ini.WriteIni("A", "1\r\n[Main]", "");
    ini.WriteIni("[A", "1", "");
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(contents(), QByteArray("[Main]\nA=1\n"));

    // A folder that does not exist, and a folder in place of a file.
    for (const QString &path : {dir.filePath("missing/p.Tamberlock"), dir.path()}) {
        // Each write into a missing folder or onto a folder path beeps. No folder gets created on
        // the way.
        beeps = 0;
        ini.ProfilePath = path;
        for (int i = 0; i < 5; ++i)
            ini.WriteIni(QStringLiteral("K%1").arg(i), i, "");
        EXPECT_EQ(beeps, 5) << path.toStdString();
        EXPECT_EQ(ini.ReadIni("K1", "", "none"), "none");
    }
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}

// Root included: a file without any write permission is read-only for
// every user, whatever the access checks would let root do.
TEST_F(IniOperTest, AReadOnlyFileBeepsForEveryKeyAndStays)
{
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // Owner-only read and read for everyone: neither mode has a write bit.
    for (const QFile::Permissions mode : {QFile::ReadOwner | QFile::ReadUser,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther}) {
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << int(mode));
        beeps = 0;
        QFile::remove(ini.ProfilePath);
        put("[Main]\nA=1\n");
        ASSERT_TRUE(QFile::setPermissions(ini.ProfilePath, mode));
        ini.WriteIni("A", 2, "");
        ini.WriteIni("B", 2, "");
        EXPECT_EQ(beeps, 2);
        EXPECT_EQ(contents(), QByteArray("[Main]\nA=1\n"));
        // The user flags tell what this user may do, not the file's mode.
        EXPECT_EQ(QFile::permissions(ini.ProfilePath) & ~user, mode & ~user);
        // No temporary or leftover file is left beside the profile after the refused writes.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.Tamberlock"});
    }
}

TEST_F(IniOperTest, AnOversizedFileReadsAsMissingAndIsNeverRewritten)
{
    QByteArray big = "[Main]\nA=1\n";
    // The file is MaxFileSize bytes of ';' plus its short header. It reads as missing and a write
    // beeps without touching it.
    big += QByteArray(int(Ini_Oper::MaxFileSize), ';');
    put(big);
    EXPECT_EQ(ini.ReadIni("A", "", "none"), "none");
    ini.WriteIni("A", 2, "");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(contents().size(), big.size());
}

// Rather than write into the old file in place, where a failure half way
// would leave it garbled, a save that cannot replace the file does nothing.
TEST_F(IniOperTest, WhereTheFileOrItsFolderIsReadOnlyNothingIsWritten)
{
    // Cases: a writable folder with a read-only file, and a read-only folder with a writable file,
    // where no replacement can be created beside it. The last case is a read-only folder with no
    // file.
    const QByteArray old = "[Main]\nA=1\n";
    const struct
    {
        const char *folder;
        QFile::Permissions folderMode;
        QFile::Permissions fileMode; // none: no file
    } cases[] = {
        {"rw", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, QFile::ReadOwner},
        {"ro", QFile::ReadOwner | QFile::ExeOwner, QFile::ReadOwner | QFile::WriteOwner},
        {"ro", QFile::ReadOwner | QFile::ExeOwner, {}},
    };
    // Lets other users, nobody included, pass through the temporary folder to the case folders.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.folder << " " << int(c.fileMode));
        const QString folder = dir.filePath(c.folder);
        ini.ProfilePath = folder + "/p.Tamberlock";
        QDir().mkdir(folder);
        // The case folder is opened up first so the old file can be removed and created. Only then
        // is it set to the case's mode.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(ini.ProfilePath);
        if (c.fileMode) {
            put(old);
            QFile::setPermissions(ini.ProfilePath, c.fileMode);
        }
        QFile::setPermissions(folder, c.folderMode);
        if (geteuid() == 0) {
            // The child runs as nobody, for whom the permissions hold.
            ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            if (c.fileMode) {
                ASSERT_EQ(chown(QFile::encodeName(ini.ProfilePath).constData(), 65534, 65534), 0);
            }
        }

        // The body runs in a child because dropRoot cannot be undone. The child's ini and beep
        // count are its own copies of memory, so the checks run there and come back as text.
        const ChildResult result = runInChild(
            [&]() -> std::string {
                if (!dropRoot())
                    return "cannot become nobody";
                {
                    // The checks run after this Batch's scope has closed, so whatever its end does
                    // to the file is covered too.
                    const Ini_Oper::Batch batch(ini);
                    ini.WriteIni("A", 2, "");
                    ini.WriteIni("B", 2, "");
                }
                std::string failures;
                if (beeps != 2)
                    failures += "beeps: " + std::to_string(beeps) + "; ";
                if (c.fileMode && ini.ReadIni("A", "", "none") != "1")
                    failures += "the old file no longer reads; ";
                const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
                if (names != (c.fileMode ? QStringList{"p.Tamberlock"} : QStringList{}))
                    failures += "files: " + names.join(' ').toStdString();
                return failures;
            },
            10s);
        // The 10 s deadline keeps a body that blocks from hanging the test.
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.failures, "");
        if (c.fileMode) {
            EXPECT_EQ(contents(), old);
        }
        // Restored so the next case and the temporary folder's removal can still write in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(IniOperTest, AReplacedFileKeepsItsPermissionsAndItsLinks)
{
    put("[Main]\nA=1\n");
    ASSERT_EQ(chmod(QFile::encodeName(ini.ProfilePath).constData(), 0640), 0);
    const QString link = dir.filePath("link.Tamberlock");
    ASSERT_TRUE(QFile::link(ini.ProfilePath, link));
    const QString file = ini.ProfilePath;
    ini.ProfilePath = link;
    // Writing through the symbolic link changes its target. The link stays a link and the target
    // keeps mode 0640.
    ini.WriteIni("A", 2, "");
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ini.ProfilePath = file;
    EXPECT_EQ(contents(), QByteArray("[Main]\nA=2\n"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

} // namespace
