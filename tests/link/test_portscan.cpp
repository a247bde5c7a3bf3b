/*
 * Tests how DeviceLink scans serial ports for a processor. FakePortTable places silent or
 * answering fakes on numbered ports, and RecordingLinkHost records the status, sync and warning
 * events the link raises. ConnectDevice tries ports in order, sending the identify frame and
 * waiting IdentifyTimeout on each port, and enablePortScan repeats the scan every ScanInterval.
 * Once connected, each heartbeat must be echoed within EchoTimeout, or the link drops, warns and
 * reconnects on a later scan. Later tests check that a loss while a warning is on screen ends its
 * link without raising another warning.
 */
#include "link/DeviceLink.h"
#include "link/Protocol.h"
#include "link/RS232Port.h"
#include "link/TrafficLog.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/RecordingLinkHost.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace protocol;

namespace {

// The exact bytes each port receives first during a scan.
const QByteArray IdentifyFrame("\xCD\xE2\x00\x00\x00\x7A", 6);
const QString Connected = QStringLiteral("status:Successful connection");
const QString NotConnected = QStringLiteral("status:Not connected");
const QString Sync = QStringLiteral("sync");

class PortScan : public ::testing::Test
{
protected:
    // The traffic log is global, so logging is turned off and the text emptied after each test.
    void TearDown() override
    {
        trafficlog::enabled() = false;
        trafficlog::text().clear();
    }

    FakePortTable ports;
    RecordingLinkHost host;
    DeviceLink link {host};
};

} // namespace

TEST_F(PortScan, ProcessorOnThirdPortAfterTwoSilentOnes)
{
    FakeProcessor &first = ports.addSilent(1);
    FakeProcessor &second = ports.addSilent(2);
    // Ports 3 and 4 both answer, but the scan must stop at port 3.
    FakeProcessor &processor = ports.addProcessor(3);
    FakeProcessor &fourth = ports.addProcessor(4);
    bool upAtSync = false;
    // Records the state at the moment sync fires, to show the link is fully up and no longer
    // connecting by then.
    host.onEvent = [&](const QString &event) {
        if (event == Sync)
            upAtSync = link.isConnected() && !link.isConnecting() && RS232Port::isOpen();
    };

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(link.ConnectDevice());
    // Each of the two silent ports costs one IdentifyTimeout before port 3 answers, allowing 10 ms
    // of slack below and 2 s above.
    EXPECT_GE(clock.elapsed(), 2 * DeviceLink::IdentifyTimeout - 10);
    EXPECT_LT(clock.elapsed(), 2 * DeviceLink::IdentifyTimeout + 2000);

    // The silent ports fail without a word; the fourth is never tried.
    EXPECT_EQ(host.events(), QStringList({Connected, Sync}));
    EXPECT_TRUE(upAtSync);
    // Each port that was tried got exactly one identify frame.
    for (FakeProcessor *fake : {&first, &second, &processor})
        EXPECT_EQ(fake->frames(), QList<QByteArray>({IdentifyFrame}));
    EXPECT_EQ(fourth.received(), QByteArray());
    EXPECT_TRUE(link.isConnected());
    EXPECT_TRUE(RS232Port::isOpen());
}

TEST_F(PortScan, WrongIdentificationAnswerShowsTypeMismatchPausesAndGoesOn)
{
    // An ack byte and a zero byte are both wrong identification answers. Each round uses its own
    // port table, whose port 1 answers wrongly and port 2 correctly.
    for (quint8 answer : {AckByte, quint8(0x00)}) {
        FakePortTable table;
        table.addProcessor(1).setIdentifyAnswer(answer);
        table.addProcessor(2);
        QList<int> pauses;
        QStringList statusAtPause;
        // The sleep function replaces the real pause and records its length and the status shown
        // while it runs.
        link.setSleepFunction([&](int milliseconds) {
            pauses << milliseconds;
            statusAtPause << host.status();
        });
        host.clear();
        ASSERT_TRUE(link.ConnectDevice()) << int(answer);
        EXPECT_EQ(pauses, QList<int>({DeviceLink::MismatchPause}));
        // Type Mismatch is shown before the pause, and the scan then goes on to port 2.
        EXPECT_EQ(statusAtPause, QStringList({QStringLiteral("Type Mismatch")}));
        EXPECT_EQ(host.events(), QStringList({QStringLiteral("status:Type Mismatch"), Connected, Sync}));
    }
}

TEST_F(PortScan, NothingFoundEndsWithNotConnectedAndPortClosed)
{
    ports.addProcessor(1).setIdentifyAnswer(0x00);
    // A sleep that does nothing keeps the mismatch pause out of the test's run time.
    link.setSleepFunction([](int) {});
    EXPECT_FALSE(link.ConnectDevice());
    // The failed scan ends with the port closed and the link neither connected nor connecting.
    EXPECT_EQ(host.events(), QStringList({QStringLiteral("status:Type Mismatch"), NotConnected}));
    EXPECT_FALSE(link.isConnected());
    EXPECT_FALSE(link.isConnecting());
    EXPECT_FALSE(RS232Port::isOpen());
}

