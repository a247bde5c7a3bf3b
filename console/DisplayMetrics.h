#pragma once

#include <QSize>

// What start-up needs to know of the display, behind a seam so tests can
// try other densities and sizes.
class DisplayMetrics
{
public:
    virtual ~DisplayMetrics() = default;

    // Logical dots per inch, horizontally and vertically.
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    // The whole screen in pixels.
    virtual QSize sizeInPixels() const = 0;

    // The layout's unit: 1440 twips to the inch; 0 when the density is unknown.
    double twipsPerPixelX() const { return twipsPerPixel(dpiX()); }
    double twipsPerPixelY() const { return twipsPerPixel(dpiY()); }

private:
    static double twipsPerPixel(double dpi) { return dpi > 0.0 ? 1440.0 / dpi : 0.0; }
};
