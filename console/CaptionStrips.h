#pragma once

#include <QPixmap>
#include <QStringList>

// The caption strips Picture1 to Picture5: the names of a bank's faders in
// one line, each name over the knob column of its fader. The same bitmaps
// serve both layouts.
namespace captionstrips {

constexpr int Count = 5;

// number: 1 to 5.
QStringList names(int number);
// The x of each name's centre in the bitmap, in pixels.
QList<int> nameCentres(int number);
QPixmap paint(int number);

} // namespace captionstrips
