/*
 * Each LinkHost call becomes a prefixed event string that is appended and passed to onEvent. Open
 * warnings are kept as a stack of their answer callbacks.
 */
#include "tests/support/RecordingLinkHost.h"

void RecordingLinkHost::setStatusText(const QString &text)
{
    m_status = text;
    record(QStringLiteral("status:") + text);
}

void RecordingLinkHost::showLinkWarning(const QString &text, const std::function<void()> &answered)
{
    const qsizetype depth = m_open.size();
    m_open.append(answered);
    record(QStringLiteral("warning:") + text);
    // If onEvent did not answer this warning, the call answers it itself. A warning opened from
    // inside an answer callback returns first, since each call only unwinds down to its own depth.
    while (m_open.size() > depth)
        answerWarning();
}

void RecordingLinkHost::answerWarning()
{
    if (m_open.isEmpty())
        return;
    // Taken off before its callback runs, so a callback that opens or answers another warning sees
    // the stack without this one; an empty callback just removes the entry.
    const std::function<void()> answered = m_open.takeLast();
    if (answered)
        answered();
}

void RecordingLinkHost::resetKeyPads()
{
    record(QStringLiteral("keys"));
}

void RecordingLinkHost::setProgressValue(int value)
{
    record(QStringLiteral("progress:%1").arg(value));
}

void RecordingLinkHost::syncAfterConnect()
{
    record(QStringLiteral("sync"));
}

void RecordingLinkHost::record(const QString &event)
{
    m_events << event;
    if (onEvent)
        onEvent(event);
}

QStringList RecordingLinkHost::events() const
{
    return m_events;
}

QStringList RecordingLinkHost::eventsOf(const QString &kind) const
{
    // Kind "status" turns "status:Ready" into "Ready"; "keys" and "sync" carry no colon and never
    // match.
    const QString prefix = kind + QLatin1Char(':');
    QStringList found;
    for (const QString &event : m_events) {
        if (event.startsWith(prefix))
            found << event.mid(prefix.size());
    }
    return found;
}

void RecordingLinkHost::clear()
{
    // Only the events go; the last status and any open warnings stay.
    m_events.clear();
}

QString RecordingLinkHost::status() const
{
    return m_status;
}
