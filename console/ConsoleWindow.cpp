/*
 * Builds the console window from a layout table. The constructor walks the table's controls in
 * order: it creates each control by its kind inside its container, places it in twips, registers
 * it by name and index, and relays the events of the skinned kinds through one ControlEvents per
 * name. It then creates the table's timers. Typed accessors find controls by name and index and
 * cast them. ShowMusicPage and ShowKtvEffBank swap which bank faders and caption strips show on
 * the two panels.
 */
#include "console/ConsoleWindow.h"

#include "console/CaptionStrips.h"
#include "console/ConsoleBackground.h"
#include "console/ConsoleIcon.h"
#include "console/ConsoleLayouts.h"
#include "console/ControlEvents.h"
#include "console/Twips.h"
#include "controls/C_Button.h"
#include "controls/C_ComboBox.h"
#include "controls/C_FlagBar.h"
#include "controls/C_Option.h"
#include "controls/C_OptionEx.h"
#include "controls/C_ProgressBar.h"
#include "controls/C_ScrollBar.h"
#include "controls/Units.h"
#include "link/Protocol.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

// Families tried, in order, where this platform lacks a design font, before
// fontconfig's own choice. Those that it picks for 幼圆 are wider, and the
// status label would lose both ends of "Successful connection"; the narrow
// sans keeps it whole. Chinese captions fall back character by character.
QStringList substitutesOf(const QString &family)
{
    if (family == QStringLiteral("幼圆"))
        return {QStringLiteral("Liberation Sans Narrow")};
    // Any other family gets no substitutes, so fontOf leaves the font's family list as the single
    // design family.
    return {};
}

QFont fontOf(const FontSpec &spec)
{
    QFont font(spec.family);
    const QStringList substitutes = substitutesOf(spec.family);
    // The design family stays first in the list, so it is used wherever the platform has it; the
    // substitutes come only after it.
    if (!substitutes.isEmpty())
        font.setFamilies(QStringList{spec.family} + substitutes);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    return font;
}

void setColour(QWidget *widget, QPalette::ColorRole role, quint32 colour)
{
    // The widget's palette is copied, one role is changed and the palette is set back, so the
    // other roles keep what the widget already had.
    QPalette palette = widget->palette();
    palette.setColor(role, units::winColour(colour));
    widget->setPalette(palette);
}

void fillWith(QWidget *widget, quint32 colour)
{
    setColour(widget, QPalette::Window, colour);
    // A child widget paints its Window role only with auto-fill on; without this line the colour
    // would be stored but not shown.
    widget->setAutoFillBackground(true);
}

// The skinned controls read their stored design-time properties on creation.
template <typename Control>
Control *skinned(const ControlSpec &spec, QWidget *container)
{
    auto *control = new Control(container);
    // Properties are read before the constructor sets the geometry, font and visibility, so those
    // table values take precedence over any the property bag also sets.
    control->readProperties(spec.propertyBag());
    return control;
}

QWidget *createLabel(const ControlSpec &spec, QWidget *container)
{
    auto *label = new QLabel(container);
    // With plain text, a caption that contains markup-like characters is shown as written and is
    // not read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(spec.text);
    label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (spec.foreColour)
        setColour(label, QPalette::WindowText, *spec.foreColour);
    if (spec.backColour)
        fillWith(label, *spec.backColour);
    return label;
}

QWidget *createTextBox(const ControlSpec &spec, QWidget *container)
{
    auto *box = new QLineEdit(container);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The boxes are 35 pixels wide: the platform's inner margins would clip
    // the four-letter mode names.
    box->setTextMargins(-1, 0, -1, 0);
    // A length of zero or less leaves the line edit's default limit in place.
    if (spec.maxLength > 0)
        box->setMaxLength(spec.maxLength);
    box->setReadOnly(spec.readOnly);
    box->setText(spec.text);
    if (spec.backColour)
        setColour(box, QPalette::Base, *spec.backColour);
    // The text colour is always set; a spec without a fore colour gets the value 0.
    setColour(box, QPalette::Text, spec.foreColour.value_or(0x00000000));
    return box;
}

