/*
 * A pad drawn from one face pair, chosen by ButtonIndex, with m_value choosing the lit or unlit
 * face. A click is a left press on the shown picture followed by a left release on it. Click never
 * changes Value itself.
 */
#include "controls/C_OptionEx.h"

#include "controls/Artwork.h"
#include "controls/ByteValue.h"
#include "controls/Colours.h"
#include "controls/HandCursor.h"

#include <QMouseEvent>

C_OptionEx::C_OptionEx(QWidget *parent)
    : PictureControl(colours::PictureBack, parent)
{
    setCursor(handCursor());
    applySizeRule();
}

void C_OptionEx::setButtonIndex(int newValue)
{
    m_buttonIndex = toByteValue(newValue);
    applySizeRule();
    update();
    reportChanged("ButtonIndex");
}

void C_OptionEx::setValue(bool newValue)
{
    m_value = newValue;
    update();
    reportChanged("Value");
}

void C_OptionEx::readProperties(const PropertyBag &bag)
{
    m_value = bag.read(QStringLiteral("Value"), false).toBool();
    m_buttonIndex = toByteValue(bag.read(QStringLiteral("ButtonIndex"), 0).toInt());
}

void C_OptionEx::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Value"), m_value);
    bag.write(QStringLiteral("ButtonIndex"), int(m_buttonIndex));
}

const QImage &C_OptionEx::shownPicture() const
{
    return artwork::padFace(m_buttonIndex, m_value);
}

QSize C_OptionEx::ruleSize() const
{
    // The lit face sets the size even while the pad is unlit.
    return artwork::padFace(m_buttonIndex, true).size();
}

void C_OptionEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QImage &picture = shownPicture();
        // Each left press recomputes the flag. It is false when there is no picture, or when the
        // press falls outside the picture's rectangle at the widget's top left, which can be
        // smaller than the widget.
        m_pressedOnPicture = !picture.isNull() && picture.rect().contains(event->position().toPoint());
    }
}

void C_OptionEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedOnPicture)
        return;
    m_pressedOnPicture = false;
    // The picture shown at release time is checked again; a release off it ends the press without
    // Click.
    if (shownPicture().rect().contains(event->position().toPoint()))
        emit Click();
}
