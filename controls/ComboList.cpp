/*
 * A drop-down list window shows its items top-down in rows of equal height, taken from the font's
 * point size. Pointer moves and presses turn a pixel height into twips, find the row there and
 * select it. The owner hears of presses and of the window losing activation through signals. The
 * selection is always -1 or a valid row index.
 */
#include "controls/ComboList.h"

#include "controls/CaptionLabel.h"
#include "controls/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const quint32 BackgroundColour = 0x007F7F7F;
const quint32 FrameColour = 0x00404040;
const quint32 HighlightColour = 0x00800000;
const quint32 HighlightTextColour = 0x00FFFFFF;
const quint32 TextColour = 0x00000000;
const qreal FontPoints = 9.0;
const int TwipsPerFontPoint = 20;
const int TextIndent = 3;
}

ComboList::ComboList(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::WindowDoesNotAcceptFocus)
{
    // The window is shown without being activated and never takes the focus, so opening the list
    // leaves the keyboard focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Tracking delivers moves with no button held, so the selection follows the pointer.
    setMouseTracking(true);
    setFont(captionFont(QStringLiteral("Arial"), FontPoints, false));
}

void ComboList::addItem(const QString &text)
{
    m_items.append(text);
    update();
}

QString ComboList::itemText(int index) const
{
    return m_items.value(index);
}

void ComboList::setSelectedIndex(int index)
{
    // Any index outside the items clears the selection; for example, 5 with three items gives -1.
    m_selected = (index >= 0 && index < m_items.size()) ? index : -1;
    update();
}

int ComboList::rowHeightTwips() const
{
    // A 9-point font gives 180 twips per row. Rounding only matters for fractional point sizes.
    return units::roundHalfEven(TwipsPerFontPoint * font().pointSizeF());
}

int ComboList::rowAt(double y) const
{
    // The height is compared in twips, the same unit as the row height, so the row boundaries line
    // up with rowHeightTwips.
    const int twips = units::roundHalfEven(y * units::TwipsPerPixel);
    // Without this check, integer division truncates toward zero, so a point just above the list
    // (-100 / 180) would give row 0.
    if (twips < 0)
        return -1;
    // The list never scrolls: its first visible row is row 0.
    const int row = twips / rowHeightTwips();
    return row < m_items.size() ? row : -1;
}

void ComboList::selectRowAt(double y)
{
    const int row = rowAt(y);
    // A pointer below the last row keeps the previous selection. Repainting happens only when the
    // row really changes.
    if (row >= 0 && row != m_selected) {
        m_selected = row;
        update();
    }
}

void ComboList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), units::winColour(BackgroundColour));
    const int rowHeight = units::twipsToPixels(rowHeightTwips());
    for (int row = 0; row < m_items.size(); ++row) {
        const QRect area(0, row * rowHeight, width(), rowHeight);
        const bool selected = row == m_selected;
        if (selected)
            painter.fillRect(area, units::winColour(HighlightColour));
        painter.setPen(units::winColour(selected ? HighlightTextColour : TextColour));
        painter.drawText(area.adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         m_items.at(row));
    }
    painter.setPen(units::winColour(FrameColour));
    // The frame is pulled in by one pixel so its right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ComboList::mouseMoveEvent(QMouseEvent *event)
{
    selectRowAt(event->position().y());
}

void ComboList::mousePressEvent(QMouseEvent *event)
{
    // As a list box does, a press first selects the row under the pointer.
    selectRowAt(event->position().y());
    // The signal is sent after selecting, so a handler reading selectedIndex sees the pressed row.
    emit pressed();
}

void ComboList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only losing activation is reported. The base class handles every change first.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit deactivated();
}