QWidget *createSpinButton(const ControlSpec &spec, QWidget *container)
{
    auto *spin = new QScrollBar(Qt::Vertical, container);
    // A press takes the focus, as a scroll bar's does on the system the
    // console was designed for: an open selector list then closes.
    spin->setFocusPolicy(Qt::ClickFocus);
    // Single and page steps of one make each arrow press or trough click move the value by exactly
    // one within the spec's range.
    spin->setRange(spec.minimum, spec.maximum);
    spin->setSingleStep(1);
    spin->setPageStep(1);
    spin->setValue(spec.value);
    return spin;
}

QWidget *createCaptionStrip(const ControlSpec &spec, QWidget *container)
{
    auto *box = new QLabel(container);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The number after "Picture" in the name picks the strip: "Picture4" paints strip 4. A suffix
    // that is not a number gives 0.
    box->setPixmap(captionstrips::paint(spec.name.mid(int(qstrlen("Picture"))).toInt()));
    if (spec.backColour)
        fillWith(box, *spec.backColour);
    return box;
}

// The window relays the events of the skinned controls. The start-up boxes
// and spins have one handler, the volume column, which connects to them
// itself; the other kinds raise no events.
bool relaysEvents(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CScrollBar:
    case ControlKind::COptionEx:
    case ControlKind::COption:
    case ControlKind::CButton:
    case ControlKind::CFlagBar:
    case ControlKind::CComboBox:
        return true;
    case ControlKind::TextBox:
    case ControlKind::VScrollBar:
    case ControlKind::Frame:
    case ControlKind::PictureBox:
    case ControlKind::Label:
    case ControlKind::CProgressBar:
        break;
    }
    return false;
}

// Puts a control of a page or bank where it stands, and shows it.
void showAt(QWidget *control, QPoint place)
{
    // The place is in twips, like the table's geometry, and is converted in the same way as
    // setGeometry converts it.
    twips::move(control, place.x(), place.y());
    control->show();
}

QWidget *createFrame(const ControlSpec &spec, QWidget *container)
{
    auto *frame = new QFrame(container);
    // The panel draws no border, only its fill colour when the spec gives one.
    frame->setFrameShape(QFrame::NoFrame);
    if (spec.backColour)
        fillWith(frame, *spec.backColour);
    return frame;
}

} // namespace

