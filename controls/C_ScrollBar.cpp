/*
 * A vertical fader painted by hand: tick marks, a groove, a knob placed from m_value through
 * FaderGeometry, a sunken tip box holding the value tip, a title and three captions. When the
 * pointer enters the knob zone, the fader captures the mouse, takes the focus and makes the arrow
 * keys active. A press while hovering grabs the knob, and moves then set the value from the
 * pointer's height, raising Scroll whenever it changes. Setting or reading MaxValue also moves
 * Value to the middle of the range. updateValueTip rewrites the tip text whenever the value or the
 * tip type changes.
 */
#include "controls/C_ScrollBar.h"

#include "controls/Colours.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"
#include "controls/ValueTip.h"

#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Face colours, Windows values.
constexpr quint32 TickColour = 0x00171A1F;
constexpr quint32 KnobSideColour = 0x001B221F;
constexpr quint32 TipBoxShadowColour = 0x00737373;
constexpr quint32 TipBoxLightColour = 0x00DCDEDE;
constexpr quint32 TitleColour = 0x0080FFFF;
constexpr quint32 TipTextColour = 0x00E0E0E0;
constexpr quint32 CaptionColour = 0x00C0C0C0;

// Rows of the knob from the top; the hover set differs only in the centre
// stripe, rows 4 and 5, which turns from amber to yellow.
constexpr quint32 KnobColours[2 * FaderGeometry::KnobRows] = {
    0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F, 0x00389ACE,
    0x003993C3, 0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F,
    0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F, 0x0000FFFF,
    0x0000FFFF, 0x001B221F, 0x009E9D9B, 0x0095918F, 0x001B221F};

// The tip box, drawn sunken around the value tip.
constexpr int TipBoxLeft = 35;
// Tip box edges in widget pixels; the lines below are drawn on these coordinates.
constexpr int TipBoxRight = 68;
constexpr int TipBoxTop = 14;
constexpr int TipBoxBottom = 27;
// The tip text starts three pixels right of the knob's left edge.
constexpr int TipTextLeft = FaderGeometry::KnobLeft + 3;
constexpr int TipTextTop = 15;
constexpr int TitleTop = 1;
constexpr int CaptionWidth = 32;
constexpr int CaptionHeight = 12;

// What a new fader shows before any layout is read into it.
constexpr int NewMaxValue = 10;
// A new fader uses NewCaption for all three captions.
const char *const NewTitle = "BASS";
const char *const NewCaption = "508ms";

// Stored keys and their defaults, in the order they are read and written.
const char *const KeyMaxValue = "MaxValue";
const char *const KeyTitle = "Title";
const char *const KeyValueTip = "ValueTip";
const char *const KeyText1 = "Text1";
const char *const KeyText2 = "Text2";
const char *const KeyText3 = "Text3";
const char *const KeyEnabled = "Enabled";
const char *const KeyShowSize = "ShowSize";
const char *const KeyTitleVisible = "TitleVisible";
const char *const KeyValueGlobal = "ValueGlobal";
const char *const KeyValueTipType = "ValueTipType";
// These defaults apply only to keys missing from a bag. A loaded fader with no Title shows "None",
// while a new one shows "BASS".
constexpr int DefaultMaxValue = 10;
const char *const DefaultText = "None";

// A line as the face has always been drawn: a pen of the given width centred
// on the line, the end point itself left out. The face has only horizontal
// and vertical lines.
void drawLine(QPainter &painter, int x1, int y1, int x2, int y2, quint32 colour, int width)
{
    // For an odd width the pen is centred on the line: width 3 at y 10 covers rows 9 to 11. For
    // width 2 it covers rows 9 and 10, and for width 1 it covers row 10.
    const int before = width / 2;
    QRect r;
    // A line counts as horizontal only when both y values match. Any other line is drawn as
    // vertical at x1.
    if (y1 == y2) {
        // The end point is left out in either direction. From 2 to 5 the line covers 2 to 4; from
        // 5 to 2 it starts at 3 and covers 3 to 5. Equal points draw nothing.
        const int left = x2 > x1 ? x1 : x2 + 1;
        r = QRect(left, y1 - before, std::abs(x2 - x1), width);
    } else {
        const int top = y2 > y1 ? y1 : y2 + 1;
        r = QRect(x1 - before, top, width, std::abs(y2 - y1));
    }
    painter.fillRect(r, units::winColour(colour));
}

