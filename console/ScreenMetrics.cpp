#include "console/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Without any screen there is no density to check; report none so start-up
// refuses rather than divides by zero.
constexpr double NoDensity = 0.0;

} // namespace

double ScreenMetrics::dpiX() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : NoDensity;
}

double ScreenMetrics::dpiY() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : NoDensity;
}

QSize ScreenMetrics::sizeInPixels() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
