/*
 * Shows each message box as a modal QMessageBox built on the stack for the call, captioned with
 * the program title and parented to the owner window. Warnings and errors offer only OK; questions
 * offer Yes and No, with Yes as the default.
 */
#include "console/QtMessageBoxes.h"

#include "console/Main.h"

#include <QMessageBox>

namespace {

int execBox(QWidget *owner, QMessageBox::Icon icon, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
            const MessageBoxes::Answered &answered = nullptr)
{
    QMessageBox box(icon, programTitle(), text, buttons, owner);
    box.setDefaultButton(defaultButton);
    // The box is hidden by the time it finishes.
    if (answered)
        QObject::connect(&box, &QDialog::finished, answered);
    return box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QWidget *owner)
    : m_owner(owner)
{
}

void QtMessageBoxes::setOwner(QWidget *owner)
{
    m_owner = owner;
}

void QtMessageBoxes::warning(const QString &text, const Answered &answered)
{
    // m_owner reads null once the owner window is destroyed, so the box then appears without a
    // parent.
    execBox(m_owner, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok, answered);
}

void QtMessageBoxes::error(const QString &text)
{
    execBox(m_owner, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::question(const QString &text)
{
    return execBox(m_owner, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes)
        == QMessageBox::Yes;
}
