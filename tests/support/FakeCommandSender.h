#pragma once

#include "link/CommandSender.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

// A scripted link: records every frame, answers reads from a memory keyed by
// block, mode and address (0 when unset), and fails the frame numbered
// failAtFrame (1 = the first), dropping the link as the real one does.
class FakeCommandSender : public CommandSender
{
public:
    struct Frame
    {
        bool expectReply;
        int replyLength;
        QByteArray bytes;
        bool settleOnZero;
    };

    bool SendCommand(bool expectReply, quint8 replyLength, int command, int block, quint8 mode,
                     quint8 addr, quint8 value, bool settleOnZero) override;
    quint8 replyByte() const override { return m_reply; }
    bool isConnected() const override { return connected; }
    void beginProgress() override;
    void endProgress() override { progressActive = false; }
    void setFramesTotal(int framesTotal) override { m_framesTotal = framesTotal; }
    int framesTotal() const { return m_framesTotal; }

    void setMemory(quint8 block, quint8 mode, quint8 addr, quint8 value);
    // The frames as hexadecimal text, "CD 02 00 03 00 0A".
    std::vector<QString> hexFrames() const;

    bool connected = true;
    int failAtFrame = 0;
    std::function<void()> onFrame;

    std::vector<Frame> frames;
    // The frame count at the start of each exchange.
    std::vector<int> progressTotals;
    // The values the progress bar took, by the link's every-fifth-and-last rule.
    std::vector<int> barValues;
    bool progressActive = false;

private:
    std::map<std::tuple<quint8, quint8, quint8>, quint8> m_memory;
    quint8 m_reply = 0;
    int m_framesSent = 0;
    int m_framesTotal = 0;
};