QFont arial(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

// The caption tops start at the full-size variant's values; resizeEvent moves them to the current
// variant.
C_ScrollBar::C_ScrollBar(QWidget *parent)
    : SkinnedControl(parent),
      m_title(QString::fromLatin1(NewTitle)),
      m_text1(QString::fromLatin1(NewCaption)),
      m_text2(QString::fromLatin1(NewCaption)),
      m_text3(QString::fromLatin1(NewCaption)),
      m_middleCaptionTop(FaderGeometry::middleCaptionTop(false)),
      m_bottomCaptionTop(FaderGeometry::bottomCaptionTop(false)),
      m_titleFont(arial(6.75)),
      m_labelFont(arial(7.5))
{
    QPalette background = palette();
    background.setColor(QPalette::Window, units::winColour(colours::Panel));
    setPalette(background);
    // Qt fills the panel colour behind each paint, so drawFader only draws the marks.
    setAutoFillBackground(true);
    // Hover follows every move, not only moves with a button held.
    setMouseTracking(true);
    // The fader must be able to hold the focus for the arrow keys to reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // storeMaxValue also puts the knob in the middle; the tip text then follows that value.
    storeMaxValue(NewMaxValue);
    updateValueTip();
}

void C_ScrollBar::setEnabledValue(bool newValue)
{
    m_enabled = newValue;
    update();
    reportChanged("Enabled");
}

void C_ScrollBar::setValue(int newValue)
{
    // m_maxValue has already been passed through FaderGeometry, so the value stays within what the
    // face can show.
    m_value = std::max(0, std::min(newValue, m_maxValue));
    updateValueTip();
    update();
    reportChanged("Value");
}

void C_ScrollBar::setValueTip(const QString &newValue)
{
    m_valueTip = newValue;
    update();
    reportChanged("ValueTip");
}

void C_ScrollBar::setMaxValue(int newValue)
{
    storeMaxValue(newValue);
    updateValueTip();
    update();
    reportChanged("MaxValue");
}

// Unlike setMaxValue, this keeps the value and only trims it to the new maximum. From a maximum of
// 10 and a value of 3, setMaxValue(20) moves the value to the middle, while this leaves 3
// (assuming the geometry keeps 20).
void C_ScrollBar::setMaxValuePreview(int newValue)
{
    m_maxValue = FaderGeometry(newValue, m_showSize).maxValue();
    m_value = std::min(m_value, m_maxValue);
    updateValueTip();
    update();
    reportChanged("MaxValuePreview");
}

void C_ScrollBar::setTitle(const QString &newValue)
{
    m_title = newValue;
    update();
    reportChanged("Title");
}

void C_ScrollBar::setTitleVisible(bool newValue)
{
    m_titleVisible = newValue;
    update();
    reportChanged("TitleVisible");
}

void C_ScrollBar::setShowSize(bool newValue)
{
    // Only a repaint follows. The height and the caption tops change at the next resizeEvent.
    m_showSize = newValue;
    update();
    reportChanged("ShowSize");
}

void C_ScrollBar::setText1(const QString &newValue)
{
    m_text1 = newValue;
    update();
    reportChanged("Text1");
}

void C_ScrollBar::setText2(const QString &newValue)
{
    m_text2 = newValue;
    update();
    reportChanged("Text2");
}

void C_ScrollBar::setText3(const QString &newValue)
{
    m_text3 = newValue;
    update();
    reportChanged("Text3");
}

void C_ScrollBar::setValueGlobal(bool newValue)
{
    // Stored only; nothing on the face depends on it.
    m_valueGlobal = newValue;
    reportChanged("ValueGlobal");
}

void C_ScrollBar::setValueTipType(int newValue)
{
    m_valueTipType = newValue;
    updateValueTip();
    update();
    reportChanged("ValueTipType");
}

void C_ScrollBar::readProperties(const PropertyBag &bag)
{
    const QString none = QString::fromLatin1(DefaultText);
    // MaxValue is read first, and reading it resets Value to the middle. The stored ValueTip may
    // then be replaced by updateValueTip when the tip type produces text.
    storeMaxValue(bag.read(KeyMaxValue, DefaultMaxValue).toInt());
    m_title = bag.read(KeyTitle, none).toString();
    m_valueTip = bag.read(KeyValueTip, none).toString();
    m_text1 = bag.read(KeyText1, none).toString();
    m_text2 = bag.read(KeyText2, none).toString();
    m_text3 = bag.read(KeyText3, none).toString();
    m_enabled = bag.read(KeyEnabled, true).toBool();
    m_showSize = bag.read(KeyShowSize, false).toBool();
    m_titleVisible = bag.read(KeyTitleVisible, true).toBool();
    m_valueGlobal = bag.read(KeyValueGlobal, false).toBool();
    m_valueTipType = bag.read(KeyValueTipType, 0).toInt();
    updateValueTip();
    update();
}

void C_ScrollBar::writeProperties(PropertyBag &bag) const
{
    bag.write(KeyMaxValue, m_maxValue);
    bag.write(KeyTitle, m_title);
    bag.write(KeyValueTip, m_valueTip);
    bag.write(KeyText1, m_text1);
    bag.write(KeyText2, m_text2);
    bag.write(KeyText3, m_text3);
    bag.write(KeyEnabled, m_enabled);
    bag.write(KeyShowSize, m_showSize);
    bag.write(KeyTitleVisible, m_titleVisible);
    bag.write(KeyValueGlobal, m_valueGlobal);
    bag.write(KeyValueTipType, m_valueTipType);
}

void C_ScrollBar::storeMaxValue(int newValue)
{
    m_maxValue = FaderGeometry(newValue, m_showSize).maxValue();
    // The middle rounds half to even: a maximum of 5 gives 2, and a maximum of 7 gives 4.
    m_value = units::roundHalfEven(m_maxValue / 2.0);
}

void C_ScrollBar::updateValueTip()
{
    // When the tip type yields no text, the tip keeps its last text, such as one given through
    // setValueTip.
    if (const auto text = valuetip::text(m_valueTipType, m_value))
        m_valueTip = *text;
}

void C_ScrollBar::resizeEvent(QResizeEvent *event)
{
    // The layout fixes only the width; the height follows the variant.
    const int height = FaderGeometry::heightFor(m_showSize);
    // This resize raises another resize event. That second event finds the height already right,
    // so it goes no further.
    if (this->height() != height)
        resize(width(), height);
    m_middleCaptionTop = FaderGeometry::middleCaptionTop(m_showSize);
    m_bottomCaptionTop = FaderGeometry::bottomCaptionTop(m_showSize);
    SkinnedControl::resizeEvent(event);
}

void C_ScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_enabled)
        return;
    const QPointF pos = event->position();
    // Hover changes only on crossing the knob zone's edge, so enterKnob and leaveKnob alternate.
    const bool inZone = FaderGeometry::inKnobZone(pos, knobY());
    if (m_knobHover && !inZone)
        leaveKnob();
    else if (!m_knobHover && inZone)
        enterKnob();
    // Leaving the drag box drops the grab for good; dragging resumes only after a new press on the
    // knob.
    if (!FaderGeometry::inDragBox(pos, height()))
        m_knobGrabbed = false;
    if (!m_knobGrabbed)
        return;
    m_value = geometry().valueAt(pos.y());
    updateValueTip();
    update();
    // Moves within one value step raise no Scroll. m_lastReported holds the last value reported.
    if (m_value != m_lastReported) {
        emit Scroll();
        m_lastReported = m_value;
    }
}

