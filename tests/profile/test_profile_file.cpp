/*
 * Drives ProfileFile's save and import against a ParameterStore on a fake view and sender, with
 * scripted dialogs supplying the chosen path, scripted boxes catching error texts and a counter
 * catching beeps. Saves are checked byte by byte for key order, line ends, values replaced in
 * place and everything else kept. Imports are checked for the values they restore, the box they
 * show and that nothing is sent. FailingCalls swaps in the system calls of a save so each step can
 * fail, and the full-disk and special-file cases run in a child process under a deadline. Every
 * test starts from SetUp's defaults with the sender disconnected.
 */
#include "profile/ProfileFile.h"

#include "params/ParameterStore.h"
#include "tests/profile/ChildProcess.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/FakeParameterView.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedProfileDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

using namespace std::chrono_literals;

namespace {

// Key lines a full save writes, the type key included: 170 from the type line to the last VOL
// line. A save that fails beeps once for each of them.
constexpr int KeyCount = 170;
// Returned by the full-disk child when it cannot mount; the parent compares the returned text with
// it to skip rather than fail, so no real failure text may equal it.
const std::string NoMount = "no tmpfs can be mounted here";

// The system calls of a replacement, one of which fails as a full disk or a
// failing device would make it; every call is counted.
class FailingCalls : public WholeFile::Calls
{
public:
    // Which call fails; None passes every call through and only counts, as the last part of the
    // failing-save test needs.
    enum class Step { None, Write, ShortWrite, Sync, Close, Rename };

    explicit FailingCalls(Step failAt)
        : m_failAt(failAt)
    {
    }

    ssize_t write(int fd, const char *data, size_t size) override
    {
        ++writes;
        // Write fails the first call; ShortWrite lets the first through at half its size and fails
        // every later one, so a save that writes the rest in a second call meets ENOSPC. For 3000
        // bytes the first call writes 1500 and the second returns -1.
        if (m_failAt == Step::Write || (m_failAt == Step::ShortWrite && writes > 1))
            return failWith(ENOSPC);
        if (m_failAt == Step::ShortWrite)
            size /= 2;
        return Calls::write(fd, data, size);
    }
    int fsync(int fd) override
    {
        ++syncs;
        return m_failAt == Step::Sync ? failWith(EIO) : Calls::fsync(fd);
    }
    int close(int fd) override
    {
        // A failed close still frees the descriptor.
        const int result = Calls::close(fd);
        // EDQUOT is set after the real close has run, so nothing that call does to errno can
        // overwrite it.
        return m_failAt == Step::Close ? failWith(EDQUOT) : result;
    }
    int rename(const char *from, const char *to) override
    {
        ++renames;
        // Counted before the failure is chosen, so renames, like syncs, also counts a failed call.
        return m_failAt == Step::Rename ? failWith(EXDEV) : Calls::rename(from, to);
    }

    // Read by the no-fault save, which must make exactly one write, one sync and one rename;
    // closes are not counted.
    int writes = 0;
    int syncs = 0;
    int renames = 0;

private:
    // Sets errno before returning -1, as a failing system call does, so the code under test sees
    // the chosen error.
    static int failWith(int error)
    {
        errno = error;
        return -1;
    }

