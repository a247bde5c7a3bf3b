/*
 * Runs a thread on the master side of a pseudo-terminal. The thread reads the console's bytes,
 * assembles frames that start with FrameHeader, records them and answers from its memory. All
 * output goes through a queue ordered by time, which also carries heartbeat echoes and send()
 * bytes. Every member shared with the test thread is guarded by m_mutex, which run releases only
 * while blocked in poll. A self-pipe wakes poll whenever a setter, send, closeLine or the
 * destructor needs the thread to look again.
 */
#include "tests/support/FakeProcessor.h"

#include "link/Protocol.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

FakeProcessor::FakeProcessor()
    : m_identifyAnswer(protocol::IdentifyByte)
    , m_keyAnswer(protocol::AckByte)
{
    std::array<char, 128> name {};
    // The pair keeps the pty driver's own settings, so the console's
    // configuration is what makes the line raw.
    if (::openpty(&m_master, &m_slave, name.data(), nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // The fds below are close-on-exec, and the master is non-blocking, so reads drain until empty
    // and a full line makes write fail instead of stalling the thread.
    m_path = QString::fromLocal8Bit(name.data());
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    int pipeFds[2];
    // Both pipe ends are non-blocking, so wake never blocks and the drain loop ends once the pipe
    // is empty.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe failed");
    m_wakeRead = pipeFds[0];
    m_wakeWrite = pipeFds[1];
    // The thread starts last, once every descriptor it polls is valid.
    m_thread = std::thread(&FakeProcessor::run, this);
}

FakeProcessor::~FakeProcessor()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the lock and then the pipe is written, so a blocked poll returns
        // and the loop sees m_stop.
        m_stop = true;
    }
    wake();
    m_thread.join();
    // After closeLine the master is already -1 and must not be closed again.
    if (m_master >= 0)
        ::close(m_master);
    // The fake holds the slave open too, so the master never reads EIO while
    // the console has no port open.
    ::close(m_slave);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

QString FakeProcessor::path() const
{
    return m_path;
}

void FakeProcessor::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void FakeProcessor::setReplyDelay(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyDelay = milliseconds;
}

void FakeProcessor::setIdentifyAnswer(quint8 byte)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identifyAnswer = byte;
}

void FakeProcessor::setKeyAnswer(quint8 byte)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyAnswer = byte;
}

void FakeProcessor::setEchoHeartbeat(bool echo)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_echoHeartbeat = echo;
}

void FakeProcessor::setEchoDelay(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_echoDelay = milliseconds;
}

void FakeProcessor::setReplyPrefix(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyPrefix = bytes;
}

void FakeProcessor::setReplySuffix(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replySuffix = bytes;
}

void FakeProcessor::setBaudPacing(int baud)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_baud = baud > 0 ? baud : 0;
}

void FakeProcessor::send(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An answer index of -1 means none of these bytes moves lastAnswerTime.
        schedule(bytes, Clock::now(), -1);
    }
    wake();
}

void FakeProcessor::closeLine()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_closeRequested = true;
    // The lock is released so that run can take it to close the master. The wait then returns once
    // m_master is -1, and the queued bytes are gone by then.
    lock.unlock();
    wake();
    lock.lock();
    m_lineClosed.wait(lock, [this] { return m_master < 0; });
}

quint8 FakeProcessor::memory(quint8 block, quint8 mode, quint8 addr) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_memory.find(memoryKey(block, mode, addr));
    return it == m_memory.end() ? 0 : it->second;
}

void FakeProcessor::setMemory(quint8 block, quint8 mode, quint8 addr, quint8 value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_memory[memoryKey(block, mode, addr)] = value;
}

QList<QByteArray> FakeProcessor::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

QList<FakeProcessor::Clock::time_point> FakeProcessor::frameTimes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frameTimes;
}

int FakeProcessor::frameCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_frames.size());
}

int FakeProcessor::heartbeatCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heartbeats;
}

