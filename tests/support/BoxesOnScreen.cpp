/*
 * Samples the visible message boxes every millisecond on a precise timer while an event loop runs,
 * keeping the most seen at once, the text of each box as it appears and a count of disabled ones.
 */
#include "tests/support/BoxesOnScreen.h"

#include <QApplication>

#include <algorithm>

BoxesOnScreen::BoxesOnScreen()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BoxesOnScreen::sample);
    m_timer.start(1);
}

QList<QMessageBox *> BoxesOnScreen::visible()
{
    QList<QMessageBox *> boxes;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

QMessageBox *BoxesOnScreen::top()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

void BoxesOnScreen::sample()
{
    const QList<QMessageBox *> now = visible();
    m_most = std::max(m_most, int(now.size()));
    QList<QPointer<QMessageBox>> showing;
    for (QMessageBox *box : now) {
        if (!box->isEnabled())
            ++m_grey;
        showing << box;
        // A box counts as opened only in the first sample it shows in; m_showing holds QPointers,
        // so a box deleted between samples becomes null instead of dangling.
        if (!m_showing.contains(box)) {
            m_opened << box->text();
            if (onOpened)
                onOpened(box);
        }
    }
    m_showing = showing;
}
