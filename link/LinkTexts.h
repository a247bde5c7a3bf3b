#pragma once

#include <QString>

// The link's texts that differ between the two console layouts: the status
// captions, the time-out warnings, the traffic log prefixes and the hint.
struct LinkTexts
{
    QString notConnected;
    QString successfulConnection;
    QString typeMismatch;
    // A failed transaction (no full stop in the large layout).
    QString transactionTimeout;
    // A missing heartbeat echo (with the full stop in the large layout).
    QString heartbeatTimeout;
    QString sendPrefix;
    QString recvPrefix;
    QString heartbeatLine;
    // The first line of the traffic log after the window loads.
    QString hint;

    static const LinkTexts &large();
    static const LinkTexts &compact();
};