void C_ScrollBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A press grabs the knob only while the pointer hovers on it. The baseline is reset, so Scroll
    // fires on the first change.
    if (m_enabled && m_knobHover) {
        m_knobGrabbed = true;
        m_lastReported = m_value;
    }
}

void C_ScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The release ends the drag; hover and key activity stay until the pointer leaves the knob.
    m_knobGrabbed = false;
}

void C_ScrollBar::keyPressEvent(QKeyEvent *event)
{
    // A fader that has the focus swallows every key while it is disabled or
    // the pointer is off its knob.
    if (!m_enabled || !m_keysActive) {
        event->accept();
        return;
    }
    // At either end of the range the key is ignored, so it passes on to the parent.
    if (event->key() == Qt::Key_Down && m_value > 0)
        --m_value;
    else if (event->key() == Qt::Key_Up && m_value < m_maxValue)
        ++m_value;
    else {
        event->ignore();
        return;
    }
    event->accept();
    updateValueTip();
    // Each key step raises Scroll; m_lastReported is left unchanged here.
    emit Scroll();
    update();
    // Without this, the knob would slide away from the pointer and the next move would end the
    // hover and the keys.
    moveCursorToKnob();
}

void C_ScrollBar::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus drops the grab and any hover, which also releases the mouse capture taken
    // in enterKnob.
    m_knobGrabbed = false;
    if (m_knobHover)
        leaveKnob();
    SkinnedControl::focusOutEvent(event);
}

void C_ScrollBar::enterKnob()
{
    // Capture the mouse so the move that leaves the knob, even out of the
    // window, still arrives here.
    grabMouse();
    setCursor(handCursor());
    m_knobHover = true;
    emit MouseIn();
    m_keysActive = true;
    update();
    // The focus makes the arrow keys reach this fader while the pointer is on the knob.
    setFocus(Qt::MouseFocusReason);
}

