#pragma once

#include "console/MessageBoxes.h"

#include <QList>
#include <QString>

#include <functional>

// Message boxes that no person answers: every box is recorded, questions take
// their answers from a script, in order.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    enum class Kind { Warning, Error, Question };
    struct Box
    {
        Kind kind;
        QString text;
    };

    // The box is answered as soon as whileOpen returns.
    void warning(const QString &text, const Answered &answered = nullptr) override;
    void error(const QString &text) override;
    // Takes the next scripted answer; a question nobody scripted fails the
    // test and answers No.
    bool question(const QString &text) override;

    // Answers for the coming questions, first to last.
    QList<bool> answers;
    // Every box shown so far.
    QList<Box> shown;
    // Runs while each box is "open", after it has been recorded.
    std::function<void(const Box &)> whileOpen;

private:
    void record(Kind kind, const QString &text);
};
