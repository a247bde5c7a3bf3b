/*
 * Queues the dialogs a test expects, each with its answer, and answers them in order. A timer
 * checks the active modal widget and answers the front entry only once that widget is visible,
 * enabled and of the expected class. The answer then runs queued from the event loop, and
 * m_answering keeps the same dialog from being matched twice while it waits. Entries still left at
 * destruction become test failures.
 */
#include "tests/support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

ModalAnswers::ModalAnswers()
{
    connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::poll);
}

ModalAnswers::~ModalAnswers()
{
    for (const Expected &expected : m_expected)
        ADD_FAILURE() << "no " << expected.className.constData() << " opened for its answer";
}

void ModalAnswers::whenOpen(const char *className, Answer answer)
{
    m_expected.push_back({className, std::move(answer)});
    // Adding to the queue only starts the timer if it is stopped; the next poll after the queue
    // empties stops it again.
    if (!m_poll.isActive())
        m_poll.start(PollInterval);
}

void ModalAnswers::poll()
{
    if (m_expected.empty()) {
        m_poll.stop();
        return;
    }
    QWidget *dialog = QApplication::activeModalWidget();
    // Only the front entry is checked, so a modal dialog of another class holds up the whole
    // queue.
    if (!dialog || dialog == m_answering || !dialog->isVisible() || !dialog->isEnabled()
        || !dialog->inherits(m_expected.front().className.constData()))
        return;
    Answer answer = std::move(m_expected.front().answer);
    m_expected.pop_front();
    m_answering = dialog;
    QMetaObject::invokeMethod(
        this,
        [this, dialog = QPointer<QWidget>(dialog), answer = std::move(answer)] {
            m_answering = nullptr;
            if (dialog)
                answer(dialog);
        },
        Qt::QueuedConnection);
}

void ModalAnswers::chooseFile(const QString &path)
{
    whenOpen<QFileDialog>([path](QFileDialog *dialog) { typeAndAccept(dialog, path); });
}

void ModalAnswers::typeAndAccept(QFileDialog *dialog, const QString &path)
{
    // selectFile() would leave the name box alone once it has the focus.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // Both children are looked up by object name in the dialog's widgets.
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QAbstractButton *accept = nullptr;
    for (QAbstractButton *button : buttons ? buttons->buttons() : QList<QAbstractButton *>()) {
        // When several buttons have the accept role, the last one found is used.
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accept = button;
    }
    if (!name || !accept) {
        ADD_FAILURE() << "the file dialog has no name box or no Open/Save button";
        dialog->reject();
        return;
    }
    name->setText(path);
    // A disabled accept button means the typed path was refused, and the reject lets the modal
    // loop return.
    if (!accept->isEnabled()) {
        ADD_FAILURE() << "the file dialog does not take " << path.toStdString();
        dialog->reject();
        return;
    }
    accept->click();
}

void ModalAnswers::press(QMessageBox::StandardButton button)
{
    whenOpen<QMessageBox>([button](QMessageBox *box) {
        // button() gives null when the box lacks that standard button.
        QAbstractButton *pressed = box->button(button);
        if (!pressed) {
            ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has no such button";
            box->reject();
            return;
        }
        pressed->click();
    });
}
