/*
 * Tests the serial-port module against fake devices from FakePortTable: how port numbers map to
 * devices, opening under an exclusive flock, raw configuration, byte-exact transfer both ways, the
 * per-poll read cap and closing. Each fixture test adds a fake at a port number, then calls
 * OpenPort and ConfigurePort in that order before it reads or writes. The module's state sits
 * behind RS232Port's static calls. Reads follow the module's poll cycle: UpdateInputCount, then
 * InputCount, then read.
 */
#include "link/Protocol.h"
#include "link/RS232Port.h"
#include "tests/support/FakePortTable.h"

#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class SerialPort : public ::testing::Test
{
protected:
    // Adds a fake that never answers on its own, then opens the port by its number as a string,
    // the form OpenPort takes, and configures it. The returned reference lets the test feed bytes
    // in and inspect what came out.
    FakeProcessor &openSilent(int number)
    {
        FakeProcessor &fake = ports.addSilent(number);
        EXPECT_TRUE(RS232Port::OpenPort(QString::number(number)));
        EXPECT_TRUE(RS232Port::ConfigurePort(protocol::Baud, protocol::ByteSize));
        return fake;
    }

    // Asks the kernel through FIONREAD how many bytes wait on the open handle without taking them.
    // A test can then wait until a whole send has arrived before it polls.
    static int bytesWaiting()
    {
        int waiting = 0;
        ::ioctl(RS232Port::PortHandle(), FIONREAD, &waiting);
        return waiting;
    }

    // Reads what arrives through the module, a poll's worth at a time.
    static QByteArray readUntil(int count)
    {
        QByteArray got;
        // Each poll refreshes the count and reads only that many bytes into a buffer of InputCap
        // bytes, so a send longer than one poll needs several rounds. The wait gives up after 5000
        // ms, and the check below reports how far it got.
        const bool complete = QTest::qWaitFor([&] {
            RS232Port::UpdateInputCount();
            quint8 buffer[RS232Port::InputCap];
            const int n = RS232Port::read(buffer, RS232Port::InputCount());
            got.append(reinterpret_cast<const char *>(buffer), n);
            return got.size() >= count;
        }, 5000);
        EXPECT_TRUE(complete) << got.size() << " of " << count;
        return got;
    }

    FakePortTable ports;
};

QByteArray everyByteValue()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    return all;
}

} // namespace

TEST(SerialPortTable, DefaultTableMapsPortNumbersToLinuxDevices)
{
    // Numbers map in fours: 1 to 4 go to ttyS, 5 to 8 to ttyUSB and 9 to 12 to ttyACM, each
    // counted from 0. For example, 5 gives ttyUSB0. Numbers 0 and 13 fall outside the table and
    // give an empty path.
    const struct { int number; const char *path; } cases[] = {
        {1, "/dev/ttyS0"}, {4, "/dev/ttyS3"}, {5, "/dev/ttyUSB0"}, {8, "/dev/ttyUSB3"},
        {9, "/dev/ttyACM0"}, {12, "/dev/ttyACM3"}, {0, ""}, {13, ""},
    };
    // Starts from the default table rather than from paths a fake table may have set.
    RS232Port::resetPortTable();
    for (const auto &c : cases)
        EXPECT_EQ(RS232Port::portPath(c.number), QString::fromLatin1(c.path)) << c.number;
}

TEST_F(SerialPort, ReadsAtMostOneHundredBytesPerPoll)
{
    FakeProcessor &fake = openSilent(1);
    fake.send(QByteArray(150, '\x01'));
    // Waiting for all 150 bytes first makes the split fixed: the first poll takes the cap of 100,
    // the second takes the remaining 50, and the third finds nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return bytesWaiting() == 150; }, 5000));

    quint8 buffer[RS232Port::InputCap];
    RS232Port::UpdateInputCount();
    EXPECT_EQ(RS232Port::InputCount(), 100);
    EXPECT_EQ(RS232Port::read(buffer, RS232Port::InputCount()), 100);
    RS232Port::UpdateInputCount();
    EXPECT_EQ(RS232Port::InputCount(), 50);
    EXPECT_EQ(RS232Port::read(buffer, RS232Port::InputCount()), 50);
    RS232Port::UpdateInputCount();
    EXPECT_EQ(RS232Port::InputCount(), 0);
}