TEST_F(PortScan, ScansRepeatEveryTwoSecondsWhileNoPortAnswers)
{
    // Scanning stays off until it is enabled.
    EXPECT_FALSE(link.isPortScanEnabled());
    link.enablePortScan();
    // With no ports, the first scan reports Not connected within a second, and two more intervals
    // add two more such events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.events().isEmpty(); }, 1000));
    EXPECT_EQ(host.events(), QStringList({NotConnected}));
    QTest::qWait(DeviceLink::ScanInterval * 2 + 500);
    EXPECT_EQ(host.events().size(), 3);
    EXPECT_TRUE(link.isPortScanEnabled());
}

TEST_F(PortScan, HeartbeatKeepsTheLinkUntilAnEchoIsMissingThenTheNextScanReconnects)
{
    FakeProcessor &fake = ports.addProcessor(1);
    // Logging is turned on so the heartbeat and its echo appear in the log.
    trafficlog::enabled() = true;
    link.enablePortScan();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isConnected(); }, 2000));

    // The first heartbeat goes out within one HeartbeatInterval, and its echo clears the pending
    // flag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.heartbeatCount() == 1; }, DeviceLink::HeartbeatInterval + 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.isHeartbeatPending(); }, 1000));
    EXPECT_TRUE(link.isConnected());
    EXPECT_TRUE(trafficlog::text().contains(QStringLiteral("\r\nSend: FC\r\nRecv: FC")));
    // The scan timer keeps firing while the link is up, and sends nothing.
    EXPECT_EQ(fake.frames(), QList<QByteArray>({IdentifyFrame}));

    bool downAtWarning = false;
    // When the warning comes, the link must already be down, with the port closed and the status
    // Not connected. Echoes are then turned back on so the following scan can reconnect.
    host.onEvent = [&](const QString &event) {
        if (!event.startsWith(QLatin1String("warning:")))
            return;
        downAtWarning = !link.isConnected() && !RS232Port::isOpen() && host.status() == QLatin1String("Not connected");
        fake.setEchoHeartbeat(true);
    };
    // Echoes stop before the second heartbeat, which then goes unanswered.
    fake.setEchoHeartbeat(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.heartbeatCount() == 2; }, DeviceLink::HeartbeatInterval + 1000));
    QElapsedTimer sinceHeartbeat;
    sinceHeartbeat.start();
    // The next scan may follow at once, so the loss shows only in the events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.eventsOf(QStringLiteral("warning")).isEmpty(); },
                                DeviceLink::EchoTimeout + 2000));
    // The warning comes no sooner than EchoTimeout after the unanswered heartbeat, with 100 ms of
    // slack.
    EXPECT_GE(sinceHeartbeat.elapsed(), DeviceLink::EchoTimeout - 100);
    EXPECT_TRUE(downAtWarning);

    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isConnected(); }, DeviceLink::ScanInterval + 2000));
    // The order shows the drop reported as Not connected before the warning, then a fresh
    // connection.
    EXPECT_EQ(host.events(),
              QStringList({Connected, Sync, NotConnected,
                           QStringLiteral("warning:Target communication and connection timeout, disconnected."),
                           Connected, Sync}));
}

TEST_F(PortScan, FailedTransactionAlsoEndsThePendingHeartbeat)
{
    FakeProcessor &fake = ports.addProcessor(1);
    ASSERT_TRUE(link.ConnectDevice());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.heartbeatCount() == 1; }, DeviceLink::HeartbeatInterval + 1000));
    // Two seconds into the heartbeat period: the next heartbeat goes out
    // during this transaction's wait and gets no echo.
    QTest::qWait(2000);
    // With the fake silent the command fails. The heartbeat sent during its wait ends with it
    // instead of staying pending, and only one warning is raised.
    fake.setSilent(true);
    EXPECT_FALSE(link.SendCommand(false, 0, CmdSet, BlockExciter, 0, 0, 1, false));
    EXPECT_EQ(fake.heartbeatCount(), 2);
    EXPECT_FALSE(link.isHeartbeatPending());
    EXPECT_EQ(host.eventsOf(QStringLiteral("warning")).size(), 1);
}

