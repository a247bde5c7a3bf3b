#pragma once

#include "link/LinkHost.h"

#include <QStringList>

#include <functional>

// A console stand-in that writes down what the link asked of the window, in
// order: "status:<text>", "warning:<text>", "keys", "progress:<n>", "sync".
class RecordingLinkHost : public LinkHost
{
public:
    void setStatusText(const QString &text) override;
    // The warning stays "open" while onEvent runs for it, unless the test
    // answers it from there.
    void showLinkWarning(const QString &text, const std::function<void()> &answered) override;
    void resetKeyPads() override;
    void setProgressValue(int value) override;
    void syncAfterConnect() override;

    QStringList events() const;
    // Events of one kind, without their prefix ("status", "warning", "progress").
    QStringList eventsOf(const QString &kind) const;
    void clear();
    QString status() const;
    // The operator answers the innermost warning still open, from onEvent
    // or from anything that runs inside it; its call has not returned yet.
    void answerWarning();

    // Runs right after each event is written down, with the event: while
    // the warning box would be open, in place of the sync, and so on.
    std::function<void(const QString &event)> onEvent;

private:
    void record(const QString &event);

    // The answers of the warnings not answered yet, innermost last.
    QList<std::function<void()>> m_open;
    QStringList m_events;
    QString m_status;
};
