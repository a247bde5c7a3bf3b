/*
 * Tests the console window on its own, once per layout, with no controller or link behind it. The
 * fixture builds the window for the layout under test and waits until it is exposed, then each
 * test reads it through its accessors: size and caption, where controls stand, texts and colours,
 * stored control properties, page and bank switching, and which control arrays relay events. Two
 * tests look at pixels instead. One renders the status label and measures where its ink falls. The
 * other grabs the whole window and compares it with the painted background around the lower
 * section's controls. Expected values differ by layout, chosen through big().
 */
#include "console/ConsoleBackground.h"
#include "console/ConsoleWindow.h"
#include "console/ControlEvents.h"
#include "console/Twips.h"
#include "controls/C_Button.h"
#include "controls/C_ComboBox.h"
#include "controls/C_FlagBar.h"
#include "controls/C_Option.h"
#include "controls/C_OptionEx.h"
#include "controls/C_ScrollBar.h"
#include "controls/FaderGeometry.h"
#include "controls/Units.h"
#include "link/LinkTexts.h"
#include "tests/support/ControlPlace.h"
#include "tests/support/LayoutParam.h"
#include "tests/support/SyntheticInput.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Only MainFrmBig counts as big; any other layout id takes the compact expectations.
bool isBig(LayoutId id)
{
    return id == LayoutId::MainFrmBig;
}

class ConsoleWindowTest : public ::testing::TestWithParam<LayoutId>
{
protected:
    // Each test gets a fresh window that is already on screen, since grab(), childAt(),
    // isVisible() and synthetic clicks all need a mapped window; if it is never exposed, ASSERT
    // ends the test at once.
    void SetUp() override
    {
        window = std::make_unique<ConsoleWindow>(GetParam());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    bool big() const { return isBig(GetParam()); }
    // A control's place in its container, as the layout gives it, in twips.
    QPoint twipsPlace(const QWidget *control) const { return {twips::left(control), twips::top(control)}; }

    // The fixture owns the window, so it is destroyed after each test along with any children and
    // timers tied to it.
    std::unique_ptr<ConsoleWindow> window;
};

} // namespace

TEST_P(ConsoleWindowTest, FixedClientAreaCaptionAndIcon)
{
    // Minimum equal to maximum pins the client area, so the operator cannot resize the window in
    // either layout.
    EXPECT_EQ(window->size(), big() ? QSize(932, 674) : QSize(926, 563));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), "Chorvane");
    // The caption is checked on the widget and also on its native window.
    EXPECT_EQ(window->windowHandle()->title(), "Chorvane");
    EXPECT_EQ(window->objectName(), big() ? "MainFrm_Big" : "MainFrm_Small");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
}

// Places in pixels: twips / 15, rounded to the nearest, ties to even. What
// Load and the page and bank switches place is checked where they run.
TEST_P(ConsoleWindowTest, ControlsStandInTheirContainersInPixels)
{
    // Each case gives a control name, its index (-1 for a control outside an array), a string,
    // then the expected rectangle for the big layout and then for the compact one. The second set
    // fits the compact client area: the progress bar at 540 with height 23 ends at 563.
    const ControlPlace cases[] = {
        {"C_ScrollBar4", 0, "", {736, 88, 0, 0}, {732, 68, 0, 0}},
        {"Text1", 7, "", {862, 464, 35, 18}, {852, 380, 35, 18}},
        {"VScroll1", 4, "", {899, 304, 13, 19}, {889, 250, 13, 19}},
        {"Label1", 5, "", {833, 272, 65, 17}, {823, 226, 65, 17}},
        {"Label4", -1, "", {744, 650, 185, 25}, {744, 540, 185, 25}},
        {"Label5", -1, "", {748, 16, 173, 33}, {770, 14, 173, 33}},
        {"C_OptionEx1", 10, "", {672, 564, 0, 0}, {642, 466, 0, 0}},
        {"C_Button1", 2, "", {846, 574, 0, 0}, {834, 468, 0, 0}},
        {"C_ComboBox2", -1, "", {172, 217, 0, 0}, {148, 183, 0, 0}},
        {"C_ProgressBar1", -1, "", {0, 648, 738, 25}, {0, 540, 758, 23}},
    };
    // Every case is checked against the same shown window.
    for (const ControlPlace &c : cases)
        expectPlaced(*window, c);
}

