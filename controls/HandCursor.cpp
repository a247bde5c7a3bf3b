#include "controls/HandCursor.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

namespace {

QPolygon handOutline()
{
    // Index finger from (4..7, 0) down to the knuckles, three folded fingers
    // to the right, the thumb to the left, the wrist at the bottom.
    static const int points[][2] = {
        {4, 1},   {5, 0},   {6, 0},   {7, 1},   {7, 8},   {8, 7},   {9, 7},
        {10, 8},  {11, 8},  {12, 8},  {13, 9},  {14, 9},  {15, 9},  {16, 10},
        {16, 17}, {14, 21}, {14, 23}, {6, 23},  {6, 21},  {1, 15},  {1, 13},
        {2, 12},  {3, 12},  {4, 14}};
    QPolygon polygon;
    for (const auto &p : points)
        polygon << QPoint(p[0], p[1]);
    return polygon;
}

QCursor makeHandCursor()
{
    const QPolygon outline = handOutline();

    // In a cursor bitmap, set bits are black where the mask is set and white
    // where it is clear; the mask's clear bits are transparent.
    QBitmap mask(handcursor::Size, handcursor::Size);
    mask.fill(Qt::color0);
    {
        QPainter p(&mask);
        p.setPen(Qt::color1);
        p.setBrush(Qt::color1);
        p.drawPolygon(outline);
    }

    QBitmap bitmap(handcursor::Size, handcursor::Size);
    bitmap.fill(Qt::color0);
    {
        QPainter p(&bitmap);
        p.setPen(Qt::color1);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(outline);
        // Creases between the folded fingers.
        p.drawLine(10, 9, 10, 12);
        p.drawLine(13, 10, 13, 12);
    }
    return QCursor(bitmap, mask, handcursor::HotX, handcursor::HotY);
}

} // namespace

const QCursor &handCursor()
{
    static const QCursor cursor = makeHandCursor();
    return cursor;
}
