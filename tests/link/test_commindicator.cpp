/*
 * Tests CommIndicator, a tool window whose read-only text box mirrors the shared trafficlog text.
 * showMonitor turns logging on and starts Timer1, whose refresh copies the log into the box and
 * leaves the cursor at the end. Closing stops both, and destroying an open monitor also turns
 * logging off. The fixture seeds the log with Hint and resets the log globals afterwards, because
 * trafficlog state is shared by all tests. Further tests cover the design size restored on each
 * opening, the LogLimit cut-off and clearing by double-click.
 */
#include "link/CommIndicator.h"
#include "link/TrafficLog.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

const QString Hint = QStringLiteral("Double-click the empty display can be stretched or wide.");

// What the box shows for a log: Qt keeps CR LF as one line break.
QString shown(const QString &log)
{
    return QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class CommIndicatorTest : public testing::Test
{
protected:
    CommIndicatorTest()
    {
        // Logging starts off, so only showMonitor can turn it on.
        trafficlog::text() = Hint;
        trafficlog::enabled() = false;
    }
    ~CommIndicatorTest() override
    {
        trafficlog::text().clear();
        trafficlog::enabled() = false;
    }

    QString boxText() const { return monitor.Text1()->toPlainText(); }

    CommIndicator monitor;
};

} // namespace

TEST_F(CommIndicatorTest, ToolWindowWithItsCaptionSizeAndReadOnlyBox)
{
    // The monitor is a tool window with no parent, and its caption is the hint without the final
    // full stop.
    EXPECT_EQ(monitor.windowType(), Qt::Tool);
    EXPECT_EQ(monitor.parentWidget(), nullptr);
    EXPECT_EQ(monitor.windowTitle(),
              QStringLiteral("Double-click the empty display can be stretched or wide"));
    EXPECT_EQ(monitor.size(), QSize(175, 662));
    EXPECT_TRUE(monitor.Text1()->isReadOnly());
    EXPECT_EQ(monitor.Timer1()->interval(), 200);
    EXPECT_FALSE(monitor.Timer1()->isActive());

    monitor.show();
    // The caption as the platform window gets it.
    ASSERT_NE(monitor.windowHandle(), nullptr);
    EXPECT_EQ(monitor.windowHandle()->title(),
              QStringLiteral("Double-click the empty display can be stretched or wide"));
    // The box fills the whole window and follows each resize.
    EXPECT_EQ(monitor.Text1()->geometry(), QRect(0, 0, 175, 662));
    monitor.resize(300, 120);
    EXPECT_EQ(monitor.Text1()->geometry(), QRect(0, 0, 300, 120));
}

// Closing unloads the window: the next opening loads it at its design size,
// whatever size the operator left it at.
TEST_F(CommIndicatorTest, ReopeningLoadsAtTheDesignSize)
{
    for (const QSize dragged : {QSize(300, 120), QSize(90, 900)}) {
        monitor.showMonitor();
        monitor.resize(dragged);
        ASSERT_EQ(monitor.size(), dragged);
        monitor.close();

        monitor.showMonitor();
        // Each reopening returns to 175 by 662, whether the window was shrunk or stretched.
        EXPECT_EQ(monitor.size(), QSize(175, 662));
        EXPECT_EQ(monitor.Text1()->geometry(), QRect(0, 0, 175, 662));
        monitor.close();
    }
}

TEST_F(CommIndicatorTest, FirstOpeningShowsTheHintWithinARefresh)
{
    monitor.showMonitor();
    EXPECT_TRUE(trafficlog::enabled());
    EXPECT_TRUE(monitor.Timer1()->isActive());
    // The hint arrives through the timer's refresh, not at once; the 2 s wait allows many 200 ms
    // ticks.
    QTRY_COMPARE_WITH_TIMEOUT(boxText(), Hint, 2000);
    EXPECT_TRUE(monitor.Text1()->textCursor().atEnd());
    // ShownLength records how much of the log the box already holds.
    EXPECT_EQ(monitor.ShownLength(), Hint.size());
}

