/*
 * Checks the painted console artwork: the two background pictures, the application icon images and
 * the five caption strips. Places come from the layout tables in twips and are turned into pixels
 * before the painted images are sampled. Colours are checked either exactly against the panel
 * colour or loosely as yellow. Each test paints its images anew and reads them back as a QImage,
 * so the tests share no state.
 */
#include "console/CaptionStrips.h"
#include "console/ConsoleBackground.h"
#include "console/ConsoleIcon.h"
#include "console/ConsoleLayouts.h"
#include "controls/Colours.h"
#include "controls/Units.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The panel colour every background and strip sample is compared against.
const QColor PanelColour = units::winColour(colours::Panel);

// Each of x, y, width and height is converted on its own, so each is rounded separately. For
// example, 300, 1240, 10200 and 1780 twips become 20, 83, 680 and 119 pixels.
QRect inPixels(const QRect &twips)
{
    return QRect(units::twipsToPixels(twips.x()), units::twipsToPixels(twips.y()),
                 units::twipsToPixels(twips.width()), units::twipsToPixels(twips.height()));
}

// The thresholds are loose so that the softened edges of yellow lettering still count. For
// example, (255, 220, 100) passes, while any pixel with blue at 140 or more fails.
bool isYellowish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 180 && qBlue(pixel) < 140;
}

