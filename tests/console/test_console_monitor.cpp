#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "console/WindowShell.h"
#include "link/CommIndicator.h"
#include "link/DeviceLink.h"
#include "link/TrafficLog.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/LayoutParam.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct MonitorTexts
{
    QString hint;
    QString identification;
    QString answer;
    QString heartbeat;
    QString echo;
};

const MonitorTexts &textsOf(LayoutId id)
{
    static const MonitorTexts big {
        QStringLiteral("Double-click the empty display can be stretched or wide."),
        QStringLiteral("Send: CD,E2,00,00,00,7A"),
        QStringLiteral("Recv: 7A"),
        QStringLiteral("Send: FC"),
        QStringLiteral("Recv: FC"),
    };
    static const MonitorTexts compact {
        QStringLiteral("双击清空显示 , 可拉长或宽"),
        QStringLiteral("发送: CD,E2,00,00,00,7A"),
        QStringLiteral("接收: 7A"),
        QStringLiteral("发送: FC 同步字"),
        QStringLiteral("接收: FC"),
    };
    return id == LayoutId::MainFrmBig ? big : compact;
}

// What the box shows for a log: Qt keeps CR LF as one line break.
QString shown(const QString &log)
{
    return QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int visibleMonitors()
{
    int n = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        n += qobject_cast<CommIndicator *>(widget) && widget->isVisible();
    return n;
}

// The real console window, shown; COM1 holds a processor when a test adds
// one before creating the window.
class ConsoleMonitor : public ::testing::TestWithParam<LayoutId>
{
protected:
    ~ConsoleMonitor() override
    {
        window.reset();
        trafficlog::text().clear();
        trafficlog::enabled() = false;
    }

    void createWindow()
    {
        window.reset(ConsoleController::createWindow(GetParam(), boxes));
        controller = window->findChild<ConsoleController *>();
        window->show();
    }

    // The operator types w on the console window.
    CommIndicator &pressW()
    {
        QTest::keyClick(window.get(), 'w');
        return controller->shell().trafficMonitor();
    }

    QString boxText() const { return controller->shell().trafficMonitor().Text1()->toPlainText(); }

    FakePortTable ports;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<ConsoleWindow> window;
    ConsoleController *controller = nullptr;
    const MonitorTexts &texts = textsOf(GetParam());
};

} // namespace

TEST_P(ConsoleMonitor, KeyWOpensItWithTheHint)
{
    createWindow();
    CommIndicator &monitor = pressW();
    EXPECT_TRUE(monitor.isVisible());
    EXPECT_EQ(monitor.parentWidget(), nullptr);
    EXPECT_TRUE(trafficlog::enabled());
    // One refresh is 200 ms; the margin is for loaded machines.
    QTRY_COMPARE_WITH_TIMEOUT(boxText(), texts.hint, 2000);
}

TEST_P(ConsoleMonitor, LogsTheScanTheAnswerAndTheHeartbeatThenClosesAndReopens)
{
    FakeProcessor &processor = ports.addProcessor(1);
    createWindow();
    // Open before the first scan, which comes 100 ms after Load.
    CommIndicator &monitor = pressW();
    ASSERT_TRUE(trafficlog::enabled());

    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->link().isConnected(); }, 3000));
    EXPECT_TRUE(trafficlog::text().startsWith(texts.hint + "\r\n" + texts.identification + "\r\n" + texts.answer
                                              + "\r\n"));

    // Timer3 ticks every 5000 ms from the window's creation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return processor.heartbeatCount() == 1; }, DeviceLink::HeartbeatInterval + 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->link().isHeartbeatPending(); }, 2000));
    EXPECT_TRUE(trafficlog::text().endsWith("\r\n" + texts.heartbeat + "\r\n" + texts.echo));
    QTRY_COMPARE_WITH_TIMEOUT(boxText(), shown(trafficlog::text()), 2000);

    // Closed, the monitor logs nothing, though bytes cross the line.
    monitor.close();
    EXPECT_FALSE(trafficlog::enabled());
    const QString kept = trafficlog::text();
    controller->link().SendHeartbeat();
    ASSERT_TRUE(QTest::qWaitFor([&] { return processor.heartbeatCount() == 2; }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(trafficlog::text(), kept);

    // Reopened: the same window, empty until the log grows.
    EXPECT_EQ(&pressW(), &monitor);
    EXPECT_EQ(visibleMonitors(), 1);
    EXPECT_TRUE(trafficlog::enabled());
    QTest::qWait(2 * CommIndicator::RefreshMs);
    EXPECT_TRUE(boxText().isEmpty());

    controller->link().SendHeartbeat();
    QTRY_COMPARE_WITH_TIMEOUT(boxText(), shown(kept + "\r\n" + texts.heartbeat + "\r\n" + texts.echo), 3000);
}

RM_INSTANTIATE_FOR_BOTH_LAYOUTS(ConsoleMonitor);
