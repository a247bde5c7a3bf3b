/*
 * Tests WindowShell on a plain widget with a line edit, a label and a button, laid out like the
 * console window. The shell centres the window when it is first shown. It opens or raises a single
 * CommIndicator traffic monitor when a lower-case w is typed in that window, and it moves the
 * window when its background is dragged. On close it asks the exit question, calling the
 * close-port and end-program callbacks only on Yes. Counters record each callback, so the tests
 * can check how often the shell invoked it.
 */
#include "console/WindowShell.h"
#include "link/CommIndicator.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text given to the shell for its exit question; the close test compares the shown question
// against it.
const QString ExitQuestion = QStringLiteral("You sure you want to exit the application ?");

// A stand-in console window: a box, a label and a button on a background.
class ShellTest : public testing::Test
{
protected:
    // The shell is attached before window.show(), so the centring on first show applies to this
    // window.
    ShellTest()
    {
        // The console window's own border and fixed size.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        window.setFixedSize(932, 674);
        box = new QLineEdit(&window);
        box->setGeometry(100, 100, 35, 18);
        label = new QLabel(QStringLiteral("Start"), &window);
        label->setGeometry(200, 100, 65, 17);
        button = new QPushButton(QStringLiteral("Read"), &window);
        button->setGeometry(300, 100, 63, 26);
        shell = std::make_unique<WindowShell>(&window, boxes, ExitQuestion);
        // Each callback only counts its calls, letting the tests see whether and how often the
        // shell invoked it.
        shell->setButtonsReset([this] { ++buttonResets; });
        shell->setClosePort([this] { ++portCloses; });
        shell->setEndProgram([this] { ++programEnds; });
        window.show();
    }

    // Counts every visible top-level CommIndicator, so a second monitor would give 2 rather than
    // go unnoticed.
    int visibleMonitors() const
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<CommIndicator *>(w) && w->isVisible();
        return n;
    }

    // Sends a mouse event with an explicit screen position, so a moving
    // window does not shift the positions under the test.
    static void mouse(QWidget *target, QEvent::Type type, QPoint local, QPoint global,
                      Qt::MouseButtons held)
    {
        // A move reports no changed button, while a press or release reports the left one; held
        // gives the buttons still down.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, held,
                          Qt::NoModifier);
        // sendEvent delivers the event at once, so the assertions after each call see its effect.
        QApplication::sendEvent(target, &event);
    }

    ScriptedMessageBoxes boxes;
    QWidget window;
    QLineEdit *box;
    QLabel *label;
    QPushButton *button;
    std::unique_ptr<WindowShell> shell;
    int buttonResets = 0;
    int portCloses = 0;
    int programEnds = 0;
};

} // namespace

// The border and the fixed size belong to the console window itself
// (ConsoleWindowTest); the shell centres it.
TEST_F(ShellTest, CentredOnTheScreenWhenFirstShown)
{
    const QPoint centre = window.screen()->geometry().center();
    // Allows one pixel for rounding when halving an odd screen or frame size.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1);
}

TEST_F(ShellTest, LowerCaseWOpensTheMonitorAndStillReachesTheBox)
{
    // Upper-case W and other keys are ordinary input and open nothing.
    QTest::keyClick(box, 'W');
    QTest::keyClick(box, '1');
    EXPECT_EQ(visibleMonitors(), 0);

    QTest::keyClick(box, 'w');
    EXPECT_EQ(box->text(), QStringLiteral("W1w"));
    EXPECT_EQ(visibleMonitors(), 1);
    EXPECT_TRUE(shell->trafficMonitor().isVisible());
}

TEST_F(ShellTest, WWhileTheMonitorIsOpenBringsTheSameOneForward)
{
    CommIndicator *first = &shell->trafficMonitor();
    QTest::keyClick(box, 'w');
    // The button ignores the key, which then travels up to the window itself.
    QTest::keyClick(button, 'w');
    QTest::keyClick(&window, 'w');
    EXPECT_EQ(&shell->trafficMonitor(), first);
    EXPECT_EQ(visibleMonitors(), 1);

    // Closing the monitor does not stop a later w from showing one again.
    first->close();
    QTest::keyClick(box, 'w');
    EXPECT_EQ(visibleMonitors(), 1);
}

