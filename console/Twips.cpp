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

int width(const QWidget *control)
{
    return units::pixelsToTwips(control->width());
}

int height(const QWidget *control)
{
    return units::pixelsToTwips(control->height());
}

void move(QWidget *control, int left, int top)
{
    control->move(units::twipsToPixels(left), units::twipsToPixels(top));
}

void setLeft(QWidget *control, int left)
{
    control->move(units::twipsToPixels(left), control->y());
}

void setTop(QWidget *control, int top)
{
    control->move(control->x(), units::twipsToPixels(top));
}

void setGeometry(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(units::twipsToPixels(left), units::twipsToPixels(top), units::twipsToPixels(width),
                         units::twipsToPixels(height));
}

} // namespace twips
