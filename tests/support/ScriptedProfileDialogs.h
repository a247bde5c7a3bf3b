#pragma once

#include "profile/ProfileDialogs.h"

#include <QStringList>

// Profile dialogs that no person answers: each call records its kind and
// returns the path set for it (empty: the operator cancelled).
class ScriptedProfileDialogs : public ProfileDialogs
{
public:
    QString OpenProfileDialog() override;
    QString SaveProfileDialog() override;

    QString openAnswer;
    QString saveAnswer;
    // "open" or "save" for every dialog shown, in order.
    QStringList shown;
};
