/*
 * Tests DeviceLink's command transactions against a fake processor on port 1. A frame goes out,
 * the link waits up to ReplyTimeout for its reply, and the test checks the result, the reply
 * buffer and the host's events. Each test starts connected with the host's and the fake's records
 * cleared, and TearDown switches the shared traffic log off. The tests cover ack and data replies,
 * silence or a lost line ending the link, key-reset bytes around a reply, stray bytes filling and
 * wrapping the receive buffer, the settle pause, the progress bar, nested waits, the traffic log
 * and shutdown.
 */
#include "link/DeviceLink.h"
#include "link/Protocol.h"
#include "link/RS232Port.h"
#include "link/TrafficLog.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/RecordingLinkHost.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace protocol;
using namespace std::chrono_literals;

namespace {

const QString LostWarning = QStringLiteral("warning:Target communication and connection timeout, disconnected");

// A link connected to a fake processor on COM1.
class Transaction : public ::testing::Test
{
protected:
    // The records are cleared after connecting, so each test sees only its own frames and events.
    void SetUp() override
    {
        ASSERT_TRUE(link.ConnectDevice());
        host.clear();
        fake.clearRecords();
    }

    void TearDown() override
    {
        // The traffic log is global state; switching it off here keeps one test's logging out of
        // the next.
        trafficlog::enabled() = false;
        trafficlog::text().clear();
    }

    bool set(quint8 block, quint8 value, bool settleOnZero = false)
    {
        // A set expects no reply bytes, only the acknowledgement. settleOnZero asks for the settle
        // pause when the value is 0.
        return link.SendCommand(false, 0, CmdSet, block, 0, 0, value, settleOnZero);
    }

    bool read(quint8 block, quint8 addr)
    {
        // A read expects one reply byte: the value at addr in block, mode 0.
        return link.SendCommand(true, 1, CmdRead, block, 0, addr, 0, false);
    }

    // A set that gets no answer: "Not connected", the warning while the link
    // still looks up, then the flag cleared and the port closed.
    void expectSetEndsTheLink()
    {
        bool connectedAtWarning = false;
        bool openAtWarning = false;
        // The handler samples the link at the moment the warning arrives. This proves the warning
        // is raised before the connected flag is cleared and the port is closed.
        host.onEvent = [&](const QString &event) {
            if (event.startsWith(QLatin1String("warning:"))) {
                connectedAtWarning = link.isConnected();
                openAtWarning = RS232Port::isOpen();
            }
        };
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(set(BlockExciter, 1));
        // The set must not fail early. It lasts at least the reply timeout, less 10 ms of timer
        // slack, and ends within 3 s after it.
        EXPECT_GE(clock.elapsed(), DeviceLink::ReplyTimeout - 10);
        EXPECT_LT(clock.elapsed(), DeviceLink::ReplyTimeout + 3000);
        EXPECT_EQ(host.events(), QStringList({QStringLiteral("status:Not connected"), LostWarning}));
        EXPECT_TRUE(connectedAtWarning);
        EXPECT_TRUE(openAtWarning);
        EXPECT_FALSE(link.isConnected());
        EXPECT_FALSE(RS232Port::isOpen());
    }

