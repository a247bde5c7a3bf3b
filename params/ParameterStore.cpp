/*
 * Owns the parameter image and the current modes, and links them to the view and the serial link.
 * It reads control Tags as processor addresses, shows the current mode rows on the faders and
 * sends a bank row when its mode changes. After a connection it sends the current rows, then reads
 * back the volumes, switches and input. Every frame goes through SendCommand, and a false from any
 * frame stops the sequence it belongs to. readByte leaves its answer in the sender's replyByte,
 * which each caller reads straight after the call.
 */
#include "params/ParameterStore.h"

#include "link/CommandSender.h"
#include "params/ParameterDefaults.h"
#include "params/ParameterView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using consoleindex::startBox;
using consoleindex::StartEntry;

namespace {

// The switches that the synchronisation reads after the volumes, in order;
// the input read follows them.
struct SwitchRead
{
    // This is the Block byte of the read frame.
    quint8 block;
    // This is the view setter that shows the reply as on when it is nonzero.
    void (ParameterView::*show)(bool);
};
const SwitchRead SwitchReads[] = {
    {protocol::BlockMute, &ParameterView::setMutePad},
    {protocol::BlockLock, &ParameterView::setLockPad},
    {protocol::BlockExciter, &ParameterView::setExciterSwitch},
};

// Counts the frames of one synchronisation: the parameters of the music bank, the mic bank and the
// selected effect bank, then one volume read per channel, three switch reads and one input read.
// With Ktv selected the bank part is 11 + 9 + 8 = 28; with Eff it is 30.
int syncFrameCount(ParamBank effectBank)
{
    const int bankFrames = parambank::paramCount(ParamBank::Music) + parambank::paramCount(ParamBank::Mic)
                           + parambank::paramCount(effectBank);
    const int inputFrames = 1;
    return bankFrames + consoleindex::ChannelCount + int(std::size(SwitchReads)) + inputFrames;
}

} // namespace

ParameterStore::ParameterStore(ParameterView &view, CommandSender &sender)
    : m_view(view)
    , m_sender(sender)
{
}

// Tries every parameter even after a bad Tag. The result is false if any Tag failed, and those
// parameters keep their old addresses.
bool ParameterStore::fillAddresses()
{
    bool allValid = true;
    for (ParamBank bank : parambank::All) {
        for (int p = 0; p < parambank::paramCount(bank); ++p) {
            if (const std::optional<quint8> addr = tagAddress(bank, p))
                m_image.setAddr(bank, p, *addr);
            else
                allValid = false;
        }
    }
    return allValid;
}

std::optional<quint8> ParameterStore::tagAddress(ParamBank bank, int param) const
{
    bool isNumber = false;
    // A Tag must be decimal text from 0 to 255, so "300" or "0x10" gives no address.
    const uint addr = m_view.parameterTag(bank, param).toUInt(&isNumber, 10);
    if (!isNumber || addr > 0xFF)
        return std::nullopt;
    return quint8(addr);
}

void ParameterStore::LoadDefaultSettings()
{
    // Only values are replaced, and the addresses set by fillAddresses stay.
    defaults::fillValues(m_image);
    ShowModeValues();
    // Brings the effect panel back in line with the current KtvEffMode, which this method does not
    // change.
    m_view.ShowKtvEffBank(m_modes.KtvEffMode);

    // Only the BGM input pad ends up lit.
    for (int input = 0; input < consoleindex::InputCount; ++input)
        m_view.setInputPad(input, input == consoleindex::InputBgm);
    m_view.setExciterSwitch(false);
    m_view.setMutePad(false);
    m_view.setLockPad(false);

    // Every minimum is committed before any maximum returns to 80, so a
    // maximum box below the default minimum holds that minimum down.
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        const int box = startBox(k, StartEntry::Min);
        m_view.setEntryText(box, QString::number(defaults::StartMinimum[k]));
        // The result of the commit is not checked here.
        m_view.CommitVolumeEntry(box);
    }
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        const int box = startBox(k, StartEntry::Max);
        m_view.setEntryText(box, QString::number(defaults::StartMaximum));
        m_view.CommitVolumeEntry(box);
        m_view.setStartModeSpin(startBox(k, StartEntry::Mode), defaults::StartMode);
    }
    // The faders take the committed Min spin values rather than the defaults, so a minimum held
    // down by its Max box is what each fader shows.
    for (int k = 0; k < consoleindex::ChannelCount; ++k)
        m_view.setVolumeFader(k, m_view.spinValue(startBox(k, StartEntry::Min)));
}

void ParameterStore::ShowModeValues()
{
    for (int p = 0; p < parambank::paramCount(ParamBank::Music); ++p) {
        const quint8 value = m_image.cell(ParamBank::Music, m_modes.MusicMode, p).Value;
        // Music parameter 7 is shown on the subwoofer-invert switch as on when nonzero, and is
        // never put on a fader.
        if (p == parambank::SubInvertParam)
            m_view.setSubInvertSwitch(value != 0);
        else
            m_view.setBankFader(ParamBank::Music, p, value);
    }
    // Shows the Mic bank and whichever of Ktv or Eff is selected; the other effect bank is not
    // shown.
    for (ParamBank bank : {ParamBank::Mic, m_modes.effectBank()}) {
        const int row = m_modes.currentRow(bank);
        for (int p = 0; p < parambank::paramCount(bank); ++p)
            m_view.setBankFader(bank, p, m_image.cell(bank, row, p).Value);
    }
}

