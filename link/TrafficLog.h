#pragma once

#include <QString>

// The traffic log: text in memory that the link appends to while the
// monitor window is open. Program-wide, like the one serial port.
namespace trafficlog {

QString &text();
bool &enabled();

// Appends CR LF and the line, when logging is enabled.
void appendLine(const QString &line);

} // namespace trafficlog