// Every caption the status label takes reads whole: its ink keeps clear of
// all four edges of the label (a caption wider than the label loses its
// ends there), with as much room on the left as on the right.
TEST_P(ConsoleWindowTest, StatusCaptionsReadWholeAndCentred)
{
    // The captions come from the layout's own LinkTexts table, large for the big layout and
    // compact otherwise, so the test follows whatever texts that table holds.
    const LinkTexts &texts = big() ? LinkTexts::large() : LinkTexts::compact();
    QLabel *label = window->Label4();
    for (const QString &caption : {texts.notConnected, texts.successfulConnection, texts.typeMismatch}) {
        SCOPED_TRACE(caption.toStdString());
        label->setText(caption);
        // Rendered without its background: whatever the picture holds is ink.
        QImage picture(label->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // DrawChildren alone leaves out the background flag, so the transparent fill stays
        // wherever no glyph or child paints.
        label->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Any alpha above zero counts as ink, antialiased edge pixels included; ink grows
                // to the bounding box of them all.
                if (qAlpha(picture.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(ink.isEmpty());
        // Strict inequalities demand at least one blank pixel row or column at each edge. A
        // caption clipped by the label would reach the edge and fail here.
        EXPECT_GT(ink.left(), 0);
        EXPECT_LT(ink.right(), picture.width() - 1);
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.bottom(), picture.height() - 1);
        // The left and right gaps may differ by at most 2 pixels. For a label 185 wide with ink
        // from 20 to 163, the right gap is 185 - 1 - 163 = 21 and the left gap is 20, so it
        // passes.
        EXPECT_LE(std::abs(ink.left() - (picture.width() - 1 - ink.right())), 2);
    }
}

// The pads, the exciter switch and the command buttons stand on the lower
// section without a seam: where their pictures leave the ground around the
// rounded shape (the four corners, and the whole outer ring of a pad or a
// button), the window shows the same pixels as the background picture. The
// compact layout stacks its buttons 2 pixels into each other; what the lower
// one covers is not the upper one's margin.
TEST_P(ConsoleWindowTest, LowerSectionControlsShowTheBackgroundAroundTheirShapes)
{
    // Both images are turned into RGB32 so the comparison looks at colour alone. Both are read at
    // the same window coordinates, so the background picture is taken to start at the window's
    // top-left.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background = consolebackground::paint(GetParam()).toImage().convertToFormat(QImage::Format_RGB32);
    // ringAllRound checks the whole one-pixel border of the control; without it, only the four
    // corner pixels are checked.
    struct Placed
    {
        QWidget *control;
        bool ringAllRound;
    };
    // The flag bar is checked at its corners only. Eleven C_OptionEx1 pads, three each of
    // C_OptionEx2 and C_OptionEx3, and four buttons are checked all round.
    std::vector<Placed> controls{{window->C_FlagBar1(), false}};
    for (int i = 0; i <= 10; ++i)
        controls.push_back({window->C_OptionEx1(i), true});
    for (int i = 0; i <= 2; ++i) {
        controls.push_back({window->C_OptionEx2(i), true});
        controls.push_back({window->C_OptionEx3(i), true});
    }
    for (int i = 0; i <= 3; ++i)
        controls.push_back({window->C_Button1(i), true});

    for (const Placed &placed : controls) {
        // mapTo gives the control's rectangle in window coordinates, since the controls sit inside
        // containers while the shot covers the whole window.
        const QRect r(placed.control->mapTo(window.get(), QPoint(0, 0)), placed.control->size());
        SCOPED_TRACE(placed.control->objectName().toStdString() + " "
                     + placed.control->property("Index").toString().toStdString());
        std::vector<QPoint> margin;
        if (placed.ringAllRound) {
            // Top and bottom rows run the full width. The side columns then skip the first and
            // last row, so no corner is listed twice.
            for (int x = r.left(); x <= r.right(); ++x)
                margin.insert(margin.end(), {QPoint(x, r.top()), QPoint(x, r.bottom())});
            for (int y = r.top() + 1; y < r.bottom(); ++y)
                margin.insert(margin.end(), {QPoint(r.left(), y), QPoint(r.right(), y)});
        } else {
            margin = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
        }
        int seams = 0;
        for (const QPoint &p : margin) {
            // A pixel counts only if the control itself is what childAt finds there. A pixel
            // covered by another widget, such as the compact layout's lower button lying 2 pixels
            // over the upper one, is left out.
            if (window->childAt(p) == placed.control)
                seams += shot.pixel(p) != background.pixel(p) ? 1 : 0;
        }
        EXPECT_EQ(seams, 0) << "of " << margin.size() << " margin pixels, at " << r.x() << "," << r.y();
    }
}

TEST_P(ConsoleWindowTest, TextsFontsAndColours)
{
    // The status label starts with its not-connected caption in the layout's language, but uses
    // the same font family in both layouts.
    EXPECT_EQ(window->Label4()->text(), big() ? "Not connected" : "未连接");
    EXPECT_EQ(window->Label4()->font().family(), "幼圆");
    EXPECT_DOUBLE_EQ(window->Label4()->font().pointSizeF(), 14.25);
    EXPECT_EQ(window->Label4()->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_TRUE(window->Label4()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window->Label5()->text(), "RM-640");
    EXPECT_TRUE(window->Label5()->font().bold());
    EXPECT_DOUBLE_EQ(window->Label5()->font().pointSizeF(), big() ? 21.75 : 18.0);
    // The leading space in " Min" belongs to the expected text.
    EXPECT_EQ(window->Label1(0)->text(), big() ? " Min" : "最小");
    EXPECT_EQ(window->Label1(3)->text(), big() ? "Mode" : "模式");
    EXPECT_EQ(window->Label2(2)->text(), big() ? "Start" : "开机");
    EXPECT_EQ(window->Label2(2)->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(window->Label6()->text(), "SUB Invert");
    EXPECT_EQ(window->Label6()->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    EXPECT_EQ(window->Label6()->font(), window->font());

    EXPECT_EQ(window->C_Option1(0)->Caption(), big() ? "Balanced" : "均衡");
    EXPECT_EQ(window->C_Option1(1)->Caption(), big() ? "Aid" : "辅助");
    EXPECT_TRUE(window->C_Option1(0)->Value());
    EXPECT_FALSE(window->C_Option1(1)->Value());
    const char *const bigCaptions[] = {"Read", "Upload", "Import", "Save"};
    const char *const smallCaptions[] = {"读取", "上传", "导入", "保存"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->C_Button1(i)->Caption(), big() ? bigCaptions[i] : smallCaptions[i]);
}

TEST_P(ConsoleWindowTest, VolumeBoxesAndSpins)
{
    // The nine boxes form three groups of three: two numeric boxes followed by a read-only name
    // box. Each name spin has its own maximum, 5 for the first two groups and 7 for the third.
    const char *const texts[9] = {"0", "80", "MUS1", "0", "80", "MIC1", "0", "80", "KTV1"};
    const int maxima[9] = {80, 80, 5, 80, 80, 5, 80, 80, 7};
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        QLineEdit *box = window->Text1(n);
        EXPECT_EQ(box->text(), texts[n]);
        EXPECT_EQ(box->isReadOnly(), n % 3 == 2);
        EXPECT_TRUE(box->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xC0, 0xDD, 0x71));
        // Only numeric boxes limit their length, and two characters hold any value from 0 to 80.
        if (n % 3 != 2) {
            EXPECT_EQ(box->maxLength(), 2);
        }
        QScrollBar *spin = window->VScroll1(n);
        EXPECT_EQ(spin->orientation(), Qt::Vertical);
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), maxima[n]);
        // The middle box of each group starts at 80; the other two start at 0.
        EXPECT_EQ(spin->value(), n % 3 == 1 ? 80 : 0);
        EXPECT_EQ(spin->singleStep(), 1);
        EXPECT_EQ(spin->pageStep(), 1);
    }
    // The lower arrow raises the value.
    QScrollBar *spin = window->VScroll1(3);
    // The click points sit 2 pixels above the bottom and 1 pixel below the top, one on each arrow.
    // With steps of 1, the value goes 0, then 1, then back to 0.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 2));
    EXPECT_EQ(spin->value(), 1);
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 1));
    EXPECT_EQ(spin->value(), 0);
}