// A fixed single border: title, system menu, minimise and close, no
// maximise; the client area keeps the layout's size.
ConsoleWindow::ConsoleWindow(LayoutId layout, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_layout(layoutTable(layout)),
      m_texts(consoleTexts(layout)),
      m_background(consolebackground::paint(layout))
{
    const WindowSpec &window = m_layout.window;
    setObjectName(window.name);
    setWindowTitle(window.caption);
    setWindowIcon(consoleicon::icon());
    // The client size is fixed at the table's size, converted from twips to pixels, so the window
    // cannot be resized.
    setFixedSize(units::twipsToPixels(window.clientWidth), units::twipsToPixels(window.clientHeight));
    setFont(fontOf(window.defaultFont));
    fillWith(this, window.backColour);

    for (const ControlSpec &spec : m_layout.controls) {
        // The container is found by name as a single control, so it must come earlier in the table
        // than anything it contains.
        QWidget *container = spec.container.isEmpty() ? this : control(spec.container);
        QWidget *widget = createControl(spec, container);
        widget->setObjectName(spec.name);
        // The element index is stored on the widget, so code holding only the widget can still
        // tell which element of an array it is.
        widget->setProperty("Index", spec.index);
        if (!spec.font.family.isEmpty())
            widget->setFont(fontOf(spec.font));
        twips::setGeometry(widget, spec.left, spec.top, spec.width, spec.height);
        widget->setVisible(spec.visible);
        // A second spec with the same name and index replaces the first in the lookup; the earlier
        // widget stays a child of its container.
        m_controls[spec.name].insert(spec.index, widget);
        wireEvents(spec, widget);
    }

    for (const TimerSpec &spec : m_layout.timers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(spec.name);
        // A coarse timer may fire a twentieth of its interval early.
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(spec.intervalMs);
        // A disabled timer is created and configured but not started; its handlers start it later.
        if (spec.enabled)
            timer->start();
        m_timers.insert(spec.name, timer);
    }

    // The page options are the only events the window handles itself. This needs C_Option1's
    // ControlEvents, which wireEvents has just created.
    connect(events(QStringLiteral("C_Option1")), &ControlEvents::Click, this, &ConsoleWindow::option1Click);
}

QWidget *ConsoleWindow::createControl(const ControlSpec &spec, QWidget *container)
{
    switch (spec.kind) {
    case ControlKind::Frame:
        return createFrame(spec, container);
    case ControlKind::PictureBox:
        return createCaptionStrip(spec, container);
    case ControlKind::Label:
        return createLabel(spec, container);
    case ControlKind::TextBox:
        return createTextBox(spec, container);
    case ControlKind::VScrollBar:
        return createSpinButton(spec, container);
    case ControlKind::CScrollBar:
        return skinned<C_ScrollBar>(spec, container);
    case ControlKind::CProgressBar:
        return skinned<C_ProgressBar>(spec, container);
    case ControlKind::COptionEx:
        return skinned<C_OptionEx>(spec, container);
    case ControlKind::COption:
        return skinned<C_Option>(spec, container);
    case ControlKind::CButton:
        return skinned<C_Button>(spec, container);
    case ControlKind::CFlagBar:
        return skinned<C_FlagBar>(spec, container);
    case ControlKind::CComboBox:
        return skinned<C_ComboBox>(spec, container);
    }
    // Every kind returns above; the null return only satisfies compilers that do not treat
    // Q_UNREACHABLE as the end of the function.
    Q_UNREACHABLE();
    return nullptr;
}

void ConsoleWindow::wireEvents(const ControlSpec &spec, QWidget *control)
{
    if (!relaysEvents(spec.kind))
        return;
    // All elements of one name share a single ControlEvents, created with the first element and
    // parented to the window.
    ControlEvents *&sink = m_events[spec.name];
    if (!sink)
        sink = new ControlEvents(this);

    const int index = spec.index;
    // For a given signal of ControlEvents, relay builds a slot that emits it with this element's
    // index: Click from element 2 of C_Button1 becomes Click(2) on C_Button1's events.
    const auto relay = [sink, index](void (ControlEvents::*signal)(int)) {
        return [sink, index, signal] { emit(sink->*signal)(index); };
    };
    switch (spec.kind) {
    case ControlKind::CScrollBar:
        // Using the sink as context means each connection is dropped if the sink is destroyed
        // first.
        connect(static_cast<C_ScrollBar *>(control), &C_ScrollBar::Scroll, sink, relay(&ControlEvents::Scroll));
        connect(static_cast<C_ScrollBar *>(control), &C_ScrollBar::MouseIn, sink,
                relay(&ControlEvents::MouseIn));
        break;
    case ControlKind::COptionEx:
        connect(static_cast<C_OptionEx *>(control), &C_OptionEx::Click, sink, relay(&ControlEvents::Click));
        break;
    case ControlKind::COption:
        connect(static_cast<C_Option *>(control), &C_Option::Click, sink, relay(&ControlEvents::Click));
        break;
    case ControlKind::CButton: {
        auto *button = static_cast<C_Button *>(control);
        connect(button, &C_Button::MouseEnter, sink, relay(&ControlEvents::MouseEnter));
        connect(button, &C_Button::MouseLeave, sink, relay(&ControlEvents::MouseLeave));
        connect(button, &C_Button::Click, sink, relay(&ControlEvents::Click));
        break;
    }
    case ControlKind::CFlagBar:
        connect(static_cast<C_FlagBar *>(control), &C_FlagBar::Click, sink, relay(&ControlEvents::Click));
        break;
    case ControlKind::CComboBox:
        connect(static_cast<C_ComboBox *>(control), &C_ComboBox::Click, sink,
                [sink, index](int itemIndex) { emit sink->ItemClick(index, itemIndex); });
        break;
    // Only the kinds that relaysEvents accepts reach this switch.
    default:
        break;
    }
}

void ConsoleWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The pre-painted background is drawn unscaled at the origin; the child controls paint over
    // it.
    painter.drawPixmap(0, 0, m_background);
}

