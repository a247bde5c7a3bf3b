/*
 * Converts between a widget's pixel geometry and the twips of the layout tables through the units
 * conversions, each coordinate on its own.
 */
#include "console/Twips.h"

#include "controls/Units.h"

#include <QWidget>

namespace twips {

int left(const QWidget *control)
{
    return units::pixelsToTwips(control->x());
}

int top(const QWidget *control)
{
    return units::pixelsToTwips(control->y());
}

void move(QWidget *control, int left, int top)
{
    // Only the position changes; the size stays as it is.
    control->move(units::twipsToPixels(left), units::twipsToPixels(top));
}

void setGeometry(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(units::twipsToPixels(left), units::twipsToPixels(top), units::twipsToPixels(width),
                         units::twipsToPixels(height));
}

} // namespace twips
