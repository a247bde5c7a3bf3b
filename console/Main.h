#pragma once

#include <QWidget>

#include <functional>

class DisplayMetrics;
class MessageBoxes;

// The program's title, the caption of every message box.
QString programTitle();

// Files the program's windows under its title on the desktop. The window
// system shows each window's caption alone, with nothing added to it.
void nameProgram();

// Start-up: refuses a display the fixed layout cannot use, records the large
// layout as live and shows the window that createWindow builds (its Load has
// run by the time it returns). Returns the shown window, which the caller
// owns, or null when the display was refused and the program is to end.
QWidget *Main(const DisplayMetrics &display, MessageBoxes &boxes,
              const std::function<QWidget *()> &createWindow);
