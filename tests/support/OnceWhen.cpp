/*
 * A precise 1 ms timer owned by `context` tests `condition` on each timeout; the first time it
 * holds, the timer stops and is queued for deletion before `action` runs.
 */
#include "tests/support/OnceWhen.h"

#include <QTimer>

void onceWhen(QObject *context, const std::function<bool()> &condition, const std::function<void()> &action)
{
    auto *watch = new QTimer(context);
    watch->setTimerType(Qt::PreciseTimer);
    QObject::connect(watch, &QTimer::timeout, context, [watch, condition, action] {
        if (!condition())
            return;
        // Stopping before `action` keeps a nested event loop inside it from firing the action
        // again.
        watch->stop();
        watch->deleteLater();
        action();
    });
    watch->start(1);
}
