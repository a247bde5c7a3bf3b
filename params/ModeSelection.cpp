/*
 * Turns selector items into mode codes and reports which bank rows are current. The Ktv and Eff
 * banks share KtvEffMode and are told apart by comparing it with EffModeBase.
 */
#include "params/ModeSelection.h"

bool ModeSelection::isCurrent(ParamBank bank) const
{
    switch (bank) {
    case ParamBank::Music:
    case ParamBank::Mic: return true;
    case ParamBank::Ktv:
    case ParamBank::Eff: break;
    }
    // Ktv or Eff counts as current only when it is the bank that effectBank picks from KtvEffMode.
    return bank == effectBank();
}

int ModeSelection::currentRow(ParamBank bank) const
{
    switch (bank) {
    case ParamBank::Music: return MusicMode;
    case ParamBank::Mic: return MicMode;
    case ParamBank::Ktv: return KtvEffMode;
    case ParamBank::Eff: break;
    }
    // Turns an EFF code into its row; for example, code EffModeBase + 1 gives row 1.
    return KtvEffMode - protocol::EffModeBase;
}

std::optional<quint8> ModeSelection::musicModeOfItem(int item)
{
    // Only items 0 to 5 are offered, and each item number is also the mode number.
    if (item < 0 || item >= parambank::modeCount(ParamBank::Music))
        return std::nullopt;
    return quint8(item);
}

std::optional<quint8> ModeSelection::micModeOfItem(int item)
{
    if (item < 0 || item >= parambank::modeCount(ParamBank::Mic))
        return std::nullopt;
    return quint8(item);
}

std::optional<quint8> ModeSelection::ktvEffCodeOfItem(int item)
{
    const int ktvItems = parambank::modeCount(ParamBank::Ktv);
    const int effItems = parambank::modeCount(ParamBank::Eff);
    // The combined selector lists the KTV items first. Item 1 gives modeCode(Ktv, 1) = 1, and item
    // 3 gives modeCode(Eff, 1) = EffModeBase + 1.
    if (item < 0 || item >= ktvItems + effItems)
        return std::nullopt;
    if (item < ktvItems)
        return parambank::modeCode(ParamBank::Ktv, item);
    return parambank::modeCode(ParamBank::Eff, item - ktvItems);
}