TEST_F(ShellTest, KeysOfOtherWindowsAreNotPreviewed)
{
    QLineEdit elsewhere;
    elsewhere.show();
    // A key in a separate top-level window is not seen by the shell.
    QTest::keyClick(&elsewhere, 'w');
    EXPECT_EQ(visibleMonitors(), 0);
}

TEST_F(ShellTest, DraggingTheBackgroundMovesTheWindowPixelForPixel)
{
    const QPoint start = window.pos();
    const QPoint grab(400, 500);
    // The press records its screen position as the drag's starting point.
    mouse(&window, QEvent::MouseButtonPress, {10, 10}, grab, Qt::LeftButton);
    EXPECT_TRUE(shell->isDragging());
    EXPECT_EQ(shell->dragPosition(), grab);

    // Each move places the window at its start plus the cursor's offset from the grab: first
    // +20,+10 and then +21,-3, not the sum of the two.
    mouse(&window, QEvent::MouseMove, {10, 10}, grab + QPoint(20, 10), Qt::LeftButton);
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
    mouse(&window, QEvent::MouseMove, {10, 10}, grab + QPoint(21, -3), Qt::LeftButton);
    EXPECT_EQ(window.pos(), start + QPoint(21, -3));
    // Each background move resets the buttons once, so two moves give 2.
    EXPECT_EQ(buttonResets, 2);

    mouse(&window, QEvent::MouseButtonRelease, {10, 10}, grab + QPoint(21, -3), Qt::NoButton);
    EXPECT_FALSE(shell->isDragging());
    // After the release, moving over the background no longer moves the window.
    mouse(&window, QEvent::MouseMove, {10, 10}, grab + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(window.pos(), start + QPoint(21, -3));
    EXPECT_EQ(buttonResets, 3); // a hover over the background resets the buttons too
}

TEST_F(ShellTest, PressingOnAControlStartsNoDrag)
{
    const QPoint start = window.pos();
    // The label ignores the press, which travels on to the window.
    mouse(label, QEvent::MouseButtonPress, {5, 5}, {300, 300}, Qt::LeftButton);
    mouse(label, QEvent::MouseMove, {9, 9}, {304, 304}, Qt::LeftButton);
    // The line edit takes the press itself, so it never reaches the window.
    QTest::mousePress(box, Qt::LeftButton);
    // Neither the press passed on from the label nor the move after it starts a drag, moves the
    // window or resets the buttons.
    EXPECT_FALSE(shell->isDragging());
    EXPECT_EQ(window.pos(), start);
    EXPECT_EQ(buttonResets, 0);
    QTest::mouseRelease(box, Qt::LeftButton);
}

TEST_F(ShellTest, AMaximisedWindowIgnoresBackgroundMoves)
{
    mouse(&window, QEvent::MouseButtonPress, {10, 10}, {400, 500}, Qt::LeftButton);
    // After maximising, a move that follows a background press leaves the window in place and
    // resets no buttons.
    window.setWindowState(Qt::WindowMaximized);
    const QPoint start = window.pos();
    mouse(&window, QEvent::MouseMove, {10, 10}, {450, 550}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), start);
    EXPECT_EQ(buttonResets, 0);
}

TEST_F(ShellTest, ExitQuestionNoKeepsEverythingYesUnloads)
{
    shell->trafficMonitor().showMonitor();
    // The scripted box answers the next question No, and close() returns false when the close is
    // refused.
    boxes.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(shell->trafficMonitor().isVisible());
    EXPECT_EQ(portCloses, 0);
    EXPECT_EQ(programEnds, 0);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Question);
    EXPECT_EQ(boxes.shown[0].text, ExitQuestion);

    // Yes lets the close through, hides the monitor and calls close-port and end-program once
    // each.
    boxes.answers = {true};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(shell->trafficMonitor().isVisible());
    EXPECT_EQ(portCloses, 1);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(boxes.shown.size(), 2);
}
