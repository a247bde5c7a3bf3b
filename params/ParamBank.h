#pragma once

#include "link/Protocol.h"

// The four banks of the parameter image. Music and microphone have six modes
// each; the KTV and EFF banks share the effect channel and its mode code.
enum class ParamBank { Music, Mic, Ktv, Eff };

namespace parambank {

constexpr ParamBank All[] = {ParamBank::Music, ParamBank::Mic, ParamBank::Ktv, ParamBank::Eff};

// Music parameter 7 is edited by the subwoofer-invert switch, not by a fader.
constexpr int SubInvertParam = 7;

constexpr int modeCount(ParamBank bank)
{
    return (bank == ParamBank::Music || bank == ParamBank::Mic) ? 6 : 2;
}

constexpr int paramCount(ParamBank bank)
{
    switch (bank) {
    case ParamBank::Music: return 11;
    case ParamBank::Mic: return 9;
    case ParamBank::Ktv: return 8;
    case ParamBank::Eff: return 10;
    }
    return 0;
}

// The Block byte of the bank's frames.
constexpr quint8 block(ParamBank bank)
{
    switch (bank) {
    case ParamBank::Music: return protocol::BlockMusic;
    case ParamBank::Mic: return protocol::BlockMic;
    case ParamBank::Ktv:
    case ParamBank::Eff: return protocol::BlockKtvEff;
    }
    return 0;
}

// The Mode byte of the bank's frames for a mode row: the row itself, except
// that the EFF rows are the codes EffModeBase and EffModeBase + 1.
constexpr quint8 modeCode(ParamBank bank, int row)
{
    return quint8(bank == ParamBank::Eff ? protocol::EffModeBase + row : row);
}

// The mode row of a Mode byte; the inverse of modeCode.
constexpr int rowOfCode(ParamBank bank, quint8 code)
{
    return bank == ParamBank::Eff ? code - protocol::EffModeBase : code;
}

constexpr bool contains(ParamBank bank, int row, int param)
{
    return row >= 0 && row < modeCount(bank) && param >= 0 && param < paramCount(bank);
}

} // namespace parambank
