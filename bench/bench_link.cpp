// Figures of the link against the fake processor: how soon a transaction
// returns after its answer, what an unanswered wait costs in CPU, and how
// long a full read takes on a line paced like a 9600 baud wire.
#include "link/DeviceLink.h"
#include "link/Protocol.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/RecordingLinkHost.h"

#include <QCoreApplication>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace protocol;

namespace {

// Reads the CPU time used by the whole process, across all its threads, from the POSIX clock, in
// seconds with a nanosecond fraction. The difference between two readings is the CPU a stretch of
// code consumed.
double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Gives the span between two readings of the fake processor's clock in fractional milliseconds.
// The bench reads the same clock, so its times compare directly with the moment the fake answered.
double millisecondsBetween(FakeProcessor::Clock::time_point from, FakeProcessor::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Times each transaction from the moment the fake wrote its answer to the moment SendCommand
// returns. The figure is therefore the link's own delay in noticing the reply, not the wire time.
// It returns false at the first failed transaction, before anything is printed.
bool replyLatency(DeviceLink &link, FakeProcessor &fake)
{
    constexpr int Transactions = 250;
    std::vector<double> latencies;
    for (int i = 0; i < Transactions; ++i) {
        // The value byte cycles through 0 to 79, so successive frames differ.
        if (!link.SendCommand(false, 0, CmdSet, BlockMic, 0, 0x10, static_cast<quint8>(i % 80), false))
            return false;
        latencies.push_back(millisecondsBetween(fake.lastAnswerTime(), FakeProcessor::Clock::now()));
    }
    // After sorting, the element at size/2 is the median: with 250 values that is index 125. The
    // last element is the maximum.
    std::sort(latencies.begin(), latencies.end());
    std::printf("(a) answer byte to SendCommand return, %d transactions: median %.1f ms, max %.1f ms "
                "(target: at most %d ms)\n",
                Transactions, latencies[latencies.size() / 2], latencies.back(),
                DeviceLink::PollInterval + 5);
    return true;
}

void unansweredWaitCpu(DeviceLink &link, FakeProcessor &fake)
{
    fake.setSilent(true);
    const auto start = FakeProcessor::Clock::now();
    const double cpuStart = processCpuSeconds();
    link.SendCommand(false, 0, CmdSet, BlockExciter, 0, 0, 1, false);
    const double cpu = (processCpuSeconds() - cpuStart) * 1000.0;
    const double wall = millisecondsBetween(start, FakeProcessor::Clock::now());
    std::printf("(b) CPU during one unanswered %d ms wait: %.2f %% (%.1f ms CPU over %.0f ms; "
                "target: under 2 %%)\n",
                DeviceLink::ReplyTimeout, 100.0 * cpu / wall, cpu, wall);
    // Answers are switched back on so that later transactions get replies.
    fake.setSilent(false);
}

bool pacedRead(DeviceLink &link, FakeProcessor &fake)
{
    constexpr int Reads = 169;
    fake.setBaudPacing(Baud);
    const auto start = FakeProcessor::Clock::now();
    for (int i = 0; i < Reads; ++i) {
        if (!link.SendCommand(true, 1, CmdRead, BlockMusic, static_cast<quint8>(i % 6),
                              static_cast<quint8>(i % 11), 0, false))
            return false;
    }
    const double seconds = millisecondsBetween(start, FakeProcessor::Clock::now()) / 1000.0;
    // Each read is charged 7 bytes of 10 bits on the wire. At 9600 baud, 169 × 7 × 10 / 9600 ≈
    // 1.23 s, the least the reads could take.
    const double floor = Reads * 7 * 10.0 / Baud;
    std::printf("(c) %d read transactions, line paced at %d baud: %.2f s (wire floor %d x 7 bytes x "
                "10 bits / %d baud = %.2f s)\n",
                Reads, Baud, seconds, Reads, Baud, floor);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakePortTable ports;
    FakeProcessor &fake = ports.addProcessor(1);
    RecordingLinkHost host;
    DeviceLink link(host);

    if (!link.ConnectDevice() || !replyLatency(link, fake)) {
        std::printf("the fake processor did not answer\n");
        return 1;
    }
    unansweredWaitCpu(link, fake);
    // The link connects afresh before the paced reads. A failure of either step ends the run with
    // status 1.
    if (!link.ConnectDevice() || !pacedRead(link, fake)) {
        std::printf("the fake processor did not answer\n");
        return 1;
    }
    return 0;
}
