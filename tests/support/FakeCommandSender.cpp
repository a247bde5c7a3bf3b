/*
 * Turns each command into a six-byte frame and records it, with no real link behind it. While
 * progress is active, it records the bar values the link would show. Reads are answered from a map
 * keyed by block, mode and address, and a missing key gives 0. beginProgress snapshots the total
 * set by setFramesTotal and restarts the sent count. A frame whose number equals failAtFrame
 * clears the connected flag and makes the call return false.
 */
#include "tests/support/FakeCommandSender.h"

#include <algorithm>

bool FakeCommandSender::SendCommand(bool expectReply, quint8 replyLength, int command, int block,
                                    quint8 mode, quint8 addr, quint8 value, bool settleOnZero)
{
    const char bytes[] = {char(0xCD), char(command), char(block), char(mode), char(addr), char(value)};
    frames.push_back({expectReply, replyLength, QByteArray(bytes, sizeof bytes), settleOnZero});
    if (progressActive) {
        ++m_framesSent;
        // With a total of 12, the bar takes 41 at frame 5, 83 at frame 10 and 100 at frame 12. The
        // min keeps frames past the total at 100.
        if (m_framesSent % 5 == 0 || m_framesSent >= m_framesTotal)
            barValues.push_back(std::min(100, m_framesSent * 100 / m_framesTotal));
    }
    // The hook runs before the failure check, so it also sees the frame that fails.
    if (onFrame)
        onFrame();
    // The count includes this frame, so a failAtFrame of 0 never matches. A failing frame stays in
    // frames and leaves m_reply unchanged.
    if (int(frames.size()) == failAtFrame) {
        connected = false;
        return false;
    }
    if (expectReply) {
        const auto it = m_memory.find({quint8(block), mode, addr});
        m_reply = it == m_memory.end() ? 0 : it->second;
    }
    return true;
}

void FakeCommandSender::beginProgress()
{
    progressTotals.push_back(m_framesTotal);
    m_framesSent = 0;
    progressActive = true;
}

void FakeCommandSender::setMemory(quint8 block, quint8 mode, quint8 addr, quint8 value)
{
    m_memory[{block, mode, addr}] = value;
}

std::vector<QString> FakeCommandSender::hexFrames() const
{
    std::vector<QString> hex;
    for (const Frame &f : frames)
        hex.push_back(QString::fromLatin1(f.bytes.toHex(' ').toUpper()));
    return hex;
}
