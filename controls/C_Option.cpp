/*
 * A dot picture chosen by m_value with a caption drawn beside it. Every change to Value or Caption
 * goes through showOption, which recolours the caption for the current value and repaints. A click
 * is a left press followed by a left release inside the widget's rectangle. Click never changes
 * Value itself.
 */
#include "controls/C_Option.h"

#include "controls/Artwork.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"

#include <QMouseEvent>

namespace {
const quint32 SelectedCaptionColour = 0x0000FFFF;
const quint32 CaptionColour = 0x003E4040;
const int MinimumWidthTwips = 500;
const int HeightTwips = 260;
// The caption stands 40 twips right of the dot.
const int CaptionGapTwips = 40;
const QSize CaptionSizeTwips(1455, 255);
}

C_Option::C_Option(QWidget *parent)
    : PictureControl(0x007F7F7F, parent)
{
    setCursor(handCursor());
    m_label.text = QStringLiteral("Label1");
    m_label.font = captionFont(QStringLiteral("Arial"), 10.5, false);
    // The caption's left edge is the selected dot's width in twips plus the gap, so it clears the
    // dot.
    m_label.posTwips = QPoint(units::pixelsToTwips(artwork::optionDot(true).width()) + CaptionGapTwips, 0);
    m_label.sizeTwips = CaptionSizeTwips;
    showOption();
    applySizeRule();
}

void C_Option::setCaption(const QString &newValue)
{
    m_label.text = newValue;
    showOption();
    reportChanged("Caption");
}

void C_Option::setValue(bool newValue)
{
    m_value = newValue;
    showOption();
    reportChanged("Value");
}

void C_Option::readProperties(const PropertyBag &bag)
{
    // A load sets both values without reportChanged; showOption then applies the matching caption
    // colour.
    m_label.text = bag.read(QStringLiteral("Caption"), QStringLiteral("Label1")).toString();
    m_value = bag.read(QStringLiteral("Value"), false).toBool();
    showOption();
}

void C_Option::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Caption"), m_label.text);
    bag.write(QStringLiteral("Value"), m_value);
}

const QImage &C_Option::shownPicture() const
{
    return artwork::optionDot(m_value);
}

void C_Option::showOption()
{
    // The colour is recomputed from m_value on each call, so Value and the caption colour can't
    // drift apart.
    m_label.colour = units::winColour(m_value ? SelectedCaptionColour : CaptionColour);
    update();
}

QSize C_Option::ruleSize() const
{
    // The current width is kept unless it is narrower than 500 twips. Only the height is forced.
    return QSize(qMax(width(), units::twipsToPixels(MinimumWidthTwips)), units::twipsToPixels(HeightTwips));
}

void C_Option::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; other buttons leave the flag as it was.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void C_Option::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A release outside the widget still clears the flag, so a later release can't raise Click for
    // that press.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}