// Both loops include the last row and column, because QRect::bottom() and right() name the last
// pixel inside the rectangle. Callers keep the area inside the image; the strip test clips its
// columns to the strip's rect for this reason.
int yellowPixelsIn(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isYellowish(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

// The pixel sizes of the large and the small backgrounds.
TEST(ConsoleBackground, PictureSizes)
{
    EXPECT_EQ(consolebackground::paint(LayoutId::MainFrmBig).size(), QSize(934, 682));
    EXPECT_EQ(consolebackground::paint(LayoutId::MainFrmSmall).size(), QSize(927, 563));
}

// The panels lie on the bank fields, and the microphone faders stand on the
// middle field: around each the picture shows the panel colour, so no seam.
TEST(ConsoleBackground, BankFieldsLieBehindPanelsAndMicrophoneFaders)
{
    for (LayoutId id : {LayoutId::MainFrmBig, LayoutId::MainFrmSmall}) {
        SCOPED_TRACE(id == LayoutId::MainFrmBig ? "big" : "small");
        const LayoutTable &table = layoutTable(id);
        const QImage picture = consolebackground::paint(id).toImage();
        const ArrangedPlaces &places = table.arranged;
        // The second panel has its own position but takes the first panel's size.
        const QRect panels[2] = {places.frame1, QRect(places.frame2, places.frame1.size())};
        for (const QRect &panel : panels) {
            const QRect r = inPixels(panel);
            // QRect's right and bottom corners lie on the last column and row inside, so every
            // sample falls on the panel itself.
            for (const QPoint &p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                EXPECT_EQ(QColor(picture.pixel(p)), PanelColour) << p.x() << "," << p.y();
        }
        // The microphone area runs from the first fader (index 0) to 1100 twips past the ninth
        // fader (index 8). 1100 twips is the spacing between microphone faders. The area's height
        // is that of the C_ScrollBar1 entry in the layout table.
        const QPoint firstMic = arranged::faderPlace(places, ParamBank::Mic, 0);
        const QPoint lastMic = arranged::faderPlace(places, ParamBank::Mic, 8);
        const QRect mic = inPixels(QRect(firstMic.x(), firstMic.y(), lastMic.x() + 1100 - firstMic.x(),
                                         table.find("C_ScrollBar1", 0)->height));
        for (const QPoint &p : {mic.topLeft(), mic.bottomLeft(), mic.topRight(), mic.bottomRight()})
            EXPECT_EQ(QColor(picture.pixel(p)), PanelColour) << p.x() << "," << p.y();
    }
}

// Each selector sits in a heading bar whose left end carries a yellow heading.
TEST(ConsoleBackground, HeadingsStandLeftOfTheSelectors)
{
    for (LayoutId id : {LayoutId::MainFrmBig, LayoutId::MainFrmSmall}) {
        const LayoutTable &table = layoutTable(id);
        const QImage picture = consolebackground::paint(id).toImage();
        for (const char *selector : {"C_ComboBox1", "C_ComboBox2", "C_ComboBox3"}) {
            const ControlSpec &spec = *table.find(selector);
            const int top = units::twipsToPixels(spec.top);
            // The heading area runs from x = 20 to 30 pixels short of the selector's left edge,
            // over the selector's own height. More than 40 yellow pixels must fall in it.
            const QRect left(20, top, units::twipsToPixels(spec.left) - 30, units::twipsToPixels(spec.height));
            EXPECT_GT(yellowPixelsIn(picture, left), 40) << selector;
            // The volume section beside it has its own heading at the same height.
            EXPECT_GT(yellowPixelsIn(picture, QRect(730, top, 100, left.height())), 40) << selector;
        }
    }
}

TEST(ConsoleIcon, SixImages)
{
    const QList<QImage> images = consoleicon::images();
    // Image 0 is a 32×32 palette image with at most 256 colours. Images 1 to 5 are the sizes
    // below, each with alpha.
    ASSERT_EQ(images.size(), 6);
    EXPECT_EQ(images.at(0).size(), QSize(32, 32));
    EXPECT_EQ(images.at(0).format(), QImage::Format_Indexed8);
    EXPECT_LE(images.at(0).colorCount(), 256);
    const int sizes[] = {128, 64, 48, 32, 16};
    for (int i = 0; i < 5; ++i) {
        const QImage &image = images.at(i + 1);
        EXPECT_EQ(image.size(), QSize(sizes[i], sizes[i]));
        EXPECT_TRUE(image.hasAlphaChannel());
        // The top-left corner must be fully transparent.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << sizes[i];
        // The microphone's head is blue.
        const QColor head(image.pixel(sizes[i] / 2, sizes[i] / 4));
        EXPECT_GT(head.blue(), head.red() + 60) << sizes[i];
    }
    EXPECT_FALSE(consoleicon::icon().isNull());
}

TEST(CaptionStrips, BitmapSizesAndNames)
{
    // The pixel size of each strip and how many names it carries. Both the name list and the
    // centre list must have that count.
    const QSize sizes[] = {{617, 14}, {461, 13}, {644, 13}, {656, 14}, {660, 16}};
    const int counts[] = {7, 3, 9, 8, 10};
    for (int n = 1; n <= captionstrips::Count; ++n) {
        EXPECT_EQ(captionstrips::paint(n).size(), sizes[n - 1]);
        EXPECT_EQ(captionstrips::names(n).size(), counts[n - 1]);
        EXPECT_EQ(captionstrips::nameCentres(n).size(), counts[n - 1]);
    }
    EXPECT_EQ(captionstrips::names(2), (QStringList{"SUB Freq", "SUB MicOn Vol", "SUB Vol"}));
    EXPECT_EQ(captionstrips::names(4).at(5), "Echo-B L&R");
}

// Each name stands over the knob column of its fader (34 to 68 pixels from
// the fader's left edge), in light yellow on the panel colour.
TEST(CaptionStrips, NamesStandOverTheKnobColumns)
{
    // The large layout's first music fader: panel at 20 px, strip at 60 px.
    EXPECT_EQ(captionstrips::nameCentres(1).at(0), 20 + 51 - 60);
    for (int n = 1; n <= captionstrips::Count; ++n) {
        const QImage strip = captionstrips::paint(n).toImage();
        // The top-right pixel of every strip is the panel colour, so the strip's right end blends
        // into the panel.
        EXPECT_EQ(QColor(strip.pixel(strip.width() - 1, 0)), PanelColour);
        for (int centre : captionstrips::nameCentres(n)) {
            // A 16-pixel column is centred on each name and clipped at 0 and at the strip's right
            // edge. For example, centre 11 (20 + 51 − 60) gives the columns 3 to 18. More than 3
            // yellow pixels must fall in it.
            const QRect column(qMax(0, centre - 8), 0, 16, strip.height());
            EXPECT_GT(yellowPixelsIn(strip, column.intersected(strip.rect())), 3) << n << " at " << centre;
        }
    }
}