QWidget *ConsoleWindow::control(const QString &name, int index) const
{
    // An unknown name yields an empty map and an unknown index yields nullptr; since the method is
    // const, the lookup adds no entry.
    return m_controls.value(name).value(index);
}

ControlEvents *ConsoleWindow::events(const QString &name) const
{
    return m_events.value(name);
}

QTimer *ConsoleWindow::timer(const QString &name) const
{
    return m_timers.value(name);
}

QString ConsoleWindow::tag(const QString &name, int index) const
{
    const ControlSpec *spec = m_layout.find(name, index);
    // A control that the layout does not list gets an empty tag.
    return spec ? spec->tag : QString();
}

template <typename T>
T *ConsoleWindow::typed(const QString &name, int index) const
{
    // The cast yields nullptr both when the control is missing and when it is of another type.
    return qobject_cast<T *>(control(name, index));
}

C_ScrollBar *ConsoleWindow::C_ScrollBar7(int index) const
{
    return typed<C_ScrollBar>(QStringLiteral("C_ScrollBar7"), index);
}

C_ScrollBar *ConsoleWindow::C_ScrollBar1(int index) const
{
    return typed<C_ScrollBar>(QStringLiteral("C_ScrollBar1"), index);
}

C_ScrollBar *ConsoleWindow::C_ScrollBar3(int index) const
{
    return typed<C_ScrollBar>(QStringLiteral("C_ScrollBar3"), index);
}

C_ScrollBar *ConsoleWindow::C_ScrollBar2(int index) const
{
    return typed<C_ScrollBar>(QStringLiteral("C_ScrollBar2"), index);
}

C_ScrollBar *ConsoleWindow::bankFader(ParamBank bank, int param) const
{
    // The table maps the bank to its fader array's name; param is the element index within that
    // array.
    return typed<C_ScrollBar>(LayoutTable::bankFaderArray(bank), param);
}

C_ScrollBar *ConsoleWindow::C_ScrollBar4(int channel) const
{
    return typed<C_ScrollBar>(QStringLiteral("C_ScrollBar4"), channel);
}

C_FlagBar *ConsoleWindow::C_FlagBar3() const
{
    return typed<C_FlagBar>(QStringLiteral("C_FlagBar3"), -1);
}

C_FlagBar *ConsoleWindow::C_FlagBar1() const
{
    return typed<C_FlagBar>(QStringLiteral("C_FlagBar1"), -1);
}

C_ComboBox *ConsoleWindow::C_ComboBox1() const
{
    return typed<C_ComboBox>(QStringLiteral("C_ComboBox1"), -1);
}

C_ComboBox *ConsoleWindow::C_ComboBox2() const
{
    return typed<C_ComboBox>(QStringLiteral("C_ComboBox2"), -1);
}

C_ComboBox *ConsoleWindow::C_ComboBox3() const
{
    return typed<C_ComboBox>(QStringLiteral("C_ComboBox3"), -1);
}

C_Option *ConsoleWindow::C_Option1(int index) const
{
    return typed<C_Option>(QStringLiteral("C_Option1"), index);
}

C_OptionEx *ConsoleWindow::C_OptionEx1(int index) const
{
    return typed<C_OptionEx>(QStringLiteral("C_OptionEx1"), index);
}

C_OptionEx *ConsoleWindow::C_OptionEx2(int index) const
{
    return typed<C_OptionEx>(QStringLiteral("C_OptionEx2"), index);
}

C_OptionEx *ConsoleWindow::C_OptionEx3(int index) const
{
    return typed<C_OptionEx>(QStringLiteral("C_OptionEx3"), index);
}

C_Button *ConsoleWindow::C_Button1(int index) const
{
    return typed<C_Button>(QStringLiteral("C_Button1"), index);
}

C_ProgressBar *ConsoleWindow::C_ProgressBar1() const
{
    return typed<C_ProgressBar>(QStringLiteral("C_ProgressBar1"), -1);
}

QLineEdit *ConsoleWindow::Text1(int index) const
{
    return typed<QLineEdit>(QStringLiteral("Text1"), index);
}

QScrollBar *ConsoleWindow::VScroll1(int index) const
{
    return typed<QScrollBar>(QStringLiteral("VScroll1"), index);
}

