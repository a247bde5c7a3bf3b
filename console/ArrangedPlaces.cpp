/*
 * Computes where a bank fader stands from its bank and index. Each bank has its own twip step
 * along x, and the top comes from the given places.
 */
#include "console/ArrangedPlaces.h"

namespace arranged {

QPoint faderPlace(const ArrangedPlaces &places, ParamBank bank, int index)
{
    switch (bank) {
    // Index 9 on music page 1 gives 2000 + 3000 × 1 = 5000 twips.
    case ParamBank::Music:
        // Page 0 holds the equaliser, 0 to 6; page 1 the subwoofer, 8 to 10.
        return {index < parambank::SubInvertParam ? 1480 * index : 2000 + 3000 * (index - 8),
                places.bankFaderTop};
    case ParamBank::Mic:
        return {380 + 1100 * index, places.micFaderTop};
    case ParamBank::Ktv:
        return {1260 * index, places.bankFaderTop};
    case ParamBank::Eff:
        break;
    }
    return {1000 * index, places.bankFaderTop};
}

} // namespace arranged
