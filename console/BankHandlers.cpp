/*
 * Carries operator changes of the bank faders and the subwoofer invert switch into the parameter
 * image and, when connected, to the processor. The constructor subscribes one lambda per bank to
 * that bank's fader events. Each handler first writes the image cells, then sends one set frame
 * only when its parameter has an address and the link is up.
 */
#include "console/BankHandlers.h"

#include "console/ConsoleWindow.h"
#include "console/ControlEvents.h"
#include "controls/C_FlagBar.h"
#include "controls/C_ScrollBar.h"
#include "link/CommandSender.h"
#include "link/Protocol.h"
#include "params/ParameterStore.h"

namespace {

const QString SubInvertName = QStringLiteral("C_FlagBar3");

} // namespace

BankHandlers::BankHandlers(ConsoleWindow &window, ParameterStore &store, CommandSender &link, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_store(store)
    , m_link(link)
{
    // A bank whose fader array has no events object gets no connection. The lambda captures the
    // bank, so one slot serves every array.
    for (ParamBank bank : parambank::All) {
        if (ControlEvents *events = window.events(LayoutTable::bankFaderArray(bank)))
            connect(events, &ControlEvents::Scroll, this, [this, bank](int index) { faderScroll(bank, index); });
    }
    if (ControlEvents *events = window.events(SubInvertName))
        connect(events, &ControlEvents::Click, this, &BankHandlers::subInvertClick);
}

void BankHandlers::faderScroll(ParamBank bank, int param)
{
    C_ScrollBar *control = m_window.bankFader(bank, param);
    if (!control)
        return;

    // Holds the knob at the value in flight: moves during the wait are dropped.
    control->setEnabledValue(false);

    const ModeSelection &modes = m_store.modes();
    // The effect panel shows only the selected bank's faders; a fader of the
    // other one has no current row and must not reach the processor under the
    // selected bank's mode code.
    const bool current = modes.isCurrent(bank);
    const quint8 value = quint8(control->Value());
    // A global value goes into every mode row of the bank, current or not. Otherwise only the
    // current row takes it, and a fader of a bank that is not current changes nothing.
    if (control->ValueGlobal()) {
        for (int row = 0; row < parambank::modeCount(bank); ++row)
            m_store.image().cell(bank, row, param).Value = value;
    } else if (current) {
        m_store.image().cell(bank, modes.currentRow(bank), param).Value = value;
    }

    const std::optional<quint8> addr = m_store.tagAddress(bank, param);
    if (current && addr && m_link.isConnected()) {
        // The frame carries the mode code of the current row only, so even a global change sends
        // just one frame.
        const quint8 mode = parambank::modeCode(bank, modes.currentRow(bank));
        m_link.SendCommand(false, 0, protocol::CmdSet, parambank::block(bank), mode, *addr, value, false);
    }

    // The knob is re-enabled only once the send call has returned.
    control->setEnabledValue(true);
}

void BankHandlers::subInvertClick()
{
    C_FlagBar *control = m_window.C_FlagBar3();
    if (!control)
        return;

    // Any nonzero switch state is stored and sent as 1. MusicMode serves both as the image row and
    // as the frame's mode byte.
    const quint8 value = control->Value() ? 1 : 0;
    const quint8 mode = m_store.modes().MusicMode;
    m_store.image().cell(ParamBank::Music, mode, parambank::SubInvertParam).Value = value;

    const std::optional<quint8> addr = m_store.tagAddress(ParamBank::Music, parambank::SubInvertParam);
    if (addr && m_link.isConnected())
        m_link.SendCommand(false, 0, protocol::CmdSet, protocol::BlockMusic, mode, *addr, value, false);
}
