#pragma once

#include "params/ParamBank.h"
#include "params/ParamCell.h"

#include <array>

// The console's image of every bank parameter of the processor for every
// mode: MusicParams 6 x 11, MicParams 6 x 9, KtvParams 2 x 8, EffParams 2 x 10,
// indexed by mode row, then parameter. Every cell starts at address 0, value 0.
class ParameterImage
{
public:
    // Throws std::out_of_range for a row or parameter outside the bank.
    ParamCell &cell(ParamBank bank, int row, int param);
    const ParamCell &cell(ParamBank bank, int row, int param) const;

    // A parameter has one address in every mode of its bank.
    void setAddr(ParamBank bank, int param, quint8 addr);

private:
    template <int Modes, int Params>
    using Table = std::array<std::array<ParamCell, Params>, Modes>;

    Table<6, 11> MusicParams{};
    Table<6, 9> MicParams{};
    Table<2, 8> KtvParams{};
    Table<2, 10> EffParams{};
};
