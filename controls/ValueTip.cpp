/*
 * Turns a fader value and a format code into tip text. Table formats index fixed string arrays
 * through tableEntry, which gives nothing outside the array. Arithmetic formats work on a 64-bit
 * copy of the value, so scaling cannot overflow an int.
 */
#include "controls/ValueTip.h"

#include <array>
#include <cstdlib>

namespace valuetip {

namespace {

const std::array<const char *, 16> DelayTipTable = {
    "12ms",  "24ms",  "36ms",  "49ms",  "61ms",  "73ms",  "86ms",  "98ms",
    "110ms", "122ms", "135ms", "147ms", "159ms", "172ms", "184ms", "196ms"};

const std::array<const char *, 7> VoltageTipTable = {
    "OFF", "0.775V", "1V", "1.2V", "1.5V", "1.75V", "2V"};

template <std::size_t N>
std::optional<QString> tableEntry(const std::array<const char *, N> &table, int value)
{
    if (value < 0 || value >= static_cast<int>(N))
        return std::nullopt;
    return QString::fromLatin1(table[static_cast<std::size_t>(value)]);
}

QString withUnit(qint64 number, const char *unit)
{
    return QString::number(number) + QLatin1String(unit);
}

// Tenths with exactly one decimal: 30 is "3.0", -5 is "-0.5".
QString tenths(int value, const QLocale &locale)
{
    // The magnitude is taken in 64 bits because the absolute value of the lowest int cannot be
    // held in an int.
    const qint64 magnitude = std::llabs(static_cast<qint64>(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 10) + locale.decimalPoint()
           + QString::number(magnitude % 10);
}

} // namespace

std::optional<QString> text(int type, int value, const QLocale &locale)
{
    // v * 3 and v * 10 + 20 are computed on this copy, so even the int limits scale without
    // overflow.
    const qint64 v = value;
    switch (type) {
    case ValueTipNumber:
        return QString::number(v);
    case ValueTipDelayTable:
        return tableEntry(DelayTipTable, value);
    case ValueTipSeconds:
        return tenths(value, locale) + QLatin1Char('s');
    case ValueTipMilliseconds:
        return withUnit(v, "ms");
    case ValueTipTripleMs:
        return withUnit(v * 3, "ms");
    case ValueTipDecibel:
        return withUnit(v, "dB");
    case ValueTipGain:
        // 13 gives "+3dB", 10 gives "0dB", and 7 gives "-3dB", whose minus comes from the number
        // itself.
        return (v > 10 ? QStringLiteral("+") : QString()) + withUnit(v - 10, "dB");
    case ValueTipHertz:
        // 0 gives "20Hz"; 5 gives "70Hz".
        return withUnit(v * 10 + 20, "Hz");
    case ValueTipVoltageTable:
        return tableEntry(VoltageTipTable, value);
    // Format 7 falls here too.
    default:
        return std::nullopt;
    }
}

} // namespace valuetip
