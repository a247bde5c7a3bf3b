/*
 * Checks C_OptionEx, a pad that shows one face picture chosen by ButtonIndex and drawn lit or
 * unlit by Value. Its size follows the current face and overrides any geometry a layout or caller
 * sets. Clicks on the picture raise Click without touching Value, and setters report changes
 * without raising events. An index with no face keeps the previous size, shows a null picture and
 * ignores clicks.
 */
#include "controls/Artwork.h"
#include "controls/C_OptionEx.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QImage shown(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QSize twips(const QWidget &widget)
{
    // Multiplies the pixel size by TwipsPerPixel so that expected sizes can be written in twips.
    return widget.size() * units::TwipsPerPixel;
}

} // namespace

TEST(OptionEx, WithoutStoredPropertiesShowsTheUnlitB1Face)
{
    C_OptionEx pad;
    pad.readProperties(MemoryPropertyBag());
    pad.show();
    EXPECT_EQ(pad.ButtonIndex(), 0);
    EXPECT_FALSE(pad.Value());
    // With default properties the pad takes the 540 by 330 twip size of the unlit index 0 face.
    EXPECT_EQ(twips(pad), QSize(540, 330));
    EXPECT_EQ(shown(pad), artwork::padFace(0, false));
}

TEST(OptionEx, TakesItsPictureSizeWhateverTheLayoutGives)
{
    QWidget host;
    C_OptionEx pad(&host);
    pad.readProperties(MemoryPropertyBag{{"Value", false}, {"ButtonIndex", 14}});
    // Asked for 795 by 450 twips, the pad keeps the 630 by 360 of face 14. A later 5 by 5 geometry
    // is likewise overridden by the 660 by 330 of face 11.
    pad.setGeometry(10, 10, units::twipsToPixels(795), units::twipsToPixels(450));
    host.show();
    EXPECT_EQ(twips(pad), QSize(630, 360));

    pad.setButtonIndex(11);
    EXPECT_EQ(twips(pad), QSize(660, 330));
    EXPECT_EQ(shown(pad), artwork::padFace(11, false));

    pad.setGeometry(0, 0, 5, 5);
    EXPECT_EQ(twips(pad), QSize(660, 330));
}

TEST(OptionEx, ClickRaisesClickAndLeavesValueAlone)
{
    for (bool lit : {false, true}) {
        C_OptionEx pad;
        // A Value set beforehand picks the lit or unlit face, and the click leaves it exactly as
        // set.
        pad.setValue(lit);
        QSignalSpy clicks(&pad, &C_OptionEx::Click);
        synthetic::click(&pad, QPointF(18, 11));
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(pad.Value(), lit);
        EXPECT_EQ(shown(pad), artwork::padFace(0, lit));
    }
}

TEST(OptionEx, OnlyALeftClickEndingOnThePictureCounts)
{
    C_OptionEx pad;
    QSignalSpy clicks(&pad, &C_OptionEx::Click);
    // Neither a right click nor a left press released at x 200, off the picture, counts as a
    // click.
    synthetic::click(&pad, QPointF(5, 5), Qt::RightButton);
    synthetic::press(&pad, QPointF(5, 5));
    synthetic::release(&pad, QPointF(200, 5));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(OptionEx, SettersRedrawAndReportButRaiseNoEvent)
{
    C_OptionEx pad;
    QSignalSpy clicks(&pad, &C_OptionEx::Click);
    QSignalSpy changes(&pad, &SkinnedControl::propertyChanged);
    pad.setValue(true);
    // Setting the same value twice still reports twice, so the three reports are Value, Value,
    // ButtonIndex.
    pad.setValue(true);
    pad.setButtonIndex(16);
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes[0][0].toString(), "Value");
    EXPECT_EQ(changes[2][0].toString(), "ButtonIndex");
    EXPECT_EQ(shown(pad), artwork::padFace(16, true));
}

TEST(OptionEx, StoresValueThenButtonIndex)
{
    C_OptionEx pad;
    // The save order is Value and then ButtonIndex, regardless of the order in the bag.
    pad.readProperties(MemoryPropertyBag{{"ButtonIndex", 5}, {"Value", true}});
    MemoryPropertyBag saved;
    pad.writeProperties(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"Value", "ButtonIndex"}));
    EXPECT_EQ(saved.value("Value").toBool(), true);
    EXPECT_EQ(saved.value("ButtonIndex").toInt(), 5);

    C_OptionEx fresh;
    // A ButtonIndex that is not a number leaves the saved ButtonIndex at 0, with Value at false.
    fresh.readProperties(MemoryPropertyBag{{"ButtonIndex", "garbage"}});
    MemoryPropertyBag defaults;
    fresh.writeProperties(defaults);
    EXPECT_EQ(defaults.value("Value").toBool(), false);
    EXPECT_EQ(defaults.value("ButtonIndex").toInt(), 0);
}

TEST(OptionEx, AnIndexWithoutAFaceShowsNothingAndCannotBeClicked)
{
    C_OptionEx pad;
    pad.setButtonIndex(14);
    const QSize before = pad.size();
    // Index 17 has no face: the size stays that of face 14, the picture is null, and a click finds
    // nothing to hit.
    pad.setButtonIndex(17);
    EXPECT_EQ(pad.size(), before);
    EXPECT_TRUE(pad.shownPicture().isNull());
    QSignalSpy clicks(&pad, &C_OptionEx::Click);
    synthetic::click(&pad, QPointF(5, 5));
    EXPECT_EQ(clicks.count(), 0);

    // Indexes above 255 are held at 255.
    pad.setButtonIndex(300);
    EXPECT_EQ(pad.ButtonIndex(), 255);
}

TEST(OptionEx, ShowsTheHandPointer)
{
    C_OptionEx pad;
    // The hand is a bitmap cursor, so it is identified by comparing hot spots with handCursor().
    EXPECT_EQ(pad.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(pad.cursor().hotSpot(), handCursor().hotSpot());
}
