#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class C_ScrollBar;
class CommandSender;
class QLineEdit;
class QScrollBar;

// The volume column: for each channel (0 music, 1 microphone, 2 effect) a
// level fader sent live, and the start-up minimum, maximum and mode, each a
// box where the operator types beside a spin that holds the committed value.
// Box and spin i = 3 * channel + j, j being 0 Min, 1 Max, 2 Mode.
//
// The start-up settings are never sent from here; uploads, reads and profiles
// use the spins, and set them through CommitVolumeEntry and VScroll1Change.
class VolumeSettings : public QObject
{
    Q_OBJECT
public:
    static constexpr int ChannelCount = 3;
    static constexpr int BoxCount = 3 * ChannelCount;

    using Faders = std::array<C_ScrollBar *, ChannelCount>;
    using Boxes = std::array<QLineEdit *, BoxCount>;
    using Spins = std::array<QScrollBar *, BoxCount>;

    // Takes over the handlers of the widgets it is given (C_ScrollBar4,
    // Text1 and VScroll1 of the window), which must outlive it. The Min and
    // Max boxes' maxLength becomes a limit on what the operator enters only,
    // so texts set from code are never cut.
    VolumeSettings(const Faders &faders, const Boxes &boxes, const Spins &spins,
                   CommandSender &link, QObject *parent = nullptr);

    // Commits the text of Min or Max box index: a minimum may not exceed its
    // maximum, the spin takes the number, and a committed maximum lowers the
    // channel's level fader to it. False when the box holds no number or the
    // number lies outside the spin's range; the spin and the fader then keep
    // their values. Mode boxes commit nothing and never fail.
    bool CommitVolumeEntry(int index);

    // The rule run when spin index changes: keeps a Min spin not above its
    // Max spin and the other way round, rewrites the box from the spin and
    // shows it black. Callers run it directly after setting a Mode spin, as a
    // spin set to the value it has raises no change.
    void VScroll1Change(int index);

    // What the parameter transfers and profiles use, by box index.
    // Sets the text of box index as code does: it raises the box's change.
    void setEntryText(int index, const QString &text);
    // Sets Mode spin index, then runs VScroll1Change for it directly. False,
    // with nothing changed, for another box or a value outside the spin's range.
    bool setStartModeSpin(int index, int value);
    // The box's text read as a number, an uncommitted entry included; none
    // for an empty text or one that is no plain decimal number.
    std::optional<double> entryNumber(int index) const;
    // The committed value: the spin's.
    int spinValue(int index) const;
    // The level fader of a channel; a set is limited to 0..80 and sends nothing.
    int volumeFader(int channel) const;
    void setVolumeFader(int channel, int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void levelScroll(int channel);
    void boxChange(int index);
    void boxKeyPress(int index, int &c);
    void levelClamp(int channel);

    // The box's number, or its spin's value when it holds none.
    double boxValue(int index) const;
    void setTextColour(int index, quint32 colour);

    Faders m_faders;
    Boxes m_boxes;
    Spins m_spins;
    CommandSender &m_link;
};
