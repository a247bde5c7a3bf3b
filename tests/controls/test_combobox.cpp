/*
 * Tests C_ComboBox and its ComboList popup: the caption and TopIndex clamping, list height per
 * item count, opening and closing from the header, placement below or above the header, hot
 * tracking, row presses, and closing when focus, activation or visibility leave the selector. The
 * ComboTest fixture puts a six-item selector and a C_OptionEx pad in a shown, activated window. It
 * finds the popup as the selector's ComboList child. settle and activate run pending events so
 * that activation changes have landed before each check.
 */
#include "controls/Artwork.h"
#include "controls/C_ComboBox.h"
#include "controls/C_OptionEx.h"
#include "controls/ComboList.h"
#include "controls/Units.h"
#include "tests/support/SyntheticInput.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Window activation is asynchronous on some platforms and absent on others:
// let pending platform events through, then set the active window ourselves.
void settle()
{
    QCoreApplication::processEvents();
}

// It pumps events before setting the active window so pending platform events are handled first.
// It pumps again afterwards so the focus and activation events this causes reach the controls
// before the caller checks.
void activate(QWidget *window)
{
    settle();
    QApplication::setActiveWindow(window);
    settle();
}

// A window holding a selector with six items and a pad that can take the
// focus from it.
struct ComboTest : ::testing::Test
{
    ComboTest()
    {
        host.setGeometry(100, 100, 300, 200);
        combo = new C_ComboBox(&host);
        combo->readProperties(MemoryPropertyBag());
        combo->move(20, 30);
        for (int mode = 1; mode <= 6; ++mode)
            combo->AddItem(QStringLiteral("MUSIC%1").arg(mode));
        other = new C_OptionEx(&host);
        other->move(150, 30);
        host.show();
        activate(&host);
        list = combo->findChild<ComboList *>();
    }

    // This presses and releases at (10, 8) on the header, then pumps events. One call opens the
    // list and the next closes it.
    void pressHeader()
    {
        synthetic::press(combo, QPointF(10, 8));
        synthetic::release(combo, QPointF(10, 8));
        settle();
    }

    QRect comboOnScreen() const { return QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size()); }

    QWidget host;
    C_ComboBox *combo;
    C_OptionEx *other;
    ComboList *list;
};

} // namespace

TEST_F(ComboTest, AddItemSelectsTheFirstItemButLeavesTheHeader)
{
    // After AddItem the caption still reads "0" even though TopIndex is 0. Only setTopIndex writes
    // the item's text into the header, and it raises no Click.
    EXPECT_EQ(combo->captionLabel().text, "0");
    EXPECT_EQ(combo->TopIndex(), 0);
    EXPECT_EQ(combo->cursor().shape(), Qt::ArrowCursor);

    QSignalSpy clicks(combo, &C_ComboBox::Click);
    combo->setTopIndex(0);
    EXPECT_EQ(combo->captionLabel().text, "MUSIC1");
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, TopIndexIsClampedToTheItems)
{
    // 9 clamps to the last index, 5. -1 is kept and clears the caption. 6 clamps to 5 again.
    const struct { int set; int index; const char *caption; } cases[] = {
        {9, 5, "MUSIC6"}, {3, 3, "MUSIC4"}, {-1, -1, ""}, {6, 5, "MUSIC6"},
    };
    for (const auto &c : cases) {
        combo->setTopIndex(c.set);
        EXPECT_EQ(combo->TopIndex(), c.index) << c.set;
        EXPECT_EQ(combo->captionLabel().text, c.caption) << c.set;
    }

    C_ComboBox empty;
    // A selector with no items stays at -1 whatever index is set.
    empty.setTopIndex(0);
    EXPECT_EQ(empty.TopIndex(), -1);
    EXPECT_EQ(empty.captionLabel().text, "");
}

TEST(ComboBox, ListHeightIs12AndAHalfPixelsPerItem)
{
    // The expected heights are the item count times 12.5 px, with a half going to the even
    // neighbour: 5 items give 62, 3 give 38 and 1 gives 12.
    const struct { int items; int pixels; } cases[] = {{6, 75}, {4, 50}, {5, 62}, {3, 38}, {1, 12}};
    for (const auto &c : cases) {
        C_ComboBox combo;
        for (int i = 0; i < c.items; ++i)
            combo.AddItem(QString::number(i));
        EXPECT_EQ(combo.findChild<ComboList *>()->height(), c.pixels) << c.items;
    }
}

