#include "controls/C_Button.h"

#include "controls/Artwork.h"
#include "controls/ByteValue.h"
#include "controls/Colours.h"
#include "controls/Units.h"

#include <QMouseEvent>

namespace {

const quint32 CaptionColour = 0x00E3E1DF;
const quint32 PressedCaptionColour = 0x00FFC0C0;
const qreal LargeCaptionPoints = 12.0;
const qreal SmallCaptionPoints = 8.0;

// Caption colour and top by state: it rises 10 twips on hover and sinks
// 10 twips while pressed.
struct StateLook
{
    quint32 colour;
    int topTwips;
};
const StateLook StateLooks[artwork::ButtonStateCount] = {
    {CaptionColour, 80},
    {CaptionColour, 70},
    {PressedCaptionColour, 90},
};

} // namespace

C_Button::C_Button(QWidget *parent)
    : PictureControl(colours::PictureBack, parent)
    , m_shownPicture(&artwork::buttonFace(0, Normal))
{
    // Moves without a button held drive the hover look and MouseEnter; Qt
    // delivers the leave events that end it on every platform.
    setMouseTracking(true);

    m_label.text = QStringLiteral("文字");
    m_label.font = captionFont(QStringLiteral("Arial"), LargeCaptionPoints, false);
    m_label.colour = units::winColour(CaptionColour);
    m_label.posTwips.setY(StateLooks[Normal].topTwips);
    m_label.autoSize = true;
    fitToPicture();
}

void C_Button::setState(int newValue)
{
    const quint8 state = toByteValue(newValue);
    if (state == m_state)
        return;
    m_state = state;
    showButton();
    reportChanged("State");
}

void C_Button::setCaption(const QString &newValue)
{
    m_label.text = newValue;
    fitToPicture();
    update();
    reportChanged("Caption");
}

void C_Button::setButtonIndex(int newValue)
{
    m_buttonIndex = toByteValue(newValue);
    fitToPicture();
    showButton();
    reportChanged("ButtonIndex");
}

void C_Button::readProperties(const PropertyBag &bag)
{
    m_buttonIndex = toByteValue(bag.read(QStringLiteral("ButtonIndex"), 0).toInt());
    m_label.text = bag.read(QStringLiteral("Caption"), QStringLiteral("按钮")).toString();
    // Centred in the creation's point size; the stored set's look only then.
    centreCaption();
    selectLook();
}

void C_Button::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("ButtonIndex"), int(m_buttonIndex));
    bag.write(QStringLiteral("Caption"), m_label.text);
}

void C_Button::fitToPicture()
{
    applySizeRule();
    centreCaption();
}

QSize C_Button::ruleSize() const
{
    return artwork::buttonFace(m_buttonIndex, Normal).size();
}

// Centred on the label's width in its font of the moment; a later change of
// point size does not centre it again.
void C_Button::centreCaption()
{
    const double half = units::pixelsToTwips(width()) / 2.0;
    const double labelHalf = m_label.currentSizeTwips(this).width() / 2.0;
    m_label.posTwips.setX(units::roundHalfEven(half - labelHalf));
}

void C_Button::showButton()
{
    selectLook();
    update();
}

// The picture and the caption's size, colour and top for the set and state
// of the moment, kept until the next change of either: a repaint during a
// Click handler still shows the pressed picture.
void C_Button::selectLook()
{
    m_label.font.setPointSizeF(m_buttonIndex == 0 ? LargeCaptionPoints : SmallCaptionPoints);
    m_shownPicture = &artwork::buttonFace(m_buttonIndex, m_state);
    if (m_state < artwork::ButtonStateCount) {
        m_label.colour = units::winColour(StateLooks[m_state].colour);
        m_label.posTwips.setY(StateLooks[m_state].topTwips);
    }
}

void C_Button::mousePressEvent(QMouseEvent *)
{
    if (m_shownPicture->isNull())
        return;
    m_pressLanded = true;
    m_buttonPressed = true;
    m_state = Pressed;
    showButton();
}

void C_Button::mouseMoveEvent(QMouseEvent *)
{
    if (!m_shownPicture->isNull()) {
        m_state = m_buttonPressed ? Pressed : Hover;
        showButton();
    }
    if (m_pointerInside)
        return;
    m_pointerInside = true;
    m_state = Hover;
    showButton();
    emit MouseEnter();
}

void C_Button::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressLanded)
        return;
    if (event->buttons() == Qt::NoButton)
        m_pressLanded = false;
    m_buttonPressed = false;
    m_state = Hover;
    // The handler runs while the pressed picture still shows.
    emit Click();
    showButton();
}

void C_Button::leaveEvent(QEvent *event)
{
    PictureControl::leaveEvent(event);
    if (!m_pointerInside)
        return;
    m_pointerInside = false;
    m_state = Normal;
    showButton();
    emit MouseLeave();
}
