#include "console/ConsoleIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace consoleicon {

namespace {

// Drawn on a 128-unit square and scaled to each size.
QImage paintMicrophone(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);

    const QColor outline(0x0B, 0x2A, 0x5C);
    const qreal line = size <= 16 ? 6.0 : (size <= 32 ? 4.0 : 2.5);

    // Cable: from the back of the base, looping off to the lower right corner.
    QPainterPath cable(QPointF(88, 114));
    cable.cubicTo(QPointF(104, 112), QPointF(100, 98), QPointF(114, 100));
    cable.cubicTo(QPointF(126, 102), QPointF(118, 120), QPointF(126, 126));
    p.setPen(QPen(QColor(0x22, 0x26, 0x2E), line * 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);

    // Desk stand: a flat oval base and a stem.
    QLinearGradient metal(0, 0, 128, 0);
    metal.setColorAt(0.0, QColor(0x5C, 0x63, 0x70));
    metal.setColorAt(0.5, QColor(0xC8, 0xCE, 0xD8));
    metal.setColorAt(1.0, QColor(0x4A, 0x50, 0x5C));
    p.setPen(QPen(QColor(0x2A, 0x2E, 0x36), line));
    p.setBrush(metal);
    p.drawRect(QRectF(58, 78, 12, 30));
    p.drawEllipse(QRectF(26, 102, 76, 20));

    // Yoke around the lower half of the head.
    p.setPen(QPen(QColor(0x3A, 0x40, 0x4C), line * 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(34, 30, 60, 54), 200 * 16, 140 * 16);

    // Head: a blue capsule with a grille.
    const QRectF head(42, 6, 44, 70);
    QLinearGradient blue(head.left(), 0, head.right(), 0);
    blue.setColorAt(0.0, QColor(0x0E, 0x3F, 0x9E));
    blue.setColorAt(0.35, QColor(0x4A, 0x9B, 0xFF));
    blue.setColorAt(1.0, QColor(0x0A, 0x2E, 0x7A));
    p.setPen(QPen(outline, line));
    p.setBrush(blue);
    p.drawRoundedRect(head, 22, 22);
    if (size >= 32) {
        p.setPen(QPen(QColor(0xBF, 0xDD, 0xFF, 150), size >= 64 ? 1.5 : 2.5));
        for (int y = 18; y <= 50; y += size >= 64 ? 8 : 12)
            p.drawLine(QPointF(head.left() + 6, y), QPointF(head.right() - 6, y));
    }
    // Collar between head and stem.
    p.setPen(QPen(outline, line));
    p.setBrush(QColor(0x1B, 0x4F, 0xB8));
    p.drawRoundedRect(QRectF(48, 60, 32, 12), 4, 4);
    return image;
}

} // namespace

QList<QImage> images()
{
    QList<QImage> result;
    result.append(paintMicrophone(32).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdAlphaDither));
    for (int size : {128, 64, 48, 32, 16})
        result.append(paintMicrophone(size).convertToFormat(QImage::Format_ARGB32));
    return result;
}

QIcon icon()
{
    QIcon result;
    // The true-colour images only: a platform that asks for 32 pixels gets
    // the better of the two 32-pixel images.
    const QList<QImage> all = images();
    for (int i = 1; i < all.size(); ++i)
        result.addPixmap(QPixmap::fromImage(all.at(i)));
    return result;
}

} // namespace consoleicon
