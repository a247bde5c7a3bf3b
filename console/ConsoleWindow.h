#pragma once

#include "console/ConsoleTexts.h"
#include "console/LayoutTable.h"
#include "params/ParamBank.h"

#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QWidget>

class C_Button;
class C_ComboBox;
class C_FlagBar;
class C_Option;
class C_OptionEx;
class C_ProgressBar;
class C_ScrollBar;
class ControlEvents;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;

// The console window, built from one of the two layout tables: the
// background picture, the panels, every control by kind in its place, and
// its own timers. Controls are reached by name and index; the events of each
// skinned control's name arrive at its ControlEvents with the element's
// index. The window itself handles only the page options; the other handlers
// connect from outside.
class ConsoleWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ConsoleWindow(LayoutId layout, QWidget *parent = nullptr);

    LayoutId layoutId() const { return m_layout.id; }
    const LayoutTable &layout() const { return m_layout; }
    const ConsoleTexts &texts() const { return m_texts; }

    // Any control by name and index (-1 for a single control); nullptr when
    // the layout has none.
    QWidget *control(const QString &name, int index = -1) const;
    // The events of a control array or single control of the skinned kinds;
    // nullptr for any other name. The start-up boxes Text1 and spins VScroll1
    // are handled by the volume column alone, connected to them directly.
    ControlEvents *events(const QString &name) const;
    QTimer *timer(const QString &name) const;
    // The Tag that the layout gives a control; a parameter control's holds
    // the parameter's address as decimal text.
    QString tag(const QString &name, int index = -1) const;

    // Bank faders, music (no index 7: that parameter is C_FlagBar3),
    // microphone, KTV and EFF; then the channel volume faders.
    C_ScrollBar *C_ScrollBar7(int index) const;
    C_ScrollBar *C_ScrollBar1(int index) const;
    C_ScrollBar *C_ScrollBar3(int index) const;
    C_ScrollBar *C_ScrollBar2(int index) const;
    // The fader that edits a bank's parameter (null where the bank has no
    // fader, as music parameter 7).
    C_ScrollBar *bankFader(ParamBank bank, int param) const;
    C_ScrollBar *C_ScrollBar4(int channel) const;
    // Subwoofer invert and exciter.
    C_FlagBar *C_FlagBar3() const;
    C_FlagBar *C_FlagBar1() const;
    // Music, microphone and KTV/EFF mode selectors.
    C_ComboBox *C_ComboBox1() const;
    C_ComboBox *C_ComboBox2() const;
    C_ComboBox *C_ComboBox3() const;
    // Music page options.
    C_Option *C_Option1(int index) const;
    // Key pads, input pads, and the mute, lock and reset pads.
    C_OptionEx *C_OptionEx1(int index) const;
    C_OptionEx *C_OptionEx2(int index) const;
    C_OptionEx *C_OptionEx3(int index) const;
    // Read, Upload, Import, Save.
    C_Button *C_Button1(int index) const;
    C_ProgressBar *C_ProgressBar1() const;
    // The volume settings: boxes and spins 3k (minimum), 3k + 1 (maximum)
    // and 3k + 2 (mode) of channel k, their caption and header labels.
    QLineEdit *Text1(int index) const;
    QScrollBar *VScroll1(int index) const;
    QLabel *Label1(int index) const;
    QLabel *Label2(int channel) const;
    // Status, header and "SUB Invert" labels.
    QLabel *Label4() const;
    QLabel *Label5() const;
    QLabel *Label6() const;
    QFrame *Frame1() const;
    QFrame *Frame2() const;
    // Caption strips, 1 to 5.
    QLabel *Picture(int number) const;

    // The key pads' fall-back; the link's timers belong to the link.
    QTimer *Timer1() const;

    // Music page 0 (equaliser) or 1 (subwoofer) on the panel Frame1.
    void ShowMusicPage(int Page);
    // The EFF bank on Frame2 for a mode code of 20 or more, else the KTV
    // bank; then pending window events run once.
    void ShowKtvEffBank(int Code);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *createControl(const ControlSpec &spec, QWidget *container);
    void wireEvents(const ControlSpec &spec, QWidget *control);
    void option1Click(int index);

    template <typename T>
    T *typed(const QString &name, int index) const;

    const LayoutTable &m_layout;
    const ConsoleTexts &m_texts;
    QPixmap m_background;
    QHash<QString, QMap<int, QWidget *>> m_controls;
    QHash<QString, ControlEvents *> m_events;
    QHash<QString, QTimer *> m_timers;
};
