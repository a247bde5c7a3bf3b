#pragma once

#include "console/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

// The message boxes a person answers: modal QMessageBoxes over the console
// window, captioned with the program's title.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *owner = nullptr);

    // The window the boxes are modal to; null for none (before the console
    // window exists).
    void setOwner(QWidget *owner);

    void warning(const QString &text, const Answered &answered = nullptr) override;
    void error(const QString &text) override;
    bool question(const QString &text) override;

private:
    QPointer<QWidget> m_owner;
};
