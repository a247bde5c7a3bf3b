/*
 * Paints the fixed backdrop of the main window as one pixmap, for either layout. A Geometry of
 * pixel places is chosen by layout id: the big one for MainFrmBig and the compact one for any
 * other. paint() covers a base fill in a fixed order: logo, banner, three pairs of bank and volume
 * sections, a gradient line, the lower section, a second line and the bottom strip. Later steps
 * paint over earlier ones, so this order decides what shows where regions touch.
 */
#include "console/ConsoleBackground.h"

#include "controls/Colours.h"
#include "controls/Units.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace consolebackground {

namespace {

// Everything is in pixels of the picture; rectangles exclude their right and
// bottom edges. The places follow the controls that sit on each region.
struct Geometry
{
    // The pixmap's size. Every other place below lies inside it.
    QSize size;
    QRect logo;
    QRect banner;
    int bankLeft;
    int bankRight;
    int volumeLeft;
    int volumeRight;
    // The three sections stack top to bottom. Bottoms are exclusive, so the first big section
    // spans rows 51 to 206, 156 pixels high.
    int sectionTops[3];
    int sectionBottoms[3];
    // The height of each section's heading bar, measured inside its 3-pixel frame.
    int barHeight;
    int headingPixels;
    int grooveX;        // between the volume faders and the start-up boxes
    // The top rows of the two 3-pixel rainbow lines. The lower section fills the space between
    // them, and the bottom strip lies below the second.
    int gradientTops[2];
    QRect keyLabel;     // texts stand right-aligned in these boxes
    QRect inputLabel;
    QRect exciterLabel;
    QString keyText;
    QString inputText;
    QString labelFamily;
    int labelPixels;
    // Tall and narrow in the compact layout, where the heading runs down one character at a time.
    QRect deviceHeading;
    QRect localHeading;
    QString deviceText;
    QString localText;
    bool verticalHeadings; // written top to bottom
    // The x positions of the two grooves in the lower section, drawn from separatorTop down to
    // separatorBottom.
    int separators[2];
    int separatorTop;
    int separatorBottom;
    int statusLeft; // the status block; the grey strip lies left of it
    // The pixel size of the word mark. The tagline beneath it uses two fifths of it.
    int logoPixels;
};

// In the big layout the second section starts two rows after the first ends (207 to 209), and the
// first rainbow line sits at 528, under the last section's bottom at 526.
Geometry bigGeometry()
{
    Geometry g{};
    g.size = QSize(934, 682);
    g.logo = QRect(14, 5, 300, 42);
    g.banner = QRect(724, 4, 202, 44);
    g.bankLeft = 12;
    g.bankRight = 718;
    g.volumeLeft = 724;
    g.volumeRight = 926;
    g.sectionTops[0] = 51;
    g.sectionTops[1] = 209;
    g.sectionTops[2] = 369;
    g.sectionBottoms[0] = 207;
    g.sectionBottoms[1] = 367;
    g.sectionBottoms[2] = 526;
    g.barHeight = 28;
    g.headingPixels = 13;
    g.grooveX = 820;
    g.gradientTops[0] = 528;
    g.gradientTops[1] = 642;
    g.keyLabel = QRect(56, 564, 96, 22);
    g.inputLabel = QRect(56, 597, 96, 22);
    g.exciterLabel = QRect(376, 596, 94, 23);
    g.keyText = QStringLiteral("KEY:");
    g.inputText = QStringLiteral("INPUT:");
    g.labelFamily = QStringLiteral("Arial");
    g.labelPixels = 13;
    g.deviceHeading = QRect(750, 551, 63, 18);
    g.localHeading = QRect(846, 551, 63, 18);
    g.deviceText = QStringLiteral("DEVICE");
    g.localText = QStringLiteral("LOCAL");
    g.verticalHeadings = false;
    g.separators[0] = 730;
    g.separators[1] = 828;
    g.separatorTop = 540;
    g.separatorBottom = 634;
    g.statusLeft = 740;
    g.logoPixels = 22;
    return g;
}

// The compact layout draws its labels in its own font family at 12 pixels and writes the two
// status headings vertically.
Geometry smallGeometry()
{
    Geometry g{};
    g.size = QSize(927, 563);
    g.logo = QRect(12, 4, 300, 36);
    g.banner = QRect(722, 3, 203, 40);
    g.bankLeft = 16;
    g.bankRight = 718;
    g.volumeLeft = 722;
    g.volumeRight = 925;
    g.sectionTops[0] = 43;
    g.sectionTops[1] = 177;
    g.sectionTops[2] = 311;
    g.sectionBottoms[0] = 171;
    g.sectionBottoms[1] = 308;
    g.sectionBottoms[2] = 439;
    g.barHeight = 21;
    g.headingPixels = 11;
    g.grooveX = 813;
    g.gradientTops[0] = 441;
    g.gradientTops[1] = 535;
    g.keyLabel = QRect(30, 466, 96, 22);
    g.inputLabel = QRect(30, 495, 96, 22);
    g.exciterLabel = QRect(340, 496, 94, 23);
    g.keyText = QStringLiteral("音乐变调:");
    g.inputText = QStringLiteral("输入选择:");
    g.labelFamily = QStringLiteral("宋体");
    g.labelPixels = 12;
    g.deviceHeading = QRect(719, 468, 18, 50);
    g.localHeading = QRect(812, 468, 18, 50);
    g.deviceText = QStringLiteral("功放");
    g.localText = QStringLiteral("电脑");
    g.verticalHeadings = true;
    g.separators[0] = 708;
    g.separators[1] = 808;
    g.separatorTop = 452;
    g.separatorBottom = 528;
    g.statusLeft = 760;
    g.logoPixels = 19;
    return g;
}

const char *const BankHeadings[3] = {"MUSIC MODE", "MIC MODE", "EFF MODE"};
const char *const VolumeHeadings[3] = {"MUSIC VOL(SET)", "MIC VOL(SET)", "EFF VOL(SET)"};

const QColor Base(0x20, 0x21, 0x24);
const QColor NearBlack(0x0D, 0x0E, 0x10);
const QColor HeadingYellow(0xFF, 0xE0, 0x1A);
const QColor LabelGrey(0xDA, 0xDC, 0xE0);
const QColor AccentBlue(0x2F, 0x7D, 0xE1);

// Sizes are set in pixels, not points, so the text keeps its place on the bitmap whatever the
// screen resolution.
QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void paintLogo(QPainter &p, const Geometry &g)
{
    // The mark: a blue tile with the bars of a level meter.
    const int side = g.logo.height() - 6;
    // The tile is a square of the logo's height less 6, centred vertically: 42 − 6 = 36 pixels in
    // the big layout.
    const QRectF tile(g.logo.left(), g.logo.top() + 3, side, side);
    QLinearGradient blue(tile.topLeft(), tile.bottomRight());
    blue.setColorAt(0, QColor(0x4A, 0x9B, 0xFF));
    blue.setColorAt(1, QColor(0x0B, 0x3A, 0x8C));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(tile, side / 5.0, side / 5.0);
    const qreal levels[5] = {0.45, 0.75, 1.0, 0.6, 0.35};
    // With a side of 36, bars are 4 pixels wide and start at offsets 6, 12, 18, 24 and 30, so the
    // last ends at 34, inside the tile. The tallest bar is (36 − 8) × 1.0 = 28 pixels.
    const qreal barWidth = side / 9.0;
    p.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i) {
        const qreal h = (side - 2 * barWidth) * levels[i];
        const qreal x = tile.left() + barWidth * (1.5 + 1.5 * i);
        p.drawRoundedRect(QRectF(x, tile.bottom() - barWidth - h, barWidth, h), barWidth / 2, barWidth / 2);
    }

