/*
 * Checks how C_ProgressBar paints its three parts. A one-pixel black frame surrounds an interior
 * whose columns, up to a point set by the value, show a fixed red-to-blue ramp and otherwise show
 * grey. A percentage text sits near the centre. The ProgressBar fixture sizes one bar and, through
 * drawn, sets a value and grabs the result as RGB32; the ProgressBarSize tests build their own
 * bars for very narrow and resized widths. Values are clamped to 0..100, each set is reported, and
 * the bar saves no properties.
 */
#include "controls/C_ProgressBar.h"
#include "controls/PropertyBag.h"
#include "controls/Units.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = units::winColour(0x00C0C0C0).rgb();
const QRgb Red = units::winColour(0x000000FF).rgb();
const QRgb Blue = units::winColour(0x00FF0000).rgb();

// The width of the console's large layout; tall enough that the bottom rows
// of the interior lie below the percentage text.
class ProgressBar : public ::testing::Test
{
protected:
    static constexpr int Width = 738;
    static constexpr int Height = 30;
    // Row 27 lies inside the frame, where a column shows only ramp or grey.
    static constexpr int ClearRow = Height - 3;

    void SetUp() override { bar.resize(Width, Height); }

    // Sets the value and then grabs, so every call both repaints and sends one propertyChanged
    // report.
    QImage drawn(int value)
    {
        bar.setValue(value);
        return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Comparing by name makes a failure print a readable #rrggbb instead of a raw QRgb.
    static QString name(QRgb colour) { return QColor(colour).name(); }

    C_ProgressBar bar;
};

TEST_F(ProgressBar, FrameIsBlackAroundTheEdge)
{
    const QImage image = drawn(50);
    for (int x = 0; x < Width; ++x) {
        EXPECT_EQ(image.pixel(x, 0), Black) << x;
        EXPECT_EQ(image.pixel(x, Height - 1), Black) << x;
    }
    for (int y = 0; y < Height; ++y) {
        EXPECT_EQ(image.pixel(0, y), Black) << y;
        EXPECT_EQ(image.pixel(Width - 1, y), Black) << y;
    }
}

TEST_F(ProgressBar, RampUncoversWithTheValueAndGreyFillsTheRest)
{
    // lastRamp is the last interior column that is not grey. For value 50 the ramp covers x 1 to
    // 367 and grey starts at 368; for 100 it reaches the last interior column, 736.
    const struct { int value; int lastRamp; } cases[] = {
        {0, 0}, {1, 5}, {2, 13}, {50, 367}, {99, 729}, {100, 736},
    };
    for (const auto &c : cases) {
        const QImage image = drawn(c.value);
        for (int x = 1; x <= Width - 2; ++x) {
            const QRgb pixel = image.pixel(x, ClearRow);
            if (x <= c.lastRamp)
                EXPECT_NE(pixel, Grey) << "value " << c.value << " x " << x;
            else
                EXPECT_EQ(pixel, Grey) << "value " << c.value << " x " << x;
            // Row 1, just inside the top frame, must match row 27, so a column has no vertical
            // shading.
            EXPECT_EQ(image.pixel(x, 1), pixel) << "a column is one colour top to bottom";
        }
    }
}

TEST_F(ProgressBar, RampIsFixedFromRedToBlue)
{
    const QImage half = drawn(50);
    EXPECT_EQ(name(half.pixel(1, ClearRow)), name(Red));
    // Column 367 is halfway along the interior, so its red and blue split 128 and 127.
    EXPECT_EQ(name(half.pixel(367, ClearRow)), QStringLiteral("#80007f")) << "red 128, blue 127";
    EXPECT_EQ(name(half.pixel(368, ClearRow)), name(Grey));

    const QImage full = drawn(100);
    EXPECT_EQ(name(full.pixel(1, ClearRow)), name(Red));
    EXPECT_EQ(name(full.pixel(Width - 2, ClearRow)), name(Blue));
    EXPECT_EQ(full.pixel(367, ClearRow), half.pixel(367, ClearRow))
        << "a column's colour does not depend on the value";
    for (int x = 1; x <= Width - 2; ++x) {
        const QColor c(full.pixel(x, ClearRow));
        EXPECT_EQ(c.green(), 0);
        // In every interior column green is 0 and red plus blue is 255, so the ramp is a straight
        // blend between fixed ends at x 1 and x 736.
        EXPECT_EQ(c.red() + c.blue(), 255) << x;
    }
}

TEST_F(ProgressBar, NewRunKeepsNoBlueFromTheLastOne)
{
    // Filling to 100 and then dropping to 2 must give the same picture as a fresh bar set to 2, so
    // none of the earlier blue survives.
    drawn(100);
    const QImage restarted = drawn(2);
    for (int x = 14; x <= Width - 2; ++x)
        ASSERT_EQ(restarted.pixel(x, ClearRow), Grey) << x;
    EXPECT_EQ(restarted, [&] {
        C_ProgressBar fresh;
        fresh.resize(Width, Height);
        fresh.setValue(2);
        return fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }());
}

TEST_F(ProgressBar, PercentageTextStandsRightOfTheCentre)
{
    const QImage bare = drawn(0);
    const QRgb textColour = units::winColour(0x00C0FFFF).rgb();
    QRect ink;
    bool exactColour = false;
    for (int y = 1; y < Height - 1; ++y) {
        for (int x = 1; x < Width - 1; ++x) {
            // At value 0 no ramp column is uncovered, so any interior pixel that is not grey
            // belongs to the text.
            if (bare.pixel(x, y) != Grey) {
                ink |= QRect(x, y, 1, 1);
                exactColour = exactColour || bare.pixel(x, y) == textColour;
            }
        }
    }
    // With Width 738 the ink must start between x 359 and x 363, and no higher than row 3.
    EXPECT_GE(ink.left(), Width / 2 - 10);
    EXPECT_LE(ink.left(), Width / 2 - 6);
    EXPECT_GE(ink.top(), 3);
    EXPECT_TRUE(exactColour);
    EXPECT_GT(ink.width(), 12) << "two characters, \"0%\"";
}

TEST_F(ProgressBar, ValueIsLimitedAndReported)
{
    QSignalSpy reports(&bar, &SkinnedControl::propertyChanged);
    // 150 draws like 100 and -4 like 0. Four setValue calls give four reports, even where the
    // clamped value repeats.
    EXPECT_EQ(drawn(150), drawn(100));
    EXPECT_EQ(drawn(-4), drawn(0));
    EXPECT_EQ(reports.count(), 4);
    EXPECT_EQ(reports.at(0).at(0).toString(), QStringLiteral("Value"));
}

TEST_F(ProgressBar, StoresNoProperties)
{
    MemoryPropertyBag bag;
    bar.writeProperties(bag);
    EXPECT_TRUE(bag.keys().isEmpty());
}

TEST(ProgressBarSize, NarrowBarsDrawFrameAndGreyOnly)
{
    // At widths 1 to 4, column 0 is frame. Width 3 leaves one interior column, which stays grey
    // even at 100; width 4 leaves two, which take the red and blue ends of the ramp.
    for (int width : {1, 2, 3, 4}) {
        C_ProgressBar bar;
        bar.resize(width, 5);
        bar.setValue(100);
        const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.pixel(0, 2), Black) << width;
        if (width == 3) {
            EXPECT_EQ(image.pixel(1, 2), Grey);
        }
        if (width == 4) {
            EXPECT_EQ(QColor(image.pixel(1, 2)).name(), QColor(Red).name());
            EXPECT_EQ(QColor(image.pixel(2, 2)).name(), QColor(Blue).name());
        }
    }
}

TEST(ProgressBarSize, ResizeRedrawsOverTheWholeBar)
{
    C_ProgressBar bar;
    bar.resize(100, 20);
    bar.setValue(100);
    // After growing to 200 the frame is at x 199 and the blue end at x 198, so the whole new width
    // was repainted on the new scale.
    bar.resize(200, 20);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(199, 10), Black);
    EXPECT_EQ(QColor(image.pixel(198, 18)).name(), QColor(Blue).name());
}

} // namespace