TEST_F(ComboTest, TwoPressesOnTheHeaderOpenAndCloseWithoutEvent)
{
    QSignalSpy clicks(combo, &C_ComboBox::Click);
    // The press alone opens the list and shows the pressed header. The release keeps it open and
    // restores the normal header.
    synthetic::press(combo, QPointF(10, 8));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(combo->shownPicture(), artwork::selectorHeader(false, true));
    synthetic::release(combo, QPointF(10, 8));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(combo->shownPicture(), artwork::selectorHeader(false, false));

    // The second press and release close the list. Neither opening nor closing raises Click.
    pressHeader();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, ListOpensBelowTheHeaderOrAboveNearTheScreensBottom)
{
    // Below ends at the screen's bottom once top + 19 px header + 1 twip +
    // 75 px list reach it: the first top that opens above is
    // ceil((bottom * 15 - 285 - 1 - 1125) / 15).
    const int screenBottom = combo->screen()->geometry().bottom() + 1;
    // Adding 14 before dividing by 15 turns integer division into a ceiling. For example, a screen
    // bottom of 1080 gives (16200 − 1411 + 14) / 15 = 986. A top of 985 still opens below, and 986
    // opens above.
    const int firstAbove = (screenBottom * 15 - 1411 + 14) / 15;
    const struct { int top; bool above; } cases[] = {{200, false}, {firstAbove - 1, false}, {firstAbove, true}};
    for (const auto &c : cases) {
        // Moves the host so that the selector's top lands at the case's screen y. The ASSERT stops
        // the test if the window was placed elsewhere.
        host.move(host.pos() + QPoint(0, c.top - comboOnScreen().top()));
        settle();
        ASSERT_EQ(comboOnScreen().top(), c.top);
        pressHeader();
        ASSERT_TRUE(list->isVisible());
        const QRect onScreen = comboOnScreen();
        EXPECT_EQ(list->x(), onScreen.left()) << c.top;
        if (c.above)
            EXPECT_EQ(list->geometry().bottom() + 1, onScreen.top()) << c.top;
        else
            EXPECT_EQ(list->y(), onScreen.bottom() + 1) << c.top;
        // Closes the list again before the next placement.
        pressHeader();
    }
}

TEST_F(ComboTest, HotTrackingSelectsTheRowUnderThePointer)
{
    pressHeader();
    QSignalSpy clicks(combo, &C_ComboBox::Click);
    // Rows are 180 twips (12 px) for the list's 9-point font.
    const struct { double y; int selected; } moves[] = {
        {5, 0}, {11.9, 0}, {12, 1}, {40, 3}, {71, 5}, {73, 5}, {30, 2}, {74.9, 2},
    };
    // With 12 px rows, y 11.9 is still row 0 and y 12 is row 1. The moves to 73 and 74.9 lie below
    // the six rows' 72 px but inside the 75 px list, and they keep the row chosen before, 5 and
    // then 2. No move raises Click or closes the list.
    for (const auto &m : moves) {
        synthetic::move(list, QPointF(10, m.y));
        EXPECT_EQ(combo->TopIndex(), m.selected) << m.y;
    }
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, PressOnARowClosesShowsItAndClicksWithItsIndex)
{
    // A second round checks that the selector reopens and clicks again after a row press. The
    // handler records that, by the time Click fires with row 2's index, the list is already hidden
    // and the caption already shows MUSIC3.
    for (int round = 0; round < 2; ++round) {
        pressHeader();
        QSignalSpy clicks(combo, &C_ComboBox::Click);
        bool closedBeforeClick = false;
        QString captionAtClick;
        auto connection = QObject::connect(combo, &C_ComboBox::Click, [&] {
            closedBeforeClick = !list->isVisible();
            captionAtClick = combo->captionLabel().text;
        });
        synthetic::move(list, QPointF(10, 30));
        synthetic::press(list, QPointF(10, 30));
        QObject::disconnect(connection);

        ASSERT_EQ(clicks.count(), 1) << round;
        EXPECT_EQ(clicks[0][0].toInt(), 2);
        EXPECT_TRUE(closedBeforeClick);
        EXPECT_EQ(captionAtClick, "MUSIC3");
        EXPECT_EQ(combo->TopIndex(), 2);
        synthetic::release(list, QPointF(10, 30));
    }
}

