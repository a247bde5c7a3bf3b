#pragma once

#include <QtGlobal>

// The colours that the controls and the console window share, as Windows
// values 0x00BBGGRR (units::winColour turns them into QColors).
namespace colours {

// The console's dark grey: the bank fields and the lower section of the
// background picture, the panels, the caption strips and the fader's face.
// The pads, the switch and the buttons stand on it, so the margin around
// their pictures' rounded shapes is painted in it too.
constexpr quint32 Panel = 0x003F3F3D;

// The background colour of the pads, the switch and the button; it never
// shows, as each takes the size of its picture.
constexpr quint32 PictureBack = 0x003D3F3F;

} // namespace colours
