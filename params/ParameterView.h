#pragma once

#include "params/ParamBank.h"

#include <QString>

#include <optional>

// Indexes of the console's global controls that the parameter code sets.
namespace consoleindex {

constexpr int ChannelCount = 3;

// The start-up boxes Text1 and their spins VScroll1: three per channel.
enum class StartEntry { Min = 0, Max = 1, Mode = 2 };
constexpr int startBox(int channel, StartEntry entry)
{
    return 3 * channel + int(entry);
}

// Input pads C_OptionEx2; the index is the Value of an input frame.
constexpr int InputAuto = 0;
constexpr int InputBgm = 1;
constexpr int InputAux = 2;
constexpr int InputCount = 3;

} // namespace consoleindex

// What the parameter code needs of the console window. Every setter shows a
// value on a control as a value from the program: it raises no Scroll or
// Click and sends nothing, except where a method says otherwise.
class ParameterView
{
public:
    virtual ~ParameterView() = default;

    // The Tag text of the control that edits parameter `param` of `bank`:
    // C_ScrollBar7, C_ScrollBar1, C_ScrollBar3 or C_ScrollBar2 element
    // `param`, and C_FlagBar3 for music parameter SubInvertParam.
    virtual QString parameterTag(ParamBank bank, int param) const = 0;
    // Sets the Value of that bank fader; the fader clamps it to 0..MaxValue.
    // Never called for music parameter SubInvertParam.
    virtual void setBankFader(ParamBank bank, int param, int value) = 0;
    // Sets the Value of the subwoofer-invert switch C_FlagBar3.
    virtual void setSubInvertSwitch(bool on) = 0;
    // ShowKtvEffBank: shows the EFF faders and strip for a code of
    // EffModeBase or more, else the KTV ones, then pumps pending events.
    virtual void ShowKtvEffBank(int code) = 0;

    // Input pad C_OptionEx2(input), exciter switch C_FlagBar1, mute pad
    // C_OptionEx3(0) and lock pad C_OptionEx3(1).
    virtual void setInputPad(int input, bool lit) = 0;
    virtual void setExciterSwitch(bool on) = 0;
    virtual void setMutePad(bool lit) = 0;
    virtual void setLockPad(bool lit) = 0;

    // Start-up settings, by box index (startBox). Setting a box's text raises
    // its change event, as typing does.
    virtual void setEntryText(int box, const QString &text) = 0;
    // CommitVolumeEntry: commits the text of a Min or Max box (the Min/Max
    // rule, the spin, for a Max box the level clamp); false when the entry
    // cannot be committed.
    virtual bool CommitVolumeEntry(int box) = 0;
    // Sets the Mode spin VScroll1(box) to `value` (its Change handler runs
    // when the value changes), then runs the VScroll1 Change rule for `box`
    // directly, so the Mode box shows the mode text. False, with nothing
    // changed, when `value` is outside the spin's range.
    virtual bool setStartModeSpin(int box, int value) = 0;
    // The number in Text1(box) as the box reads now, an uncommitted entry
    // included; nothing when the text is no number.
    virtual std::optional<double> entryNumber(int box) const = 0;
    // The committed value: the Value of the spin VScroll1(box).
    virtual int spinValue(int box) const = 0;
    // Runs the VScroll1 Change rule for `box` directly: the box shows its
    // spin's value (a Mode box its mode text) in black.
    virtual void VScroll1Change(int box) = 0;

    // The channel volume faders C_ScrollBar4(channel); setting clamps to 0..80.
    virtual int volumeFader(int channel) const = 0;
    virtual void setVolumeFader(int channel, int value) = 0;

    // The whole console window's Enabled.
    virtual void setWindowEnabled(bool enabled) = 0;

    // Bulk transfers: the states that an upload stores, and the messages of
    // the read and the upload, in the layout's texts.
    virtual bool isInputPadLit(int input) const = 0;
    virtual bool isMutePadLit() const = 0;
    virtual bool isLockPadLit() const = 0;
    virtual bool isExciterOn() const = 0;
    enum class BulkMessage {
        ReadNotConnected,   // warning
        UploadNotConnected, // warning
        ReadError,          // error
    };
    virtual void showBulkMessage(BulkMessage message) = 0;
};
