#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The one serial port of the program. Module state (the open descriptor and
// the count of bytes the next poll reads) lives as long as the program; at
// most one port is open at a time.
class RS232Port
{
public:
    RS232Port() = delete;

    static constexpr int PortCount = 12;
    static constexpr int InputCap = 100;

    // Port numbers 1 to 12 map to device paths through one table. Tests put
    // pseudo-terminal paths in it; an empty path is a port that does not exist.
    static QString portPath(int number);
    static void setPortTable(const QStringList &paths);
    static void resetPortTable();
    static QStringList defaultPortTable();

    // Opens the port whose number is given as decimal text, exclusively.
    // A port that is already open is closed first.
    static bool OpenPort(const QString &number);
    // Raw line: baud, data bits, no parity, one stop bit; no processing of
    // the bytes, no software flow control; modem lines left alone.
    static bool ConfigurePort(int baud, int byteSize);
    // InputCount := bytes waiting, at most InputCap; 0 with no port open.
    static void UpdateInputCount();
    // Safe to call with no port open.
    static void ClosePort();

    static bool isOpen();
    // The open descriptor, -1 when none.
    static int PortHandle();
    static int InputCount();

    // One write of the whole buffer; the result is not looked at.
    static void write(const quint8 *data, int length);
    // One read that does not wait; the number of bytes read, 0 on failure.
    static int read(quint8 *buffer, int maxLength);
};
