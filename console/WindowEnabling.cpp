#include "console/WindowEnabling.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <vector>

void windowenabling::setEnabled(QWidget &window, bool enabled)
{
    if (enabled) {
        window.setEnabled(true);
        return;
    }

    struct Open
    {
        QPointer<QDialog> dialog;
        QPointer<QWidget> focus;
    };
    // Disabling takes the focus from every control it reaches: note it first.
    std::vector<Open> open;
    for (QDialog *dialog : window.findChildren<QDialog *>()) {
        if (dialog->isWindow())
            open.push_back({dialog, dialog->focusWidget()});
    }
    window.setEnabled(false);
    for (const Open &each : open) {
        if (!each.dialog)
            continue;
        // A window, unlike a control, may be enabled inside a disabled parent.
        each.dialog->setEnabled(true);
        if (each.focus && each.focus->isEnabled() && each.dialog->isVisible())
            each.focus->setFocus();
    }
}