TEST_P(ConsoleWindowTest, SkinnedControlsReadTheirStoredProperties)
{
    // These values come from the controls' stored properties. ShowSize follows the big layout for
    // this fader but the compact layout for C_ComboBox1.
    C_ScrollBar *rev = window->C_ScrollBar2(3);
    EXPECT_EQ(rev->Title(), "REV VOL");
    EXPECT_EQ(rev->MaxValue(), 80);
    EXPECT_EQ(rev->ShowSize(), big());
    // tag() reads an element's stored Tag string by array name and index, or by name alone for a
    // single control.
    EXPECT_EQ(window->tag("C_ScrollBar2", 3), "199");
    EXPECT_EQ(window->C_ScrollBar1(8)->Text1(), "150Hz");
    EXPECT_EQ(window->C_ScrollBar4(2)->Text2(), "Mid");
    EXPECT_EQ(window->C_ScrollBar4(2)->Title(), "");
    EXPECT_EQ(window->C_ScrollBar7(8)->ValueTipType(), 8);
    EXPECT_EQ(window->C_ComboBox1()->ShowSize(), !big());
    EXPECT_EQ(window->C_ComboBox3()->height(), big() ? 19 : 16);
    EXPECT_TRUE(window->C_OptionEx1(5)->Value());
    EXPECT_FALSE(window->C_OptionEx1(4)->Value());
    EXPECT_EQ(window->C_OptionEx2(1)->ButtonIndex(), 13);
    EXPECT_TRUE(window->C_OptionEx2(1)->Value());
    EXPECT_EQ(window->C_OptionEx3(2)->ButtonIndex(), 16);
    EXPECT_EQ(window->tag("C_FlagBar3"), "28");
    EXPECT_FALSE(window->C_FlagBar1()->Value());
}

