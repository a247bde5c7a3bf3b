#include "controls/C_ProgressBar.h"

#include "controls/Units.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr quint32 SurfaceColour = 0x00E0E0E0;
constexpr quint32 FrameColour = 0x00000000;
constexpr quint32 RampStartColour = 0x000000FF;
constexpr quint32 RampEndColour = 0x00FF0000;
constexpr quint32 RemainderColour = 0x00C0C0C0;
constexpr quint32 TextColour = 0x00C0FFFF;
constexpr int TextTop = 3;
constexpr qreal TextLeftOfCentre = 10;

// Channel n of a Windows colour value: 0 red, 1 green, 2 blue.
int channel(quint32 colour, int n)
{
    return int((colour >> (8 * n)) & 0xFF);
}

// Column i of the ramp over columns 0..span: each channel steps evenly from
// the start colour, so a column's colour depends only on where it stands.
QRgb rampColour(int i, int span)
{
    int rgb[3];
    for (int n = 0; n < 3; ++n) {
        const int start = channel(RampStartColour, n);
        const float step = float(channel(RampEndColour, n) - start) / float(span);
        rgb[n] = std::clamp(units::roundHalfEven(start + double(step) * i), 0, 255);
    }
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

QFont percentFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

} // namespace

C_ProgressBar::C_ProgressBar(QWidget *parent) : SkinnedControl(parent)
{
    // The surface covers every pixel; nothing of the widget's own background shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void C_ProgressBar::setValue(int newValue)
{
    m_value = std::clamp(newValue, 0, 100);
    drawProgress();
    update();
    reportChanged("Value");
}

void C_ProgressBar::readProperties(const PropertyBag &)
{
}

void C_ProgressBar::writeProperties(PropertyBag &) const
{
}

void C_ProgressBar::resizeEvent(QResizeEvent *event)
{
    drawProgress();
    SkinnedControl::resizeEvent(event);
}

void C_ProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

void C_ProgressBar::drawProgress()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    if (m_surface.size() != size()) {
        m_surface = QImage(size(), QImage::Format_RGB32);
        // Points for the text font count at the screen's density, as on the widget.
        m_surface.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        m_surface.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        m_surface.fill(units::winColour(SurfaceColour));
    }

    // Interior columns 0..span stand at x = 1..w - 2: the ramp up to column
    // fill - 3, grey after it, so every draw repaints each column once. A bar
    // too narrow for a ramp shows only grey.
    const int span = w - 3;
    const int fill = units::roundHalfEven(w * m_value / 100.0);
    const QRgb frame = units::winColour(FrameColour).rgb();
    const QRgb grey = units::winColour(RemainderColour).rgb();
    std::vector<QRgb> row(size_t(w), frame);
    for (int i = 0; i <= span; ++i)
        row[size_t(1 + i)] = (span > 0 && i <= fill - 3) ? rampColour(i, span) : grey;

    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_surface.scanLine(y));
        if (y == 0 || y == h - 1)
            std::fill(line, line + w, frame);
        else
            std::copy(row.begin(), row.end(), line);
    }

    QPainter painter(&m_surface);
    const QFont font = percentFont();
    painter.setFont(font);
    painter.setPen(units::winColour(TextColour));
    const QPointF textTopLeft(w / 2.0 - TextLeftOfCentre, TextTop);
    painter.drawText(QRectF(textTopLeft, QSizeF(0, 0)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::number(m_value) + QLatin1Char('%'));
}
