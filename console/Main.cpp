#include "console/Main.h"

#include "console/DisplayMetrics.h"
#include "console/LayoutFlag.h"
#include "console/MessageBoxes.h"
#include "controls/Units.h"

#include <QCoreApplication>

namespace {

// The layout is drawn for 96 dots per inch and needs this much screen.
constexpr int MinimumWidth = 930;
constexpr int MinimumHeight = 560;

const char *const DpiMessage =
    "Keep your computer current DPI change 96DPI, in order to avoid the software displays an "
    "exception, click OK to exit this application.";
const char *const ResolutionMessage =
    "Your computer monitor resolution is too low, at least 930 * 560 to the normal display of "
    "the program interface, click OK to exit.";

} // namespace

QString programTitle()
{
    return QStringLiteral("Chorvane");
}

// Not the application's display name: the X11 platform would append that to
// every window's caption.
void nameProgram()
{
    QCoreApplication::setApplicationName(programTitle());
}

QWidget *Main(const DisplayMetrics &display, MessageBoxes &boxes,
              const std::function<QWidget *()> &createWindow)
{
    // Only the horizontal density is checked.
    if (display.twipsPerPixelX() != units::TwipsPerPixel) {
        boxes.warning(QString::fromLatin1(DpiMessage));
        return nullptr;
    }
    const QSize size = display.sizeInPixels();
    if (size.width() < MinimumWidth || size.height() < MinimumHeight) {
        boxes.warning(QString::fromLatin1(ResolutionMessage));
        return nullptr;
    }

    layoutflag::value() = layoutflag::LargeLayout;

    QWidget *window = createWindow();
    if (window)
        window->show();
    return window;
}
