#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// A processor for tests: a thread on the master side of a pseudo-terminal
// pair that answers frames as the real one does (AckByte for sets and
// stores, one byte from its parameter memory for reads, IdentifyByte for the
// identification) and echoes the heartbeat. The console opens path().
// Every setter may be called from the test thread at any time.
class FakeProcessor
{
public:
    using Clock = std::chrono::steady_clock;

    FakeProcessor();
    ~FakeProcessor();
    FakeProcessor(const FakeProcessor &) = delete;
    FakeProcessor &operator=(const FakeProcessor &) = delete;

    // The slave side of the pair, for the port table.
    QString path() const;

    // Faults and timing.
    void setSilent(bool silent);             // answers nothing, not even the heartbeat
    void setReplyDelay(int milliseconds);    // each frame's answer comes this late
    void setIdentifyAnswer(quint8 byte);     // IdentifyByte unless set
    void setKeyAnswer(quint8 byte);          // AckByte (accepted) unless set
    void setEchoHeartbeat(bool echo);        // true unless set
    void setEchoDelay(int milliseconds);
    void setReplyPrefix(const QByteArray &bytes); // sent right before each answer
    void setReplySuffix(const QByteArray &bytes); // sent right after each answer
    // Paces the line as a wire at this baud would (10 bits a byte, the
    // frame's own six bytes included); 0 sends at once.
    void setBaudPacing(int baud);
    // Sends bytes now, unasked (KeyResetByte, stray bytes).
    void send(const QByteArray &bytes);
    // Closes the master side: the line is gone for good.
    void closeLine();

    // Parameter memory, addressed as the frames address it.
    quint8 memory(quint8 block, quint8 mode, quint8 addr) const;
    void setMemory(quint8 block, quint8 mode, quint8 addr, quint8 value);

    // What came in.
    QList<QByteArray> frames() const;
    // When each of frames() had come in whole.
    QList<Clock::time_point> frameTimes() const;
    int frameCount() const;
    int heartbeatCount() const;
    QByteArray received() const;
    void clearRecords();
    // When the answer byte of the last frame was written (prefix and suffix
    // not counted).
    Clock::time_point lastAnswerTime() const;

private:
    struct Output
    {
        quint8 byte;
        bool isAnswer;
    };

    void run();
    void takeByte(quint8 byte, Clock::time_point now);
    void answerFrame(const QByteArray &frame, Clock::time_point now);
    void schedule(const QByteArray &bytes, Clock::time_point at, int answerIndex);
    void writeDue(Clock::time_point now);
    void wake();
    Clock::duration byteTime() const;
    static int memoryKey(quint8 block, quint8 mode, quint8 addr);

    mutable std::mutex m_mutex;
    std::condition_variable m_lineClosed;
    std::thread m_thread;
    int m_master = -1;
    int m_slave = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    QString m_path;
    bool m_stop = false;
    bool m_closeRequested = false;

    bool m_silent = false;
    int m_replyDelay = 0;
    quint8 m_identifyAnswer;
    quint8 m_keyAnswer;
    bool m_echoHeartbeat = true;
    int m_echoDelay = 0;
    QByteArray m_replyPrefix;
    QByteArray m_replySuffix;
    int m_baud = 0;

    std::map<int, quint8> m_memory;
    std::multimap<Clock::time_point, Output> m_outputs;
    Clock::time_point m_wireFree {};
    QByteArray m_frame;
    bool m_inFrame = false;
    bool m_lineFull = false;

    QList<QByteArray> m_frames;
    QList<Clock::time_point> m_frameTimes;
    int m_heartbeats = 0;
    QByteArray m_received;
    Clock::time_point m_lastAnswer {};
};