QByteArray FakeProcessor::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void FakeProcessor::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
    m_frameTimes.clear();
    m_heartbeats = 0;
    m_received.clear();
}

FakeProcessor::Clock::time_point FakeProcessor::lastAnswerTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastAnswer;
}

int FakeProcessor::memoryKey(quint8 block, quint8 mode, quint8 addr)
{
    // The three bytes pack into 24 bits: block 1, mode 2, addr 3 gives 0x010203, which is 66051.
    return block << 16 | mode << 8 | addr;
}

FakeProcessor::Clock::duration FakeProcessor::byteTime() const
{
    if (m_baud == 0)
        return Clock::duration::zero();
    // At 10 bits a byte, 9600 baud gives 10,000,000 / 9600 = 1041 µs per byte after integer
    // division.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(10'000'000 / m_baud));
}

void FakeProcessor::wake()
{
    const char byte = 0;
    // The result is ignored, because a full pipe already holds a pending wake.
    const ssize_t written = ::write(m_wakeWrite, &byte, 1);
    static_cast<void>(written);
}

// Bytes go out in order of their time, one after the other on the wire;
// answerIndex marks the byte whose write is the answer's time.
void FakeProcessor::schedule(const QByteArray &bytes, Clock::time_point at, int answerIndex)
{
    for (int i = 0; i < bytes.size(); ++i) {
        Clock::time_point due = at;
        if (m_baud > 0) {
            // A byte goes out at its own time or after the previous byte, whichever is later, plus
            // one byte time. m_wireFree carries over between calls, so answers and echoes queue
            // behind each other. At 9600 baud, two bytes due at t leave at t+1041 µs and t+2082
            // µs.
            due = std::max(at, m_wireFree) + byteTime();
            m_wireFree = due;
        }
        // A multimap inserts equal keys after the existing ones, so with no pacing, bytes due at
        // the same moment keep their order.
        m_outputs.emplace(due, Output {static_cast<quint8>(bytes[i]), i == answerIndex});
    }
}

void FakeProcessor::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        // The close happens on this thread under the lock, so no write can race it. Queued bytes
        // are dropped because they can no longer go out.
        if (m_closeRequested && m_master >= 0) {
            ::close(m_master);
            m_master = -1;
            m_outputs.clear();
            m_lineClosed.notify_all();
        }
        int timeout = -1;
        // While the line is full there is no timeout: the thread waits for POLLOUT instead.
        if (!m_outputs.empty() && !m_lineFull) {
            const auto wait = m_outputs.begin()->first - Clock::now();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
            // The extra millisecond stops poll from waking just before the due time and looping. A
            // time already past polls with 0.
            timeout = ms < 0 ? 0 : static_cast<int>(ms) + 1;
        }
        const short masterEvents = m_lineFull ? POLLIN | POLLOUT : POLLIN;
        std::array<pollfd, 2> fds {{{m_wakeRead, POLLIN, 0}, {m_master, masterEvents, 0}}};
        // Once the master is closed, only the pipe is polled.
        const nfds_t count = m_master >= 0 ? 2 : 1;
        lock.unlock();
        ::poll(fds.data(), count, timeout);
        std::array<char, 256> buffer {};
        // The wake bytes are drained so the next poll blocks again.
        while (::read(m_wakeRead, buffer.data(), buffer.size()) > 0) {
        }
        lock.lock();
        // One timestamp serves every byte of this batch, so frames read together share a time.
        const Clock::time_point now = Clock::now();
        if (m_master >= 0 && (fds[1].revents & POLLIN)) {
            ssize_t n;
            while ((n = ::read(m_master, buffer.data(), buffer.size())) > 0) {
                for (ssize_t i = 0; i < n; ++i)
                    takeByte(static_cast<quint8>(buffer[static_cast<size_t>(i)]), now);
            }
        }
        // Runs on every pass, so bytes that became due and a line that freed up are both handled.
        writeDue(Clock::now());
    }
}