TEST_F(CommIndicatorTest, LinesAppendWhileOpenOnly)
{
    trafficlog::appendLine(QStringLiteral("Send: FC"));
    // While the monitor is closed, appendLine drops the line.
    EXPECT_EQ(trafficlog::text(), Hint);

    monitor.showMonitor();
    trafficlog::appendLine(QStringLiteral("Send: CD,E2,00,00,00,7A"));
    trafficlog::appendLine(QStringLiteral("Recv: 7A"));
    monitor.refresh();
    // appendLine puts CR LF before each line, which the box shows as a newline.
    EXPECT_EQ(boxText(), Hint + "\nSend: CD,E2,00,00,00,7A\nRecv: 7A");
    EXPECT_TRUE(monitor.Text1()->textCursor().atEnd());

    monitor.close();
    EXPECT_FALSE(trafficlog::enabled());
    EXPECT_FALSE(monitor.Timer1()->isActive());
    trafficlog::appendLine(QStringLiteral("Recv: 33"));
    EXPECT_FALSE(trafficlog::text().endsWith(QStringLiteral("Recv: 33")));
}

TEST_F(CommIndicatorTest, ALogPastTheLimitIsEmptiedWithTheBox)
{
    monitor.showMonitor();
    // A log exactly LogLimit long is still shown. One more character empties the log and the box
    // and resets ShownLength to 0.
    trafficlog::text() = QString(CommIndicator::LogLimit, QLatin1Char('x'));
    monitor.refresh();
    EXPECT_EQ(boxText().size(), CommIndicator::LogLimit);

    trafficlog::text() += QLatin1Char('x');
    monitor.refresh();
    EXPECT_TRUE(boxText().isEmpty());
    EXPECT_TRUE(trafficlog::text().isEmpty());
    EXPECT_EQ(monitor.ShownLength(), 0);

    trafficlog::appendLine(QStringLiteral("Recv: 05"));
    monitor.refresh();
    // After the log is emptied, the next line starts with its CR LF, so the box shows a leading
    // blank line.
    EXPECT_EQ(boxText(), shown(QStringLiteral("\r\nRecv: 05")));
}

TEST_F(CommIndicatorTest, DoubleClickClearsTheLogAndTheBoxFollows)
{
    monitor.showMonitor();
    monitor.refresh();
    // A double-click on the viewport empties the log at once, and the box empties on a later
    // refresh.
    QTest::mouseDClick(monitor.Text1()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(trafficlog::text().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(boxText().isEmpty(), 2000);

    trafficlog::appendLine(QStringLiteral("Recv: 33"));
    EXPECT_EQ(trafficlog::text(), QStringLiteral("\r\nRecv: 33"));
}

TEST_F(CommIndicatorTest, ReopeningWithNothingNewStaysEmptyUntilTheNextLine)
{
    monitor.showMonitor();
    monitor.refresh();
    monitor.close();
    // Closing keeps the log, so the hint is still in it.
    EXPECT_EQ(trafficlog::text(), Hint);

    monitor.showMonitor();
    // A reopened box starts empty and stays empty through a refresh with nothing new. The first
    // new line brings back the whole log, hint included.
    EXPECT_TRUE(boxText().isEmpty());
    monitor.refresh();
    EXPECT_TRUE(boxText().isEmpty());

    trafficlog::appendLine(QStringLiteral("Send: FC"));
    monitor.refresh();
    EXPECT_EQ(boxText(), Hint + "\nSend: FC");
}

TEST_F(CommIndicatorTest, DestroyingAnOpenMonitorStopsTheLogging)
{
    {
        CommIndicator other;
        other.showMonitor();
        EXPECT_TRUE(trafficlog::enabled());
    }
    EXPECT_FALSE(trafficlog::enabled());
}
