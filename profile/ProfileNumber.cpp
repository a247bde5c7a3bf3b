/*
 * Profile text is accepted only if it matches a strict decimal pattern, is then converted with the
 * C locale, and can be rounded to a whole number that must lie within given bounds.
 */
#include "profile/ProfileNumber.h"

#include "controls/Units.h"

#include <QLocale>
#include <QRegularExpression>

namespace profilenumber {

std::optional<double> parse(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The C locale always uses the dot as the decimal mark, whatever the user's locale is, so
    // "1.5" reads the same everywhere.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> wholeWithin(const QString &text, int low, int high)
{
    const std::optional<double> value = parse(text);
    // Far outside the range the rounding could not even be held in an int.
    if (!value || !(*value >= low - 1.0 && *value <= high + 1.0))
        return std::nullopt;
    const int whole = units::roundHalfEven(*value);
    if (whole < low || whole > high)
        return std::nullopt;
    return whole;
}

} // namespace profilenumber
