#pragma once

#include <QCursor>

// The one hand pointer of the skinned controls: 32 x 32, monochrome, a white
// hand with a black outline, index finger up, hot spot (5, 0) at its tip.
const QCursor &handCursor();

namespace handcursor {
constexpr int Size = 32;
constexpr int HotX = 5;
constexpr int HotY = 0;
}
