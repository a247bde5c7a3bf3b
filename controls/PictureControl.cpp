/*
 * Base behaviour shared by picture controls. Each resize first goes through the base class, then
 * applies the subclass's rule size and calls resized. Painting fills the background, draws the
 * picture at the origin, then draws an optional caption on top.
 */
#include "controls/PictureControl.h"

#include "controls/CaptionLabel.h"
#include "controls/Units.h"

#include <QPainter>

PictureControl::PictureControl(quint32 backgroundColour, QWidget *parent)
    : SkinnedControl(parent)
    , m_background(units::winColour(backgroundColour))
{
    // A press takes the focus, as it closes an open selector list.
    setFocusPolicy(Qt::ClickFocus);
}

void PictureControl::applySizeRule()
{
    const QSize wanted = ruleSize();
    // Resizing only when the size differs stops the resize this triggers from starting yet another
    // one.
    if (!wanted.isEmpty() && size() != wanted)
        resize(wanted);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.drawImage(0, 0, shownPicture());
    if (const CaptionLabel *label = caption())
        label->paint(painter);
}

void PictureControl::resizeEvent(QResizeEvent *event)
{
    SkinnedControl::resizeEvent(event);
    applySizeRule();
    resized();
}
