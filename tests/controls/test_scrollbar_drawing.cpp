/*
 * Checks the pixels C_ScrollBar paints for its fader face: ticks, groove, the ten-row knob, the
 * sunken value tip box, the hover stripe and the tall variant. It also checks where, and in what
 * colour, the labels land. Most tests use the FaderFace fixture, whose fader has empty labels and
 * MaxValue 10 on a 100 by 100 widget, so the face alone can be probed point by point with
 * expectPixels. The label tests grab a bare face first; inked then finds the bounding box of the
 * pixels that changed once text was set.
 */
#include "controls/C_ScrollBar.h"
#include "controls/Colours.h"
#include "controls/FaderGeometry.h"
#include "controls/Units.h"
#include "controls/ValueTip.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QRgb Background = units::winColour(colours::Panel).rgb();
const QRgb Tick = units::winColour(0x00171A1F).rgb();
const QRgb KnobSide = units::winColour(0x001B221F).rgb();
const QRgb BoxShadow = units::winColour(0x00737373).rgb();
const QRgb BoxLight = units::winColour(0x00DCDEDE).rgb();
// Colours of the ten knob rows from top to bottom. Row 0 is five rows above the knob centre, so a
// centre at 65 puts the rows at 60 to 69.
const quint32 NormalKnob[10] = {0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F, 0x00389ACE,
                                0x003993C3, 0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F};
const QRgb HoverStripe = units::winColour(0x0000FFFF).rgb();

struct Probe
{
    int x, y;
    QRgb colour;
};

// Comparing by colour name makes a mismatch print #rrggbb together with the probed point.
void expectPixels(const QImage &image, std::initializer_list<Probe> probes)
{
    for (const Probe &p : probes)
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)).name(), QColor(p.colour).name())
            << "at " << p.x << "," << p.y;
}

// Empty labels, so only the lines of the face show; MaxValue 10.
void clearLabels(C_ScrollBar &fader)
{
    fader.setTitle(QString());
    fader.setText1(QString());
    fader.setText2(QString());
    fader.setText3(QString());
    // With ValueTipUnchanged the tip keeps its text when the value changes, so later setValue
    // calls leave the tip box empty.
    fader.setValueTipType(valuetip::ValueTipUnchanged);
    fader.setValueTip(QString());
    fader.setMaxValue(10);
}

QImage grabFace(C_ScrollBar &fader)
{
    return fader.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class FaderFace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearLabels(fader);
        fader.resize(100, 100);
    }

    QImage face() { return grabFace(fader); }

    C_ScrollBar fader;
};

TEST_F(FaderFace, TicksAndGrooveOfTheNormalVariant)
{
    const QImage image = face();
    ASSERT_EQ(image.size(), QSize(100, 100));
    // Major ticks are three rows centred on the tick row: tickY(0) is 94, so rows 93 to 95. Minor
    // ticks are one row and one pixel shorter at each end.
    expectPixels(image, {
        // Major ticks: three rows, x = 35 to 67.
        {40, 93, Tick}, {40, 94, Tick}, {40, 95, Tick}, {40, 92, Background}, {40, 96, Background},
        {35, 94, Tick}, {67, 94, Tick}, {34, 94, Background}, {68, 94, Background},
        {40, 33, Tick}, {40, 35, Tick}, {40, 32, Background},
        // Minor ticks: one row, x = 36 to 66.
        {36, 88, Tick}, {66, 88, Tick}, {35, 88, Background}, {67, 88, Background},
        {40, 87, Background}, {40, 89, Background}, {40, 40, Tick}, {60, 82, Tick},
        // Groove: x = 51 to 53, y = 33 to 95.
        {51, 50, Tick}, {52, 50, Tick}, {53, 50, Tick}, {50, 50, Background},
        {54, 50, Background}, {52, 32, Background}, {52, 96, Background},
        // Outside the face.
        {10, 50, Background}, {90, 50, Background},
    });
}

TEST_F(FaderFace, KnobRowsAndSides)
{
    fader.setValue(5); // knob centre at y = 65, rows 60 to 69
    const QImage image = face();
    // Each knob row spans x 35 to 67 in its NormalKnob colour, with KnobSide at x 34 and x 68.
    for (int row = 0; row < 10; ++row) {
        const QRgb colour = units::winColour(NormalKnob[row]).rgb();
        expectPixels(image, {{35, 60 + row, colour}, {45, 60 + row, colour},
                             {67, 60 + row, colour}, {34, 60 + row, KnobSide},
                             {68, 60 + row, KnobSide}});
    }
    // At x 45, row 70 shows the tick behind the knob again, so the knob ends at row 69.
    expectPixels(image, {{34, 59, Background}, {34, 70, Background}, {68, 70, Background},
                         {45, 59, Background}, {45, 70, Tick}});

    // At value 0 the knob centre is 94 and its rows run from 89 to 98; at value 10 the centre is
    // 36 and they run from 31 to 40.
    fader.setValue(0);
    expectPixels(face(), {{45, 89, units::winColour(NormalKnob[0]).rgb()},
                          {45, 98, units::winColour(NormalKnob[9]).rgb()}});
    fader.setValue(10);
    expectPixels(face(), {{45, 31, units::winColour(NormalKnob[0]).rgb()},
                          {45, 40, units::winColour(NormalKnob[9]).rgb()}});
}

