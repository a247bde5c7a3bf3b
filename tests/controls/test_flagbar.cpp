/*
 * Tests C_FlagBar, a two-position switch drawn from artwork::switchFace. A press sets it on or off
 * according to which half of the picture it hits. ValueInvert makes Value report the opposite of
 * the picture. Setters report propertyChanged but never Click. The size is fixed, and the saved
 * properties exclude Value.
 */
#include "controls/Artwork.h"
#include "controls/C_FlagBar.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Places a press by twips along the picture, at a fixed pixel height of 10.
QPointF atTwips(double x)
{
    return QPointF(x / units::TwipsPerPixel, 10);
}

} // namespace

TEST(FlagBar, PressSidesOfTheHalfWayMark)
{
    // Half of the 840-twip picture is 420; a press exactly on it keeps the
    // switch as it was, and every press raises Click.
    const struct { double xTwips; bool wasOn; bool isOn; } cases[] = {
        {419, false, false}, {419, true, false},
        {420, false, false}, {420, true, true},
        {421, false, true},  {421, true, true},
        {28 * 15, true, true}, {27 * 15, true, false}, {29 * 15, false, true},
    };
    for (const auto &c : cases) {
        C_FlagBar flag;
        flag.setValue(c.wasOn);
        QSignalSpy clicks(&flag, &C_FlagBar::Click);
        synthetic::press(&flag, atTwips(c.xTwips));
        EXPECT_EQ(flag.Value(), c.isOn) << c.xTwips << " from " << c.wasOn;
        EXPECT_EQ(flag.shownPicture(), artwork::switchFace(0, c.isOn)) << c.xTwips;
        EXPECT_EQ(clicks.count(), 1) << c.xTwips;
    }
}

TEST(FlagBar, ClickHandlerReadsTheNewValueForAnyMouseButton)
{
    C_FlagBar flag;
    bool valueInHandler = false;
    QObject::connect(&flag, &C_FlagBar::Click, [&] { valueInHandler = flag.Value(); });
    // A right-button press at 700 twips, past the middle, turns the switch on before Click fires,
    // so the handler reads true.
    synthetic::press(&flag, atTwips(700), Qt::RightButton);
    EXPECT_TRUE(valueInHandler);
}

TEST(FlagBar, ValueInvertReportsTheOppositeOfThePicture)
{
    C_FlagBar flag;
    // With ValueInvert loaded and no Value set, the picture shows off while Value reports true.
    // Each press and each setValue then moves the picture and Value in opposite directions.
    flag.readProperties(MemoryPropertyBag{{"ButtonStyle", 0}, {"ValueInvert", true}});
    EXPECT_EQ(flag.shownPicture(), artwork::switchFace(0, false));
    EXPECT_TRUE(flag.Value());

    synthetic::press(&flag, atTwips(700));
    EXPECT_EQ(flag.shownPicture(), artwork::switchFace(0, true));
    EXPECT_FALSE(flag.Value());

    flag.setValue(true);
    EXPECT_EQ(flag.shownPicture(), artwork::switchFace(0, false));

    C_FlagBar plain;
    // Setting ValueInvert after Value keeps the picture on and flips only what Value reports.
    plain.setValue(true);
    plain.setValueInvert(true);
    EXPECT_EQ(plain.shownPicture(), artwork::switchFace(0, true));
    EXPECT_FALSE(plain.Value());
}

TEST(FlagBar, SettersReportButRaiseNoClick)
{
    C_FlagBar flag;
    QSignalSpy clicks(&flag, &C_FlagBar::Click);
    QSignalSpy changes(&flag, &SkinnedControl::propertyChanged);
    flag.setValue(true);
    flag.setValue(true);
    flag.setValueInvert(true);
    flag.setButtonStyle(0);
    EXPECT_EQ(clicks.count(), 0);
    // Unlike the button's setState, these setters report even when the value does not change. The
    // repeated setValue and the setButtonStyle(0) call, whose style is already 0, each add a
    // report: four reports for four calls.
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes[2][0].toString(), "ValueInvert");
    EXPECT_EQ(changes[3][0].toString(), "ButtonStyle");
}

TEST(FlagBar, IsAlways840By345TwipsAndShowsTheHand)
{
    QWidget host;
    C_FlagBar flag(&host);
    // The 200 by 90 geometry is overridden to 840 by 345 twips. The cursor is checked to be the
    // hand by comparing hot spots.
    flag.setGeometry(5, 5, 200, 90);
    host.show();
    EXPECT_EQ(flag.size() * units::TwipsPerPixel, QSize(840, 345));
    EXPECT_EQ(flag.cursor().hotSpot(), handCursor().hotSpot());
}

TEST(FlagBar, StoresButtonStyleThenValueInvertButNotValue)
{
    C_FlagBar flag;
    flag.readProperties(MemoryPropertyBag());
    flag.setValue(true);
    MemoryPropertyBag saved;
    flag.writeProperties(saved);
    // Only ButtonStyle and ValueInvert are written, in that order. The Value set to true before
    // saving is not written.
    EXPECT_EQ(saved.keys(), (QStringList{"ButtonStyle", "ValueInvert"}));
    EXPECT_EQ(saved.value("ButtonStyle").toInt(), 0);
    EXPECT_FALSE(saved.value("ValueInvert").toBool());
}

TEST(FlagBar, APairThatDoesNotExistShowsNothingAndIgnoresPresses)
{
    C_FlagBar flag;
    // Style 1 has no switch pair, so the picture is null and a press at 700 twips raises no Click.
    flag.setButtonStyle(1);
    EXPECT_TRUE(flag.shownPicture().isNull());
    QSignalSpy clicks(&flag, &C_FlagBar::Click);
    synthetic::press(&flag, atTwips(700));
    EXPECT_EQ(clicks.count(), 0);
}
