#include "tests/support/FakeParameterView.h"

#include <algorithm>
#include <cmath>

using consoleindex::StartEntry;

namespace {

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

std::optional<double> numberIn(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

StartEntry entryOf(int box)
{
    return StartEntry(box % 3);
}

} // namespace

FakeParameterView::FakeParameterView()
{
    // The address Tags of the console layout.
    tags[ParamBank::Music] = QStringList{"0", "1", "2", "3", "4", "5", "6", "28", "27", "25", "26"};
    tags[ParamBank::Mic] = QStringList{"0", "1", "2", "3", "4", "5", "6", "8", "7"};
    tags[ParamBank::Ktv] = QStringList{"82", "80", "98", "99", "10", "85", "83", "81"};
    tags[ParamBank::Eff] = QStringList{"82", "80", "98", "199", "130", "131", "132", "181", "110", "111"};
    for (ParamBank bank : parambank::All)
        faders[bank] = std::vector<int>(size_t(parambank::paramCount(bank)), -1);
    const QString layoutTexts[9] = {"0", "80", "MUS1", "0", "80", "MIC1", "0", "80", "KTV1"};
    for (int box = 0; box < 9; ++box) {
        texts[box] = layoutTexts[box];
        spins[box] = entryOf(box) == StartEntry::Max ? 80 : 0;
    }
}

QString FakeParameterView::parameterTag(ParamBank bank, int param) const
{
    return tags.at(bank).at(param);
}

void FakeParameterView::setBankFader(ParamBank bank, int param, int value)
{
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
    log << QStringLiteral("commit %1").arg(box);
    const StartEntry entry = entryOf(box);
    if (entry == StartEntry::Mode)
        return true;
    std::optional<double> value = numberIn(texts[box]);
    if (!value)
        return false;
    const int other = entry == StartEntry::Min ? box + 1 : box - 1;
    const std::optional<double> otherNumber = numberIn(texts[other]);
    const double otherValue = otherNumber.value_or(spins[other]);
    if ((entry == StartEntry::Min && *value > otherValue) || (entry == StartEntry::Max && *value < otherValue)) {
        texts[box] = otherNumber ? texts[other] : QString::number(otherValue);
        value = otherValue;
    }
    const int rounded = int(std::nearbyint(*value));
    if (rounded < 0 || rounded > 80)
        return false;
    setSpin(box, rounded);
    const int channel = box / 3;
    if (entry == StartEntry::Max && numberIn(texts[box]) && *numberIn(texts[box]) < volumes[channel])
        volumes[channel] = int(std::nearbyint(*numberIn(texts[box])));
    return true;
}

bool FakeParameterView::setStartModeSpin(int box, int value)
{
    const int channel = box / 3;
    const int last = channel == consoleindex::ChannelCount - 1 ? 7 : 5;
    if (value < 0 || value > last)
        return false;
    spins[box] = value;
    static const char *const prefixes[] = {"MUS", "MIC"};
    if (channel < 2)
        texts[box] = QString::fromLatin1(prefixes[channel]) + QString::number(value + 1);
    else
        texts[box] = value < 4 ? QStringLiteral("KTV%1").arg(value + 1) : QStringLiteral("EFF%1").arg(value - 3);
    log << QStringLiteral("mode spin %1 = %2").arg(box).arg(value);
    return true;
}

std::optional<double> FakeParameterView::entryNumber(int box) const
{
    return numberIn(texts[box]);
}

void FakeParameterView::setVolumeFader(int channel, int value)
{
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

QStringList FakeParameterView::logWithoutFaders() const
{
    QStringList lines;
    for (const QString &line : log)
        if (!line.startsWith("fader "))
            lines << line;
    return lines;
}

void FakeParameterView::setSpin(int box, int value)
{
    if (spins[box] == value)
        return;
    // The spin's Change rule: a pair never crosses, the box shows the spin.
    spins[box] = value;
    if (entryOf(box) == StartEntry::Min)
        spins[box] = std::min(spins[box], spins[box + 1]);
    else
        spins[box] = std::max(spins[box], spins[box - 1]);
    texts[box] = QString::number(spins[box]);
}
