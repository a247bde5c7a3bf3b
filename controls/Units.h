#pragma once

#include <QColor>
#include <QtGlobal>

// Layout sizes are twips (15 to a pixel at 96 dots per inch); colours are
// Windows values 0x00BBGGRR. Every real-to-integer conversion rounds to the
// nearest integer, ties to the even one.
namespace units {

constexpr int TwipsPerPixel = 15;

int roundHalfEven(double value);
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QColor winColour(quint32 bgr);

} // namespace units
