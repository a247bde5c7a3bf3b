#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QTimer>

void whenModalOpen(const std::function<void(QWidget *)> &answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *widget = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(widget);
        }
    });
    poll->start(10);
}
