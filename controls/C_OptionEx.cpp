#include "controls/C_OptionEx.h"

#include "controls/Artwork.h"
#include "controls/ByteValue.h"
#include "controls/HandCursor.h"
#include "controls/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const quint32 BackgroundColour = 0x003D3F3F;
}

C_OptionEx::C_OptionEx(QWidget *parent)
    : SkinnedControl(parent)
{
    setCursor(handCursor());
    // A press takes the focus, as it closes an open selector list.
    setFocusPolicy(Qt::ClickFocus);
    sizeToPicture();
}

void C_OptionEx::setButtonIndex(int newValue)
{
    m_buttonIndex = toByteValue(newValue);
    sizeToPicture();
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

void C_OptionEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), units::winColour(BackgroundColour));
    painter.drawImage(0, 0, shownPicture());
}

void C_OptionEx::resizeEvent(QResizeEvent *event)
{
    SkinnedControl::resizeEvent(event);
    sizeToPicture();
}

void C_OptionEx::sizeToPicture()
{
    const QImage &lit = artwork::padFace(m_buttonIndex, true);
    if (!lit.isNull() && size() != lit.size())
        resize(lit.size());
}

void C_OptionEx::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QImage &picture = shownPicture();
        m_pressedOnPicture = !picture.isNull() && picture.rect().contains(event->position().toPoint());
    }
}

void C_OptionEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressedOnPicture)
        return;
    m_pressedOnPicture = false;
    if (shownPicture().rect().contains(event->position().toPoint()))
        emit Click();
}
