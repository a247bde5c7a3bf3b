#pragma once

#include <QString>

// What the link needs of the console window. The console implements it;
// tests implement it to watch the link without a window.
class LinkHost
{
public:
    virtual ~LinkHost() = default;

    // The caption of the status label (Label4).
    virtual void setStatusText(const QString &text) = 0;
    // A warning box with an OK button; returns when the operator closed it.
    virtual void showLinkWarning(const QString &text) = 0;
    // Every key pad off, then the natural key on; raises no event.
    virtual void resetKeyPads() = 0;
    // The value of the progress bar, 0 to 100.
    virtual void setProgressValue(int value) = 0;
    // Brings the processor to the current modes right after it was identified.
    virtual void syncAfterConnect() = 0;
};
