#include "console/StartSettingRules.h"

#include "controls/Units.h"
#include "link/Protocol.h"

#include <algorithm>

namespace startrules {

namespace {

// The effect channel's Mode spin runs over four KTV modes, then four EFF modes.
constexpr int KtvModeCount = 4;

} // namespace

Commit commit(StartEntry entry, const QString &text, const QString &otherText, int otherSpin, int low,
              int high)
{
    Commit result;
    const std::optional<double> entered = units::parseDecimal(text);
    if (!entered)
        return result;
    double value = *entered;
    const std::optional<double> otherNumber = units::parseDecimal(otherText);
    const double bound = otherNumber.value_or(otherSpin);
    const bool outOfOrder = entry == StartEntry::Min ? value > bound : value < bound;
    if (outOfOrder) {
        result.text = otherNumber ? otherText : QString::number(otherSpin);
        value = bound;
    }
    result.spin = units::wholeWithin(value, low, high);
    return result;
}

int keptInPair(StartEntry entry, int value, int otherSpin)
{
    return entry == StartEntry::Min ? std::min(value, otherSpin) : std::max(value, otherSpin);
}

int clampedLevel(double maximum, int level)
{
    if (maximum >= level)
        return level;
    // A fader never goes below 0; a value far below it must not overflow
    // the rounding either.
    return units::roundHalfEven(std::max(maximum, 0.0));
}

QString modeText(int channel, int value)
{
    switch (channel) {
    case protocol::ChannelMusic:
        return QStringLiteral("MUS%1").arg(value + 1);
    case protocol::ChannelMic:
        return QStringLiteral("MIC%1").arg(value + 1);
    default:
        if (value < KtvModeCount)
            return QStringLiteral("KTV%1").arg(value + 1);
        return QStringLiteral("EFF%1").arg(value - KtvModeCount + 1);
    }
}

} // namespace startrules