    FakePortTable ports;
    FakeProcessor &fake = ports.addProcessor(1);
    RecordingLinkHost host;
    DeviceLink link {host};
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace

TEST_F(Transaction, SetAnsweredByAckReturnsWithinOnePoll)
{
    ASSERT_TRUE(link.SendCommand(false, 0, CmdSet, BlockMic, 3, 0x12, 40, false));
    const auto returned = FakeProcessor::Clock::now();
    // The ack is taken at the next poll, so the set returns within one PollInterval of the fake's
    // answer, with 100 ms of scheduling slack.
    EXPECT_LT(returned - fake.lastAnswerTime(), std::chrono::milliseconds(DeviceLink::PollInterval) + 100ms);
    // The frame carries the set's arguments after its leading byte, ending with the address 0x12
    // and the value 40 as 0x28. The fake stores that value in mode 3 of the mic block.
    EXPECT_EQ(fake.frames(), QList<QByteArray>({bytes({0xCD, 0x02, 0x01, 0x03, 0x12, 0x28})}));
    EXPECT_EQ(fake.memory(BlockMic, 3, 0x12), 40);
    EXPECT_TRUE(host.events().isEmpty());
    EXPECT_TRUE(link.isConnected());
    EXPECT_FALSE(link.isWaiting());
}

TEST_F(Transaction, SilentProcessorEndsTheLinkAfterTheTimeOut)
{
    fake.setSilent(true);
    expectSetEndsTheLink();
}

TEST_F(Transaction, LineGoneEndsTheLinkAfterTheTimeOut)
{
    // A line closed on the fake's side must end the link like silence does, after the full timeout
    // and not before.
    fake.closeLine();
    expectSetEndsTheLink();
}

TEST_F(Transaction, DataTransactionTakesAnyByteButTheSingleOnesAsItsReply)
{
    // Whatever the byte value, it must become the reply byte unchanged, and the reply count must
    // be exactly one.
    for (int value : {0x00, 0x33, 0x7A, 0xCD, 0x03, 0x11, 0x13, 0xFF}) {
        fake.setMemory(BlockVolume, 0, ChannelMic, static_cast<quint8>(value));
        ASSERT_TRUE(read(BlockVolume, ChannelMic)) << value;
        EXPECT_EQ(link.replyByte(), value);
        EXPECT_EQ(link.replyCount(), 1);
    }
    // A key set that expects a reply takes even 0x00 as its answer and raises no event.
    fake.setKeyAnswer(0x00);
    ASSERT_TRUE(link.SendCommand(true, 1, CmdSet, BlockKey, 0, 0, 7, false));
    EXPECT_EQ(link.replyByte(), 0x00);
    EXPECT_TRUE(host.events().isEmpty());
}

TEST_F(Transaction, KeyResetBeforeTheDataResetsThePadsAndTheDataEndsIt)
{
    fake.setMemory(BlockInput, 0, 0, 2);
    // The key-reset and heartbeat bytes arrive before the data. The key reset raises the host's
    // keys event, and neither byte is stored as the reply.
    fake.setReplyPrefix(bytes({KeyResetByte, HeartbeatByte}));
    ASSERT_TRUE(read(BlockInput, 0));
    EXPECT_EQ(link.replyByte(), 2);
    EXPECT_EQ(link.replyCount(), 1);
    EXPECT_EQ(host.events(), QStringList({QStringLiteral("keys")}));
}

TEST_F(Transaction, KeyResetAfterTheAckComesAfterTheTransactionEnded)
{
    bool endedBeforeKeys = false;
    host.onEvent = [&](const QString &event) {
        // Sampling at the keys event shows that the transaction had already succeeded and stopped
        // waiting when the trailing key-reset byte was handled.
        if (event == QLatin1String("keys"))
            endedBeforeKeys = !link.isWaiting() && link.replyOk();
    };
    fake.setReplySuffix(bytes({KeyResetByte}));
    ASSERT_TRUE(set(BlockExciter, 1));
    // The key reset arrives after the set has returned, so the test polls the events for up to 2
    // s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.events().isEmpty(); }, 2000));
    EXPECT_TRUE(endedBeforeKeys);
}

TEST_F(Transaction, StrayDataBytesLandFromElementOneAndWrapToOneThousand)
{
    fake.setMemory(BlockStartMax, 0, ChannelMusic, 0x42);
    ASSERT_TRUE(read(BlockStartMax, ChannelMusic));
    QByteArray strays;
    // Stray values run from 1 to 249 and are never 0, so a nonzero element shows that a byte has
    // landed there.
    for (int i = 0; i < 5000; ++i)
        strays.append(static_cast<char>(1 + i % 249));
    // Traced from the checks below: stray i lands in element i + 1 up to element 4999, and the
    // count climbs past 1001 on the way. The last stray, which would go to element 5000, lands in
    // element 1000 instead and leaves the count at 1001.
    fake.send(strays);
    // The count passes 1001 on its way up too: wait for the wrap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.rxBuffer(4999) != 0 && link.replyCount() == 1001; },
                                15000))
        << link.replyCount();
    // The short extra wait shows that nothing moves after the wrap.
    QTest::qWait(50);
    EXPECT_EQ(link.replyCount(), 1001);
    EXPECT_EQ(link.replyByte(), 0x42);
    // The read's reply stays 0x42 through all the strays. Element 1000 now holds strays[4999] in
    // place of strays[999].
    EXPECT_EQ(link.rxBuffer(1), static_cast<quint8>(strays[0]));
    EXPECT_EQ(link.rxBuffer(999), static_cast<quint8>(strays[998]));
    EXPECT_EQ(link.rxBuffer(1000), static_cast<quint8>(strays[4999]));
    EXPECT_EQ(link.rxBuffer(1001), static_cast<quint8>(strays[1000]));
    EXPECT_EQ(link.rxBuffer(4999), static_cast<quint8>(strays[4998]));
    EXPECT_EQ(link.rxBuffer(5000), 0);
}

