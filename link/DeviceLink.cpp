#include "link/DeviceLink.h"

#include "link/LinkHost.h"
#include "link/RS232Port.h"
#include "link/TrafficLog.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

void sleepThread(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

QString hexByte(quint8 byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// The interval the transaction time-out has until its first wait sets one.
constexpr int StoredTimeOuterInterval = 1000;

// Enabling a timer that already runs leaves its countdown alone.
void enable(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}

} // namespace

DeviceLink::DeviceLink(LinkHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_texts(LinkTexts::large())
    , m_sleep(sleepThread)
    , m_timer2(makeTimer("Timer2", PollInterval, &DeviceLink::onPoll))
    , m_timeOuter(makeTimer("TimeOuter", StoredTimeOuterInterval, &DeviceLink::onTimeOuter))
    , m_commConnect(makeTimer("CommConnect", FirstScanDelay, &DeviceLink::onCommConnect))
    , m_timer3(makeTimer("Timer3", HeartbeatInterval, &DeviceLink::onHeartbeatTick))
    , m_timer4(makeTimer("Timer4", EchoTimeout, &DeviceLink::onEchoTimeout))
{
    // The poller and the heartbeat run from the start; the scan waits for
    // the window's Load.
    m_timer2->start();
    m_timer3->start();
}

QTimer *DeviceLink::makeTimer(const char *name, int interval, void (DeviceLink::*handler)())
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

DeviceLink::~DeviceLink()
{
    RS232Port::ClosePort();
}

void DeviceLink::setTexts(const LinkTexts &texts)
{
    m_texts = texts;
}

const LinkTexts &DeviceLink::texts() const
{
    return m_texts;
}

void DeviceLink::setSleepFunction(SleepFunction sleep)
{
    m_sleep = sleep ? std::move(sleep) : SleepFunction(sleepThread);
}

bool DeviceLink::SendCommand(bool expectReply, quint8 replyLength, int command, int block,
                             quint8 mode, quint8 addr, quint8 value, bool settleOnZero)
{
    if (m_shutDown)
        return false;
    m_expectReply = expectReply;
    m_replyCount = 0;
    m_replyLength = replyLength;
    m_txFrame = {protocol::FrameHeader, static_cast<quint8>(command), static_cast<quint8>(block),
                 mode, addr, value};
    const quint64 sentOnLink = m_linkEpoch;
    WriteFrame();
    logBytes(m_texts.sendPrefix, m_txFrame.data(), protocol::FrameLength);
    m_waiting = true;
    m_replyOk = false;
    if (value == 0 && settleOnZero) {
        QCoreApplication::processEvents();
        pause(SettlePause);
    }
    const bool answered = WaitForReply();
    if (m_connecting)
        return answered;
    // When the link this frame went out on was lost while it waited, that
    // loss has been reported once already, and what a newer link answered
    // meanwhile is not this frame's answer.
    const bool sameLink = m_linkEpoch == sentOnLink;
    if (answered && sameLink)
        return true;
    if (m_shutDown || !sameLink || m_reportingLoss)
        return false;

    // The link is taken as lost; the box shows while it still looks up.
    // No heartbeat goes out on it meanwhile, and a pending one is dropped:
    // its time-out would declare the same loss again while the box is open,
    // or end the next link.
    m_reportingLoss = true;
    ++m_linkEpoch;
    m_timer4->stop();
    m_host.setStatusText(m_texts.notConnected);
    warnOfLoss(m_texts.transactionTimeout);
    m_connected = false;
    RS232Port::ClosePort();
    m_reportingLoss = false;
    return false;
}

quint8 DeviceLink::replyByte() const
{
    return m_rxBuffer[0];
}

bool DeviceLink::isConnected() const
{
    return m_connected;
}

void DeviceLink::beginProgress()
{
    m_framesSent = 0;
    m_progressActive = true;
}

void DeviceLink::setFramesTotal(int framesTotal)
{
    m_framesTotal = framesTotal;
}

void DeviceLink::endProgress()
{
    m_progressActive = false;
}

void DeviceLink::WriteFrame()
{
    RS232Port::write(m_txFrame.data(), protocol::FrameLength);
    if (!m_progressActive)
        return;
    ++m_framesSent;
    // An exchange that set no frame count must not divide by zero.
    const int total = std::max(m_framesTotal, 1);
    if (m_framesSent % 5 == 0 || m_framesSent >= total) {
        const int percent = m_framesSent * 100 / total;
        m_host.setProgressValue(percent > 100 ? 100 : percent);
    }
}

bool DeviceLink::WaitForReply()
{
    const int interval = m_connecting ? IdentifyTimeout : ReplyTimeout;
    if (m_timeOuter->interval() != interval) {
        m_timeOuter->stop();
        m_timeOuter->setInterval(interval);
    }
    enable(*m_timeOuter);
    // Blocks in the event loop between events, so the wait costs no CPU; a
    // transaction started by a handler in here shares the slot and ends this
    // wait too.
    while (m_waiting)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return m_replyOk;
}

void DeviceLink::pause(int milliseconds)
{
    m_sleep(milliseconds);
}

void DeviceLink::onTimeOuter()
{
    m_waiting = false;
    m_replyOk = false;
    m_timeOuter->stop();
}

void DeviceLink::onPoll()
{
    m_timer2->stop();
    RS232Port::UpdateInputCount();
    std::array<quint8, RS232Port::InputCap> chunk {};
    const int count = RS232Port::read(chunk.data(), RS232Port::InputCount());
    for (int i = 0; i < count; ++i) {
        logBytes(m_texts.recvPrefix, &chunk[i], 1);
        takeByte(chunk[i]);
    }
    m_timer2->start();
}

void DeviceLink::takeByte(quint8 byte)
{
    if (byte == protocol::KeyResetByte) {
        m_host.resetKeyPads();
    } else if (byte == protocol::HeartbeatByte) {
        m_timer4->stop();
    } else if (m_expectReply) {
        if (m_replyCount >= RxWrapFrom)
            m_replyCount = RxWrapTo;
        m_rxBuffer[m_replyCount] = byte;
        ++m_replyCount;
        if (m_replyCount >= m_replyLength) {
            m_waiting = false;
            m_replyOk = true;
            m_timeOuter->stop();
        }
    } else if (byte == protocol::AckByte) {
        m_waiting = false;
        m_replyOk = true;
        m_timeOuter->stop();
    }
}

void DeviceLink::logBytes(const QString &prefix, const quint8 *bytes, int count)
{
    if (!trafficlog::enabled())
        return;
    QStringList hex;
    for (int i = 0; i < count; ++i)
        hex << hexByte(bytes[i]);
    trafficlog::appendLine(prefix + hex.join(QLatin1Char(',')));
}

void DeviceLink::enablePortScan()
{
    enable(*m_commConnect);
}

void DeviceLink::onCommConnect()
{
    m_commConnect->stop();
    m_commConnect->setInterval(ScanInterval);
    if (!m_connected)
        ConnectDevice();
    m_commConnect->start();
}

bool DeviceLink::ConnectDevice()
{
    for (int number = 1; number <= RS232Port::PortCount && !m_shutDown; ++number) {
        if (RS232Port::OpenPort(QString::number(number))
            && RS232Port::ConfigurePort(protocol::Baud, protocol::ByteSize)) {
            m_connecting = true;
            const bool answered = SendCommand(true, 1, protocol::CmdIdentify, 0, 0, 0,
                                              protocol::IdentifyByte, false);
            if (answered && m_rxBuffer[0] == protocol::IdentifyByte) {
                m_connected = true;
                ++m_linkEpoch;
                m_host.setStatusText(m_texts.successfulConnection);
                m_connecting = false;
                m_host.syncAfterConnect();
                enable(*m_timer3);
                return true;
            }
            if (answered) {
                m_host.setStatusText(m_texts.typeMismatch);
                QCoreApplication::processEvents();
                pause(MismatchPause);
            }
        }
        RS232Port::ClosePort();
        m_connecting = false;
    }
    m_host.setStatusText(m_texts.notConnected);
    return false;
}

void DeviceLink::shutDown()
{
    m_shutDown = true;
    for (QTimer *timer : {m_timer2, m_timeOuter, m_commConnect, m_timer3, m_timer4})
        timer->stop();
    m_connected = false;
    m_waiting = false;
    m_replyOk = false;
    RS232Port::ClosePort();
}

void DeviceLink::SendHeartbeat()
{
    trafficlog::appendLine(m_texts.heartbeatLine);
    const quint8 heartbeat = protocol::HeartbeatByte;
    RS232Port::write(&heartbeat, 1);
}

void DeviceLink::onHeartbeatTick()
{
    if (!m_connected || m_reportingLoss)
        return;
    SendHeartbeat();
    enable(*m_timer4);
}

void DeviceLink::onEchoTimeout()
{
    ++m_linkEpoch;
    m_timer4->stop();
    m_host.setStatusText(m_texts.notConnected);
    m_connected = false;
    RS232Port::ClosePort();
    warnOfLoss(m_texts.heartbeatTimeout);
}

void DeviceLink::warnOfLoss(const QString &text)
{
    // The scan goes on under an open warning, so a link that comes and goes
    // while nobody answers would stack one box on another, each about a link
    // that no longer exists.
    if (m_warningOnScreen)
        return;
    m_warningOnScreen = true;
    m_host.showLinkWarning(text, [this] { m_warningOnScreen = false; });
    // Every box opened after this one was opened inside its call, so none is
    // left on screen now, answered or not.
    m_warningOnScreen = false;
}

bool DeviceLink::isConnecting() const { return m_connecting; }
bool DeviceLink::isWaiting() const { return m_waiting; }
bool DeviceLink::replyOk() const { return m_replyOk; }
bool DeviceLink::expectsReply() const { return m_expectReply; }
int DeviceLink::replyLength() const { return m_replyLength; }
int DeviceLink::replyCount() const { return m_replyCount; }

quint8 DeviceLink::rxBuffer(int index) const
{
    return index >= 0 && index < RxBufferSize ? m_rxBuffer[static_cast<size_t>(index)] : 0;
}

DeviceLink::Frame DeviceLink::txFrame() const { return m_txFrame; }
bool DeviceLink::isProgressActive() const { return m_progressActive; }
int DeviceLink::framesSent() const { return m_framesSent; }
int DeviceLink::framesTotal() const { return m_framesTotal; }
bool DeviceLink::isPortScanEnabled() const { return m_commConnect->isActive(); }
bool DeviceLink::isHeartbeatPending() const { return m_timer4->isActive(); }
