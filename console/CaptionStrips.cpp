#include "console/CaptionStrips.h"

#include "console/ConsoleLayouts.h"
#include "controls/Colours.h"
#include "controls/Units.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace captionstrips {

namespace {

constexpr quint32 TextColour = 0x0080FFFF;
// The middle of a fader's knob column, 34 to 68 pixels from its left edge.
constexpr int KnobColumnCentre = 51;

struct Strip
{
    int width;
    int height;
    const char *faders; // the control array whose elements the names stand over
    QList<int> indices;
    QStringList names;
};

const Strip &strip(int number)
{
    static const Strip strips[Count] = {
        {617, 14, "C_ScrollBar7", {0, 1, 2, 3, 4, 5, 6},
         {"57Hz", "134Hz", "400Hz", "1KHz", "2.5KHz", "6.3KHz", "16KHz"}},
        {461, 13, "C_ScrollBar7", {8, 9, 10}, {"SUB Freq", "SUB MicOn Vol", "SUB Vol"}},
        {644, 13, "C_ScrollBar1", {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {"57Hz", "134Hz", "400Hz", "1KHz", "2.5KHz", "6.3KHz", "10KHz", "MIC H_Curve", "MIC LowCut"}},
        {656, 14, "C_ScrollBar3", {0, 1, 2, 3, 4, 5, 6, 7},
         {"Echo-A Rep", "Echo-A Dly", "Echo-A Vol", "Echo-B Vol", "Echo-B H_Cut", "Echo-B L&R",
          "Echo-B Rep", "Echo-B Dly"}},
        {660, 16, "C_ScrollBar2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {"Echo Rep", "Echo Dly", "Echo Vol", "Rev Vol", "REV 1 Time", "REV 2 Time", "REV 3 Time",
          "REV Dly", "REV H_Cut1", "REV H_Cut2"}},
    };
    return strips[std::clamp(number, 1, Count) - 1];
}

// Left edge of a control on the window's client area, in twips.
int windowLeft(const LayoutTable &table, const ControlSpec &spec)
{
    int left = spec.left;
    if (!spec.container.isEmpty())
        left += table.find(spec.container)->left;
    return left;
}

QFont nameFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    return font;
}

} // namespace

QStringList names(int number)
{
    return strip(number).names;
}

// Measured on the large layout, where the strips were drawn; the compact
// layout places strip and faders within two pixels of the same offsets.
QList<int> nameCentres(int number)
{
    const LayoutTable &table = layoutTable(LayoutId::MainFrmBig);
    const Strip &s = strip(number);
    const int stripLeft = units::twipsToPixels(table.find(QStringLiteral("Picture%1").arg(number))->left);
    QList<int> centres;
    for (int index : s.indices) {
        const ControlSpec *fader = table.find(QString::fromLatin1(s.faders), index);
        centres.append(units::twipsToPixels(windowLeft(table, *fader)) + KnobColumnCentre - stripLeft);
    }
    return centres;
}

QPixmap paint(int number)
{
    const Strip &s = strip(number);
    QPixmap pixmap(s.width, s.height);
    pixmap.fill(units::winColour(colours::Panel));

    QPainter painter(&pixmap);
    const QFont font = nameFont();
    painter.setFont(font);
    painter.setPen(units::winColour(TextColour));
    const QFontMetrics metrics(font);
    const QList<int> centres = nameCentres(number);
    for (int i = 0; i < s.names.size(); ++i) {
        const int width = metrics.horizontalAdvance(s.names.at(i));
        // A name at either end stays whole inside the bitmap.
        const int left = std::clamp(centres.at(i) - width / 2, 0, std::max(0, s.width - width));
        painter.drawText(QRect(left, 0, width, s.height), Qt::AlignHCenter | Qt::AlignVCenter,
                         s.names.at(i));
    }
    return pixmap;
}

} // namespace captionstrips
