#pragma once

#include <QString>

#include <functional>

// The console's message boxes. They carry no caption of their own: each shows
// the program's title. Tests put scripted answers in place of a person.
class MessageBoxes
{
public:
    // Runs once, as the operator's answer takes a box off the screen. That
    // can be long before the call that showed the box returns: the call
    // returns only once every event loop that runs inside it has ended.
    using Answered = std::function<void()>;

    virtual ~MessageBoxes() = default;

    // Link and availability problems: warning icon, OK.
    virtual void warning(const QString &text, const Answered &answered = nullptr) = 0;
    // Read and import errors: error icon, OK.
    virtual void error(const QString &text) = 0;
    // Yes and No buttons, no icon; true for Yes.
    virtual bool question(const QString &text) = 0;
};
