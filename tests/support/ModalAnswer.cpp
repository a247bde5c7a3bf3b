/*
 * Polls the top-level widgets every 10 ms with a timer on the heap. The first match stops the
 * timer and schedules its deletion, then gets the answer. The className pointer is kept, so the
 * string must outlive the wait.
 */
#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QTimer>

void whenOpen(const char *className, const std::function<void(QWidget *)> &answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, className, answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits(className)) {
                poll->stop();
                poll->deleteLater();
                answer(widget);
                return;
            }
        }
    });
    poll->start(10);
}
