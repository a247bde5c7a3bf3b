/*
 * Checks that Main refuses a display whose horizontal density is not 96 dpi, or whose size is
 * below 930 x 560. A refused display gets one warning and no window is built. Otherwise the
 * factory is called once, the window it returns is shown, and the global layout flag becomes
 * LargeLayout. The cases sit on each limit: 930 x 559 and 929 x 560 are refused, 930 x 560 passes.
 */
#include "console/DisplayMetrics.h"
#include "console/LayoutFlag.h"
#include "console/Main.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString DpiMessage = QStringLiteral(
    "Keep your computer current DPI change 96DPI, in order to avoid the software displays an "
    "exception, click OK to exit this application.");
const QString ResolutionMessage = QStringLiteral(
    "Your computer monitor resolution is too low, at least 930 * 560 to the normal display of "
    "the program interface, click OK to exit.");

// Reports whatever the fields hold, so each case sets the density and size directly.
struct FakeDisplay : DisplayMetrics
{
    double x = 96;
    double y = 96;
    QSize size{1024, 768};
    double dpiX() const override { return x; }
    double dpiY() const override { return y; }
    QSize sizeInPixels() const override { return size; }
};

struct Case
{
    double dpiX;
    double dpiY;
    QSize size;
    QString message; // empty: the window is shown
};

} // namespace

TEST(MainDisplay, RefusesWhatTheLayoutCannotUseAndShowsTheWindowOtherwise)
{
    const Case cases[] = {
        {120, 120, {1024, 768}, DpiMessage},
        {120, 96, {3840, 2160}, DpiMessage},
        {0, 0, {1024, 768}, DpiMessage},
        {96, 96, {800, 600}, ResolutionMessage},
        {96, 96, {930, 559}, ResolutionMessage},
        {96, 96, {929, 560}, ResolutionMessage},
        {96, 96, {1024, 768}, {}},
        {96, 96, {930, 560}, {}},
        {96, 120, {1024, 768}, {}}, // only the horizontal density counts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpiX << " dpi " << c.size.width() << "x"
                                        << c.size.height());
        // The layout flag is global; resetting it per case keeps a previous pass from showing
        // through a refusal.
        layoutflag::value() = layoutflag::None;
        FakeDisplay display;
        display.x = c.dpiX;
        display.y = c.dpiY;
        display.size = c.size;
        ScriptedMessageBoxes boxes;
        int created = 0;
        // The factory counts its calls, so refused cases prove that no window was ever built, not
        // just that none was returned.
        std::unique_ptr<QWidget> window(Main(display, boxes, [&] {
            ++created;
            return new QWidget;
        }));

        if (c.message.isEmpty()) {
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(created, 1);
            EXPECT_TRUE(boxes.shown.isEmpty());
            EXPECT_EQ(layoutflag::value(), layoutflag::LargeLayout);
        } else {
            EXPECT_FALSE(window);
            EXPECT_EQ(created, 0);
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Warning);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(layoutflag::value(), layoutflag::None);
        }
    }
}
