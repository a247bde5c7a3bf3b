/*
 * Checks how a shown, active C_ScrollBar takes pointer and keyboard input. Hovering the knob zone
 * captures the mouse, shows the hand and takes focus. A press there starts a drag that follows the
 * pointer until release or until the pointer leaves the drag box. Arrow keys step the value while
 * the knob is hovered. setEnabledValue(false) freezes input without changing the look, losing
 * focus ends hover and drag, and a Scroll handler may disable the fader and pump events.
 */
#include "controls/C_ScrollBar.h"
#include "controls/FaderGeometry.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A shown, active fader with MaxValue 20 (so Value 10, knob at y = 65), driven
// through the window system: the pointer moves with QCursor::setPos and the
// buttons act on the window, so mouse capture takes part as it does for the
// operator.
class FaderInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fader.setMaxValue(MaxValue);
        fader.resize(100, 100);
        fader.show();
        fader.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fader));
        // Parks the pointer away from the knob, then empties the spies so only each test's own
        // input is counted.
        moveTo(10, 10);
        scrolls.clear();
        mouseIns.clear();
    }

    void TearDown() override
    {
        // Otherwise a test that fails with the button down would leave it pressed for the next
        // test's window.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            release();
    }

    QPoint global(int x, int y) const { return fader.mapToGlobal(QPoint(x, y)); }

    void moveTo(int x, int y)
    {
        QCursor::setPos(global(x, y));
        // This platform has no pointer capture: bring a move outside the
        // window to the fader as a capturing platform does.
        const bool captured = QWidget::mouseGrabber() == &fader
                              || QGuiApplication::mouseButtons() != Qt::NoButton;
        // Only moves outside the widget are forwarded by hand, and only while captured, with the
        // buttons held at that moment; moves inside arrive from the window system.
        if (!fader.rect().contains(x, y) && captured) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(global(x, y)), Qt::NoButton,
                             QGuiApplication::mouseButtons(), Qt::NoModifier);
            QCoreApplication::sendEvent(&fader, &move);
        }
        QCoreApplication::processEvents();
    }

    void press()
    {
        QWindow *window = fader.windowHandle();
        // The press lands where the pointer is now, so tests place it with moveTo first.
        QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
        QCoreApplication::processEvents();
    }

    void release()
    {
        QWindow *window = fader.windowHandle();
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
        QCoreApplication::processEvents();
    }

    // Sends one key and tells whether the fader consumed it.
    bool key(Qt::Key code)
    {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(&fader, &event);
        QCoreApplication::processEvents();
        // A key the fader passes on comes back ignored, so this is false for keys meant for the
        // host.
        return event.isAccepted();
    }

    // Uses the normal variant's scale, which the fixture never changes.
    int knobY() const { return FaderGeometry(fader.MaxValue(), false).knobY(fader.Value()); }

    void hoverKnob() { moveTo(50, knobY()); }

    static constexpr int MaxValue = 20;
    C_ScrollBar fader;
    // The spies are declared after fader, so fader exists when they connect.
    QSignalSpy scrolls{&fader, &C_ScrollBar::Scroll};
    QSignalSpy mouseIns{&fader, &C_ScrollBar::MouseIn};
};

TEST_F(FaderInput, DragFollowsThePointerAndReportsEachNewValueOnce)
{
    QList<int> reported;
    QObject::connect(&fader, &C_ScrollBar::Scroll, [&] { reported.append(fader.Value()); });
    hoverKnob();
    press();
    EXPECT_EQ(fader.Value(), 10) << "a press does not move the knob";

    // Rows at or past the scale ends clamp: 36 and 37 both give 20, rows 94 to 100 give 0, and
    // rows 64 and 66 both round to 10.
    const struct { int y; int value; } steps[] = {
        {36, 20}, {37, 20}, {65, 10}, {66, 10}, {94, 0}, {99, 0}, {100, 0}, {64, 10},
    };
    for (const auto &step : steps) {
        moveTo(50, step.y);
        EXPECT_EQ(fader.Value(), step.value) << "y " << step.y;
    }
    // Scroll fires only when the value changes, so eight moves give four reports.
    EXPECT_EQ(reported, (QList<int>{20, 10, 0, 10}));
    // After the drag, the tip shows the new value as a plain number.
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("10"));
}

