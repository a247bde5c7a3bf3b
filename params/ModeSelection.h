#pragma once

#include "params/ParamBank.h"

#include <optional>

// The current music, microphone and KTV/EFF modes: the rows of the image that
// the faders show and the Mode bytes of live bank frames. KtvEffMode is a mode
// code (0, 1, 20, 21); a code of EffModeBase or more selects the EFF bank.
struct ModeSelection
{
    quint8 MusicMode = 0;
    quint8 MicMode = 0;
    quint8 KtvEffMode = 0;

    bool effSelected() const { return KtvEffMode >= protocol::EffModeBase; }
    // The bank that the effect panel shows: Ktv or Eff.
    ParamBank effectBank() const { return effSelected() ? ParamBank::Eff : ParamBank::Ktv; }
    // Music and microphone are always current; of Ktv and Eff the one selected.
    bool isCurrent(ParamBank bank) const;
    // The current row of a bank that is current.
    int currentRow(ParamBank bank) const;

    // The mode that item i of a selector chooses; nothing for an item that
    // the selector does not offer.
    static std::optional<quint8> musicModeOfItem(int item);
    static std::optional<quint8> micModeOfItem(int item);
    // "KTV1", "KTV2", "EFF1", "EFF2" give the codes 0, 1, 20, 21.
    static std::optional<quint8> ktvEffCodeOfItem(int item);
};
