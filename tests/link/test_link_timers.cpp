#include "link/DeviceLink.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/RecordingLinkHost.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A link with no serial port at all: a scan ends at once and nothing answers.
class LinkTimers : public ::testing::Test
{
protected:
    FakePortTable ports;
    RecordingLinkHost host;
    DeviceLink link {host};
};

// Waits until the monotonic clock stands 60 to 100 ms past a whole second.
// A coarse timer of whole seconds started then would move its end back to
// that whole second and fire 60 to 100 ms early; a precise one never fires
// before its interval.
void waitForEarlyPhase()
{
    using namespace std::chrono;
    for (;;) {
        const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000;
        if (ms >= 60 && ms < 100)
            return;
        std::this_thread::sleep_for(microseconds(500));
    }
}

} // namespace

TEST_F(LinkTimers, StoredIntervalsStartStatesAndPrecision)
{
    const struct
    {
        QTimer *timer;
        const char *name;
        int interval;
        bool running;
    } cases[] = {
        {link.Timer2(), "Timer2", 15, true},
        {link.TimeOuter(), "TimeOuter", 1000, false},
        {link.CommConnect(), "CommConnect", 100, false},
        {link.Timer3(), "Timer3", 5000, true},
        {link.Timer4(), "Timer4", 4000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.timer, nullptr);
        EXPECT_EQ(c.timer->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.timer->interval(), c.interval);
        EXPECT_EQ(c.timer->isActive(), c.running);
        EXPECT_EQ(c.timer->timerType(), Qt::PreciseTimer);
    }
}

// Each timer at the interval the link runs it with: none may fire early, or
// an echo that came in time would end the link and the rescan would drift.
TEST_F(LinkTimers, NoneFiresBeforeItsInterval)
{
    struct Case
    {
        QTimer *timer;
        const char *name;
        int interval;
        qint64 firedAfter = -1;
    } cases[] = {
        {link.Timer2(), "Timer2", DeviceLink::PollInterval},
        {link.TimeOuter(), "TimeOuter", DeviceLink::ReplyTimeout},
        {link.CommConnect(), "CommConnect", DeviceLink::ScanInterval},
        {link.Timer3(), "Timer3", DeviceLink::HeartbeatInterval},
        {link.Timer4(), "Timer4", DeviceLink::EchoTimeout},
    };
    QElapsedTimer clock;
    for (Case &c : cases) {
        c.timer->stop();
        c.timer->setInterval(c.interval);
        QObject::connect(c.timer, &QTimer::timeout, &link, [&c, &clock] {
            if (c.firedAfter < 0)
                c.firedAfter = clock.elapsed();
        });
    }

    waitForEarlyPhase();
    clock.start();
    for (Case &c : cases)
        c.timer->start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const Case &c : cases)
                if (c.firedAfter < 0)
                    return false;
            return true;
        },
        DeviceLink::HeartbeatInterval + 3000));

    for (const Case &c : cases)
        EXPECT_GE(c.firedAfter, c.interval) << c.name;
}
