/*
 * Works out a caption's size and draws it. A label with a fixed size keeps it; a self-sizing label
 * measures its text with its font on the device it is drawn on and turns that into twips. Drawing
 * turns the position and size into pixels, clips to that box and writes one line of text from the
 * top left.
 */
#include "controls/CaptionLabel.h"

#include "controls/Units.h"

#include <QFontMetrics>
#include <QPainter>

QSize CaptionLabel::currentSizeTwips(const QPaintDevice *device) const
{
    if (!autoSize)
        return sizeTwips;
    // The metrics come from the device being drawn on, so the measured width matches the text
    // actually painted there.
    const QFontMetrics metrics(font, device);
    return QSize(units::pixelsToTwips(metrics.horizontalAdvance(text)),
                 units::pixelsToTwips(metrics.height()));
}

void CaptionLabel::paint(QPainter &painter) const
{
    const QSize size = currentSizeTwips(painter.device());
    const QRect area(units::twipsToPixels(posTwips.x()), units::twipsToPixels(posTwips.y()),
                     units::twipsToPixels(size.width()), units::twipsToPixels(size.height()));
    // Saving and restoring keeps this label's clip, font and pen from carrying over into the
    // control's later drawing.
    painter.save();
    painter.setClipRect(area);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

QFont captionFont(const QString &family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