    // The word mark and a line beneath it.
    const int textLeft = int(tile.right()) + 10;
    QFont word = pixelFont(QStringLiteral("Arial"), g.logoPixels, true);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(word);
    p.setPen(QColor(0xEC, 0xEE, 0xF1));
    // The word fills the top two thirds of the logo box (28 of 42 rows in the big layout), and the
    // tagline takes the third below it.
    const QRect wordBox(textLeft, g.logo.top(), g.logo.right() - textLeft, g.logo.height() * 2 / 3);
    p.drawText(wordBox, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("CHORVANE"));
    // The tagline uses integer pixels: 22 × 2 / 5 = 8 in the big layout, 19 × 2 / 5 = 7 in the
    // compact one.
    QFont line = pixelFont(QStringLiteral("Arial"), g.logoPixels * 2 / 5, false);
    line.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(line);
    p.setPen(QColor(0x8A, 0xB4, 0xF8));
    p.drawText(QRect(textLeft + 1, wordBox.bottom() + 2, wordBox.width(), g.logo.height() / 3),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("KARAOKE EFFECT PROCESSOR"));
}

void paintBanner(QPainter &p, const Geometry &g)
{
    // The half-pixel inset puts the 1-pixel antialiased border on whole pixels instead of blurring
    // it across two.
    const QRectF plate = QRectF(g.banner).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient steel(plate.topLeft(), plate.bottomLeft());
    steel.setColorAt(0, QColor(0x44, 0x4A, 0x54));
    steel.setColorAt(1, QColor(0x17, 0x1A, 0x1F));
    p.setPen(QPen(QColor(0x5E, 0x66, 0x74), 1));
    p.setBrush(steel);
    p.drawRoundedRect(plate, 5, 5);

    // A few sound waves fading in towards the right end.
    p.save();
    // The clip keeps the waves inside the plate's border. save and restore undo the clip before
    // the accent bar is drawn.
    p.setClipRect(g.banner.adjusted(2, 2, -2, -2));
    const qreal midY = g.banner.center().y();
    for (int wave = 0; wave < 3; ++wave) {
        QPainterPath path;
        // Waves start at 45 % of the banner width. t runs from 0 to 1 across the rest, and the
        // amplitude grows with t, so each wave rises from a flat line. Each later wave is 25 %
        // smaller, shifted 1.3 radians and fainter, with alpha 170, 125 and then 80.
        const qreal left = g.banner.left() + g.banner.width() * 0.45;
        path.moveTo(left, midY);
        for (qreal x = left; x <= g.banner.right(); x += 1) {
            const qreal t = (x - left) / (g.banner.right() - left);
            const qreal amplitude = g.banner.height() * 0.32 * t * (1.0 - 0.25 * wave);
            path.lineTo(x, midY + amplitude * std::sin(t * 9.0 + wave * 1.3));
        }
        QColor c = AccentBlue;
        c.setAlpha(170 - 45 * wave);
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(AccentBlue);
    // A 2-pixel accent bar, inset 6 pixels at each end, sits just above the plate's bottom edge.
    p.drawRect(QRect(g.banner.left() + 6, g.banner.bottom() - 3, g.banner.width() - 12, 2));
}

// A near-black frame around a grey heading bar and a field of the panel colour.
QRect paintSection(QPainter &p, const Geometry &g, const QRect &outer, const QString &heading)
{
    p.fillRect(outer, NearBlack);
    // The 3-pixel inset leaves a near-black frame showing around the bar and the field.
    const QRect inner = outer.adjusted(3, 3, -3, -3);
    const QRect bar(inner.left(), inner.top(), inner.width(), g.barHeight);
    QLinearGradient grey(bar.topLeft(), bar.bottomLeft());
    grey.setColorAt(0, QColor(0x8E, 0x92, 0x98));
    grey.setColorAt(1, QColor(0x58, 0x5C, 0x62));
    p.fillRect(bar, grey);
    p.fillRect(QRect(bar.left(), bar.top(), bar.width(), 1), QColor(0xB4, 0xB8, 0xBE));
    p.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1), QColor(0x2C, 0x2E, 0x32));

    // QRect::bottom is the last row, so this height runs the field from the row under the bar to
    // inner's last row. For the first big section, inner spans rows 54 to 203 and the bar 54 to
    // 81, so the field is rows 82 to 203, 122 high.
    const QRect field(inner.left(), bar.bottom() + 1, inner.width(), inner.bottom() - bar.bottom());
    p.fillRect(field, units::winColour(colours::Panel));

    p.setFont(pixelFont(QStringLiteral("Arial"), g.headingPixels, true));
    // The heading is drawn twice: a dark copy one pixel right and down as a shadow, then the
    // yellow text over it.
    p.setPen(QColor(0x20, 0x20, 0x10));
    p.drawText(bar.adjusted(9, 1, 0, 1), Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.setPen(HeadingYellow);
    p.drawText(bar.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, heading);
    return field;
}

