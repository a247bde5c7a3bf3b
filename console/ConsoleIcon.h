#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The window's icon: a blue microphone on a small desk stand with a cable.
namespace consoleicon {

// Six images: 32 x 32 in 256 colours, then 128, 64, 48, 32 and 16 pixels
// square in true colour with transparency.
QList<QImage> images();
QIcon icon();

} // namespace consoleicon
