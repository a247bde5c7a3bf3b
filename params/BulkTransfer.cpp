#include "params/BulkTransfer.h"

#include "link/CommandSender.h"
#include "link/Protocol.h"
#include "params/ParameterStore.h"
#include "params/ParameterView.h"

using consoleindex::startBox;
using consoleindex::StartEntry;

namespace {

// Switch, input, start-up and end frames carry no mode.
constexpr quint8 NoMode = 0;
constexpr quint8 NoAddr = 0;
constexpr quint8 NoBlock = 0;
constexpr quint8 NoValue = 0;

// The input frame's value when no input pad is lit.
constexpr quint8 NoInput = consoleindex::InputCount;

// Each channel's start-up frames, in the order they go out.
struct StartFrame
{
    quint8 block;
    StartEntry entry;
};
const StartFrame StartFrames[] = {
    {protocol::BlockStartMin, StartEntry::Min},
    {protocol::BlockStartMax, StartEntry::Max},
    {protocol::BlockStartMode, StartEntry::Mode},
};

} // namespace

BulkTransfer::BulkTransfer(ParameterStore &store, ParameterView &view, CommandSender &sender)
    : m_store(store)
    , m_view(view)
    , m_sender(sender)
{
}

bool BulkTransfer::beginExchange(int frames, ParameterView::BulkMessage notConnected)
{
    m_sender.setFramesTotal(frames);
    if (!m_sender.isConnected()) {
        m_view.showBulkMessage(notConnected);
        return false;
    }
    m_view.setWindowEnabled(false);
    m_sender.beginProgress();
    return true;
}

void BulkTransfer::endExchange()
{
    m_view.setWindowEnabled(true);
    m_sender.endProgress();
}

void BulkTransfer::ReadAll()
{
    if (!beginExchange(ReadAllFrames, ParameterView::BulkMessage::ReadNotConnected))
        return;

    Outcome outcome = readBanks();
    // Also after a read cut short in the banks: the faders must show what
    // the image holds, since that is what an upload or a save sends.
    m_store.ShowModeValues();
    if (outcome == Outcome::Done)
        outcome = m_store.readSwitches() ? readStartSettings() : Outcome::LinkFailed;

    endExchange();
    if (outcome == Outcome::Error)
        m_view.showBulkMessage(ParameterView::BulkMessage::ReadError);
}

BulkTransfer::Outcome BulkTransfer::readBanks()
{
    for (ParamBank bank : parambank::All) {
        for (int row = 0; row < parambank::modeCount(bank); ++row) {
            for (int p = 0; p < parambank::paramCount(bank); ++p) {
                // The frame addresses the parameter by its control's Tag.
                const std::optional<quint8> addr = m_store.tagAddress(bank, p);
                if (!addr)
                    return Outcome::Error;
                if (!m_store.readByte(parambank::block(bank), parambank::modeCode(bank, row), *addr))
                    return Outcome::LinkFailed;
                m_store.image().cell(bank, row, p).Value = m_sender.replyByte();
            }
        }
    }
    return Outcome::Done;
}

BulkTransfer::Outcome BulkTransfer::readStartSettings()
{
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        if (!m_store.readByte(protocol::BlockStartMin, NoMode, quint8(k)))
            return Outcome::LinkFailed;
        const quint8 minimum = m_sender.replyByte();
        if (!m_store.readByte(protocol::BlockStartMax, NoMode, quint8(k)))
            return Outcome::LinkFailed;
        if (!commitPair(k, minimum, m_sender.replyByte()))
            return Outcome::Error;
        if (!m_store.readByte(protocol::BlockStartMode, NoMode, quint8(k)))
            return Outcome::LinkFailed;
        if (!m_view.setStartModeSpin(startBox(k, StartEntry::Mode), m_sender.replyByte()))
            return Outcome::Error;
    }
    return Outcome::Done;
}

bool BulkTransfer::commitPair(int channel, quint8 minimum, quint8 maximum)
{
    // The pair is the processor's whatever the console showed before: the
    // Max box holds the processor's maximum before the minimum is committed
    // against it.
    const int minBox = startBox(channel, StartEntry::Min);
    const int maxBox = startBox(channel, StartEntry::Max);
    m_view.setEntryText(maxBox, QString::number(maximum));
    if (!commitEntry(minBox, minimum) || !m_view.CommitVolumeEntry(maxBox))
        return false;
    // The Min spin could not pass the console's old Max spin; now that the
    // new one stands, the minimum is committed again.
    if (!commitEntry(minBox, minimum))
        return false;
    // A commit that left its spin as it was leaves its box red; both are
    // committed now.
    m_view.VScroll1Change(minBox);
    m_view.VScroll1Change(maxBox);
    return true;
}

bool BulkTransfer::commitEntry(int box, quint8 value)
{
    m_view.setEntryText(box, QString::number(value));
    return m_view.CommitVolumeEntry(box);
}

void BulkTransfer::UploadAll()
{
    if (!beginExchange(UploadAllFrames, ParameterView::BulkMessage::UploadNotConnected))
        return;
    // The end frame's answer changes nothing: a failed one has already been
    // reported by the link.
    if (storeBanks() && storeStartSettings() && storeSwitches())
        m_sender.SendCommand(false, 0, protocol::CmdUploadEnd, NoBlock, NoMode, NoAddr, NoValue, false);
    endExchange();
}

bool BulkTransfer::storeBanks()
{
    const ParameterImage &image = m_store.image();
    for (ParamBank bank : parambank::All) {
        for (int row = 0; row < parambank::modeCount(bank); ++row) {
            for (int p = 0; p < parambank::paramCount(bank); ++p) {
                const ParamCell &cell = image.cell(bank, row, p);
                if (!store(parambank::block(bank), parambank::modeCode(bank, row), cell.Addr, cell.Value))
                    return false;
            }
        }
    }
    return true;
}

bool BulkTransfer::storeStartSettings()
{
    // The spins hold the committed settings; an entry still being typed in a
    // box does not count.
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        for (const StartFrame &frame : StartFrames) {
            if (!store(frame.block, NoMode, quint8(k), quint8(m_view.spinValue(startBox(k, frame.entry)))))
                return false;
        }
    }
    return true;
}

bool BulkTransfer::storeSwitches()
{
    quint8 input = NoInput;
    for (int pad = 0; pad < consoleindex::InputCount && input == NoInput; ++pad) {
        if (m_view.isInputPadLit(pad))
            input = quint8(pad);
    }
    // Unmuting needs the processor's settle pause before the answer is awaited.
    return store(protocol::BlockMute, NoMode, NoAddr, m_view.isMutePadLit() ? 1 : 0, true)
           && store(protocol::BlockLock, NoMode, NoAddr, m_view.isLockPadLit() ? 1 : 0)
           && store(protocol::BlockExciter, NoMode, NoAddr, m_view.isExciterOn() ? 1 : 0)
           && store(protocol::BlockInput, NoMode, NoAddr, input);
}

bool BulkTransfer::store(quint8 block, quint8 mode, quint8 addr, quint8 value, bool settleOnZero)
{
    return m_sender.SendCommand(false, 0, protocol::CmdStore, block, mode, addr, value, settleOnZero);
}
