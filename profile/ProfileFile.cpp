/*
 * Moves the console's settings between the parameter store, the view and a profile file through
 * Ini_Oper, in section Main with keys built from a prefix, a row or channel, a dot and an index.
 * SaveProfile writes the model name, every bank cell, the input, three switches and the start-up
 * spins in one batch. ImportProfile checks the model name, then applies banks, input, switches and
 * start-up settings in that order, stopping at the first step that fails while steps already
 * applied keep their changes.
 */
#include "profile/ProfileFile.h"

#include "controls/Units.h"
#include "params/ParameterStore.h"
#include "params/ParameterView.h"
#include "profile/ProfileDialogs.h"

#include <QFileInfo>

#include <limits>

using consoleindex::StartEntry;

const QString ProfileFile::ModelName = QStringLiteral("RM-640");
const QString ProfileFile::Extension = QStringLiteral(".Tamberlock");
const QString ProfileFile::Section = QStringLiteral("Main");

namespace {

const QString TypeKey = QStringLiteral("Type");
const QString InputKey = QStringLiteral("INPUTSELECT");
const QString ExciterKey = QStringLiteral("EX");
const QString MuteKey = QStringLiteral("MUTE");
const QString LockKey = QStringLiteral("LOCK");

// What an absent key reads as.
const QString ZeroDefault = QStringLiteral("0");
const QString MaxDefault = QStringLiteral("80");
const QString TypeDefault = QStringLiteral("NULL");

constexpr int Int16Min = std::numeric_limits<qint16>::min();
constexpr int Int16Max = std::numeric_limits<qint16>::max();
// SaveProfile writes this when no input pad is lit; importInput lights no pad for it.
constexpr int NoInputLit = consoleindex::InputCount;

QString joined(const char *prefix, int first, int second)
{
    // For example, prefix VOL with 1 and 2 gives VOL1.2.
    return QStringLiteral("%1%2.%3").arg(QLatin1String(prefix)).arg(first).arg(second);
}

// "Music" m "." p and so on; the EFF rows are written as rows, not mode codes.
QString bankKey(ParamBank bank, int row, int param)
{
    static const char *const prefixes[] = {"Music", "Mic", "Ktv", "Eff"};
    // The bank's integer value indexes the prefix table, so a bank of value 1, row 3 and parameter
    // 5 gives Mic3.5.
    return joined(prefixes[int(bank)], row, param);
}

QString volumeKey(int channel, StartEntry entry)
{
    return joined("VOL", channel, int(entry));
}

// Every bank cell in file order: by bank, then mode row, then parameter.
template <typename Visit>
bool forEachBankCell(Visit visit)
{
    for (ParamBank bank : parambank::All) {
        for (int row = 0; row < parambank::modeCount(bank); ++row) {
            for (int param = 0; param < parambank::paramCount(bank); ++param) {
                // The first visit that returns false ends the whole walk and makes the result
                // false.
                if (!visit(bank, row, param))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

ProfileFile::ProfileFile(ParameterStore &store, ParameterView &view, ProfileDialogs &dialogs,
                         ErrorBox errorBox, Texts texts, Ini_Oper::Beep beep)
    : m_store(store)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_errorBox(std::move(errorBox))
    , m_texts(std::move(texts))
    , m_ini(std::move(beep))
{
}

void ProfileFile::SaveProfile()
{
    QString path = m_dialogs.SaveProfileDialog();
    if (path.isEmpty())
        return;
    // The extension is added unless the name already ends in it in any letter case, so a.ini
    // becomes a.ini.Tamberlock.
    if (!path.endsWith(Extension, Qt::CaseInsensitive))
        path += Extension;
    // Path and section are set before the batch, which loads the file ProfilePath names when it
    // starts; keys of that file that are not written here stay in it.
    m_ini.ProfilePath = path;
    m_ini.ProfileSection = Section;

    // All keys reach the file in one replacement.
    const Ini_Oper::Batch batch(m_ini);
    // An empty section makes every write below use ProfileSection.
    const QString section;
    m_ini.WriteIni(TypeKey, ModelName, section);
    const ParameterImage &image = m_store.image();
    forEachBankCell([&](ParamBank bank, int row, int param) {
        m_ini.WriteIni(bankKey(bank, row, param), image.cell(bank, row, param).Value, section);
        return true;
    });

    int input = 0;
    // input ends at the first lit pad, or at InputCount when none is lit.
    while (input < consoleindex::InputCount && !m_view.isInputPadLit(input))
        ++input;
    m_ini.WriteIni(InputKey, input, section);
    m_ini.WriteIni(ExciterKey, m_view.isExciterOn() ? 1 : 0, section);
    m_ini.WriteIni(MuteKey, m_view.isMutePadLit() ? 1 : 0, section);
    m_ini.WriteIni(LockKey, m_view.isLockPadLit() ? 1 : 0, section);
    // The committed spin values are saved, not the boxes' current text.
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        for (StartEntry entry : {StartEntry::Min, StartEntry::Max, StartEntry::Mode})
            m_ini.WriteIni(volumeKey(k, entry), m_view.spinValue(consoleindex::startBox(k, entry)), section);
    }
}

void ProfileFile::ImportProfile()
{
    const QString path = m_dialogs.OpenProfileDialog();
    // A file that does not exist ends the import without a message.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    m_ini.ProfilePath = path;
    m_ini.ProfileSection = Section;

    // The file is read and parsed once for all keys.
    const Ini_Oper::Batch batch(m_ini);
    // A missing Type key reads NULL and fails this check; nothing on the console changes then.
    if (read(TypeKey, TypeDefault) != ModelName) {
        m_errorBox(m_texts.wrongType);
        return;
    }
    // Short-circuiting skips the later steps once one fails, and the one message covers any of
    // them.
    if (!importBanks() || !importInput() || !importSwitches() || !importStartUp())
        m_errorBox(m_texts.dataError);
}

QString ProfileFile::read(const QString &key, const QString &def) const
{
    return m_ini.ReadIni(key, QString(), def);
}

bool ProfileFile::importBanks()
{
    // Every bank value is converted before the image takes any, so a damaged
    // file leaves the image as it was and in step with the faders.
    ParameterImage staged = m_store.image();
    const bool complete = forEachBankCell([&](ParamBank bank, int row, int param) {
        // A missing key reads 0; a text that wholeWithin refuses for 0 to 255 ends the walk.
        const std::optional<int> value = units::wholeWithin(read(bankKey(bank, row, param), ZeroDefault), 0, 255);
        if (value)
            staged.cell(bank, row, param).Value = quint8(*value);
        return value.has_value();
    });
    if (!complete)
        return false;
    // Only a complete walk replaces the image; ShowModeValues then shows the current modes' values
    // from it.
    m_store.image() = staged;
    m_store.ShowModeValues();
    return true;
}

bool ProfileFile::importInput()
{
    // Every pad is cleared first, so even a failed input step leaves them all dark.
    for (int input = 0; input < consoleindex::InputCount; ++input)
        m_view.setInputPad(input, false);
    const std::optional<int> input = units::wholeWithin(read(InputKey, ZeroDefault), Int16Min, Int16Max);
    // Negative values fail; 3, as SaveProfile writes with no pad lit, or any larger value leaves
    // all pads dark, and a missing key lights pad 0.
    if (!input || *input < 0)
        return false;
    if (*input < NoInputLit)
        m_view.setInputPad(*input, true);
    return true;
}

bool ProfileFile::importSwitches()
{
    const struct
    {
        const QString &key;
        void (ParameterView::*set)(bool);
    } switches[] = {
        {ExciterKey, &ParameterView::setExciterSwitch},
        {MuteKey, &ParameterView::setMutePad},
        {LockKey, &ParameterView::setLockPad},
    };
    for (const auto &s : switches) {
        // Any nonzero number turns the switch on, 0.5 included, and a missing key reads 0, off; a
        // text that is no number fails with the earlier switches already set.
        const std::optional<double> value = units::parseDecimal(read(s.key, ZeroDefault));
        if (!value)
            return false;
        (m_view.*s.set)(*value != 0);
    }
    return true;
}

bool ProfileFile::importStartUp()
{
    // A channel's minimum is committed before its maximum, each against the
    // other box as it stands at that moment.
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        const int minBox = consoleindex::startBox(k, StartEntry::Min);
        // Setting the text raises the box's change event before the commit.
        m_view.setEntryText(minBox, read(volumeKey(k, StartEntry::Min), ZeroDefault));
        if (!m_view.CommitVolumeEntry(minBox))
            return false;
        const int maxBox = consoleindex::startBox(k, StartEntry::Max);
        // A missing Max key reads 80.
        m_view.setEntryText(maxBox, read(volumeKey(k, StartEntry::Max), MaxDefault));
        if (!m_view.CommitVolumeEntry(maxBox))
            return false;
        const std::optional<int> mode =
            units::wholeWithin(read(volumeKey(k, StartEntry::Mode), ZeroDefault), Int16Min, Int16Max);
        // A mode outside the spin's range fails with the spin unchanged, while channels before it
        // stay committed.
        if (!mode || !m_view.setStartModeSpin(consoleindex::startBox(k, StartEntry::Mode), *mode))
            return false;
    }
    return true;
}
