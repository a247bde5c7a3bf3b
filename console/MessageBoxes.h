#pragma once

#include <QString>

// The console's message boxes. They carry no caption of their own: each shows
// the program's title. Tests put scripted answers in place of a person.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Link and availability problems: warning icon, OK.
    virtual void warning(const QString &text) = 0;
    // Read and import errors: error icon, OK.
    virtual void error(const QString &text) = 0;
    // Yes and No buttons, no icon; true for Yes.
    virtual bool question(const QString &text) = 0;
};
