/*
 * Each dialog call appends its kind to shown and returns the preset path.
 */
#include "tests/support/ScriptedProfileDialogs.h"

QString ScriptedProfileDialogs::OpenProfileDialog()
{
    shown << QStringLiteral("open");
    return openAnswer;
}

QString ScriptedProfileDialogs::SaveProfileDialog()
{
    shown << QStringLiteral("save");
    return saveAnswer;
}