TEST_F(SerialPort, PortHeldByAnotherProgramDoesNotOpen)
{
    FakeProcessor &fake = ports.addSilent(2);
    const int holder = ::open(fake.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    // A non-blocking exclusive flock through a second descriptor holds the port the way another
    // program would. OpenPort must then fail and leave the module closed.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(RS232Port::OpenPort(QStringLiteral("2")));
    EXPECT_FALSE(RS232Port::isOpen());
    ::close(holder);

    // Held by us, the port keeps others out; closed, it opens again.
    ASSERT_TRUE(RS232Port::OpenPort(QStringLiteral("2")));
    // O_NONBLOCK keeps this open from hanging on the device. If the open itself is refused, the
    // port is held just the same, so only a successful open is checked for a refused lock.
    const int other = ::open(fake.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (other >= 0) {
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);
    }
    // Closing must release the lock; otherwise the reopen that follows would fail like the held
    // case above.
    RS232Port::ClosePort();
    EXPECT_TRUE(RS232Port::OpenPort(QStringLiteral("2")));
}

TEST_F(SerialPort, OpensEveryNumberOfTheTableAndNothingElse)
{
    // Only 1, 10, 11 and 12 get fakes. Port 2 then fails for lack of a device, and 0, 13, -1,
    // non-digits and the empty string fail as numbers outside the table.
    for (int number : {1, 10, 11, 12})
        ports.addSilent(number);
    for (const char *number : {"1", "10", "11", "12"}) {
        EXPECT_TRUE(RS232Port::OpenPort(QString::fromLatin1(number))) << number;
        EXPECT_TRUE(RS232Port::ConfigurePort(protocol::Baud, protocol::ByteSize)) << number;
        RS232Port::ClosePort();
    }
    for (const char *number : {"2", "0", "13", "-1", "x", ""})
        EXPECT_FALSE(RS232Port::OpenPort(QString::fromLatin1(number))) << number;
    // Even a number inside the table fails when its path does not exist, and the failure leaves
    // nothing open.
    ports.setPath(3, QStringLiteral("/nonexistent/ttyS9"));
    EXPECT_FALSE(RS232Port::OpenPort(QStringLiteral("3")));
    EXPECT_FALSE(RS232Port::isOpen());
}

TEST_F(SerialPort, PathThatIsNoTerminalFailsToConfigure)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // A regular file and /dev/null open fine but are not terminals, so OpenPort alone cannot tell
    // them from a port. Only ConfigurePort fails on them.
    ports.setPath(1, file.fileName());
    ports.setPath(2, QStringLiteral("/dev/null"));
    for (const char *number : {"1", "2"}) {
        ASSERT_TRUE(RS232Port::OpenPort(QString::fromLatin1(number))) << number;
        EXPECT_FALSE(RS232Port::ConfigurePort(protocol::Baud, protocol::ByteSize)) << number;
        RS232Port::ClosePort();
    }
}

TEST_F(SerialPort, ConfigurationIsRawAndLeavesHardwareFlowControl)
{
    FakeProcessor &fake = ports.addSilent(1);
    const int side = ::open(fake.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    termios before {};
    ASSERT_EQ(::tcgetattr(side, &before), 0);
    // Flow control, parity, two stop bits and input translation are set on the device first. The
    // checks below then show which of these ConfigurePort clears and which it keeps.
    before.c_cflag |= CRTSCTS | PARENB | CSTOPB;
    before.c_iflag |= IXON | IXOFF | ICRNL;
    ASSERT_EQ(::tcsetattr(side, TCSANOW, &before), 0);

    ASSERT_TRUE(RS232Port::OpenPort(QStringLiteral("1")));
    // A baud rate of 1234 and a byte size of 9 are both refused, and the valid call after them
    // still succeeds on the same open handle.
    EXPECT_FALSE(RS232Port::ConfigurePort(1234, protocol::ByteSize));
    EXPECT_FALSE(RS232Port::ConfigurePort(protocol::Baud, 9));
    ASSERT_TRUE(RS232Port::ConfigurePort(protocol::Baud, protocol::ByteSize));
    termios after {};
    ASSERT_EQ(::tcgetattr(RS232Port::PortHandle(), &after), 0);
    ::close(side);
    EXPECT_EQ(cfgetospeed(&after), speed_t(B9600));
    EXPECT_EQ(after.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(after.c_cflag & (PARENB | CSTOPB), 0u);
    // CLOCAL makes the port ignore the modem-control lines and CREAD turns the receiver on.
    // RTS/CTS comes out exactly as it went in.
    EXPECT_EQ(after.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(after.c_cflag & CRTSCTS, before.c_cflag & CRTSCTS);
    EXPECT_EQ(after.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(after.c_oflag & OPOST, 0u);
    // With VMIN and VTIME both 0, read returns at once with whatever is buffered, which the
    // poll-based reads depend on.
    EXPECT_EQ(after.c_cc[VMIN], 0);
    EXPECT_EQ(after.c_cc[VTIME], 0);
}

TEST_F(SerialPort, EveryByteValueCrossesUnchangedBothWays)
{
    FakeProcessor &fake = openSilent(1);
    // All 256 values, including control bytes that a cooked terminal would translate or drop, must
    // come through unchanged in both directions.
    const QByteArray all = everyByteValue();

    RS232Port::write(reinterpret_cast<const quint8 *>(all.constData()), all.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.received().size() >= all.size(); }, 5000));
    EXPECT_EQ(fake.received(), all);

    fake.send(all);
    EXPECT_EQ(readUntil(all.size()), all);
}

TEST_F(SerialPort, CloseTwiceClosesOnceAndLeavesNothingToRead)
{
    FakeProcessor &fake = openSilent(1);
    fake.send(QByteArray(3, '\x05'));
    ASSERT_TRUE(QTest::qWaitFor([] { return bytesWaiting() == 3; }, 5000));
    // Three bytes are still waiting when the port closes. Afterwards the count and read must
    // report nothing rather than those bytes, and the second ClosePort must leave things as they
    // are.
    RS232Port::ClosePort();
    EXPECT_FALSE(RS232Port::isOpen());
    EXPECT_EQ(RS232Port::PortHandle(), -1);
    RS232Port::ClosePort();
    RS232Port::UpdateInputCount();
    EXPECT_EQ(RS232Port::InputCount(), 0);
    quint8 buffer[4];
    EXPECT_EQ(RS232Port::read(buffer, 4), 0);
}