void ParameterStore::selectMusicMode(int item)
{
    // An item the selector does not offer changes nothing and sends nothing.
    if (const auto mode = ModeSelection::musicModeOfItem(item))
        changeMode(ParamBank::Music, *mode);
}

void ParameterStore::selectMicMode(int item)
{
    if (const auto mode = ModeSelection::micModeOfItem(item))
        changeMode(ParamBank::Mic, *mode);
}

void ParameterStore::selectKtvEffMode(int item)
{
    // The bank follows from the code: a code at or above EffModeBase goes to Eff, and any lower
    // code goes to Ktv.
    if (const auto code = ModeSelection::ktvEffCodeOfItem(item))
        changeMode(*code >= protocol::EffModeBase ? ParamBank::Eff : ParamBank::Ktv, *code);
}

void ParameterStore::changeMode(ParamBank bank, quint8 mode)
{
    // The window stays disabled while the new mode is shown and, when connected, sent.
    m_view.setWindowEnabled(false);
    switch (bank) {
    case ParamBank::Music: m_modes.MusicMode = mode; break;
    case ParamBank::Mic: m_modes.MicMode = mode; break;
    case ParamBank::Ktv:
    case ParamBank::Eff:
        m_modes.KtvEffMode = mode;
        m_view.ShowKtvEffBank(mode);
        break;
    }
    ShowModeValues();
    // Without a connection only the view changes. The result of sendBank is not used, and
    // rowOfCode turns an EFF code back into its row.
    if (m_sender.isConnected())
        sendBank(bank, parambank::rowOfCode(bank, mode));
    m_view.setWindowEnabled(true);
}

bool ParameterStore::sendBank(ParamBank bank, int row)
{
    const quint8 block = parambank::block(bank);
    const quint8 mode = parambank::modeCode(bank, row);
    for (int p = 0; p < parambank::paramCount(bank); ++p) {
        const ParamCell &cell = m_image.cell(bank, row, p);
        // Sends set frames without waiting for a reply and stops at the first one that fails, so
        // the later parameters of that row are not sent.
        if (!m_sender.SendCommand(false, 0, protocol::CmdSet, block, mode, cell.Addr, cell.Value, false))
            return false;
    }
    return true;
}

void ParameterStore::SyncAfterConnect()
{
    // The whole synchronisation works from a copy of the modes taken at the start.
    const ModeSelection modes = m_modes;
    const ParamBank effect = modes.effectBank();

    m_view.setWindowEnabled(false);
    // The frame total must be set before the progress count begins.
    m_sender.setFramesTotal(syncFrameCount(effect));
    m_sender.beginProgress();
    // The && chain runs the steps in order and stops at the first failure; the window is still
    // re-enabled and the progress count ended afterwards.
    if (sendBank(ParamBank::Music, modes.MusicMode) && sendBank(ParamBank::Mic, modes.MicMode)
        && sendBank(effect, modes.currentRow(effect)) && readVolumes())
        readSwitches();
    m_view.setWindowEnabled(true);
    m_sender.endProgress();
}

bool ParameterStore::readVolumes()
{
    for (int k = 0; k < consoleindex::ChannelCount; ++k) {
        // A volume read uses mode 0 and the channel number as its address.
        if (!readByte(protocol::BlockVolume, 0, quint8(k)))
            return false;
        // The fader first takes the processor's level and may be lowered just below.
        m_view.setVolumeFader(k, m_sender.replyByte());
        // A Max box without a number cannot bound the level: the
        // synchronisation ends here, with the link up.
        const std::optional<double> maximum = m_view.entryNumber(startBox(k, StartEntry::Max));
        if (!maximum)
            return false;
        // Reads the level back from the fader, so any limit the fader itself applies counts. A Max
        // of 60.4 with a level of 75 gives 60, and a negative Max gives 0.
        const int level = m_view.volumeFader(k);
        // nearbyint rounds ties to the even number, as every conversion here.
        if (*maximum < level)
            m_view.setVolumeFader(k, int(std::nearbyint(std::max(*maximum, 0.0))));
    }
    return true;
}

bool ParameterStore::readSwitches()
{
    for (const SwitchRead &read : SwitchReads) {
        // A switch read uses mode 0 and address 0, and the switches go out in the order of
        // SwitchReads.
        if (!readByte(read.block, 0, 0))
            return false;
        (m_view.*read.show)(m_sender.replyByte() != 0);
    }
    if (!readByte(protocol::BlockInput, 0, 0))
        return false;
    const quint8 input = m_sender.replyByte();
    // Every pad is cleared before at most one is lit; for example, a reply of 1 lights only pad 1.
    for (int pad = 0; pad < consoleindex::InputCount; ++pad)
        m_view.setInputPad(pad, false);
    // 3 or more: the processor has no input selected.
    if (input < consoleindex::InputCount)
        m_view.setInputPad(input, true);
    return true;
}

bool ParameterStore::readByte(quint8 block, quint8 mode, quint8 addr)
{
    // Sends a read frame and waits for a one-byte reply; the value byte sent is 0.
    return m_sender.SendCommand(true, 1, protocol::CmdRead, block, mode, addr, 0, false);
}
