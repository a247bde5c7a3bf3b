#pragma once

#include <QString>

#include <functional>

// What the link needs of the console window. The console implements it;
// tests implement it to watch the link without a window.
class LinkHost
{
public:
    virtual ~LinkHost() = default;

    // The caption of the status label (Label4).
    virtual void setStatusText(const QString &text) = 0;
    // A warning box with an OK button; returns when the operator closed it
    // and every event loop nested in the box's has ended. `answered` runs
    // once, as the answer takes the box off the screen, which may be well
    // before that.
    virtual void showLinkWarning(const QString &text, const std::function<void()> &answered) = 0;
    // Every key pad off, then the natural key on; raises no event.
    virtual void resetKeyPads() = 0;
    // The value of the progress bar, 0 to 100.
    virtual void setProgressValue(int value) = 0;
    // Brings the processor to the current modes right after it was identified.
    virtual void syncAfterConnect() = 0;
};
