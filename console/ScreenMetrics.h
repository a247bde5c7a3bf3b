#pragma once

#include "console/DisplayMetrics.h"

// The primary screen as Qt reports it. Its logical density is independent of
// any device pixel ratio, so a scaled high-density screen counts as 96 dpi.
class ScreenMetrics : public DisplayMetrics
{
public:
    double dpiX() const override;
    double dpiY() const override;
    QSize sizeInPixels() const override;
};
