/*
 * Checks how C_Option, a dot with a caption, appears, sizes itself, answers clicks and saves its
 * properties. Each test builds its own control and sets it through readProperties or the setters.
 * It then inspects either the model (caption label, value, cursor) or the grabbed pixels. The
 * helpers turn a grab into RGB32 so pixels compare directly with QColor constants.
 */
#include "controls/Artwork.h"
#include "controls/C_Option.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor Yellow = units::winColour(0x0000FFFF);
const QColor DarkGrey = units::winColour(0x003E4040);

QImage shown(QWidget &widget)
{
    // The conversion gives every grab one known format, whatever grab() returned, so pixelColor
    // reads plain opaque colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts pixels exactly equal to colour, with area's bounds inclusive: QRect(19, 0, 97, 17) covers
// columns 19 to 115, the caption strip.
int pixelsOfColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(Option, WithoutStoredPropertiesShowsTheDarkDotAndLabel1)
{
    C_Option option;
    // An empty bag leaves every property at its default: caption Label1, Value false, and the
    // caption dark grey, 280 twips from the left.
    option.readProperties(MemoryPropertyBag());
    option.resize(120, 17);
    EXPECT_EQ(option.Caption(), "Label1");
    EXPECT_FALSE(option.Value());
    EXPECT_EQ(option.captionLabel().colour, DarkGrey);
    EXPECT_EQ(option.captionLabel().posTwips, QPoint(280, 0));
    EXPECT_EQ(option.captionLabel().sizeTwips, QSize(1455, 255));
    EXPECT_EQ(option.cursor().hotSpot(), handCursor().hotSpot());
    const QImage image = shown(option);
    // The first 16 columns hold the dot, and the caption strip starts after a gap at column 19.
    EXPECT_EQ(image.copy(0, 0, 16, 17), artwork::optionDot(false));
    EXPECT_GT(pixelsOfColour(image, QRect(19, 0, 97, 17), DarkGrey), 0);
}

TEST(Option, ValueColoursTheDotAndTheCaption)
{
    C_Option option;
    option.resize(120, 17);
    // A true Value switches the dot artwork and turns the caption Yellow, so no dark grey ink is
    // left in the strip.
    option.setValue(true);
    option.setCaption(QStringLiteral("Balanced"));
    EXPECT_EQ(option.captionLabel().colour, Yellow);
    const QImage image = shown(option);
    EXPECT_EQ(image.copy(0, 0, 16, 17), artwork::optionDot(true));
    EXPECT_GT(pixelsOfColour(image, QRect(19, 0, 97, 17), Yellow), 0);
    EXPECT_EQ(pixelsOfColour(image, QRect(19, 0, 97, 17), DarkGrey), 0);
}

TEST(Option, KeepsAtLeast500TwipsWidthAndExactly260Height)
{
    // Widths under 500 twips grow to 500 while larger ones stay; the height becomes 260 twips,
    // whatever the 40 pixels asked for.
    const struct { int givenTwips; int expectedTwips; } cases[] = {
        {300, 500}, {1545, 1545}, {500, 500},
    };
    for (const auto &c : cases) {
        C_Option option;
        option.resize(units::twipsToPixels(c.givenTwips), 40);
        option.show();
        EXPECT_EQ(option.width(), units::twipsToPixels(c.expectedTwips)) << c.givenTwips;
        EXPECT_EQ(option.height(), units::twipsToPixels(260)) << c.givenTwips;
    }
}

TEST(Option, ClickAnywhereRaisesClickAndChangesNothing)
{
    // The dot, the caption and the background strip beside them.
    const QPointF places[] = {{8, 8}, {40, 8}, {115, 16}};
    // Each place gets a fresh control, so the effects of one click cannot carry into the next.
    for (const QPointF &place : places) {
        C_Option option;
        option.resize(120, 17);
        QSignalSpy clicks(&option, &C_Option::Click);
        synthetic::click(&option, place);
        EXPECT_EQ(clicks.count(), 1) << place.x();
        // A click only raises Click; Value stays false after it.
        EXPECT_FALSE(option.Value());
    }
}

TEST(Option, SettersReportButRaiseNoEvent)
{
    C_Option option;
    QSignalSpy clicks(&option, &C_Option::Click);
    // Each setter reports through propertyChanged, in call order, with the property name as the
    // first argument, and raises no Click.
    QSignalSpy changes(&option, &SkinnedControl::propertyChanged);
    option.setValue(false);
    option.setCaption(QStringLiteral("Aid"));
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toString(), "Value");
    EXPECT_EQ(changes[1][0].toString(), "Caption");
}

TEST(Option, StoresCaptionThenValue)
{
    C_Option option;
    // Whatever order the bag lists them in, writeProperties saves Caption before Value; a stored
    // true Value also makes the caption Yellow on load.
    option.readProperties(MemoryPropertyBag{{"Value", true}, {"Caption", "Aid"}});
    EXPECT_EQ(option.captionLabel().colour, Yellow);
    MemoryPropertyBag saved;
    option.writeProperties(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"Caption", "Value"}));
    EXPECT_EQ(saved.value("Caption").toString(), "Aid");
    EXPECT_TRUE(saved.value("Value").toBool());
}
