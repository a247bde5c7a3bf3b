/*
 * Converts layout sizes between twips and pixels, turns Windows colour values into QColor, and
 * turns typed or stored text into bounded whole numbers. The text overload of wholeWithin runs
 * parseDecimal and then the double overload, which rounds through roundHalfEven before it checks
 * the range.
 */
#include "controls/Units.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace units {

// Worked ties: 2.5 gives 2, 3.5 gives 4, and -2.5 has lower -3 and an odd remainder, so it gives
// -2.
int roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return static_cast<int>(lower) + 1;
    if (fraction < 0.5)
        return static_cast<int>(lower);
    const int even = static_cast<int>(lower);
    return (even % 2 == 0) ? even : even + 1;
}

int twipsToPixels(int twips)
{
    // 22 twips is about 1.47 pixels, so it gives 1; 2625 twips is exactly 175.
    return roundHalfEven(static_cast<double>(twips) / TwipsPerPixel);
}

int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QColor winColour(quint32 bgr)
{
    // The low byte is red, the next green, the third blue; the top byte is dropped.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::optional<double> parseDecimal(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The C locale makes the dot the decimal point whatever the user's locale is.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> wholeWithin(double value, int low, int high)
{
    // Far outside the range the rounding could not even be held in an int.
    if (!(value >= low - 1.0 && value <= high + 1.0))
        return std::nullopt;
    // A NaN fails the first comparison and gives nothing. With high 10, 10.5 rounds to 10 and
    // passes, while 10.6 rounds to 11 and fails.
    const int whole = roundHalfEven(value);
    if (whole < low || whole > high)
        return std::nullopt;
    return whole;
}

std::optional<int> wholeWithin(const QString &text, int low, int high)
{
    const std::optional<double> value = parseDecimal(text);
    return value ? wholeWithin(*value, low, high) : std::nullopt;
}

} // namespace units
