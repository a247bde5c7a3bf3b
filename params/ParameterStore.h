#pragma once

#include "params/ModeSelection.h"
#include "params/ParameterImage.h"

#include <optional>

class CommandSender;
class ParameterView;

// The parameter image and the mode selections of the console window, with
// the routines that fill, show and send them. The window owns one for its
// whole life and reaches the controls only through ParameterView; frames go
// out through the link's CommandSender.
class ParameterStore
{
public:
    ParameterStore(ParameterView &view, CommandSender &sender);

    ParameterImage &image() { return m_image; }
    const ParameterImage &image() const { return m_image; }
    // Only the select...Mode handlers change the modes.
    const ModeSelection &modes() const { return m_modes; }

    // Fills every Addr from the Tag of the control that edits the parameter.
    // False when a Tag is not a decimal number from 0 to 255; that
    // parameter then keeps its address.
    bool fillAddresses();
    // The address in the Tag of the control that edits a parameter; nothing
    // when the Tag is not a decimal number from 0 to 255.
    std::optional<quint8> tagAddress(ParamBank bank, int param) const;

    // The built-in defaults into the image, the faders, the pads and
    // switches and the start-up settings. Sends nothing; keeps the modes.
    void LoadDefaultSettings();
    // Shows the current modes' values on the bank faders and the
    // subwoofer-invert switch; the other effect bank's faders keep theirs.
    void ShowModeValues();

    // The Click handlers of the three mode selectors, with the item index.
    // The new mode is shown and, while connected, its whole bank is sent
    // with the window disabled. An item the selector does not offer is
    // ignored.
    void selectMusicMode(int item);
    void selectMicMode(int item);
    void selectKtvEffMode(int item);

    // Run once after the processor was identified: sends the current modes'
    // banks, then reads and shows the volumes, mute, lock, exciter and input.
    // Ends silently at a failed frame.
    void SyncAfterConnect();
    // Reads mute, lock, exciter and input from the processor and shows them
    // on their pads and switch; false at the first failed frame.
    bool readSwitches();
    // One read transaction of one data byte, which the link then holds as
    // its reply; false when it failed.
    bool readByte(quint8 block, quint8 mode, quint8 addr);

private:
    void changeMode(ParamBank bank, quint8 mode);
    // One CmdSet frame for each parameter of a mode row, in index order;
    // false at the first frame that failed.
    bool sendBank(ParamBank bank, int row);
    bool readVolumes();

    ParameterView &m_view;
    CommandSender &m_sender;
    ParameterImage m_image;
    ModeSelection m_modes;
};
