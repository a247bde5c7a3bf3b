#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

// Layout sizes are twips (15 to a pixel at 96 dots per inch); colours are
// Windows values 0x00BBGGRR. Every real-to-integer conversion rounds to the
// nearest integer, ties to the even one.
namespace units {

constexpr int TwipsPerPixel = 15;

int roundHalfEven(double value);
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QColor winColour(quint32 bgr);

// Numbers typed into a box or read from a profile: plain decimals with an
// optional sign and fraction, blanks around them allowed; no exponents.
std::optional<double> parseDecimal(const QString &text);
// The whole number nearest to value, ties to the even one, when it lies
// within low to high.
std::optional<int> wholeWithin(double value, int low, int high);
std::optional<int> wholeWithin(const QString &text, int low, int high);

} // namespace units
