#pragma once

#include <QtGlobal>

// What the parameter transfers and the console handlers need of the link:
// the one transaction routine, its reply, the link flag and the progress
// counters of a bulk exchange.
class CommandSender
{
public:
    virtual ~CommandSender() = default;

    // Runs one transaction; false when it failed (the link reports its own
    // failures, so callers only stop their sequence).
    virtual bool SendCommand(bool expectReply, quint8 replyLength, int command, int block,
                             quint8 mode, quint8 addr, quint8 value, bool settleOnZero) = 0;
    // The reply of the last data transaction (element 0 of the receive buffer).
    virtual quint8 replyByte() const = 0;
    virtual bool isConnected() const = 0;

    // Progress counters: while active, every frame written counts and the
    // progress bar follows on every fifth frame and on the last, measured
    // against the frame count last set.
    virtual void beginProgress() = 0;
    virtual void endProgress() = 0;
    // The frame count of a bulk exchange; each exchange sets its own, once,
    // before it tests the link.
    virtual void setFramesTotal(int framesTotal) = 0;
};
