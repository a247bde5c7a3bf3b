/*
 * Gives bounds-checked access to the four bank tables by bank, row and parameter. The non-const
 * cell reuses the const version's check and bank switch.
 */
#include "params/ParameterImage.h"

#include <stdexcept>
#include <utility>

ParamCell &ParameterImage::cell(ParamBank bank, int row, int param)
{
    // Casting away const is valid here because the object reached through this overload is not
    // const.
    return const_cast<ParamCell &>(std::as_const(*this).cell(bank, row, param));
}

const ParamCell &ParameterImage::cell(ParamBank bank, int row, int param) const
{
    // The check runs before the switch, so no table is indexed out of range; for example, Ktv row
    // 2 throws.
    if (!parambank::contains(bank, row, param))
        throw std::out_of_range("parameter image index");
    switch (bank) {
    case ParamBank::Music: return MusicParams[row][param];
    case ParamBank::Mic: return MicParams[row][param];
    case ParamBank::Ktv: return KtvParams[row][param];
    case ParamBank::Eff: break;
    }
    return EffParams[row][param];
}

void ParameterImage::setAddr(ParamBank bank, int param, quint8 addr)
{
    // Sets the same address in every row of the bank, and throws if param is outside the bank.
    for (int row = 0; row < parambank::modeCount(bank); ++row)
        cell(bank, row, param).Addr = addr;
}