// A 2-pixel dark line with a 1-pixel light line to its right reads as a cut in the panel. The
// bottom row is exclusive.
void paintGroove(QPainter &p, int x, int top, int bottom)
{
    p.fillRect(QRect(x, top, 2, bottom - top), QColor(0x15, 0x16, 0x18));
    p.fillRect(QRect(x + 2, top, 1, bottom - top), QColor(0x6A, 0x6D, 0x70));
}

void paintGradientLine(QPainter &p, const Geometry &g, int top)
{
    QLinearGradient rainbow(0, 0, g.size.width(), 0);
    rainbow.setColorAt(0.00, QColor(0xE5, 0x39, 0x35));
    rainbow.setColorAt(0.20, QColor(0xFB, 0x8C, 0x00));
    rainbow.setColorAt(0.40, QColor(0xFD, 0xD8, 0x35));
    rainbow.setColorAt(0.60, QColor(0x43, 0xA0, 0x47));
    rainbow.setColorAt(0.80, QColor(0x1E, 0x88, 0xE5));
    rainbow.setColorAt(1.00, QColor(0x8E, 0x24, 0xAA));
    // The gradient runs across the full picture width, so both lines show the same colours at the
    // same x.
    p.fillRect(QRect(0, top, g.size.width(), 3), rainbow);
}

