#pragma once

#include "params/ParameterView.h"

#include <QtGlobal>

class CommandSender;
class ParameterStore;

// The two exchanges of the complete parameter set that the Read and Upload
// buttons start: every mode of the four banks, the mute, lock, exciter and
// input states and the start-up settings. Each sets its frame count on the
// link first, also when it then finds the link down. While one runs the
// whole window is disabled and the progress bar counts its frames; a failed
// frame ends it at once, after the link has reported the loss.
class BulkTransfer
{
public:
    static constexpr int ReadAllFrames = 169;
    static constexpr int UploadAllFrames = 170;

    // Everything it is given must outlive it.
    BulkTransfer(ParameterStore &store, ParameterView &view, CommandSender &sender);

    // Copies the processor's set into the image, the pads, the exciter
    // switch and the start-up settings, and shows the current modes. A reply
    // that a control cannot take ends it with the read error message; what
    // was applied before stays. Sends nothing back.
    void ReadAll();
    // Stores the image, the committed start-up settings and the switches on
    // the processor, then closes the exchange with the end frame. Shows no
    // message of its own but the not-connected warning.
    void UploadAll();

private:
    enum class Outcome { Done, LinkFailed, Error };

    // Sets the exchange's frame count; then, while the link is up, disables
    // the window and starts the progress count. False, with the warning
    // shown, when the link is down.
    bool beginExchange(int frames, ParameterView::BulkMessage notConnected);
    void endExchange();

    Outcome readBanks();
    // Each channel's Min and Max frames, then its pair committed, then its
    // Mode frame.
    Outcome readStartSettings();
    // Commits a channel's Min and Max replies as a pair: the Min/Max rule
    // weighs the processor's minimum against the processor's maximum, not
    // against what the console showed, and both boxes end black. False when
    // an entry cannot be committed.
    bool commitPair(int channel, quint8 minimum, quint8 maximum);
    // Puts a Min or Max reply into its box and commits it as an operator's
    // entry would be.
    bool commitEntry(int box, quint8 value);

    bool storeBanks();
    bool storeStartSettings();
    bool storeSwitches();
    bool store(quint8 block, quint8 mode, quint8 addr, quint8 value, bool settleOnZero = false);

    ParameterStore &m_store;
    ParameterView &m_view;
    CommandSender &m_sender;
};
