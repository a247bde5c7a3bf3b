#pragma once

#include <QtGlobal>

// Some properties are held in an unsigned byte. A value outside 0 to 255,
// from the host or from a damaged layout, is clamped instead of wrapping.
inline quint8 toByteValue(int value)
{
    return quint8(qBound(0, value, 255));
}