void paintHeadingText(QPainter &p, const Geometry &g, const QRect &box, const QString &text)
{
    if (!g.verticalHeadings) {
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
        return;
    }
    // Each character gets an equal share of the box height: 50 / 2 = 25 rows per character in the
    // compact layout. Rows left over by the division stay blank at the bottom.
    const int step = box.height() / int(text.size());
    for (int i = 0; i < text.size(); ++i)
        p.drawText(QRect(box.left(), box.top() + i * step, box.width(), step), Qt::AlignCenter, text.at(i));
}

void paintLowerSection(QPainter &p, const Geometry &g)
{
    // Starting 3 rows below the first rainbow line leaves that line visible. The fill stops at the
    // second line's top.
    const int top = g.gradientTops[0] + 3;
    // Flat panel grey: the pads, the switch and the buttons stand on it, and
    // the margins around their pictures' rounded shapes are of that colour.
    p.fillRect(QRect(0, top, g.size.width(), g.gradientTops[1] - top), units::winColour(colours::Panel));

    p.setFont(pixelFont(g.labelFamily, g.labelPixels, true));
    p.setPen(LabelGrey);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    p.drawText(g.keyLabel, right, g.keyText);
    p.drawText(g.inputLabel, right, g.inputText);
    p.drawText(g.exciterLabel, right, QStringLiteral("EXCITER:"));

    // The status headings use a font one pixel smaller than the labels.
    p.setFont(pixelFont(g.labelFamily, g.labelPixels - 1, true));
    p.setPen(QColor(0xA8, 0xC7, 0xFA));
    paintHeadingText(p, g, g.deviceHeading, g.deviceText);
    paintHeadingText(p, g, g.localHeading, g.localText);

    for (int x : g.separators)
        paintGroove(p, x, g.separatorTop, g.separatorBottom);
}

void paintBottom(QPainter &p, const Geometry &g)
{
    const int top = g.gradientTops[1] + 3;
    const QRect strip(0, top, g.statusLeft, g.size.height() - top);
    // The grey gradient spans only the strip's first 160 pixels. Beyond that, the default pad
    // spread fills the rest with the end colour.
    QLinearGradient grey(strip.topLeft(), QPointF(strip.left() + 160, strip.top()));
    grey.setColorAt(0, QColor(0x3A, 0x3B, 0x3E));
    grey.setColorAt(1, QColor(0x8C, 0x8E, 0x92));
    p.fillRect(strip, grey);

    const QRect status(g.statusLeft, top, g.size.width() - g.statusLeft, strip.height());
    p.fillRect(status, QColor(0x2B, 0x2C, 0x2F));
    // A 1-pixel dark edge separates the status block from the grey strip to its left.
    p.fillRect(QRect(status.left(), top, 1, status.height()), QColor(0x14, 0x15, 0x17));
}

Geometry geometry(LayoutId id)
{
    // Any id other than MainFrmBig gets the compact geometry.
    return id == LayoutId::MainFrmBig ? bigGeometry() : smallGeometry();
}

} // namespace

QPixmap paint(LayoutId id)
{
    const Geometry g = geometry(id);
    QPixmap pixmap(g.size);
    pixmap.fill(Base);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    paintLogo(p, g);
    paintBanner(p, g);
    for (int s = 0; s < 3; ++s) {
        const int top = g.sectionTops[s];
        const int height = g.sectionBottoms[s] - top;
        // The bank and volume sections of each row share their top and height, and differ only in
        // their left and right edges.
        paintSection(p, g, QRect(g.bankLeft, top, g.bankRight - g.bankLeft, height),
                     QString::fromLatin1(BankHeadings[s]));
        const QRect field = paintSection(p, g, QRect(g.volumeLeft, top, g.volumeRight - g.volumeLeft, height),
                                         QString::fromLatin1(VolumeHeadings[s]));
        // The groove stands inside the volume field, 6 rows below its top and 5 above its last
        // row.
        paintGroove(p, g.grooveX, field.top() + 6, field.bottom() - 5);
    }
    // The rainbow lines are drawn after the sections. The lower section starts below the first
    // line, so it does not paint over it.
    paintGradientLine(p, g, g.gradientTops[0]);
    paintLowerSection(p, g);
    paintGradientLine(p, g, g.gradientTops[1]);
    paintBottom(p, g);
    return pixmap;
}

} // namespace consolebackground