void C_ScrollBar::leaveKnob()
{
    // Releases the capture taken in enterKnob.
    releaseMouse();
    unsetCursor();
    m_knobHover = false;
    m_keysActive = false;
    update();
}

void C_ScrollBar::moveCursorToKnob()
{
    // Keep the pointer on the knob, so the keys stay active.
    const QPoint knobOnScreen = mapToGlobal(QPoint(0, knobY()));
    // Only the pointer's height changes; its horizontal position stays where it was.
    QCursor::setPos(QCursor::pos().x(), knobOnScreen.y());
}

void C_ScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFader(painter);
    drawLabels(painter);
}

void C_ScrollBar::drawFader(QPainter &painter) const
{
    const FaderGeometry g = geometry();
    const int left = FaderGeometry::KnobLeft;

    for (int i = 0; i < FaderGeometry::TickCount; ++i) {
        const int y = g.tickY(i);
        // Major ticks are 3 pixels thick and 33 wide. Minor ticks are 1 pixel thick and inset one
        // pixel on each side.
        if (FaderGeometry::isMajorTick(i))
            drawLine(painter, left, y, left + 33, y, TickColour, 3);
        else
            drawLine(painter, left + 1, y, left + 32, y, TickColour, 1);
    }
    // The groove runs down the knob's centre from just under the track top, stopping short of
    // grooveBottom.
    drawLine(painter, left + 17, FaderGeometry::TrackTop + 5, left + 17, g.grooveBottom(),
             TickColour, 3);

    const int knob = g.knobY(m_value);
    // The offset selects the second set of ten knob rows, which has the yellow centre stripe.
    const int colourBase = m_knobHover ? FaderGeometry::KnobRows : 0;
    for (int row = 0; row < FaderGeometry::KnobRows; ++row) {
        // The ten rows span from knob - 5 to knob + 4 around the value's height.
        const int y = knob - 5 + row;
        drawLine(painter, left, y, left + 33, y, KnobColours[colourBase + row], 1);
    }
    // The side lines leave out their end points, so they cover the same rows as the knob, knob - 5
    // to knob + 4.
    drawLine(painter, left - 1, knob - 5, left - 1, knob + 5, KnobSideColour, 1);
    drawLine(painter, left + 33, knob - 5, left + 33, knob + 5, KnobSideColour, 1);

    // Dark lines on the top and left and light lines on the right and bottom make the box look
    // sunken.
    drawLine(painter, TipBoxLeft, TipBoxTop, TipBoxLeft, TipBoxBottom, TipBoxShadowColour, 2);
    drawLine(painter, TipBoxLeft - 1, TipBoxTop, TipBoxRight, TipBoxTop, TipBoxShadowColour, 2);
    drawLine(painter, TipBoxRight, TipBoxTop, TipBoxRight, TipBoxBottom, TipBoxLightColour, 2);
    drawLine(painter, TipBoxLeft - 1, TipBoxBottom, TipBoxRight, TipBoxBottom, TipBoxLightColour,
             2);
}

void C_ScrollBar::drawLabels(QPainter &painter) const
{
    // The title and the tip size themselves to their text, so nothing clips
    // them; the captions are fixed boxes, right-aligned, and clip.
    const int unbounded = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    if (m_titleVisible) {
        painter.setFont(m_titleFont);
        painter.setPen(units::winColour(TitleColour));
        // The title's measured width goes to titleLeft, which places the title from its own width.
        const qreal width = QFontMetricsF(m_titleFont).horizontalAdvance(m_title);
        painter.drawText(QRectF(FaderGeometry::titleLeft(width), TitleTop, 0, 0), unbounded,
                         m_title);
    }
    painter.setFont(m_labelFont);
    painter.setPen(units::winColour(TipTextColour));
    painter.drawText(QRectF(TipTextLeft, TipTextTop, 0, 0), unbounded, m_valueTip);

    painter.setPen(units::winColour(CaptionColour));
    const int captionFlags = Qt::AlignRight | Qt::AlignTop;
    // The entries refer to the member strings and live only for this paint.
    const struct {
        int top;
        const QString &text;
    } captions[] = {{FaderGeometry::TrackTop, m_text1},
                    {m_middleCaptionTop, m_text2},
                    {m_bottomCaptionTop, m_text3}};
    // Each caption is right-aligned in a 32 by 12 box at the left edge, so longer text is clipped.
    for (const auto &caption : captions)
        painter.drawText(QRect(0, caption.top, CaptionWidth, CaptionHeight), captionFlags,
                         caption.text);
}
