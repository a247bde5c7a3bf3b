#pragma once

#include "console/LayoutTable.h"

#include <QPixmap>

// The window's background picture: logo, banner, the bank and volume
// sections with their painted headings, the lower section's labels and the
// bottom strip. The controls sit on it.
namespace consolebackground {

QPixmap paint(LayoutId id);

} // namespace consolebackground
