/*
 * A slide switch drawn from a picture pair chosen by ButtonStyle. m_switchOn alone picks the on or
 * off picture, and Value is derived from it by an exclusive-or with ValueInvert. A press compares
 * its position, in twips, with the middle of pair 0's off picture, moves the switch and always
 * raises Click.
 */
#include "controls/C_FlagBar.h"

#include "controls/Artwork.h"
#include "controls/ByteValue.h"
#include "controls/Colours.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"

#include <QMouseEvent>

C_FlagBar::C_FlagBar(QWidget *parent)
    : PictureControl(colours::PictureBack, parent)
{
    setCursor(handCursor());
    applySizeRule();
}

void C_FlagBar::setButtonStyle(int newValue)
{
    m_buttonStyle = toByteValue(newValue);
    applySizeRule();
    update();
    reportChanged("ButtonStyle");
}

void C_FlagBar::setValue(bool newValue)
{
    // Stored so that Value() reads newValue back: with ValueInvert set, setValue(true) stores
    // false and shows the off picture.
    m_switchOn = newValue != m_valueInvert;
    update();
    reportChanged("Value");
}

void C_FlagBar::setValueInvert(bool newValue)
{
    // m_switchOn is kept, so the picture stays and Value reads its opposite.
    m_valueInvert = newValue;
    update();
    reportChanged("ValueInvert");
}

void C_FlagBar::readProperties(const PropertyBag &bag)
{
    // The switch position is not a stored key.
    m_buttonStyle = toByteValue(bag.read(QStringLiteral("ButtonStyle"), 0).toInt());
    m_valueInvert = bag.read(QStringLiteral("ValueInvert"), false).toBool();
}

void C_FlagBar::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("ButtonStyle"), int(m_buttonStyle));
    bag.write(QStringLiteral("ValueInvert"), m_valueInvert);
}

const QImage &C_FlagBar::shownPicture() const
{
    return artwork::switchFace(m_buttonStyle, m_switchOn);
}

QSize C_FlagBar::ruleSize() const
{
    return artwork::switchFace(m_buttonStyle, false).size();
}

void C_FlagBar::mousePressEvent(QMouseEvent *event)
{
    // With no picture, such as a style other than 0, a press does nothing and raises no Click.
    if (shownPicture().isNull())
        return;
    // The middle is taken from pair 0's off picture, in whole twips.
    const int half = units::pixelsToTwips(artwork::switchFace(0, false).width()) / 2;
    const double x = event->position().x() * units::TwipsPerPixel;
    if (x > half)
        m_switchOn = true;
    else if (x < half)
        m_switchOn = false;
    update();
    // Click comes after every press that reached this point, even when the switch did not move.
    emit Click();
}
