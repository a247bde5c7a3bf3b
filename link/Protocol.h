#pragma once

#include <QtGlobal>

// The vocabulary of the line to the processor: 9600 baud 8N1, six-byte
// command frames from the console, single bytes back.
namespace protocol {

constexpr int Baud = 9600;
constexpr int ByteSize = 8;

constexpr quint8 FrameHeader = 0xCD;
constexpr int FrameLength = 6;

// Command codes.
constexpr quint8 CmdStore = 0x00;
constexpr quint8 CmdRead = 0x01;
constexpr quint8 CmdSet = 0x02;
constexpr quint8 CmdIdentify = 0xE2;
constexpr quint8 CmdUploadEnd = 0xEF;

// Block codes (9 is not used).
constexpr quint8 BlockMusic = 0;
constexpr quint8 BlockMic = 1;
constexpr quint8 BlockKtvEff = 2;
constexpr quint8 BlockStartMode = 3;
constexpr quint8 BlockStartMin = 4;
constexpr quint8 BlockStartMax = 5;
constexpr quint8 BlockVolume = 6;
constexpr quint8 BlockMute = 7;
constexpr quint8 BlockLock = 8;
constexpr quint8 BlockExciter = 10;
constexpr quint8 BlockKey = 11;
constexpr quint8 BlockInput = 12;

// Single bytes.
constexpr quint8 AckByte = 0x33;
constexpr quint8 HeartbeatByte = 0xFC;
constexpr quint8 KeyResetByte = 0xFE;
constexpr quint8 IdentifyByte = 0x7A;

// Mode codes of the KTV/EFF bank; a code of EffModeBase or more is an EFF mode.
constexpr quint8 EffModeBase = 20;

// Channels: the Addr byte of blocks 3 to 6 and the index of the volume settings.
constexpr int ChannelMusic = 0;
constexpr int ChannelMic = 1;
constexpr int ChannelEffect = 2;

} // namespace protocol
