#pragma once

#include "console/LayoutTable.h"

#include <QRect>

class ConsoleWindow;

// Where a control of the console window stands: its container (empty for
// the window itself) and its place and size in pixels in each layout. An
// empty size: the control sizes itself.
struct ControlPlace
{
    const char *name;
    int index;
    const char *container;
    QRect bigRect;
    QRect smallRect;
};

// Checks, as test expectations, that the control stands there.
void expectPlaced(const ConsoleWindow &window, const ControlPlace &place);
