#include "controls/Units.h"

#include <cmath>

namespace units {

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
    return roundHalfEven(static_cast<double>(twips) / TwipsPerPixel);
}

int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QColor winColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace units
