#pragma once

#include <QImage>

// Every picture that the picture-based controls show, painted by code at its
// exact size on first use. Asking for a picture that does not exist gives a
// null image, which the controls treat as "no picture shown".
namespace artwork {

// Picture pad faces, 0 to 16: b1 to b5, natural, #1 to #5, AUTO, AUX, BGM,
// Mute, Lock, Reset. Both pictures of a face have the same size.
constexpr int PadFaceCount = 17;
const QImage &padFace(int face, bool lit);

// The labelled option's dot: 16 x 17, yellow when lit, dark grey when not.
const QImage &optionDot(bool lit);

// Image button: set 0 (63 x 26 pill) or 1 (43 x 23 rounded rectangle);
// state 0 normal, 1 hover, 2 pressed.
constexpr int ButtonSetCount = 2;
constexpr int ButtonStateCount = 3;
const QImage &buttonFace(int set, int state);

// Slide switch: picture pair 0 only, 56 x 23, off or on.
constexpr int SwitchPairCount = 1;
const QImage &switchFace(int pair, bool on);

// Drop-down selector header: normal size 70 x 19 or compact 70 x 16,
// released or pressed.
const QImage &selectorHeader(bool compact, bool pressed);

} // namespace artwork
