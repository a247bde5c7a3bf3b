#pragma once

#include <QtGlobal>

// One parameter of one mode: its address on the processor (the Tag of the
// control that edits it) and its value. The value is not limited to the
// editing fader's maximum: what a read, a profile or a default puts here goes
// out again as it stands.
struct ParamCell
{
    quint8 Addr = 0;
    quint8 Value = 0;
};
