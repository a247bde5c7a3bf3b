#pragma once

#include <QString>

// The operator's choice of a profile file. Each returns the chosen full path,
// or the empty text when the operator cancels or the dialog fails. Tests put
// scripted answers in place of a person.
class ProfileDialogs
{
public:
    virtual ~ProfileDialogs() = default;

    // "View profile": any name may come back, existing or not.
    virtual QString OpenProfileDialog() = 0;
    // "Save profile": asks before it returns the name of an existing file.
    virtual QString SaveProfileDialog() = 0;
};
