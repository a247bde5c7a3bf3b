#pragma once

#include <QPointF>
#include <QString>
#include <Qt>

class QWidget;

// Mouse input handed straight to a widget as the window system would deliver
// it (spontaneous, so a press also moves the focus), at positions in pixels
// that may be fractional. Tests stay independent of the platform's pointer.
namespace synthetic {

void press(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton);
// Release one button; `stillHeld` are the buttons that stay down.
void release(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
             Qt::MouseButtons stillHeld = Qt::NoButton);
void click(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton);
void move(QWidget *widget, QPointF pos, Qt::MouseButtons held = Qt::NoButton);
void enter(QWidget *widget, QPointF pos);
void leave(QWidget *widget);

// Input that enters through the platform window of `widget`'s window, as a
// person's does: Qt routes a key to that window's focus and a click to the
// widget under the pointer, and drops either where the widget takes no input.
void keyThroughWindow(QWidget *widget, Qt::Key key);
void typeThroughWindow(QWidget *widget, const QString &text);
// A click on the middle of `widget`.
void clickThroughWindow(QWidget *widget);

} // namespace synthetic