TEST_F(FaderInput, DragEndsOnReleaseAndOutsideTheDragBox)
{
    hoverKnob();
    press();
    moveTo(50, 36);
    release();
    moveTo(50, 94);
    EXPECT_EQ(fader.Value(), 20);

    hoverKnob();
    press();
    moveTo(50, 65);
    EXPECT_EQ(fader.Value(), 10);
    // x 80 lies right of the drag box (x 33 to 69), so the drag ends and the later move to row 90
    // does nothing.
    moveTo(80, 65); // right of the drag box
    moveTo(50, 90);
    EXPECT_EQ(fader.Value(), 10);
    EXPECT_EQ(scrolls.count(), 2);
}

TEST_F(FaderInput, PressOffTheKnobStartsNoDrag)
{
    // Row 90 is outside the knob zone around row 65, so the press starts no drag.
    moveTo(50, 90);
    press();
    moveTo(50, 80);
    moveTo(50, 40);
    EXPECT_EQ(fader.Value(), 10);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(FaderInput, HoverCapturesTheMouseShowsTheHandAndTakesTheFocus)
{
    moveTo(50, 58); // one pixel above the knob zone
    EXPECT_EQ(mouseIns.count(), 0);
    EXPECT_EQ(fader.cursor().shape(), Qt::ArrowCursor);

    moveTo(50, 59);
    EXPECT_EQ(mouseIns.count(), 1);
    EXPECT_EQ(QWidget::mouseGrabber(), &fader);
    EXPECT_EQ(fader.cursor().shape(), Qt::BitmapCursor);
    EXPECT_TRUE(fader.hasFocus());

    // Moving within the zone does not raise MouseIn again; the next one comes only after the hover
    // has ended.
    moveTo(60, 70);
    EXPECT_EQ(mouseIns.count(), 1);

    // The capture brings the move that leaves the window, and it ends the hover.
    moveTo(150, 65);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(fader.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(fader.hasFocus()) << "leaving the knob keeps the focus";

    moveTo(50, 65);
    EXPECT_EQ(mouseIns.count(), 2);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(FaderInput, ArrowKeysStepOnTheKnobAndKeepThePointerOnIt)
{
    hoverKnob();
    EXPECT_TRUE(key(Qt::Key_Up));
    EXPECT_EQ(fader.Value(), 11);
    EXPECT_EQ(scrolls.count(), 1);
    // The pointer is moved to the knob's new row, so it stays in the knob zone and the grab holds.
    EXPECT_EQ(QCursor::pos().y(), global(0, knobY()).y());
    EXPECT_EQ(QWidget::mouseGrabber(), &fader) << "the pointer stays in the knob zone";

    EXPECT_TRUE(key(Qt::Key_Down));
    EXPECT_TRUE(key(Qt::Key_Down));
    EXPECT_EQ(fader.Value(), 9);
    EXPECT_EQ(scrolls.count(), 3);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("9"));

    // Other keys go on to the host.
    for (Qt::Key other : {Qt::Key_PageUp, Qt::Key_Home, Qt::Key_W, Qt::Key_Right})
        EXPECT_FALSE(key(other)) << other;
    EXPECT_EQ(fader.Value(), 9);
}

TEST_F(FaderInput, ArrowKeysAtTheEndsDoNothingAndGoOn)
{
    // At MaxValue an Up key cannot step and is passed on, and likewise Down at 0.
    fader.setValue(MaxValue);
    hoverKnob();
    EXPECT_FALSE(key(Qt::Key_Up));
    EXPECT_EQ(fader.Value(), MaxValue);

    fader.setValue(0);
    hoverKnob();
    EXPECT_FALSE(key(Qt::Key_Down));
    EXPECT_EQ(fader.Value(), 0);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(FaderInput, KeysOffTheKnobAreSwallowed)
{
    // Leaving the knob keeps the focus that the hover took; with focus but no hover, keys are
    // accepted but change nothing.
    hoverKnob();
    moveTo(50, 90);
    ASSERT_TRUE(fader.hasFocus());
    EXPECT_TRUE(key(Qt::Key_Up));
    EXPECT_TRUE(key(Qt::Key_W));
    EXPECT_EQ(fader.Value(), 10);
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(FaderInput, DisabledFaderIgnoresEverythingButLooksTheSame)
{
    const QImage enabledLook = fader.grab().toImage();
    // isEnabled stays true, so the widget keeps receiving input and draws as before, while the
    // fader itself ignores the input.
    fader.setEnabledValue(false);
    EXPECT_TRUE(fader.isEnabled()) << "the window keeps receiving input";
    EXPECT_EQ(fader.grab().toImage(), enabledLook);

    hoverKnob();
    EXPECT_EQ(mouseIns.count(), 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    press();
    moveTo(50, 36);
    release();
    EXPECT_TRUE(key(Qt::Key_Up));
    EXPECT_TRUE(key(Qt::Key_A));
    EXPECT_EQ(fader.Value(), 10);
    EXPECT_EQ(scrolls.count(), 0);
    EXPECT_EQ(fader.grab().toImage(), enabledLook);
}

TEST_F(FaderInput, DisablingFreezesAHoverAndADragUnderWay)
{
    hoverKnob();
    press();
    // Disabling mid-drag keeps the grab and drag as they were and ignores moves and keys; once
    // enabled again, the drag resumes from the pointer.
    fader.setEnabledValue(false);
    moveTo(50, 36);
    EXPECT_EQ(fader.Value(), 10);
    EXPECT_EQ(QWidget::mouseGrabber(), &fader) << "the hover stays as it was";
    EXPECT_TRUE(key(Qt::Key_Up));
    EXPECT_EQ(fader.Value(), 10);

    // Enabled again, the next move carries on from the pointer.
    fader.setEnabledValue(true);
    moveTo(50, 94);
    EXPECT_EQ(fader.Value(), 0);
    // The one report is the 0 sent after re-enabling.
    EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(FaderInput, ReleaseActsWhileDisabled)
{
    hoverKnob();
    press();
    fader.setEnabledValue(false);
    // The release is handled even while disabled, so after re-enabling a move no longer drags.
    release();
    fader.setEnabledValue(true);
    moveTo(50, 36);
    EXPECT_EQ(fader.Value(), 10);
}

TEST_F(FaderInput, LosingTheFocusEndsHoverAndDrag)
{
    QWidget other;
    other.show();
    fader.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fader));
    hoverKnob();
    ASSERT_TRUE(fader.hasFocus());
    press();
    // Activating another window takes the focus, which releases the grab, brings back the arrow
    // and ends the drag.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(fader.hasFocus());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(fader.cursor().shape(), Qt::ArrowCursor);

    moveTo(50, 36);
    EXPECT_EQ(fader.Value(), 10) << "the drag ended";
    EXPECT_EQ(scrolls.count(), 0);
}

TEST_F(FaderInput, HandlerThatDisablesTheFaderHoldsTheKnobWhileItWaits)
{
    // As the console does: disable, pump events while the value is in flight,
    // enable again.
    QList<int> sent;
    QObject::connect(&fader, &C_ScrollBar::Scroll, [&] {
        fader.setEnabledValue(false);
        sent.append(fader.Value());
        // This move runs inside the Scroll handler while the fader is disabled, so it must neither
        // change the value nor report again.
        moveTo(50, 94);
        fader.setEnabledValue(true);
    });
    hoverKnob();
    press();
    moveTo(50, 36);
    // Only one Scroll was raised, carrying 20.
    EXPECT_EQ(sent, QList<int>{20});
    EXPECT_EQ(fader.Value(), 20);
}

} // namespace
