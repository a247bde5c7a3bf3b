/*
 * Each call records its box and runs whileOpen before returning. A warning then runs its callback,
 * and a question takes the next scripted answer.
 */
#include "tests/support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

void ScriptedMessageBoxes::warning(const QString &text, const Answered &answered)
{
    record(Kind::Warning, text);
    if (answered)
        answered();
}

void ScriptedMessageBoxes::error(const QString &text)
{
    record(Kind::Error, text);
}

bool ScriptedMessageBoxes::question(const QString &text)
{
    record(Kind::Question, text);
    if (answers.isEmpty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    // Answers are used first to last, each once.
    return answers.takeFirst();
}

void ScriptedMessageBoxes::record(Kind kind, const QString &text)
{
    shown.append({kind, text});
    if (whileOpen)
        whileOpen(shown.constLast());
}