TEST_P(ConsoleWindowTest, KeyTimerWithItsIntervalStoppedAndPrecise)
{
    // The link's timers are the link's own.
    EXPECT_EQ(window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // The one direct timer child found above must be Timer1. It starts stopped, with a 300 ms
    // precise interval.
    QTimer *timer = window->Timer1();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_P(ConsoleWindowTest, StartsOnMusicPageZeroAndTheKtvBank)
{
    // Page 0 shows C_ScrollBar7 elements 0 to 6 and hides 8 to 10. Index 7 appears in neither
    // list.
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(window->C_ScrollBar7(i)->isVisible()) << i;
    for (int i = 8; i <= 10; ++i)
        EXPECT_FALSE(window->C_ScrollBar7(i)->isVisible()) << i;
    EXPECT_FALSE(window->C_FlagBar3()->isVisible());
    EXPECT_FALSE(window->Label6()->isVisible());
    for (int i = 0; i <= 7; ++i)
        EXPECT_TRUE(window->C_ScrollBar3(i)->isVisible()) << i;
    // The KTV bank shows the eight C_ScrollBar3 faders and hides all ten C_ScrollBar2 faders.
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(window->C_ScrollBar2(i)->isVisible()) << i;
    // At start-up, strips 1, 3 and 4 show. Strip 2 belongs to music page 1 and strip 5 to the EFF
    // bank, as the tests below show.
    const bool stripShown[] = {true, false, true, true, false};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(window->Picture(n)->isVisible(), stripShown[n - 1]) << n;
}

TEST_P(ConsoleWindowTest, MusicPagesMoveAndShowTheirControls)
{
    // These values are set on page-1 controls before any switch, so the check at the end shows
    // that switching away and back leaves them untouched.
    window->C_ScrollBar7(9)->setValue(33);
    window->C_FlagBar3()->setValue(true);
    window->ShowMusicPage(1);
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(window->C_ScrollBar7(i)->isVisible()) << i;
    // Faders stand 70 twips down in the big layout and 24 in the compact one.
    const int top = big() ? 70 : 24;
    for (int i = 8; i <= 10; ++i) {
        EXPECT_TRUE(window->C_ScrollBar7(i)->isVisible()) << i;
        // Page-1 faders start at 2000 twips and step by 3000. Index 9 stands at 5000 twips, which
        // is 333.3 and rounds to 333 pixels.
        EXPECT_EQ(window->C_ScrollBar7(i)->pos(), QPoint(units::twipsToPixels(2000 + 3000 * (i - 8)),
                                                         units::twipsToPixels(top)));
    }
    EXPECT_TRUE(window->C_FlagBar3()->isVisible());
    // Both 795 and 800 twips come to 53 pixels, so only the twips place tells them apart.
    EXPECT_EQ(twipsPlace(window->C_FlagBar3()), QPoint(300, 795)); // 800 twips is 53 pixels
    EXPECT_TRUE(window->Label6()->isVisible());
    EXPECT_EQ(window->Label6()->pos(), QPoint(13, 40));
    EXPECT_FALSE(window->Picture(1)->isVisible());
    EXPECT_TRUE(window->Picture(2)->isVisible());

    window->ShowMusicPage(0);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_TRUE(window->C_ScrollBar7(i)->isVisible()) << i;
        // Page-0 faders step by 1480 twips; index 1 is 98.67 pixels, which rounds to 99.
        EXPECT_EQ(window->C_ScrollBar7(i)->pos(), QPoint(units::twipsToPixels(1480 * i), units::twipsToPixels(top)));
    }
    for (int i = 8; i <= 10; ++i)
        EXPECT_FALSE(window->C_ScrollBar7(i)->isVisible()) << i;
    EXPECT_FALSE(window->C_FlagBar3()->isVisible());
    EXPECT_FALSE(window->Label6()->isVisible());
    EXPECT_TRUE(window->Picture(1)->isVisible());
    EXPECT_FALSE(window->Picture(2)->isVisible());
    // Values stay: the pages only move and show.
    EXPECT_EQ(window->C_ScrollBar7(9)->Value(), 33);
    EXPECT_TRUE(window->C_FlagBar3()->Value());
}

TEST_P(ConsoleWindowTest, BankFollowsTheModeCode)
{
    const struct
    {
        int code;
        bool eff;
    } cases[] = {{20, true}, {0, false}, {21, true}, {21, true}, {1, false}, {19, false}};
    const int top = units::twipsToPixels(big() ? 70 : 24);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        window->ShowKtvEffBank(c.code);
        for (int i = 0; i <= 9; ++i) {
            EXPECT_EQ(window->C_ScrollBar2(i)->isVisible(), c.eff);
            if (c.eff) {
                // EFF faders step by 1000 twips, so index 3 stands at exactly 200 pixels; KTV
                // faders below step by 1260, which puts index 1 at 84 pixels.
                EXPECT_EQ(window->C_ScrollBar2(i)->pos(), QPoint(units::twipsToPixels(1000 * i), top));
            }
        }
        for (int i = 0; i <= 7; ++i) {
            EXPECT_EQ(window->C_ScrollBar3(i)->isVisible(), !c.eff);
            if (!c.eff) {
                EXPECT_EQ(window->C_ScrollBar3(i)->pos(), QPoint(units::twipsToPixels(1260 * i), top));
            }
        }
        EXPECT_EQ(window->Picture(4)->isVisible(), !c.eff);
        EXPECT_EQ(window->Picture(5)->isVisible(), c.eff);
        // Strip 3 shows whichever bank is active.
        EXPECT_TRUE(window->Picture(3)->isVisible());
    }
}

