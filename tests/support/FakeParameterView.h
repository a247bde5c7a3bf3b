#pragma once

#include "params/ParameterView.h"

#include <QStringList>

#include <map>
#include <vector>

// The console window as the parameter code sees it: control states, the
// address Tags of the large layout, a log of every call in order, and the
// start-up boxes under the volume column's own rules (the Min/Max rule, the
// pair of spins, the level clamp and the mode texts).
class FakeParameterView : public ParameterView
{
public:
    FakeParameterView();

    QString parameterTag(ParamBank bank, int param) const override;
    void setBankFader(ParamBank bank, int param, int value) override;
    void setSubInvertSwitch(bool on) override;
    void ShowKtvEffBank(int code) override;
    void setInputPad(int input, bool lit) override;
    void setExciterSwitch(bool on) override;
    void setMutePad(bool lit) override;
    void setLockPad(bool lit) override;
    void setEntryText(int box, const QString &text) override;
    bool CommitVolumeEntry(int box) override;
    bool setStartModeSpin(int box, int value) override;
    std::optional<double> entryNumber(int box) const override;
    int spinValue(int box) const override { return spins[box]; }
    void VScroll1Change(int box) override;
    int volumeFader(int channel) const override { return volumes[channel]; }
    void setVolumeFader(int channel, int value) override;
    void setWindowEnabled(bool enabled) override;

    // Bulk transfers.
    bool isInputPadLit(int input) const override { return inputs[input]; }
    bool isMutePadLit() const override { return mute; }
    bool isLockPadLit() const override { return lock; }
    bool isExciterOn() const override { return exciter; }
    void showBulkMessage(BulkMessage message) override;

    // The log without the bank fader lines.
    QStringList logWithoutFaders() const;

    std::map<ParamBank, QStringList> tags;
    // -1 until the fader is first set.
    std::map<ParamBank, std::vector<int>> faders;
    bool subInvert = false;
    int shownBank = -1;
    bool inputs[3] = {false, true, false};
    bool exciter = false;
    bool mute = false;
    bool lock = false;
    QString texts[9];
    int spins[9] = {};
    int volumes[3] = {40, 40, 40};
    bool windowEnabled = true;
    QStringList log;
    std::vector<BulkMessage> messages;

private:
    // The spin takes value; its Change rule runs when the value changes, or
    // also when it does not if `always`.
    void setSpin(int box, int value, bool always = false);
};
