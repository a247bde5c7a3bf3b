#pragma once

#include "console/MessageBoxes.h"

#include <QPointer>
#include <QWidget>

// The message boxes a person answers: modal QMessageBoxes over the console
// window, captioned with the application's display name.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *owner = nullptr);

    // The window the boxes are modal to; null for none (before the console
    // window exists).
    void setOwner(QWidget *owner);

    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool question(const QString &text) override;

    // The caption every box shows.
    static QString programTitle();

private:
    QPointer<QWidget> m_owner;
};