// Timers and input that are due run before the bank switch returns.
TEST_P(ConsoleWindowTest, BankSwitchRunsPendingEvents)
{
    bool ran = false;
    // A zero-delay single shot waits in the queue. It can only run before the call returns if
    // ShowKtvEffBank processes pending events itself, and ShowMusicPage must not. Using the window
    // as context ties each call to the window's lifetime.
    QTimer::singleShot(0, window.get(), [&] { ran = true; });
    window->ShowKtvEffBank(21);
    EXPECT_TRUE(ran);
    ran = false;
    QTimer::singleShot(0, window.get(), [&] { ran = true; });
    window->ShowMusicPage(1);
    EXPECT_FALSE(ran);
}

TEST_P(ConsoleWindowTest, PageOptionsFormARadioGroup)
{
    // The spy records ControlEvents::Click for the whole C_Option1 array, and each emission
    // carries the element's index as its first argument.
    QSignalSpy clicks(window->events("C_Option1"), &ControlEvents::Click);
    const auto click = [&](int index) {
        C_Option *option = window->C_Option1(index);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
    };
    const struct
    {
        int clicked;
        int page;
    } cases[] = {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 1}};
    // Each press raises one Click with the pressed index, even when that option is already chosen.
    // Pressing a chosen option never clears the group: exactly one option stays on, and the page
    // follows it.
    for (const auto &c : cases) {
        click(c.clicked);
        EXPECT_EQ(clicks.takeLast().at(0).toInt(), c.clicked);
        EXPECT_EQ(window->C_Option1(0)->Value(), c.page == 0);
        EXPECT_EQ(window->C_Option1(1)->Value(), c.page == 1);
        EXPECT_EQ(window->C_ScrollBar7(0)->isVisible(), c.page == 0);
        EXPECT_EQ(window->C_ScrollBar7(8)->isVisible(), c.page == 1);
        EXPECT_EQ(window->Picture(2)->isVisible(), c.page == 1);
    }
}

