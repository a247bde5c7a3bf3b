/*
 * Mouse, enter and leave events are built by hand and passed straight to QApplication::notify,
 * marked spontaneous. The key and window-click helpers go through QTest on the top-level window's
 * platform window instead, which must already exist.
 */
#include "tests/support/SyntheticInput.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace synthetic {

namespace {

// The spontaneous flag makes the event look as if it came from the window system; the QtTest
// helper sets it on any QEvent, not only key events.
void deliver(QWidget *widget, QEvent &event)
{
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

void mouse(QWidget *widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // The global position follows from the widget's own mapping: pos (3.5, 2) in a widget whose
    // origin is at global (100, 50) gives (103.5, 52).
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    deliver(widget, event);
}

} // namespace

void press(QWidget *widget, QPointF pos, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

void release(QWidget *widget, QPointF pos, Qt::MouseButton button, Qt::MouseButtons stillHeld)
{
    mouse(widget, QEvent::MouseButtonRelease, pos, button, stillHeld);
}

void click(QWidget *widget, QPointF pos, Qt::MouseButton button)
{
    press(widget, pos, button);
    release(widget, pos, button);
}

void move(QWidget *widget, QPointF pos, Qt::MouseButtons held)
{
    mouse(widget, QEvent::MouseMove, pos, Qt::NoButton, held);
}

void enter(QWidget *widget, QPointF pos)
{
    // An enter event takes the position three ways: in the widget, in its top-level window, and on
    // screen.
    QEnterEvent event(pos, widget->mapTo(widget->window(), pos), widget->mapToGlobal(pos));
    deliver(widget, event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    deliver(widget, event);
}

void keyThroughWindow(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget->window()->windowHandle(), key);
}

void typeThroughWindow(QWidget *widget, const QString &text)
{
    // Each character is sent as one key click of its Latin-1 value.
    for (const QChar character : text)
        QTest::keyClick(widget->window()->windowHandle(), character.toLatin1());
}

void clickThroughWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // The widget's centre is mapped into top-level coordinates, and Qt delivers the click to
    // whichever widget lies there.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

} // namespace synthetic
