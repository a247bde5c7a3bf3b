#pragma once

#include "profile/ProfileDialogs.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

// The profile dialogs a person answers: Qt's own file dialog, modal to the
// console window, starting in the program's folder every time, listing
// folders and "*.Tamberlock" files of any letter case.
class QtProfileDialogs : public ProfileDialogs
{
public:
    static const QString FilterText;
    static const QString OpenTitle;
    static const QString SaveTitle;

    explicit QtProfileDialogs(QWidget *owner);

    QString OpenProfileDialog() override;
    QString SaveProfileDialog() override;

    // Sets up a dialog as the two functions show it.
    static void prepare(QFileDialog &dialog, bool save);

private:
    QString run(bool save);

    QPointer<QWidget> m_owner;
};