TEST_P(ConsoleWindowTest, EventsArriveWithTheElementsIndex)
{
    QSignalSpy padClicks(window->events("C_OptionEx1"), &ControlEvents::Click);
    C_OptionEx *pad = window->C_OptionEx1(3);
    QTest::mouseClick(pad, Qt::LeftButton, {}, pad->rect().center());
    ASSERT_EQ(padClicks.size(), 1);
    // A pad clicked at its centre raises one Click, relayed with its array index, 3.
    EXPECT_EQ(padClicks.at(0).at(0).toInt(), 3);

    QSignalSpy switchClicks(window->events("C_FlagBar1"), &ControlEvents::Click);
    QTest::mouseClick(window->C_FlagBar1(), Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_EQ(switchClicks.size(), 1);
    // C_FlagBar1 is a single control, not an array, so its relayed Click carries -1.
    EXPECT_EQ(switchClicks.at(0).at(0).toInt(), -1);

    // The operator steps a fader with the Up key while the pointer rests on
    // its knob: the element raises Scroll as it would alone, and the window
    // relays it with the element's index.
    C_ScrollBar *fader = window->C_ScrollBar1(2);
    QSignalSpy ownScrolls(fader, &C_ScrollBar::Scroll);
    QSignalSpy faderScrolls(window->events("C_ScrollBar1"), &ControlEvents::Scroll);
    // The knob's y comes from the same geometry the fader uses, computed from its maximum, size
    // flag and value, so the pointer rests on the knob without pressing.
    const int knobY = FaderGeometry(fader->MaxValue(), fader->ShowSize()).knobY(fader->Value());
    synthetic::move(fader, QPointF(50, knobY));
    QTest::keyClick(fader, Qt::Key_Up);
    // One Up key gives exactly one Scroll from the element and exactly one relayed Scroll,
    // carrying index 2.
    EXPECT_EQ(ownScrolls.size(), 1);
    ASSERT_EQ(faderScrolls.size(), 1);
    EXPECT_EQ(faderScrolls.at(0).at(0).toInt(), 2);

    // Setting a skinned control's value raises nothing.
    window->C_ScrollBar1(2)->setValue(3);
    window->C_OptionEx1(3)->setValue(true);
    EXPECT_EQ(faderScrolls.size(), 1);
    EXPECT_EQ(padClicks.size(), 1);
}

// The start-up boxes and spins have one handler, the volume column, which
// connects to them itself; the window relays nothing of theirs, nor of the
// controls that raise no events.
TEST_P(ConsoleWindowTest, RelaysTheEventsOfTheSkinnedControlsOnly)
{
    // Each of these arrays or single controls has a ControlEvents relay the window hands out by
    // name.
    for (const char *name : {"C_ScrollBar7", "C_ScrollBar4", "C_OptionEx3", "C_Option1", "C_Button1",
                             "C_FlagBar3", "C_ComboBox2"})
        EXPECT_NE(window->events(QString::fromLatin1(name)), nullptr) << name;
    // None of these names has a relay, so the window returns nullptr for each of them.
    for (const char *name : {"Text1", "VScroll1", "Label1", "Frame1", "Picture3", "C_ProgressBar1"})
        EXPECT_EQ(window->events(QString::fromLatin1(name)), nullptr) << name;
}

// Every test here runs once for each layout, through GetParam().
RM_INSTANTIATE_FOR_BOTH_LAYOUTS(ConsoleWindowTest);
