#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;
class QPaintDevice;

// A caption drawn inside a picture-based control: one line of text in its own
// font and colour on a transparent ground, placed in twips. It takes no mouse
// input of its own: a press on it is a press on the control.
struct CaptionLabel
{
    QString text;
    QFont font;
    QColor colour;
    QPoint posTwips;
    // The label's fixed size; unused when it sizes itself to its text.
    QSize sizeTwips;
    bool autoSize = false;

    // The size the label has now, in twips, with the metrics of the device
    // it is drawn on.
    QSize currentSizeTwips(const QPaintDevice *device) const;
    void paint(QPainter &painter) const;
};

// The fonts of the captions, by family and point size.
QFont captionFont(const QString &family, qreal pointSize, bool bold);