void FakeProcessor::writeDue(Clock::time_point now)
{
    // The flag is cleared here and set again only if a write fails.
    m_lineFull = false;
    while (m_master >= 0 && !m_outputs.empty() && m_outputs.begin()->first <= now) {
        const Output out = m_outputs.begin()->second;
        // On a full pty the write fails and the byte stays first in the queue for the next try.
        if (::write(m_master, &out.byte, 1) != 1) {
            // The console's input queue is full: wait until it reads.
            m_lineFull = true;
            return;
        }
        m_outputs.erase(m_outputs.begin());
        // The time recorded is when the answer byte was actually written, not when it was due.
        if (out.isAnswer)
            m_lastAnswer = Clock::now();
    }
}

void FakeProcessor::takeByte(quint8 byte, Clock::time_point now)
{
    // Every byte is recorded here, whether it belongs to a frame, is a heartbeat or is a stray
    // byte.
    m_received.append(static_cast<char>(byte));
    // Inside a frame every byte is taken as data, even one equal to the header or the heartbeat
    // byte.
    if (m_inFrame) {
        m_frame.append(static_cast<char>(byte));
        if (m_frame.size() == protocol::FrameLength) {
            m_inFrame = false;
            m_frames.append(m_frame);
            m_frameTimes.append(now);
            answerFrame(m_frame, now);
        }
    } else if (byte == protocol::FrameHeader) {
        m_inFrame = true;
        m_frame = QByteArray(1, static_cast<char>(byte));
    } else if (byte == protocol::HeartbeatByte) {
        ++m_heartbeats;
        // The heartbeat is counted even when silent, but it is echoed only if echo is on and the
        // fake is not silent.
        if (m_echoHeartbeat && !m_silent)
            schedule(QByteArray(1, static_cast<char>(protocol::HeartbeatByte)),
                     now + std::chrono::milliseconds(m_echoDelay), -1);
    }
}

void FakeProcessor::answerFrame(const QByteArray &frame, Clock::time_point now)
{
    // A silent fake still records the frame; it only withholds the answer.
    if (m_silent)
        return;
    const quint8 command = static_cast<quint8>(frame[1]);
    const quint8 block = static_cast<quint8>(frame[2]);
    const quint8 mode = static_cast<quint8>(frame[3]);
    const quint8 addr = static_cast<quint8>(frame[4]);
    const quint8 value = static_cast<quint8>(frame[5]);
    quint8 answer;
    switch (command) {
    case protocol::CmdIdentify:
        answer = m_identifyAnswer;
        break;
    case protocol::CmdRead: {
        const auto it = m_memory.find(memoryKey(block, mode, addr));
        answer = it == m_memory.end() ? 0 : it->second;
        break;
    }
    case protocol::CmdSet:
        // A Set on the key block gets the key answer and leaves the memory unchanged.
        if (block == protocol::BlockKey) {
            answer = m_keyAnswer;
            break;
        }
        m_memory[memoryKey(block, mode, addr)] = value;
        answer = protocol::AckByte;
        break;
    case protocol::CmdStore:
        m_memory[memoryKey(block, mode, addr)] = value;
        answer = protocol::AckByte;
        break;
    case protocol::CmdUploadEnd:
        answer = protocol::AckByte;
        break;
    // Any other command gets no answer at all.
    default:
        return;
    }
    // The frame's own bytes took their time on the wire before it was whole.
    const Clock::time_point at = now + std::chrono::milliseconds(m_replyDelay)
                                 + protocol::FrameLength * byteTime();
    const QByteArray bytes = m_replyPrefix + QByteArray(1, static_cast<char>(answer)) + m_replySuffix;
    // The answer byte sits right after the prefix: with a two-byte prefix its index is 2.
    schedule(bytes, at, static_cast<int>(m_replyPrefix.size()));
}