TEST_F(FaderFace, SunkenTipBox)
{
    // The box spans x 34 to 68 and y 13 to 27, with sides two pixels thick. The light sides
    // overwrite the dark ones at the shared corners, so (67,14) and (34,26) are light.
    expectPixels(face(), {
        // Left and top sides dark, drawn first.
        {34, 20, BoxShadow}, {35, 20, BoxShadow}, {36, 20, Background},
        {50, 13, BoxShadow}, {50, 14, BoxShadow}, {50, 12, Background}, {34, 13, BoxShadow},
        // Right and bottom sides light, drawn over the corners.
        {67, 20, BoxLight}, {68, 20, BoxLight}, {66, 20, Background},
        {50, 26, BoxLight}, {50, 27, BoxLight}, {50, 28, Background},
        {67, 14, BoxLight}, {34, 26, BoxLight}, {68, 27, Background}, {68, 13, Background},
    });
}

TEST_F(FaderFace, HoverTurnsOnlyTheCentreStripeYellow)
{
    fader.setValue(5);
    fader.show();
    // Hover follows the real cursor, so the fader must be shown and active before the cursor is
    // moved.
    fader.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fader));
    QCursor::setPos(fader.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    const QImage idle = face();

    QCursor::setPos(fader.mapToGlobal(QPoint(50, 65)));
    QCoreApplication::processEvents();
    const QImage hover = face();
    for (int y = 0; y < idle.height(); ++y) {
        for (int x = 0; x < idle.width(); ++x) {
            // With the knob centre at 65, the stripe is rows 64 and 65 across the knob face, x 35
            // to 67. Every other pixel must equal the idle grab.
            const bool stripe = (y == 64 || y == 65) && x >= 35 && x <= 67;
            EXPECT_EQ(hover.pixel(x, y), stripe ? HoverStripe : idle.pixel(x, y))
                << "at " << x << "," << y;
        }
    }

    QCursor::setPos(fader.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    // Moving the pointer off the knob restores the idle picture exactly.
    EXPECT_EQ(face(), idle);
}

TEST_F(FaderFace, TallVariant)
{
    // Switching to the tall variant draws its scale at once, but the height stays 100 until the
    // next resize.
    fader.setShowSize(true);
    fader.setValue(0); // knob centre at y = 105, rows 100 to 109
    EXPECT_EQ(fader.height(), 100);
    expectPixels(face(), {{40, 98, Tick}, {40, 97, Background}, {40, 70, Tick}, {40, 35, Tick}});

    // A resize to any height gives heightFor(true), 111 rows, so at value 0 the knob fits at rows
    // 100 to 109 around its centre, 105.
    fader.resize(100, 50);
    const QImage image = face();
    ASSERT_EQ(image.height(), 111);
    expectPixels(image, {
        {40, 104, units::winColour(NormalKnob[4]).rgb()},
        {40, 100, units::winColour(NormalKnob[0]).rgb()},
        {40, 109, units::winColour(NormalKnob[9]).rgb()},
        {34, 100, KnobSide}, {34, 110, Background},
        {40, 91, Tick}, {40, 92, Background}, {40, 71, Tick}, {40, 72, Background},
        {52, 106, units::winColour(NormalKnob[6]).rgb()},
        {52, 33, Tick}, {52, 32, Background},
    });
    // At value 10 the knob moves up, uncovering the three-row major tick at rows 104 to 106 and
    // the groove's last row, 106.
    fader.setValue(10);
    expectPixels(face(), {{52, 106, Tick}, {52, 107, Background}, {40, 106, Tick},
                          {40, 105, Tick}, {40, 104, Tick}, {40, 103, Background}});
}

// The bounding box of the pixels in area that differ from the face without labels.
QRect inked(const QImage &labelled, const QImage &bare, const QRect &area)
{
    QRect box;
    // Bounds are inclusive, and an empty result means no pixel in area changed.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (labelled.pixel(x, y) != bare.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(FaderFace, LabelsStandInTheirPlaces)
{
    const QImage bare = face();
    fader.setTitle("TREBLE");
    fader.setValueTip("-10dB");
    fader.setText1("+12dB");
    fader.setText2("0dB");
    fader.setText3("-12dB");
    const QImage labelled = face();
    // Every changed pixel must lie within the 100 by 100 face.
    EXPECT_EQ(inked(labelled, bare, labelled.rect()) & QRect(0, 0, 100, 100),
              inked(labelled, bare, labelled.rect()));

    // The title strip is rows 0 to 12, above the tip box.
    const QRect title = inked(labelled, bare, QRect(0, 0, 100, 13));
    EXPECT_GE(title.top(), 1);
    EXPECT_NEAR(title.center().x(), 51, 2) << "the title is centred on x = 51";

    // The tip box interior is x 36 to 66 and y 15 to 25; the text starts two to four pixels in
    // from its left edge.
    const QRect tip = inked(labelled, bare, QRect(36, 15, 31, 11));
    EXPECT_GE(tip.left(), 38);
    EXPECT_LE(tip.left(), 40);
    EXPECT_GE(tip.top(), 15);

    // Caption boxes start at rows 28, 58 and 87 in the normal variant and span x 0 to 32. The text
    // in each must end between x 29 and x 31.
    const struct { int top; } captions[] = {{28}, {58}, {87}};
    for (const auto &c : captions) {
        const QRect caption = inked(labelled, bare, QRect(0, c.top, 33, 12));
        EXPECT_FALSE(caption.isEmpty()) << c.top;
        EXPECT_GE(caption.right(), 29) << "right-aligned at " << c.top;
        EXPECT_LE(caption.right(), 31) << c.top;
        EXPECT_GE(caption.top(), c.top);
    }

    // Text colours: the smoothed glyph edges blend the label's colour into
    // the background, so the brightest pixel of each label is that colour at
    // a high coverage.
    auto expectInk = [&](const QRect &area, quint32 colour) {
        QRgb best = Background;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(labelled.pixel(x, y)) > qGray(best))
                    best = labelled.pixel(x, y);
        const QColor want = units::winColour(colour);
        // Coverage is taken from the red channel alone; the green and blue of the same pixel must
        // then match that blend to within 4.
        const double coverage =
            double(qRed(best) - qRed(Background)) / (want.red() - qRed(Background));
        EXPECT_GT(coverage, 0.8) << area.top();
        EXPECT_NEAR(qGreen(best), qGreen(Background) + coverage * (want.green() - qGreen(Background)), 4)
            << area.top();
        EXPECT_NEAR(qBlue(best), qBlue(Background) + coverage * (want.blue() - qBlue(Background)), 4)
            << area.top();
    };
    // The title, the tip and the top caption each have their own ink colour.
    expectInk(title, 0x0080FFFF);
    expectInk(tip, 0x00E0E0E0);
    expectInk(QRect(0, 28, 32, 12), 0x00C0C0C0);
}

TEST_F(FaderFace, CaptionsClipToTheirBoxesAndMoveWithTheTallVariant)
{
    // Text1 is far wider than its box, so its right-aligned text runs off the left: the ink starts
    // at x 0 and ends by x 31.
    fader.setText1("WWWWWWWWWWWWWW");
    fader.setText3("-12dB");
    fader.setShowSize(true);
    fader.resize(100, 50);
    C_ScrollBar plain;
    clearLabels(plain);
    plain.setShowSize(true);
    plain.resize(100, 50);
    // The reference is a tall fader with no labels, because the tall scale differs from the
    // fixture's face.
    const QImage tallBare = grabFace(plain);
    const QImage labelled = face();
    const QRect top = inked(labelled, tallBare, QRect(0, 20, 100, 25));
    EXPECT_EQ(top.left(), 0);
    EXPECT_LE(top.right(), 31);
    EXPECT_GE(top.top(), 28);
    EXPECT_LE(top.bottom(), 39);

    // In the tall variant the bottom caption starts at row 97, matching bottomCaptionTop(true),
    // and rows 85 to 96 stay bare.
    const QRect bottom = inked(labelled, tallBare, QRect(0, 85, 33, 26));
    EXPECT_GE(bottom.top(), 97);
    EXPECT_TRUE(inked(labelled, tallBare, QRect(0, 85, 33, 12)).isEmpty());
}

TEST_F(FaderFace, HiddenTitleLeavesNoInk)
{
    const QImage bare = face();
    fader.setTitle("TREBLE");
    fader.setTitleVisible(false);
    // A hidden title paints nothing, even with text set.
    EXPECT_EQ(face(), bare);
}

} // namespace
