/*
 * Stands in for the console window. Each setter stores the control's state and appends a line to
 * log, so tests can check both the end state and the order of calls. The nine start-up boxes form
 * three per channel: box / 3 gives the channel and box % 3 gives the entry. Commits and spin
 * changes go through the startrules helpers, which keep each Min/Max pair of spins from crossing.
 * The commit of a Max entry also moves that channel's volume.
 */
#include "tests/support/FakeParameterView.h"

#include "console/ConsoleLayouts.h"
#include "console/StartSettingRules.h"
#include "controls/Units.h"

#include <algorithm>

using consoleindex::startBox;
using consoleindex::StartEntry;

namespace {

// Eff exits the switch, so Eff and any value outside the enum both come out as "eff".
const char *bankName(ParamBank bank)
{
    switch (bank) {
    case ParamBank::Music: return "music";
    case ParamBank::Mic: return "mic";
    case ParamBank::Ktv: return "ktv";
    case ParamBank::Eff: break;
    }
    return "eff";
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

StartEntry entryOf(int box)
{
    // Box 4 gives entry 1 of channel 1.
    return StartEntry(box % 3);
}

int pairOf(int box)
{
    const int channel = box / 3;
    // A Min box pairs with its channel's Max. Every other entry, Mode included, pairs with the
    // Min. For box 4, when it is Min, the partner is startBox(1, Max).
    return entryOf(box) == StartEntry::Min ? startBox(channel, StartEntry::Max) : startBox(channel, StartEntry::Min);
}

// The start-up spins' range, as the window lays them out.
constexpr int LowestStart = 0;
constexpr int HighestStart = 80;

} // namespace

FakeParameterView::FakeParameterView()
{
    // The address Tags of the console's layout.
    const LayoutTable &layout = layoutTable(LayoutId::MainFrmBig);
    // The Tags always come from the big layout, whichever layout a test runs.
    for (ParamBank bank : parambank::All) {
        for (int p = 0; p < parambank::paramCount(bank); ++p)
            tags[bank] << layout.parameterTag(bank, p);
        // Each fader starts at -1, so a test can tell which faders were never set.
        faders[bank] = std::vector<int>(size_t(parambank::paramCount(bank)), -1);
    }
    const QString layoutTexts[9] = {"0", "80", "MUS1", "0", "80", "MIC1", "0", "80", "KTV1"};
    for (int box = 0; box < 9; ++box) {
        texts[box] = layoutTexts[box];
        // Each Max spin starts at 80 and every other spin at 0, matching the numeric texts above.
        spins[box] = entryOf(box) == StartEntry::Max ? 80 : 0;
    }
}

QString FakeParameterView::parameterTag(ParamBank bank, int param) const
{
    return tags.at(bank).at(param);
}

void FakeParameterView::setBankFader(ParamBank bank, int param, int value)
{
    // at() throws std::out_of_range for a param beyond the bank's count.
    faders[bank].at(size_t(param)) = value;
    log << QStringLiteral("fader %1 %2 = %3").arg(bankName(bank)).arg(param).arg(value);
}

void FakeParameterView::setSubInvertSwitch(bool on)
{
    subInvert = on;
    log << "sub invert " + onOff(on);
}

void FakeParameterView::ShowKtvEffBank(int code)
{
    shownBank = code;
    log << QStringLiteral("show bank %1").arg(code);
}

void FakeParameterView::setInputPad(int input, bool lit)
{
    inputs[input] = lit;
    log << QStringLiteral("input %1 ").arg(input) + onOff(lit);
}

void FakeParameterView::setExciterSwitch(bool on)
{
    exciter = on;
    log << "exciter " + onOff(on);
}

void FakeParameterView::setMutePad(bool lit)
{
    mute = lit;
    log << "mute " + onOff(lit);
}

void FakeParameterView::setLockPad(bool lit)
{
    lock = lit;
    log << "lock " + onOff(lit);
}

void FakeParameterView::setEntryText(int box, const QString &text)
{
    texts[box] = text;
    log << QStringLiteral("text %1 = %2").arg(box).arg(text);
}

bool FakeParameterView::CommitVolumeEntry(int box)
{
    // The commit is logged before it is judged, so a rejected commit still shows in the log.
    log << QStringLiteral("commit %1").arg(box);
    const StartEntry entry = entryOf(box);
    // A Mode box has nothing to check and is always accepted as it stands.
    if (entry == StartEntry::Mode)
        return true;
    const int other = pairOf(box);
    const startrules::Commit commit =
        startrules::commit(entry, texts[box], texts[other], spins[other], LowestStart, HighestStart);
    // A rewritten text is kept even when there is no spin value and the commit returns false.
    if (commit.text)
        texts[box] = *commit.text;
    if (!commit.spin)
        return false;
    setSpin(box, *commit.spin);
    // Only a Max commit moves the volume. It uses the box's parsed number, or the spin when the
    // text does not parse, clamped by clampedLevel against the current level.
    if (entry == StartEntry::Max) {
        const int channel = box / 3;
        volumes[channel] = startrules::clampedLevel(entryNumber(box).value_or(spins[box]), volumes[channel]);
    }
    return true;
}

bool FakeParameterView::setStartModeSpin(int box, int value)
{
    const int channel = box / 3;
    // The last channel takes modes 0 to 7 and the others 0 to 5. A value out of range changes
    // nothing, adds no log line and returns false.
    const int last = channel == consoleindex::ChannelCount - 1 ? 7 : 5;
    if (value < 0 || value > last)
        return false;
    spins[box] = value;
    texts[box] = startrules::modeText(channel, value);
    log << QStringLiteral("mode spin %1 = %2").arg(box).arg(value);
    return true;
}

void FakeParameterView::VScroll1Change(int box)
{
    // A Mode box redraws its text from the spin. Other boxes rerun the Change rule with always
    // set, so the text is rewritten even when the value is the same.
    if (entryOf(box) == StartEntry::Mode)
        texts[box] = startrules::modeText(box / 3, spins[box]);
    else
        setSpin(box, spins[box], true);
    log << QStringLiteral("spin change %1").arg(box);
}

std::optional<double> FakeParameterView::entryNumber(int box) const
{
    return units::parseDecimal(texts[box]);
}

void FakeParameterView::setVolumeFader(int channel, int value)
{
    // The stored level is clamped, but the log shows the value asked for: 95 is stored as 80 and
    // logged as 95.
    volumes[channel] = std::clamp(value, 0, 80);
    log << QStringLiteral("volume %1 = %2").arg(channel).arg(value);
}

void FakeParameterView::setWindowEnabled(bool enabled)
{
    windowEnabled = enabled;
    log << "window " + onOff(enabled);
}

void FakeParameterView::showBulkMessage(BulkMessage message)
{
    messages.push_back(message);
    log << QStringLiteral("message %1").arg(int(message));
}

// Only setBankFader writes lines that start with "fader ".
QStringList FakeParameterView::logWithoutFaders() const
{
    QStringList lines;
    for (const QString &line : log)
        if (!line.startsWith("fader "))
            lines << line;
    return lines;
}

void FakeParameterView::setSpin(int box, int value, bool always)
{
    // An unchanged value skips the rule unless always is set, as a spin that does not change fires
    // no Change.
    if (spins[box] == value && !always)
        return;
    // The spin's Change rule: a pair never crosses, the box shows the spin.
    spins[box] = startrules::keptInPair(entryOf(box), value, spins[pairOf(box)]);
    texts[box] = QString::number(spins[box]);
}