// The heartbeat finds the loss while a frame waits, and the processor is found
// again before the operator answers that warning: the frame failed with its
// link, without a second warning, whatever the new link answered meanwhile.
TEST_F(PortScan, AFrameWhoseLinkWasLostWhileItWaitedFailsWithoutASecondWarning)
{
    FakeProcessor &fake = ports.addProcessor(1);
    ASSERT_TRUE(link.ConnectDevice());
    host.clear();
    fake.setEchoHeartbeat(false);
    // A heartbeat goes out with no echo and the echo timer is started by hand, so the loss is
    // found while the next command waits.
    link.SendHeartbeat();
    link.Timer4()->start();
    QTest::qWait(300);

    bool foundAgain = false;
    // Inside the warning, the processor answers again and the scan reconnects before the handler
    // returns.
    host.onEvent = [&](const QString &event) {
        if (!event.startsWith(QLatin1String("warning:")))
            return;
        fake.setSilent(false);
        link.enablePortScan();
        foundAgain = QTest::qWaitFor([&] { return link.isConnected(); }, DeviceLink::ScanInterval + 2000);
    };
    fake.setSilent(true);
    QElapsedTimer clock;
    clock.start();
    // The read fails even though a new link is up by the time it returns.
    EXPECT_FALSE(link.SendCommand(true, 1, CmdRead, BlockExciter, 0, 0, 0, false));
    EXPECT_TRUE(foundAgain);
    EXPECT_LT(clock.elapsed(), DeviceLink::EchoTimeout + DeviceLink::ScanInterval);
    // The heartbeat's loss and the failed frame raise one warning between them.
    EXPECT_EQ(host.eventsOf(QStringLiteral("warning")),
              QStringList({QStringLiteral("Target communication and connection timeout, disconnected.")}));
    EXPECT_TRUE(link.isConnected());
    EXPECT_TRUE(RS232Port::isOpen());
    EXPECT_EQ(host.status(), QStringLiteral("Successful connection"));
}

// The scan goes on under the heartbeat's warning. Every loss while that box
// is on screen ends its link without another box; once the operator has
// answered it, though its call has not returned, the next loss warns again.
TEST_F(PortScan, ALossWhileTheWarningIsOnScreenEndsItsLinkWithoutAnotherBox)
{
    FakeProcessor &fake = ports.addProcessor(1);
    ASSERT_TRUE(link.ConnectDevice());
    // Heartbeats every 100 ms and a 500 ms echo limit make each loss show within a second.
    link.Timer3()->setInterval(100);
    link.Timer4()->setInterval(500);
    host.clear();
    const auto findAgain = [&] {
        fake.setEchoHeartbeat(true);
        link.enablePortScan();
        return QTest::qWaitFor([&] { return link.isConnected(); }, DeviceLink::ScanInterval + 2000);
    };
    const auto loseEcho = [&] {
        fake.setEchoHeartbeat(false);
        return QTest::qWaitFor([&] { return !link.isConnected(); }, 3000);
    };

    QStringList underTheBox;
    int warnings = 0;
    host.onEvent = [&](const QString &event) {
        // Only the first warning runs the body; later warnings are only counted, so losses inside
        // it show up as events alone.
        if (!event.startsWith(QLatin1String("warning:")) || ++warnings > 1)
            return;
        ASSERT_TRUE(findAgain());
        ASSERT_TRUE(loseEcho());
        ASSERT_TRUE(findAgain());
        // A frame without answer, with no heartbeat to find the loss first.
        link.Timer3()->stop();
        link.Timer4()->stop();
        fake.setSilent(true);
        EXPECT_FALSE(link.SendCommand(false, 0, CmdSet, BlockExciter, 0, 0, 1, false));
        EXPECT_FALSE(link.isConnected());
        EXPECT_FALSE(RS232Port::isOpen());
        underTheBox = host.events();

        // Once the warning is answered, the next loss must warn again, even though this handler
        // has not returned.
        host.answerWarning();
        fake.setSilent(false);
        link.Timer3()->start();
        ASSERT_TRUE(findAgain());
        ASSERT_TRUE(loseEcho());
    };
    ASSERT_TRUE(loseEcho());

    const QString warning = QStringLiteral("warning:Target communication and connection timeout, disconnected.");
    // Under the box come the first loss and its warning, then reconnects and losses with no
    // further warning.
    EXPECT_EQ(underTheBox, QStringList({NotConnected, warning, Connected, Sync, NotConnected, Connected, Sync,
                                        NotConnected}));
    // After the answer come one more reconnect and loss, this time with a warning.
    EXPECT_EQ(host.events().mid(underTheBox.size()), QStringList({Connected, Sync, NotConnected, warning}));
}

TEST_F(PortScan, CompactLayoutTexts)
{
    // The compact texts replace the status strings and the log prefixes, and the heartbeat's log
    // line carries extra text after FC.
    link.setTexts(LinkTexts::compact());
    ports.addProcessor(1).setIdentifyAnswer(0x00);
    link.setSleepFunction([](int) {});
    trafficlog::enabled() = true;
    EXPECT_FALSE(link.ConnectDevice());
    EXPECT_EQ(host.eventsOf(QStringLiteral("status")),
              QStringList({QStringLiteral("型号不匹配"), QStringLiteral("未连接")}));
    link.SendHeartbeat();
    EXPECT_EQ(trafficlog::text(),
              QStringLiteral("\r\n发送: CD,E2,00,00,00,7A\r\n接收: 00\r\n发送: FC 同步字"));
}
