/*
 * Runs the program's single serial port through POSIX termios. A port number is looked up in a
 * path table that can be replaced. OpenPort opens that device non-blocking and takes an exclusive
 * hold on it. ConfigurePort then sets raw mode at the requested speed and byte size, and read,
 * write and UpdateInputCount all work on the same descriptor. The descriptor and the input count
 * are file-scope state shared by every method. Until OpenPort succeeds, the other calls return
 * false or 0 or do nothing, and ClosePort resets both values.
 */
#include "link/RS232Port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A value of -1 means no port is open, and every method checks this before it touches the
// descriptor.
int portHandle = -1;
// Holds the last count taken by UpdateInputCount, capped at InputCap; ClosePort sets it back to 0.
int inputCount = 0;

QStringList &portTable()
{
    // The table is a function-local static, so it is built from defaultPortTable on first use, and
    // setPortTable and resetPortTable replace that same object.
    static QStringList table = RS232Port::defaultPortTable();
    return table;
}

// A rate not listed here maps to B0, which ConfigurePort rejects; for example, 14400 gives B0 and
// ConfigurePort returns false.
speed_t speedFor(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

// A size outside 5 to 8 gives 0, which ConfigurePort takes as unsupported.
tcflag_t sizeFlag(int byteSize)
{
    switch (byteSize) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
    }
}

// tcsetattr succeeds when any one change took, so the settings are read back.
bool sameSettings(const termios &a, const termios &b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag
        && a.c_lflag == b.c_lflag && cfgetispeed(&a) == cfgetispeed(&b)
        && cfgetospeed(&a) == cfgetospeed(&b) && a.c_cc[VMIN] == b.c_cc[VMIN]
        && a.c_cc[VTIME] == b.c_cc[VTIME];
}

} // namespace

// Builds twelve paths in this order: ttyS0-3, then ttyUSB0-3, then ttyACM0-3. Port 1 is /dev/ttyS0
// and port 5 is /dev/ttyUSB0.
QStringList RS232Port::defaultPortTable()
{
    QStringList table;
    for (int i = 0; i < 4; ++i)
        table << QStringLiteral("/dev/ttyS%1").arg(i);
    for (int i = 0; i < 4; ++i)
        table << QStringLiteral("/dev/ttyUSB%1").arg(i);
    for (int i = 0; i < 4; ++i)
        table << QStringLiteral("/dev/ttyACM%1").arg(i);
    return table;
}

QString RS232Port::portPath(int number)
{
    // Numbers are 1-based. Zero, negative numbers and numbers past the end of a table shortened by
    // setPortTable all give an empty path.
    if (number < 1 || number > portTable().size())
        return QString();
    return portTable().at(number - 1);
}

void RS232Port::setPortTable(const QStringList &paths)
{
    // Paths past PortCount are dropped, and a shorter list leaves the higher port numbers with no
    // path.
    portTable() = paths.mid(0, PortCount);
}

void RS232Port::resetPortTable()
{
    portTable() = defaultPortTable();
}

bool RS232Port::OpenPort(const QString &number)
{
    // Closing first means that a failed open leaves no port open at all.
    ClosePort();
    bool ok = false;
    // Text that is not decimal, such as "COM1", sets ok to false and the open fails.
    const QString path = portPath(number.toInt(&ok));
    if (!ok || path.isEmpty())
        return false;
    const QByteArray native = path.toLocal8Bit();
    // O_NONBLOCK stops open from waiting on modem lines and lets read return at once. O_NOCTTY
    // stops the device from becoming the controlling terminal.
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lock keeps out programs that honour it and our own second open;
    // TIOCEXCL makes the kernel refuse later opens by other programs.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Exclusive mode is requested only for terminal devices; any other file opened through the
    // table gets only the flock.
    if (::isatty(fd))
        ::ioctl(fd, TIOCEXCL);
    portHandle = fd;
    return true;
}

bool RS232Port::ConfigurePort(int baud, int byteSize)
{
    const speed_t speed = speedFor(baud);
    const tcflag_t size = sizeFlag(byteSize);
    // All three checks run before the device is touched, so a bad baud rate or byte size leaves
    // the current settings as they are.
    if (portHandle < 0 || speed == B0 || size == 0)
        return false;
    termios settings {};
    if (::tcgetattr(portHandle, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    // Clears all three software flow control bits explicitly, on top of what cfmakeraw changed.
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    // CSIZE must be cleared before the size bits are ORed in. With PARENB and CSTOPB clear, the
    // line uses no parity and one stop bit.
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
    // CLOCAL makes the driver ignore the modem control lines, and CREAD turns the receiver on.
    settings.c_cflag |= size | CLOCAL | CREAD;
    // With both VMIN and VTIME at 0, read returns at once with whatever is waiting, which may be
    // nothing.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    ::cfsetispeed(&settings, speed);
    ::cfsetospeed(&settings, speed);
    if (::tcsetattr(portHandle, TCSANOW, &settings) != 0)
        return false;
    termios applied {};
    // If the read-back differs, the result is false, but the port stays open with whatever part of
    // the settings was applied.
    if (::tcgetattr(portHandle, &applied) != 0 || !sameSettings(settings, applied))
        return false;
    ::tcflush(portHandle, TCIOFLUSH);
    return true;
}

void RS232Port::UpdateInputCount()
{
    int waiting = 0;
    // Any failure, or no port open, counts as zero bytes waiting.
    if (portHandle < 0 || ::ioctl(portHandle, FIONREAD, &waiting) != 0 || waiting < 0)
        waiting = 0;
    // Caps the count at InputCap: 250 bytes waiting gives 100, and 40 gives 40.
    inputCount = waiting >= InputCap ? InputCap : waiting;
}

void RS232Port::ClosePort()
{
    if (portHandle < 0)
        return;
    // Releases the exclusive mode set in OpenPort; the flock ends when the descriptor is closed.
    if (::isatty(portHandle))
        ::ioctl(portHandle, TIOCNXCL);
    ::close(portHandle);
    portHandle = -1;
    inputCount = 0;
}

bool RS232Port::isOpen()
{
    return portHandle >= 0;
}

int RS232Port::PortHandle()
{
    return portHandle;
}

int RS232Port::InputCount()
{
    return inputCount;
}

void RS232Port::write(const quint8 *data, int length)
{
    if (portHandle < 0 || length <= 0)
        return;
    // A short or failed write is not retried.
    const ssize_t written = ::write(portHandle, data, static_cast<size_t>(length));
    static_cast<void>(written);
}

int RS232Port::read(quint8 *buffer, int maxLength)
{
    if (portHandle < 0 || maxLength <= 0)
        return 0;
    ssize_t n;
    // Retries only when a signal interrupts the read. EAGAIN from the non-blocking descriptor ends
    // the loop and the call returns 0.
    do {
        n = ::read(portHandle, buffer, static_cast<size_t>(maxLength));
    } while (n < 0 && errno == EINTR);
    // End of file and errors both give 0, the same as when no data is waiting.
    return n > 0 ? static_cast<int>(n) : 0;
}
