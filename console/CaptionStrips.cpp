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
    ParamBank faders; // the bank whose faders the names stand over
    QList<int> indices;
    QStringList names;
};

const Strip &strip(int number)
{
    static const Strip strips[Count] = {
        {617, 14, ParamBank::Music, {0, 1, 2, 3, 4, 5, 6},
         {"57Hz", "134Hz", "400Hz", "1KHz", "2.5KHz", "6.3KHz", "16KHz"}},
        {461, 13, ParamBank::Music, {8, 9, 10}, {"SUB Freq", "SUB MicOn Vol", "SUB Vol"}},
        {644, 13, ParamBank::Mic, {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {"57Hz", "134Hz", "400Hz", "1KHz", "2.5KHz", "6.3KHz", "10KHz", "MIC H_Curve", "MIC LowCut"}},
        {656, 14, ParamBank::Ktv, {0, 1, 2, 3, 4, 5, 6, 7},
         {"Echo-A Rep", "Echo-A Dly", "Echo-A Vol", "Echo-B Vol", "Echo-B H_Cut", "Echo-B L&R",
          "Echo-B Rep", "Echo-B Dly"}},
        {660, 16, ParamBank::Eff, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {"Echo Rep", "Echo Dly", "Echo Vol", "Rev Vol", "REV 1 Time", "REV 2 Time", "REV 3 Time",
          "REV Dly", "REV H_Cut1", "REV H_Cut2"}},
    };
    return strips[std::clamp(number, 1, Count) - 1];
}

// Left edge of a bank fader on the window's client area, in twips, where it
// stands when it shows: the music faders in Frame1, the effect faders in Frame2.
int windowLeft(const ArrangedPlaces &places, ParamBank bank, int index)
{
    int left = arranged::faderPlace(places, bank, index).x();
    if (bank == ParamBank::Music)
        left += places.frame1.x();
    else if (bank != ParamBank::Mic)
        left += places.frame2.x();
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
    const ArrangedPlaces &places = layoutTable(LayoutId::MainFrmBig).arranged;
    const Strip &s = strip(number);
    const int stripLeft = units::twipsToPixels(places.strips[std::clamp(number, 1, Count) - 1].x());
    QList<int> centres;
    for (int index : s.indices)
        centres.append(units::twipsToPixels(windowLeft(places, s.faders, index)) + KnobColumnCentre - stripLeft);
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