QLabel *ConsoleWindow::Label1(int index) const
{
    return typed<QLabel>(QStringLiteral("Label1"), index);
}

QLabel *ConsoleWindow::Label2(int channel) const
{
    return typed<QLabel>(QStringLiteral("Label2"), channel);
}

QLabel *ConsoleWindow::Label4() const
{
    return typed<QLabel>(QStringLiteral("Label4"), -1);
}

QLabel *ConsoleWindow::Label5() const
{
    return typed<QLabel>(QStringLiteral("Label5"), -1);
}

QLabel *ConsoleWindow::Label6() const
{
    return typed<QLabel>(QStringLiteral("Label6"), -1);
}

QFrame *ConsoleWindow::Frame1() const
{
    return typed<QFrame>(QStringLiteral("Frame1"), -1);
}

QFrame *ConsoleWindow::Frame2() const
{
    return typed<QFrame>(QStringLiteral("Frame2"), -1);
}

QLabel *ConsoleWindow::Picture(int number) const
{
    // The number forms the name of a single control, for example 4 gives "Picture4" at index -1.
    return typed<QLabel>(QStringLiteral("Picture%1").arg(number), -1);
}

QTimer *ConsoleWindow::Timer1() const
{
    return timer(QStringLiteral("Timer1"));
}


void ConsoleWindow::ShowMusicPage(int Page)
{
    // All eleven music slots are hidden first, and slot 7 is the flag bar. The layout must hold
    // every other index from 0 to 10, since the results are used without a null check.
    for (int i = 0; i <= 10; ++i) {
        if (i == 7)
            C_FlagBar3()->hide();
        else
            C_ScrollBar7(i)->hide();
    }
    // The label belongs to the subwoofer page and is hidden here; only page 1 shows it again.
    Label6()->hide();

    const ArrangedPlaces &places = m_layout.arranged;
    // A page other than 0 or 1 leaves every music control hidden and the caption strips unchanged.
    if (Page == 0) {
        // Page 0 shows faders 0 to 6 at the places the table arranges for the music bank.
        for (int i = 0; i <= 6; ++i)
            showAt(C_ScrollBar7(i), arranged::faderPlace(places, ParamBank::Music, i));
        Picture(1)->show();
        Picture(2)->hide();
    } else if (Page == 1) {
        // Page 1 shows faders 8 to 10, and the flag bar takes the place of parameter 7.
        for (int i = 8; i <= 10; ++i)
            showAt(C_ScrollBar7(i), arranged::faderPlace(places, ParamBank::Music, i));
        showAt(C_FlagBar3(), arranged::SubInvertSwitch);
        showAt(Label6(), arranged::SubInvertLabel);
        Picture(1)->hide();
        Picture(2)->show();
    }
}

void ConsoleWindow::ShowKtvEffBank(int Code)
{
    // Both banks are hidden first, so after the call exactly one of them shows.
    for (int i = 0; i <= 7; ++i)
        C_ScrollBar3(i)->hide();
    for (int i = 0; i <= 9; ++i)
        C_ScrollBar2(i)->hide();

    const ArrangedPlaces &places = m_layout.arranged;
    if (Code >= protocol::EffModeBase) {
        for (int i = 0; i <= 9; ++i)
            showAt(C_ScrollBar2(i), arranged::faderPlace(places, ParamBank::Eff, i));
        Picture(4)->hide();
        Picture(5)->show();
    } else {
        for (int i = 0; i <= 7; ++i)
            showAt(C_ScrollBar3(i), arranged::faderPlace(places, ParamBank::Ktv, i));
        Picture(4)->show();
        Picture(5)->hide();
    }
    // Pending events run here, so the swap is shown before returning; this may also run other
    // queued handlers inside the caller.
    QCoreApplication::processEvents();
}

// The options never light themselves: this handler makes the pair a radio group.
void ConsoleWindow::option1Click(int index)
{
    // Both options are set, so exactly one is lit: index 1 turns option 0 off and option 1 on. Any
    // other index turns both off, and ShowMusicPage then shows no page.
    C_Option1(0)->setValue(index == 0);
    C_Option1(1)->setValue(index == 1);
    ShowMusicPage(index);
}
