#pragma once

#include "params/ParamBank.h"

#include <QPoint>
#include <QRect>

#include <array>

// What the window's Load and its page and bank switches place, in twips.
// The layout's rows of these controls keep no place of their own: the
// window shows them only where these routines put them.
struct ArrangedPlaces
{
    // The music panel Frame1; the effect panel Frame2 takes its size.
    QRect frame1;
    QPoint frame2;
    // The caption strips Picture1 to Picture5.
    std::array<QPoint, 5> strips;
    // The microphone faders' row on the window.
    int micFaderTop = 0;
    // The other bank faders, inside their panels.
    int bankFaderTop = 0;
};

namespace arranged {

// Where a bank fader stands when it shows: the microphone faders in one row
// on the window, 1100 twips apart; the others in their panel, where the music
// page or the effect bank that shows them puts them.
QPoint faderPlace(const ArrangedPlaces &places, ParamBank bank, int index);

// The subwoofer invert switch and its label on music page 1, in Frame1.
constexpr QPoint SubInvertSwitch(300, 800);
constexpr QPoint SubInvertLabel(200, 600);

} // namespace arranged