TEST_F(Transaction, UnmuteSettlesAfterTheWriteAndBeforeItsWait)
{
    // Only a set of 0 with settleOnZero pauses, and it does so once, for SettlePause. A value of
    // 1, or no settle flag, sends without any pause.
    const struct { quint8 value; bool settle; QList<int> pauses; } cases[] = {
        {0, true, {DeviceLink::SettlePause}},
        {1, true, {}},
        {0, false, {}},
    };
    for (const auto &c : cases) {
        QList<int> pauses;
        bool frameOnLine = false;
        bool waiting = false;
        fake.clearRecords();
        // The replacement sleep records each pause, whether the link was already waiting, and
        // whether the frame reached the fake during the pause. Together these prove the pause
        // falls after the write and inside the wait.
        link.setSleepFunction([&](int milliseconds) {
            pauses << milliseconds;
            waiting = link.isWaiting();
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            while (std::chrono::steady_clock::now() < end) {
                frameOnLine = frameOnLine || fake.frameCount() == 1;
                std::this_thread::sleep_for(5ms);
            }
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(set(BlockMute, c.value, c.settle)) << int(c.value) << c.settle;
        EXPECT_EQ(pauses, c.pauses);
        if (!c.pauses.isEmpty()) {
            EXPECT_TRUE(frameOnLine);
            EXPECT_TRUE(waiting);
            EXPECT_GE(clock.elapsed(), DeviceLink::SettlePause);
        }
    }
}

TEST_F(Transaction, ProgressBarFollowsEveryFifthFrameAndTheLast)
{
    // Each bar value is frames sent times 100 over the total, truncated, taken at every fifth
    // frame and at the last. For 169 frames, 5*100/169 gives 2 first and frame 125 gives 73, with
    // 34 values in all. For 35 frames the last frame is itself a fifth one, giving 7 values.
    const struct { int total; QStringList values; } cases[] = {
        {169, {"2", "5", "8", "11", "14", "17", "20", "23", "26", "29", "32", "35", "38", "41", "44",
               "47", "50", "53", "56", "59", "62", "65", "68", "71", "73", "76", "79", "82", "85",
               "88", "91", "94", "97", "100"}},
        {37, {"13", "27", "40", "54", "67", "81", "94", "100"}},
        {35, {"14", "28", "42", "57", "71", "85", "100"}},
    };
    for (const auto &c : cases) {
        host.clear();
        link.setFramesTotal(c.total);
        link.beginProgress();
        for (int frame = 0; frame < c.total; ++frame)
            ASSERT_TRUE(set(BlockExciter, 1));
        link.endProgress();
        EXPECT_EQ(host.eventsOf(QStringLiteral("progress")), c.values) << c.total;
        EXPECT_EQ(link.framesSent(), c.total);
    }

    // A second exchange leaves the bar alone until its fifth frame; frames
    // outside an exchange do not count.
    host.clear();
    // This set falls outside an exchange, so the count stays at the 35 of the last case. The new
    // exchange restarts the count, and its fifth frame shows 5*100/37 = 13.
    ASSERT_TRUE(set(BlockExciter, 0));
    EXPECT_EQ(link.framesSent(), 35);
    link.setFramesTotal(37);
    link.beginProgress();
    for (int frame = 0; frame < 4; ++frame)
        ASSERT_TRUE(set(BlockExciter, 1));
    EXPECT_TRUE(host.events().isEmpty());
    ASSERT_TRUE(set(BlockExciter, 1));
    EXPECT_EQ(host.events(), QStringList({QStringLiteral("progress:13")}));

    // Counting without a frame count must not divide by zero.
    host.clear();
    link.setFramesTotal(0);
    link.beginProgress();
    ASSERT_TRUE(set(BlockExciter, 1));
    EXPECT_EQ(host.events(), QStringList({QStringLiteral("progress:100")}));
}

TEST_F(Transaction, NestedTransactionEndsBothWaitsWithTheSameResult)
{
    for (bool answered : {true, false}) {
        fake.setSilent(!answered);
        // The 300 ms reply delay keeps the outer set waiting when the timer fires the inner set at
        // 50 ms.
        fake.setReplyDelay(300);
        host.clear();
        bool innerRan = false;
        bool inner = !answered;
        QTimer::singleShot(50, [&] {
            inner = link.SendCommand(false, 0, CmdSet, BlockInput, 0, 0, 2, false);
            innerRan = true;
        });
        const bool outer = set(BlockExciter, 1);
        EXPECT_TRUE(innerRan);
        // Both calls return the same result, whether the processor answered or not.
        EXPECT_EQ(outer, answered);
        EXPECT_EQ(inner, answered);
        // The inner frame's own late answer comes between transactions.
        QTest::qWait(400);
        if (!answered) {
            // One loss, one warning: the inner wait reported it, and the
            // outer one finds its link already gone.
            EXPECT_EQ(host.events(), QStringList({QStringLiteral("status:Not connected"), LostWarning}));
            EXPECT_FALSE(link.isConnected());
        }
    }
}

TEST_F(Transaction, TrafficLogHasOneLineForEachFrameAndByteInTheLayoutsPrefix)
{
    // The log prefix follows the texts in use. Each frame adds one Send line of hex bytes and each
    // received byte one Recv line, appended after the existing text with CRLF.
    const struct { const LinkTexts &texts; const char *expected; } cases[] = {
        {LinkTexts::large(), "hint\r\nSend: CD,02,0A,00,00,01\r\nRecv: 33"},
        {LinkTexts::compact(), "hint\r\n发送: CD,02,0A,00,00,01\r\n接收: 33"},
    };
    for (const auto &c : cases) {
        link.setTexts(c.texts);
        trafficlog::text() = QStringLiteral("hint");
        trafficlog::enabled() = true;
        ASSERT_TRUE(set(BlockExciter, 1));
        EXPECT_EQ(trafficlog::text(), QString::fromUtf8(c.expected));
    }
    // With the log off, a further set adds nothing, so the text stays as the compact case left it.
    trafficlog::enabled() = false;
    ASSERT_TRUE(set(BlockExciter, 1));
    EXPECT_EQ(trafficlog::text(), QString::fromUtf8(cases[1].expected));
}

// The operator confirmed the exit while a frame waited: the wait ends at once,
// silently, and nothing more goes out.
TEST_F(Transaction, ShutDownEndsARunningWaitQuietly)
{
    fake.setSilent(true);
    // The shutdown runs from the event loop while the set waits, with the link as the timer's
    // context.
    QTimer::singleShot(100, &link, [&] { link.shutDown(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(set(BlockExciter, 1));
    // The wait must end well before half the reply timeout, and without the status or warning
    // events that a timeout would raise.
    EXPECT_LT(clock.elapsed(), DeviceLink::ReplyTimeout / 2);
    EXPECT_TRUE(host.events().isEmpty());
    EXPECT_FALSE(link.isConnected());
    EXPECT_FALSE(RS232Port::isOpen());
    EXPECT_FALSE(link.isPortScanEnabled());
    // After shutdown a set fails without writing anything, so the fake still counts only the first
    // frame.
    EXPECT_FALSE(set(BlockExciter, 1));
    EXPECT_EQ(fake.frameCount(), 1);
}
