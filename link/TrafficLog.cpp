/*
 * Keeps the program-wide log text and its on switch as statics created on first use, and puts CR
 * LF before each appended line.
 */
#include "link/TrafficLog.h"

namespace trafficlog {

QString &text()
{
    static QString log;
    return log;
}

bool &enabled()
{
    static bool on = false;
    return on;
}

void appendLine(const QString &line)
{
    if (!enabled())
        return;
    text() += QStringLiteral("\r\n");
    text() += line;
}

} // namespace trafficlog