    Step m_failAt;
};

// Both texts are handed to ProfileFile at construction and the tests compare box texts with them:
// DataError for a value that cannot be taken, WrongType for anything that is not a profile of this
// type.
const QString DataError = QStringLiteral("The imported data errors.");
const QString WrongType = QStringLiteral("You import the files are not RM-640 profile");

// A store on a fake window with the built-in defaults, the scripted dialogs
// and boxes, and a folder for the files.
class ProfileTest : public ::testing::Test
{
public:
    // Defaults are captured after LoadDefaultSettings so a failed import can be compared with
    // them, and the log is cleared so tests see only what their own calls put in it. The sender
    // starts disconnected; one test connects it to show an import still sends nothing.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sender.connected = false;
        ASSERT_TRUE(store.fillAddresses());
        store.LoadDefaultSettings();
        defaults = imageValues();
        view.log.clear();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The names in a folder, hidden ones (a temporary file left) included.
    QStringList entries(const QString &folder) const
    {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // WriteOnly truncates any earlier file of that name, and the QFile closes as it goes out of
    // scope, so the bytes are on disk when put returns. A failed open ends only this helper, not
    // the test.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened reads as empty bytes, so a missing file compares equal to an
    // empty one.
    QByteArray contents(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every import reads the same file name, overwritten on each call, and the open dialog is
    // scripted to return it.
    void importFile(const QByteArray &bytes)
    {
        put(QStringLiteral("in.Tamberlock"), bytes);
        dialogs.openAnswer = path(QStringLiteral("in.Tamberlock"));
        profile.ImportProfile();
    }

    // Something of every kind that a profile holds, unlike the defaults.
    void setDistinctState()
    {
        // Each cell gets (row*31 + p*7 + bank*50) mod 256, so values differ between banks, rows
        // and parameters. With Music as bank 0 and Eff as 3, Music1.0 is 31 and Eff1.9 is 31 + 63
        // + 150 = 244, as the next test expects.
        for (ParamBank bank : parambank::All)
            for (int row = 0; row < parambank::modeCount(bank); ++row)
                for (int p = 0; p < parambank::paramCount(bank); ++p)
                    store.image().cell(bank, row, p).Value = quint8((row * 31 + p * 7 + int(bank) * 50) % 256);
        // Only input 2 lit, which saves as INPUTSELECT=2.
        view.inputs[0] = view.inputs[1] = false;
        view.inputs[2] = true;
        view.exciter = view.mute = true;
        view.lock = false;
        // Box 3k+j is saved as VOLk.j, so box 0 is VOL0.0=10 and box 8 is VOL2.2=7; each text
        // matches its spin.
        const int spins[9] = {10, 70, 3, 0, 55, 5, 20, 21, 7};
        for (int box = 0; box < 9; ++box) {
            view.spins[box] = spins[box];
            view.texts[box] = QString::number(spins[box]);
        }
    }

    // Walks the cells in the same bank, row, parameter order as setDistinctState, so two vectors
    // compare cell by cell.
    std::vector<int> imageValues() const
    {
        std::vector<int> values;
        for (ParamBank bank : parambank::All)
            for (int row = 0; row < parambank::modeCount(bank); ++row)
                for (int p = 0; p < parambank::paramCount(bank); ++p)
                    values.push_back(store.image().cell(bank, row, p).Value);
        return values;
    }

    // The temporary folder and every file the tests put in it are removed when the fixture ends.
    QTemporaryDir dir;
    std::vector<int> defaults;
    FakeParameterView view;
    FakeCommandSender sender;
    ParameterStore store{view, sender};
    ScriptedProfileDialogs dialogs;
    ScriptedMessageBoxes boxes;
    // Counts calls of the beep callback handed to profile.
    int beeps = 0;
    // Members are built in declaration order, so profile, declared last, is built after everything
    // it is given; its lambdas capture this to reach this fixture's boxes and beeps.
    ProfileFile profile{store,
                        view,
                        dialogs,
                        [this](const QString &text) { boxes.error(text); },
                        {DataError, WrongType},
                        [this] { ++beeps; }};
};

// The extension is matched without regard to case, so the upper-case spelling is kept while
// studio.ini only gets it appended; each save records the path written and the Main section, and
// three distinct files result.
TEST_F(ProfileTest, SaveAppendsTheExtensionUnlessTheNameHasIt)
{
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        {"studio", "studio.Tamberlock"},
        {"studio.TAMBERLOCK", "studio.TAMBERLOCK"},
        {"studio.ini", "studio.ini.Tamberlock"},
    };
    for (const auto &c : cases) {
        dialogs.saveAnswer = path(c.typed);
        profile.SaveProfile();
        EXPECT_TRUE(QFile::exists(path(c.written))) << c.typed;
        EXPECT_EQ(profile.ini().ProfilePath, path(c.written));
        EXPECT_EQ(profile.ini().ProfileSection, "Main");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(ProfileTest, ANewFileHoldsEveryKeyInWriteOrder)
{
    setDistinctState();
    dialogs.saveAnswer = path("new");
    profile.SaveProfile();
    // Splitting on LF leaves a CR at the end of each line.
    const QList<QByteArray> lines = contents("new.Tamberlock").split('\n');
    ASSERT_EQ(lines.size(), 172); // the header, 170 keys, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "[Main]\r");
    EXPECT_EQ(lines[1], "Type=RM-640\r");
    EXPECT_EQ(lines[2], "Music0.0=0\r");
    EXPECT_EQ(lines[12], "Music0.10=70\r");
    EXPECT_EQ(lines[13], "Music1.0=31\r");
    EXPECT_EQ(lines[68], "Mic0.0=50\r");
    EXPECT_EQ(lines[122], "Ktv0.0=100\r");
    EXPECT_EQ(lines[138], "Eff0.0=150\r");
    EXPECT_EQ(lines[157], "Eff1.9=244\r");
    EXPECT_EQ(lines[158], "INPUTSELECT=2\r");
    EXPECT_EQ(lines[159], "EX=1\r");
    EXPECT_EQ(lines[160], "MUTE=1\r");
    EXPECT_EQ(lines[161], "LOCK=0\r");
    // After the four switch lines come the nine boxes, VOL0.0 through VOL2.2.
    EXPECT_EQ(lines[162], "VOL0.0=10\r");
    EXPECT_EQ(lines[169], "VOL2.1=21\r");
    EXPECT_EQ(lines[170], "VOL2.2=7\r");
    EXPECT_EQ(lines[171], "");
    // A save neither beeps, shows a box nor sends a frame.
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(sender.frames.empty());
}

TEST_F(ProfileTest, SaveWithNoInputLitWritesThreeAndKeepsForeignKeys)
{
    // With no input lit INPUTSELECT is written as 3.
    view.inputs[0] = view.inputs[1] = view.inputs[2] = false;
    put("old.Tamberlock", "[Main]\r\nMine=1\r\nEX=7\r\n[Notes]\r\nX=2\r\n");
    dialogs.saveAnswer = path("old");
    profile.SaveProfile();
    const QByteArray file = contents("old.Tamberlock");
    // EX keeps its place and gets the new value, the unknown Mine stays, and the keys the file
    // lacked start right after the last line of Main, before [Notes].
    EXPECT_TRUE(file.startsWith("[Main]\r\nMine=1\r\nEX=0\r\nType=RM-640\r\n")) << file.left(60).constData();
    EXPECT_TRUE(file.contains("INPUTSELECT=3\r\n"));
    // The other section comes through unchanged after the appended keys.
    EXPECT_TRUE(file.endsWith("VOL2.2=0\r\n[Notes]\r\nX=2\r\n"));
}

TEST_F(ProfileTest, CancelledDialogsDoNothing)
{
    // With no save answer scripted nothing is written; a path that does not exist is then treated
    // like an empty answer, with none of the WrongType box a folder brings in the next test.
    profile.SaveProfile();
    dialogs.openAnswer = path("nothing-here.Tamberlock");
    profile.ImportProfile();
    dialogs.openAnswer.clear();
    profile.ImportProfile();
    // The dialogs record each time they were shown, so all three calls did ask.
    EXPECT_EQ(dialogs.shown, QStringList({"save", "open", "open"}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(view.log.isEmpty());
}

TEST_F(ProfileTest, SaveThenImportRestoresEverythingAndSendsNothing)
{
    setDistinctState();
    const std::vector<int> saved = imageValues();
    dialogs.saveAnswer = path("round");
    profile.SaveProfile();

    // Every setting is moved off what was saved, so the import has to restore each one.
    store.LoadDefaultSettings();
    view.inputs[0] = true;
    view.inputs[2] = view.exciter = view.mute = false;
    view.lock = true;
    ASSERT_NE(imageValues(), saved);

    // Connected, so the empty frames show the import sends nothing rather than failing to reach a
    // device.
    sender.connected = true;
    dialogs.openAnswer = path("round.Tamberlock");
    view.log.clear();
    profile.ImportProfile();

    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(imageValues(), saved);
    // The fader of Music row 0 follows the restored image.
    EXPECT_EQ(view.faders[ParamBank::Music][0], store.image().cell(ParamBank::Music, 0, 0).Value);
    EXPECT_FALSE(view.inputs[0]);
    EXPECT_FALSE(view.inputs[1]);
    EXPECT_TRUE(view.inputs[2]);
    EXPECT_TRUE(view.exciter);
    EXPECT_TRUE(view.mute);
    EXPECT_FALSE(view.lock);
    const int spins[9] = {10, 70, 3, 0, 55, 5, 20, 21, 7};
    for (int box = 0; box < 9; ++box)
        EXPECT_EQ(view.spins[box], spins[box]) << box;
    EXPECT_EQ(view.texts[8], "EFF4");
    EXPECT_TRUE(sender.frames.empty());
}

TEST_F(ProfileTest, AFileOfAnotherModelChangesNothing)
{
    const std::vector<int> before = imageValues();
    // The type value differing only in case, no type key, the type key in another section, and
    // bytes that are not text at all; each gets the WrongType box.
    const QByteArray files[] = {
        "[Main]\nType=rm-640\nMusic0.0=9\n",
        "[Main]\nMusic0.0=9\n",
        "[Other]\nType=RM-640\n",
        QByteArray("\x00\x01\xff binary \x00\n\n=", 15),
    };
    for (const QByteArray &file : files) {
        // Cleared each round so exactly one box is counted per file.
        boxes.shown.clear();
        importFile(file);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, WrongType);
    }
    // A folder names something that exists but holds no profile.
    dialogs.openAnswer = dir.path();
    profile.ImportProfile();
    // The folder adds the second box, since the loop cleared before its last file; across all five
    // nothing reached the image or the view.
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(imageValues(), before);
    EXPECT_TRUE(view.log.isEmpty());
}

TEST_F(ProfileTest, MissingKeysTakeTheirDefaults)
{
    // Distinct state first, so a setting left at its old value would show: missing keys must be
    // given values, not skipped.
    setDistinctState();
    importFile("[Main]\nType=RM-640\n");
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Every cell takes 0, input 0 is lit with the switches off, and each group of three boxes
    // takes 0, 80, 0.
    EXPECT_EQ(imageValues(), std::vector<int>(imageValues().size(), 0));
    EXPECT_TRUE(view.inputs[0]);
    EXPECT_FALSE(view.inputs[1] || view.inputs[2] || view.exciter || view.mute || view.lock);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(view.spins[3 * k], 0);
        EXPECT_EQ(view.spins[3 * k + 1], 80);
        EXPECT_EQ(view.spins[3 * k + 2], 0);
    }
    EXPECT_EQ(view.texts[2], "MUS1");
}

TEST_F(ProfileTest, ValuesAreConvertedOrEndTheImport)
{
    using Check = std::function<void(const ProfileTest &)>;
    const struct
    {
        const char *lines;
        bool fails;
        Check check;
    } cases[] = {
        {"Music0.0=12.5\nMusic0.1=13.5\nMusic0.2= 255 \n", false, [](const ProfileTest &t) {
             EXPECT_EQ(t.store.image().cell(ParamBank::Music, 0, 0).Value, 12);
             EXPECT_EQ(t.store.image().cell(ParamBank::Music, 0, 1).Value, 14);
             EXPECT_EQ(t.store.image().cell(ParamBank::Music, 0, 2).Value, 255);
         }},
        {"INPUTSELECT=7\nEX=1\nVOL2.2=7\n", false, [](const ProfileTest &t) {
             EXPECT_FALSE(t.view.inputs[0] || t.view.inputs[1] || t.view.inputs[2]);
             EXPECT_TRUE(t.view.exciter);
             EXPECT_EQ(t.view.spins[8], 7);
         }},
        {"EX=0.4\nMUTE=-2\nLOCK=0.0\n", false, [](const ProfileTest &t) {
             EXPECT_TRUE(t.view.exciter);
             EXPECT_TRUE(t.view.mute);
             EXPECT_FALSE(t.view.lock);
         }},
        // A damaged bank value leaves the image and the faders as they were.
        {"Music0.0=9\nMic2.3=256\n", true, [](const ProfileTest &t) {
             // Music0.0=9 is valid yet not applied, because Mic2.3=256 fails: bank values are
             // taken together or not at all.
             EXPECT_EQ(t.imageValues(), t.defaults);
             EXPECT_TRUE(t.view.log.isEmpty());
         }},
        {"Ktv1.7=\n", true, nullptr},
        {"Eff0.0=abc\n", true, nullptr},
        {"Eff0.0=1e2\n", true, nullptr},
        {"Music5.10=99999999999999999999999999999\n", true, nullptr},
        {"Music0.0=-0.6\n", true, nullptr},
        {"INPUTSELECT=-1\nEX=1\n", true, [](const ProfileTest &t) {
             EXPECT_FALSE(t.view.inputs[0] || t.view.inputs[1] || t.view.inputs[2]);
             EXPECT_FALSE(t.view.exciter);
         }},
        {"INPUTSELECT=32768\n", true, nullptr},
        {"INPUTSELECT=1\nMUTE=yes\nLOCK=1\n", true, [](const ProfileTest &t) {
             EXPECT_TRUE(t.view.inputs[1]);
             EXPECT_FALSE(t.view.mute);
             EXPECT_FALSE(t.view.lock);
         }},
        {"VOL0.1=95\nVOL1.0=5\n", true, [](const ProfileTest &t) {
             EXPECT_EQ(t.view.texts[1], "95");
             EXPECT_EQ(t.view.spins[1], 80);
             EXPECT_NE(t.view.spins[3], 5);
         }},
        {"VOL0.2=6\n", true, nullptr},
        {"VOL2.2=8\n", true, nullptr},
        {"VOL1.2=99999999999\n", true, nullptr},
    };
    for (const auto &c : cases) {
        // Each case starts from defaults with an empty log and no boxes, so the cases do not see
        // each other.
        store.LoadDefaultSettings();
        view.log.clear();
        boxes.shown.clear();
        importFile(QByteArray("[Main]\nType=RM-640\n") + c.lines);
        if (c.fails) {
            ASSERT_EQ(boxes.shown.size(), 1) << c.lines;
            EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Error);
            EXPECT_EQ(boxes.shown[0].text, DataError);
        } else {
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.lines;
        }
        // Cases with no check only need the DataError box.
        if (c.check) {
            SCOPED_TRACE(c.lines);
            c.check(*this);
        }
    }
}

TEST_F(ProfileTest, TheMinimumIsCommittedAgainstTheMaximumShownBefore)
{
    // Box 1 shows 50 before the import.
    view.texts[1] = "50";
    view.spins[1] = 50;
    importFile("[Main]\nType=RM-640\nVOL0.0=60\nVOL0.1=80\n");
    EXPECT_TRUE(boxes.shown.isEmpty());
    // VOL0.0=60 is cut to 50, the value box 1 showed before the import, although the same file
    // then sets box 1 to 80.
    EXPECT_EQ(view.spins[0], 50);
    EXPECT_EQ(view.spins[1], 80);
}

TEST_F(ProfileTest, ASaveThatCannotWriteLeavesTheOldFileAndBeepsForEveryKey)
{
    using Step = FailingCalls::Step;
    const QByteArray old = "[Main]\r\nType=RM-640\r\nMusic0.0=5\r\n; mine\r\n";
    setDistinctState();
    ASSERT_TRUE(QDir(dir.path()).mkdir("f"));
    // Each of the five failing steps, onto an existing profile and with none there.
    for (Step step : {Step::Write, Step::ShortWrite, Step::Sync, Step::Close, Step::Rename}) {
        for (bool existing : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << int(step) << (existing ? ", old file" : ", new file"));
            // Each round starts from nothing, or from the old file alone.
            QFile::remove(path("f/p.Tamberlock"));
            if (existing)
                put("f/p.Tamberlock", old);
            // A fresh FailingCalls each round, so its counts start at zero; profile uses it for
            // the save that follows.
            FailingCalls calls(step);
            profile.ini().setFileCalls(&calls);
            beeps = 0;
            dialogs.saveAnswer = path("f/p");
            profile.SaveProfile();
            // One beep per key, even though a single file call failed.
            EXPECT_EQ(beeps, KeyCount);
            // Hidden names count, so a temporary file left by the failed save would fail this.
            EXPECT_EQ(entries("f"), existing ? QStringList{"p.Tamberlock"} : QStringList{});
            if (existing) {
                // The old profile keeps every byte, its own comment line included.
                EXPECT_EQ(contents("f/p.Tamberlock"), old);
            }
        }
    }

    // Without a fault: one write of the whole file, one sync, one rename.
    put("f/p.Tamberlock", old);
    FailingCalls calls(Step::None);
    profile.ini().setFileCalls(&calls);
    beeps = 0;
    profile.SaveProfile();
    EXPECT_EQ(beeps, 0);
    // The whole file goes out in one write, then one sync and one rename.
    EXPECT_EQ(calls.writes, 1);
    EXPECT_EQ(calls.syncs, 1);
    EXPECT_EQ(calls.renames, 1);
    // Music0.0 changes from 5 to 0 in place and the comment line stays.
    EXPECT_TRUE(contents("f/p.Tamberlock").startsWith("[Main]\r\nType=RM-640\r\nMusic0.0=0\r\n; mine\r\n"));
    EXPECT_EQ(entries("f"), QStringList{"p.Tamberlock"});
}

// A profile made read-only with chmod a-w stays as it is, root's save included.
TEST_F(ProfileTest, ASaveOntoAReadOnlyProfileBeepsForEveryKeyAndLeavesIt)
{
    const QByteArray old = "[Main]\r\nType=RM-640\r\nMusic0.0=5\r\n";
    setDistinctState();
    put("p.Tamberlock", old);
    // Mode 0444 leaves the file unwritable while its folder stays writable.
    ASSERT_EQ(::chmod(QFile::encodeName(path("p.Tamberlock")).constData(), 0444), 0);
    dialogs.saveAnswer = path("p.Tamberlock");
    profile.SaveProfile();
    EXPECT_EQ(beeps, KeyCount);
    EXPECT_EQ(contents("p.Tamberlock"), old);
    EXPECT_EQ(entries(""), QStringList{"p.Tamberlock"});
    // Matching contents alone could come from a copy; the mode bits must also still be 0444.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("p.Tamberlock")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(ProfileTest, ASaveOntoAFullDiskLeavesTheOldFileAndBeepsForEveryKey)
{
    const QByteArray old = "[Main]\r\nType=RM-640\r\nVOL2.2=2\r\n";
    setDistinctState();
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    for (bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "old file" : "new file");
        // The checks run in a child process under a 30 s deadline and come back as text, empty
        // when every check held.
        const ChildResult result = runInChild(
            [&]() -> std::string {
                // A 64 KiB tmpfs on the disk folder; without one the child returns NoMount and the
                // test is skipped.
                if (!mountSmallTmpfs(path("disk").toStdString(), 64 * 1024))
                    return NoMount;
                if (existing)
                    put("disk/full.Tamberlock", old);
                // Fill what is left of the disk.
                const int filler = ::open(QFile::encodeName(path("disk/filler")).constData(), O_WRONLY | O_CREAT, 0600);
                const QByteArray block(4096, 'x');
                // Written in 4 KiB blocks until a write fails, which must be for ENOSPC, so the
                // save finds no free space at all.
                while (::write(filler, block.constData(), size_t(block.size())) > 0) {
                }
                const bool full = errno == ENOSPC;
                ::close(filler);
                if (!full)
                    return "the disk did not fill up";
                // Saving onto the full disk: every key beeps, the folder holds only the filler and
                // any old file, and that file is unchanged.
                dialogs.saveAnswer = path("disk/full");
                profile.SaveProfile();
                std::string failures;
                if (beeps != KeyCount)
                    failures += "beeps: " + std::to_string(beeps) + "; ";
                const QStringList expected = existing ? QStringList{"filler", "full.Tamberlock"} : QStringList{"filler"};
                if (entries("disk") != expected)
                    failures += "files: " + entries("disk").join(' ').toStdString() + "; ";
                if (existing && contents("disk/full.Tamberlock") != old)
                    failures += "old file now: " + contents("disk/full.Tamberlock").toStdString();
                return failures;
            },
            30s);
        // A child cut off by the deadline fails the test.
        ASSERT_TRUE(result.finished);
        if (result.failures == NoMount)
            GTEST_SKIP() << NoMount;
        EXPECT_EQ(result.failures, "");
    }
}

// A FIFO would hold the window for good if it were opened to wait for the
// other side; the check runs in a child that the deadline ends.
TEST_F(ProfileTest, AFifoOrAFolderIsNeitherReadNorWrittenAndNothingWaits)
{
    // A FIFO and a folder, both named with the profile extension.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.Tamberlock")).constData(), 0666), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.Tamberlock"));
    for (const char *name : {"pipe.Tamberlock", "folder.Tamberlock"}) {
        SCOPED_TRACE(name);
        const ChildResult result = runInChild(
            [&]() -> std::string {
                std::string failures;
                dialogs.openAnswer = path(name);
                profile.ImportProfile();
                // Both must give the WrongType box rather than be read.
                if (boxes.shown.size() != 1 || boxes.shown[0].text != WrongType)
                    failures += "import did not say the file is no profile; ";
                dialogs.saveAnswer = path(name);
                profile.SaveProfile();
                if (beeps != KeyCount)
                    failures += "save beeps: " + std::to_string(beeps) + "; ";
                struct stat st {};
                // The name must still be the FIFO or the folder, not a regular file.
                if (::stat(QFile::encodeName(path(name)).constData(), &st) != 0
                    || !(S_ISFIFO(st.st_mode) || S_ISDIR(st.st_mode)))
                    failures += "the name was replaced; ";
                if (entries("") != QStringList({"folder.Tamberlock", "pipe.Tamberlock"}))
                    failures += "files: " + entries("").join(' ').toStdString();
                return failures;
            },
            10s);
        ASSERT_TRUE(result.finished) << "a read or write waited on the special file";
        EXPECT_EQ(result.failures, "");
    }
}

TEST_F(ProfileTest, AFileAtTheSizeLimitIsWrittenAndReadBack)
{
    setDistinctState();
    const std::vector<int> saved = imageValues();
    dialogs.saveAnswer = path("plain");
    profile.SaveProfile();
    // The size of the same keys saved with no old file: the header plus every key.
    const qint64 profileSize = contents("plain.Tamberlock").size();

    // Blank lines after the section's keys: the save puts its keys before
    // them, so they pad the file to the size wanted.
    const struct
    {
        qint64 size;
        bool fits;
    } cases[] = {{Ini_Oper::MaxFileSize, true}, {Ini_Oper::MaxFileSize + 1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray header = "[Main]\r\n";
        // The old file is the header, one space if padding is odd and padding/2 CR LF pairs, 8 +
        // padding bytes; the save adds profileSize - 8 bytes of keys, landing exactly on c.size.
        // For padding 7: one space and three pairs.
        const qint64 padding = c.size - profileSize;
        QByteArray old = header + QByteArray(int(padding % 2), ' ');
        for (qint64 i = 0; i < padding / 2; ++i)
            old += "\r\n";
        put("big.Tamberlock", old);
        beeps = 0;
        dialogs.saveAnswer = path("big.Tamberlock");
        profile.SaveProfile();
        // At one byte over, the save fails although the old file itself is under the limit, so the
        // limit applies to what would be written.
        if (!c.fits) {
            EXPECT_EQ(beeps, KeyCount);
            EXPECT_EQ(contents("big.Tamberlock"), old);
            continue;
        }
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(contents("big.Tamberlock").size(), c.size);

        // The file at the limit must also import back every saved value.
        store.LoadDefaultSettings();
        dialogs.openAnswer = path("big.Tamberlock");
        profile.ImportProfile();
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_EQ(imageValues(), saved);
    }
}

// Bytes of other code pages, a byte-order mark and mixed line ends stay as
// they were; only the profile's own values change, and its missing keys come
// after the section's last line.
TEST_F(ProfileTest, ASaveKeepsEveryByteItDoesNotReplace)
{
    // The section is still found after the byte-order mark, and the lines of other code pages
    // before the keys pass through untouched.
    const QByteArray head = "\xEF\xBB\xBF[Main]\r\n"
                            "; \xC5\xE4\xD6\xC3 \xB2\xE2\xCA\xD4\n" // GB2312
                            "Owner=Jos\xE9 M\xFCller\xFF\r\n";            // Latin-1
    const QByteArray tail = "\n"
                            "[\xC6\xE4\xCB\xFC]\n"
                            "Type=other\r\n"
                            "Bytes=\x80\x81\xFE\xFF";
    // The Type key in lower case with spaces, and MUSIC0.0 in upper case with a byte that is no
    // number, both exist in Main and are replaced in place.
    put("mixed.Tamberlock", head + "type = old \n" + "MUSIC0.0=\xFF\r\n" + tail);
    setDistinctState();
    dialogs.saveAnswer = path("mixed.Tamberlock");
    profile.SaveProfile();
    ASSERT_EQ(beeps, 0);

    const QByteArray file = contents("mixed.Tamberlock");
    // Keys are matched without regard to case or the spaces around them; each replaced line keeps
    // its own ending, LF for the type line and CR LF for Music0.0.
    const QByteArray replaced = head + "Type=RM-640\n" + "Music0.0=0\r\n";
    ASSERT_TRUE(file.startsWith(replaced)) << file.left(120).toHex().constData();
    // The other section, with its own Type line, and the last line with no line end come through
    // unchanged.
    ASSERT_TRUE(file.endsWith(tail));
    // The added keys, each ending as the first line does.
    const QList<QByteArray> added = file.mid(replaced.size(), file.size() - replaced.size() - tail.size()).split('\n');
    // Type and Music0.0 were replaced, so 168 keys are added, plus the empty piece after the last
    // LF.
    ASSERT_EQ(added.size(), KeyCount - 2 + 1);
    EXPECT_EQ(added.front(), "Music0.1=7\r");
    EXPECT_EQ(added[added.size() - 2], "VOL2.2=7\r");
    EXPECT_EQ(added.back(), "");
}
} // namespace