TEST_F(ComboTest, FocusGoingToAnotherControlClosesTheListWithoutEvent)
{
    QSignalSpy clicks(combo, &C_ComboBox::Click);
    pressHeader();
    // Wherever the platform put the activation, bring it back to the window,
    // whose focus widget the selector is.
    activate(&host);
    ASSERT_TRUE(combo->hasFocus());
    ASSERT_TRUE(list->isVisible());

    // The press on the other control takes the focus. The list closes with no Click, and TopIndex
    // keeps the 0 that AddItem set.
    synthetic::press(other, QPointF(5, 5));
    settle();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(combo->TopIndex(), 0);
}

TEST_F(ComboTest, AnotherWindowTakingTheActivationClosesTheList)
{
    QSignalSpy clicks(combo, &C_ComboBox::Click);
    pressHeader();
    // A separate top-level window taking the activation also hides the list without a Click.
    QWidget elsewhere;
    elsewhere.setGeometry(500, 100, 100, 100);
    elsewhere.show();
    activate(&elsewhere);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, TheListTakingTheActivationKeepsItOpenForTheRowPress)
{
    QSignalSpy clicks(combo, &C_ComboBox::Click);
    pressHeader();
    // Activation moving to the popup itself must not close it. y 64 falls in row 5, so the press
    // clicks with 5 and then closes the list.
    activate(list);
    ASSERT_TRUE(list->isVisible());

    synthetic::move(list, QPointF(10, 64));
    synthetic::press(list, QPointF(10, 64));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 5);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ComboTest, HidingTheSelectorClosesItsList)
{
    pressHeader();
    combo->hide();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ComboTest, DestroyingTheSelectorWithItsListActiveIsSafe)
{
    pressHeader();
    activate(list);
    // The selector is deleted while its popup holds the activation. Afterwards no ComboList
    // remains among the host's descendants.
    delete combo;
    settle();
    EXPECT_TRUE(host.findChildren<ComboList *>().isEmpty());
}

TEST(ComboBox, ShowSizeReadAtLoadSetsPictureSizeAndCaptionLayout)
{
    // Compact loads at 1050 by 240 twips with a 9-point caption 10 twips down. Full size loads at
    // 1050 by 285 with 10.5 points 50 twips down. Both captions sit 40 twips from the left,
    // whatever the 150 by 40 geometry asks for.
    const struct { bool compact; QSize twips; qreal points; int topTwips; } cases[] = {
        {true, QSize(1050, 240), 9.0, 10},
        {false, QSize(1050, 285), 10.5, 50},
    };
    for (const auto &c : cases) {
        QWidget host;
        C_ComboBox combo(&host);
        combo.readProperties(MemoryPropertyBag{{"ShowSize", c.compact}});
        combo.setGeometry(0, 0, 150, 40);
        host.show();
        EXPECT_EQ(combo.size() * units::TwipsPerPixel, c.twips) << c.compact;
        EXPECT_EQ(combo.shownPicture(), artwork::selectorHeader(c.compact, false)) << c.compact;
        EXPECT_EQ(combo.captionLabel().font.pointSizeF(), c.points) << c.compact;
        EXPECT_EQ(combo.captionLabel().posTwips, QPoint(40, c.topTwips)) << c.compact;

        MemoryPropertyBag saved;
        combo.writeProperties(saved);
        // Only ShowSize is written. The bag gets no items and no TopIndex.
        EXPECT_EQ(saved.keys(), QStringList{"ShowSize"});
        EXPECT_EQ(saved.value("ShowSize").toBool(), c.compact);
    }
}

TEST(ComboBox, ShowSizeSetLaterChangesThePictureOnly)
{
    C_ComboBox combo;
    combo.readProperties(MemoryPropertyBag());
    QSignalSpy changes(&combo, &SkinnedControl::propertyChanged);
    // Changing ShowSize after loading swaps in the compact header but keeps the full-size caption
    // top of 50 twips and font. It reports exactly one propertyChanged, named ShowSize.
    combo.setShowSize(true);
    EXPECT_EQ(combo.shownPicture(), artwork::selectorHeader(true, false));
    EXPECT_EQ(combo.captionLabel().posTwips.y(), 50);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), "ShowSize");
}
