#pragma once

class QWidget;

namespace windowenabling {

// Turns the console window's controls off for an exchange, and on again.
// Qt disables a window's child windows with it; the message boxes and file
// dialogs open over the console keep taking Return, Escape, clicks and
// typing, with the focus where it was, as boxes do over a disabled window on
// the platform the console was designed for. A box opened while the window
// is off is enabled already.
void setEnabled(QWidget &window, bool enabled);

} // namespace windowenabling
