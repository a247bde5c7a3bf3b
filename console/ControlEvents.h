#pragma once

#include <QObject>

// The events of the skinned controls of one name, raised again with the
// index of the element that raised them (-1 for a control that is not in an
// array). The window keeps one of these for each such name; handlers connect
// to it.
class ControlEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Faders.
    void Scroll(int index);
    void MouseIn(int index);
    // Pads, options, buttons, switches.
    void Click(int index);
    // Buttons.
    void MouseEnter(int index);
    void MouseLeave(int index);
    // Selectors: the row that the operator picked.
    void ItemClick(int index, int itemIndex);
};
