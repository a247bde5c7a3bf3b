#pragma once

#include "link/CommandSender.h"
#include "link/LinkTexts.h"
#include "link/Protocol.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

class LinkHost;

// The link to the processor as the console window owns it: the link flags,
// the one transaction slot, the progress counters, the receive poller
// (Timer2), the transaction time-out (TimeOuter), the port scan
// (CommConnect), the heartbeat (Timer3) and its time-out (Timer4).
// Everything runs on the window's thread.
//
// The link owns its five timers and their intervals. Every one is precise:
// a coarse timer may fire up to a twentieth of its interval early, which
// would end a link whose echo came in time.
class DeviceLink : public QObject, public CommandSender
{
    Q_OBJECT

public:
    static constexpr int PollInterval = 15;
    static constexpr int ReplyTimeout = 4000;
    static constexpr int IdentifyTimeout = 700;
    static constexpr int FirstScanDelay = 100;
    static constexpr int ScanInterval = 2000;
    static constexpr int HeartbeatInterval = 5000;
    static constexpr int EchoTimeout = 4000;
    static constexpr int SettlePause = 1500;
    static constexpr int MismatchPause = 1000;
    static constexpr int RxBufferSize = 5001;
    static constexpr int RxWrapFrom = 5000;
    static constexpr int RxWrapTo = 1000;

    using Frame = std::array<quint8, protocol::FrameLength>;
    // Blocks the thread for the given milliseconds; replaceable so tests can
    // observe the pauses.
    using SleepFunction = std::function<void(int milliseconds)>;

    explicit DeviceLink(LinkHost &host, QObject *parent = nullptr);
    ~DeviceLink() override;

    void setTexts(const LinkTexts &texts);
    const LinkTexts &texts() const;
    void setSleepFunction(SleepFunction sleep);

    // CommandSender.
    bool SendCommand(bool expectReply, quint8 replyLength, int command, int block, quint8 mode,
                     quint8 addr, quint8 value, bool settleOnZero) override;
    quint8 replyByte() const override;
    bool isConnected() const override;
    void beginProgress() override;
    void endProgress() override;
    void setFramesTotal(int framesTotal) override;

    // Starts the port scan timer (the window's Load does it): the first scan
    // 100 ms later, then 2000 ms after the end of each scan while the link is down.
    void enablePortScan();
    // Tries COM1 to COM12; true when the processor was identified.
    bool ConnectDevice();
    void SendHeartbeat();
    // The program is ending: closes the port, stops every timer and ends a
    // running wait as failed without a word; nothing is sent afterwards.
    void shutDown();

    // The link state, for the console and for tests.
    bool isConnecting() const;
    bool isWaiting() const;
    bool replyOk() const;
    bool expectsReply() const;
    int replyLength() const;
    int replyCount() const;
    quint8 rxBuffer(int index) const;
    Frame txFrame() const;
    bool isProgressActive() const;
    int framesSent() const;
    int framesTotal() const;
    bool isPortScanEnabled() const;
    bool isHeartbeatPending() const;

    // The link's timers, for tests that watch or speed them up.
    QTimer *Timer2() const { return m_timer2; }
    QTimer *TimeOuter() const { return m_timeOuter; }
    QTimer *CommConnect() const { return m_commConnect; }
    QTimer *Timer3() const { return m_timer3; }
    QTimer *Timer4() const { return m_timer4; }

private:
    QTimer *makeTimer(const char *name, int interval, void (DeviceLink::*handler)());
    void WriteFrame();
    bool WaitForReply();
    void pause(int milliseconds);
    void onPoll();
    void onTimeOuter();
    void onCommConnect();
    void onHeartbeatTick();
    void onEchoTimeout();
    void takeByte(quint8 byte);
    // Tells the operator the link was lost, unless a warning that says so is
    // on screen already.
    void warnOfLoss(const QString &text);
    void logBytes(const QString &prefix, const quint8 *bytes, int count);

    LinkHost &m_host;
    LinkTexts m_texts;
    SleepFunction m_sleep;

    bool m_connected = false;
    bool m_connecting = false;
    bool m_shutDown = false;
    // Moves on whenever a link comes up or is declared lost, so that a wait
    // can tell whether the link its frame went out on is still the one.
    quint64 m_linkEpoch = 0;
    // A failed transaction's warning is open: its link is lost, though not
    // yet closed.
    bool m_reportingLoss = false;
    // A link warning is on screen: the operator has not answered it yet.
    bool m_warningOnScreen = false;

    // The transaction slot.
    Frame m_txFrame {};
    bool m_expectReply = false;
    int m_replyLength = 0;
    int m_replyCount = 0;
    std::array<quint8, RxBufferSize> m_rxBuffer {};
    bool m_waiting = false;
    bool m_replyOk = false;

    // Progress counters of a bulk exchange.
    bool m_progressActive = false;
    int m_framesSent = 0;
    int m_framesTotal = 0;

    QTimer *m_timer2;
    QTimer *m_timeOuter;
    QTimer *m_commConnect;
    QTimer *m_timer3;
    QTimer *m_timer4;
};
