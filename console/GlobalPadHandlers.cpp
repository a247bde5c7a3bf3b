#include "console/GlobalPadHandlers.h"

#include "console/ConsoleTexts.h"
#include "console/ConsoleWindow.h"
#include "console/ControlEvents.h"
#include "console/MessageBoxes.h"
#include "console/WindowEnabling.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "link/CommandSender.h"
#include "link/Protocol.h"
#include "params/ParameterStore.h"

#include <QTimer>

namespace {

// Key, input, exciter and mute frames carry their setting in the Value byte
// only.
constexpr quint8 GlobalMode = 0;
constexpr quint8 GlobalAddr = 0;

} // namespace

GlobalPadHandlers::GlobalPadHandlers(ConsoleWindow &window, ParameterStore &store, CommandSender &link,
                                     MessageBoxes &boxes, const ConsoleTexts &texts, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_store(store)
    , m_link(link)
    , m_boxes(boxes)
    , m_texts(texts)
{
    if (ControlEvents *events = window.events(QStringLiteral("C_OptionEx1")))
        connect(events, &ControlEvents::Click, this, &GlobalPadHandlers::keyClick);
    if (ControlEvents *events = window.events(QStringLiteral("C_OptionEx2")))
        connect(events, &ControlEvents::Click, this, &GlobalPadHandlers::inputClick);
    if (ControlEvents *events = window.events(QStringLiteral("C_FlagBar1")))
        connect(events, &ControlEvents::Click, this, &GlobalPadHandlers::exciterClick);
    if (ControlEvents *events = window.events(QStringLiteral("C_OptionEx3")))
        connect(events, &ControlEvents::Click, this, &GlobalPadHandlers::switchPadClick);
    if (QTimer *timer = window.Timer1())
        connect(timer, &QTimer::timeout, this, &GlobalPadHandlers::keyTimer);
}

void GlobalPadHandlers::resetKeyPads()
{
    for (int k = 0; k < KeyPadCount; ++k) {
        if (C_OptionEx *pad = m_window.C_OptionEx1(k))
            pad->setValue(false);
    }
    if (C_OptionEx *pad = m_window.C_OptionEx1(NaturalKey))
        pad->setValue(true);
}

void GlobalPadHandlers::keyClick(int index)
{
    if (index < 0 || index >= KeyPadCount)
        return;
    for (int k = 0; k < KeyPadCount; ++k) {
        if (C_OptionEx *pad = m_window.C_OptionEx1(k))
            pad->setValue(k == index);
    }

    // A key the processor did not take, or one chosen while the link is down,
    // shows briefly and then falls back to natural. A key without any answer
    // stays: the link has already reported the loss.
    bool fallBack = true;
    bool accepted = false;
    if (m_link.isConnected()) {
        const bool answered = m_link.SendCommand(true, 1, protocol::CmdSet, protocol::BlockKey, GlobalMode,
                                                 GlobalAddr, quint8(index), false);
        // The processor accepts a key by answering with the acknowledge byte.
        accepted = answered && m_link.replyByte() == protocol::AckByte;
        fallBack = answered && !accepted;
    }
    QTimer *timer = m_window.Timer1();
    if (!timer)
        return;
    // A fall-back that an earlier key started must not take back the key
    // the processor now plays.
    if (accepted)
        timer->stop();
    // Enabling the timer while it runs keeps its countdown.
    else if (fallBack && !timer->isActive())
        timer->start();
}

void GlobalPadHandlers::keyTimer()
{
    if (QTimer *timer = m_window.Timer1())
        timer->stop();
    resetKeyPads();
}

void GlobalPadHandlers::inputClick(int index)
{
    if (index < 0 || index >= InputPadCount)
        return;
    for (int k = 0; k < InputPadCount; ++k) {
        if (C_OptionEx *pad = m_window.C_OptionEx2(k))
            pad->setValue(k == index);
    }
    if (m_link.isConnected())
        m_link.SendCommand(false, 0, protocol::CmdSet, protocol::BlockInput, GlobalMode, GlobalAddr,
                           quint8(index), false);
}

void GlobalPadHandlers::exciterClick()
{
    const C_FlagBar *exciter = m_window.C_FlagBar1();
    if (!exciter || !m_link.isConnected())
        return;
    m_link.SendCommand(false, 0, protocol::CmdSet, protocol::BlockExciter, GlobalMode, GlobalAddr,
                       exciter->Value() ? 1 : 0, false);
}

void GlobalPadHandlers::switchPadClick(int index)
{
    C_OptionEx *pad = index >= MutePad && index <= ResetPad ? m_window.C_OptionEx3(index) : nullptr;
    if (!pad)
        return;
    if (index != ResetPad && !m_link.isConnected()) {
        m_boxes.warning(m_texts.notAvailable);
        return;
    }

    pad->setValue(!pad->Value());
    if (index == ResetPad) {
        m_store.LoadDefaultSettings();
        // The reset pad stays lit while the message is up.
        m_boxes.warning(m_texts.settingsReset);
        pad->setValue(false);
    }

    // The lock goes out only with an upload; a reset sends nothing at all.
    if (index != MutePad || !m_link.isConnected())
        return;

    // Nothing else may start a transaction during the unmute's pause and wait.
    windowenabling::setEnabled(m_window, false);
    m_link.SendCommand(false, 0, protocol::CmdSet, protocol::BlockMute, GlobalMode, GlobalAddr,
                       pad->Value() ? 1 : 0, true);
    windowenabling::setEnabled(m_window, true);
}
