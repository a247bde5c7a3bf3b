/*
 * Paints every picture the picture-based controls show, using QPainter in code, and caches the
 * results. paintAll runs each painter once for each pad face and lit state, each option dot state,
 * each button set and state, each switch state, and each header size and press state. pictures()
 * keeps that collection in a function-local static built on the first request. The public artwork
 * functions check their indices and then index into the collection, returning one shared null
 * image when an index is out of range. Each picture starts from an opaque fill, so antialiased
 * edges blend into that fill colour, never into transparency.
 */
#include "controls/Artwork.h"

#include "controls/Colours.h"
#include "controls/Units.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace {

using units::winColour;

QImage blankPicture(int width, int height, quint32 ground)
{
    // 24-bit pictures: no alpha channel.
    QImage picture(width, height, QImage::Format_RGB32);
    // The fill covers the whole picture, so the ground colour shows in the corners left outside
    // each rounded body.
    picture.fill(winColour(ground));
    return picture;
}

// The size is in pixels, not points, so the text height inside the fixed-size picture does not
// follow the screen's DPI. The font is always bold; paintPad asks for italic only on Key pads.
QFont artFont(int pixelSize, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QLinearGradient verticalGradient(const QRectF &area, quint32 top, quint32 bottom)
{
    // The gradient runs from the top edge of the area to its bottom edge, so the colour changes
    // with y only.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, winColour(top));
    gradient.setColorAt(1.0, winColour(bottom));
    return gradient;
}

// Centres the text on its capital height rather than on the line height, so
// it sits in the optical middle of a small pad.
void drawCentredText(QPainter &painter, const QRectF &area, const QString &text,
                     const QFont &font, quint32 colour)
{
    // The metrics are taken for the painter's device, so the width and cap height match what
    // drawText will render into the image.
    const QFontMetricsF metrics(font, painter.device());
    const qreal x = area.center().x() - metrics.horizontalAdvance(text) / 2.0;
    // Example for a Key pad body from (1,1) to (35,21): the centre is (18,11). A text 20 wide with
    // a cap height of 9 starts at x 8, with its baseline at 15.5, so the capitals span y 6.5 to
    // 15.5.
    const qreal baseline = area.center().y() + metrics.capHeight() / 2.0;
    painter.setFont(font);
    painter.setPen(winColour(colour));
    painter.drawText(QPointF(x, baseline), text);
}

// ---- picture pad ------------------------------------------------------------

enum class PadKind { Key, Input, Switch };

// One entry per pad face, indexed by face number; the kind picks the size, the looks and the font
// size in paintPad.
struct PadFaceText
{
    const char *text; // empty: the natural sign, drawn as strokes
    PadKind kind;
};

// Seventeen entries in face order; the empty text at index 5 is drawn as the natural sign.
const std::array<PadFaceText, artwork::PadFaceCount> PadFaceTexts = {{
    {"b1", PadKind::Key},    {"b2", PadKind::Key},    {"b3", PadKind::Key},
    {"b4", PadKind::Key},    {"b5", PadKind::Key},    {"", PadKind::Key},
    {"#1", PadKind::Key},    {"#2", PadKind::Key},    {"#3", PadKind::Key},
    {"#4", PadKind::Key},    {"#5", PadKind::Key},    {"AUTO", PadKind::Input},
    {"AUX", PadKind::Input}, {"BGM", PadKind::Input}, {"Mute", PadKind::Switch},
    {"Lock", PadKind::Switch}, {"Reset", PadKind::Switch},
}};

// Colours for one pad look: the body gradient's top and bottom, the one-pixel rim, and the caption
// or sign.
struct PadLook
{
    quint32 top;
    quint32 bottom;
    quint32 rim;
    quint32 text;
};

// Key and Input pads use YellowRedText when lit and WhiteGreyText when unlit; Switch pads use
// YellowOrangeText and BlackWhiteText.
const PadLook YellowRedText = {0x009AF6FF, 0x0000C2F2, 0x0000749A, 0x000000D0};
const PadLook YellowOrangeText = {0x009AF6FF, 0x0000C2F2, 0x0000749A, 0x000045FF};
const PadLook WhiteGreyText = {0x00FFFFFF, 0x00C8C8C8, 0x007C7C7C, 0x00808080};
const PadLook BlackWhiteText = {0x003C3C3C, 0x00050505, 0x00888888, 0x00FFFFFF};

// The natural sign: two offset stems joined by two bars rising to the right,
// slanted like the italic text of the other key pads.
void drawNaturalSign(QPainter &painter, const QPointF &centre, quint32 colour)
{
    // save and restore keep the translate and the shear from staying on the painter after the sign
    // is drawn.
    painter.save();
    painter.translate(centre);
    // The shear moves each point by -0.18 times its y. The stem tops at y -7.5 move 1.35 to the
    // right and the bottoms move left, so the sign leans like the italic text.
    painter.shear(-0.18, 0.0);
    QPen stem(winColour(colour), 1.4, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(stem);
    painter.drawLine(QPointF(-2.6, -7.5), QPointF(-2.6, 3.8));
    painter.drawLine(QPointF(2.6, -3.8), QPointF(2.6, 7.5));
    QPen bar(winColour(colour), 2.2, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(bar);
    // y grows downward, so each bar's right end sits 1.6 above its left end.
    painter.drawLine(QPointF(-2.6, -1.6), QPointF(2.6, -3.2));
    painter.drawLine(QPointF(-2.6, 3.2), QPointF(2.6, 1.6));
    painter.restore();
}

QImage paintPad(const PadFaceText &face, bool lit)
{
    // The defaults are the Key look; the switch changes them for Input and Switch pads.
    QSize size(36, 22);
    qreal margin = 1.0;
    PadLook look = lit ? YellowRedText : WhiteGreyText;
    int textSize = 13;
    switch (face.kind) {
    case PadKind::Key:
        break;
    case PadKind::Input:
        size = QSize(44, 22);
        textSize = 11;
        break;
    case PadKind::Switch:
        size = QSize(42, 24);
        margin = 2.0;
        look = lit ? YellowOrangeText : BlackWhiteText;
        textSize = 12;
        break;
    }

    QImage picture = blankPicture(size.width(), size.height(), colours::Panel);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Example: a Switch pad of 42 x 24 with margin 2 gives a body from (2,2) to (40,22), 38 x 20,
    // with the Panel ground showing in the margin.
    const QRectF body = QRectF(picture.rect()).adjusted(margin, margin, -margin, -margin);
    const qreal radius = 5.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(body, look.top, look.bottom));
    painter.drawRoundedRect(body, radius, radius);

    // A soft gloss over the upper half.
    QRectF gloss = body.adjusted(2, 1.5, -2, -body.height() / 2);
    // Gloss example on a Key body (1,1, 34 x 20): it is inset 2 at the sides and 1.5 at the top
    // and stops halfway down, giving (3,2.5) 30 x 8.5, with alpha fading from 110 to 0.
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 110));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius - 1.5, radius - 1.5);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(winColour(look.rim), 1.0));
    // The rectangle is inset by half a pixel, so the one-pixel pen lies on pixel centres inside
    // the body instead of straddling its edge.
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QString text = QString::fromLatin1(face.text);
    // An empty text draws the strokes of the natural sign in the caption colour instead of a
    // caption.
    if (text.isEmpty())
        drawNaturalSign(painter, body.center(), look.text);
    else
        drawCentredText(painter, body, text, artFont(textSize, face.kind == PadKind::Key), look.text);
    return picture;
}

// ---- labelled option ---------------------------------------------------------

QImage paintOptionDot(bool lit)
{
    QImage picture = blankPicture(16, 17, 0x007F7F7F);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A centre of (8, 8.5) with radius 7.5 spans x 0.5 to 15.5 and y 1 to 16, so the grey ground
    // stays visible around the ring.
    const QPointF centre(8.0, 8.5);

    QRadialGradient ring(centre, 7.5);
    ring.setColorAt(0.0, winColour(0x00FF9A50));
    ring.setColorAt(1.0, winColour(0x00B0400C));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(centre, 7.5, 7.5);

    // The disc's gradient centre sits 1.5 up and to the left, so its light centre sits toward the
    // top left of the disc drawn over the ring.
    QRadialGradient disc(centre - QPointF(1.5, 1.5), 6.0);
    disc.setColorAt(0.0, winColour(lit ? 0x00D0FFFF : 0x00747474));
    disc.setColorAt(1.0, winColour(lit ? 0x0000DCFF : 0x00282828));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 5.0, 5.0);
    return picture;
}

// ---- image button ------------------------------------------------------------

struct ButtonLook
{
    quint32 top;
    quint32 bottom;
    quint32 rim;
};

QImage paintButton(int set, int state)
{
    // Set 0 is the pill and any other set takes the box size and looks. state indexes the look
    // tables directly, so it must be 0 to 2; buttonFace checks both values before this runs.
    const bool pill = set == 0;
    const QSize size = pill ? QSize(63, 26) : QSize(43, 23);

    static const ButtonLook pillLooks[artwork::ButtonStateCount] = {
        {0x00504C4A, 0x00201D1C, 0x00100F0E},  // dark charcoal, darker rim
        {0x00504C4A, 0x00201D1C, 0x001A8CFF},  // the same with an orange rim
        {0x00A8A4A2, 0x00706C6A, 0x001A8CFF},  // mid grey, orange rim
    };
    static const ButtonLook boxLooks[artwork::ButtonStateCount] = {
        {0x004A4644, 0x00262322, 0x00161514},  // dark
        {0x004A4644, 0x00262322, 0x0000B3FF},  // dark, thin amber rim
        {0x00A4A4A4, 0x00787878, 0x008CB4D2},  // grey, tan rim
    };
    const ButtonLook &look = pill ? pillLooks[state] : boxLooks[state];

    QImage picture = blankPicture(size.width(), size.height(), colours::Panel);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF body = QRectF(picture.rect()).adjusted(1, 1, -1, -1);
    // The pill radius is half the body height: 63 x 26 gives a 61 x 24 body and a radius of 12, so
    // the ends are full half circles.
    const qreal radius = pill ? body.height() / 2.0 : 4.0;
    const qreal rimWidth = pill ? 2.0 : 1.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(body, look.top, look.bottom));
    painter.drawRoundedRect(body, radius, radius);

    // The side inset is radius / 2 + 1, which is 7 on the pill and 3 on the box, keeping the gloss
    // clear of the curved ends.
    QRectF gloss = body.adjusted(radius / 2 + 1, 2, -radius / 2 - 1, -body.height() / 2);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 60));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius / 2, radius / 2);

    // The rim is inset by half its width so the whole stroke lies inside the body: the pill's
    // 2-pixel rim is inset 1 and the box's 1-pixel rim 0.5. The radius shrinks by the same amount
    // to follow the fill's curve.
    const qreal inset = rimWidth / 2.0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(winColour(look.rim), rimWidth));
    painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
    return picture;
}

// ---- slide switch ------------------------------------------------------------

QImage paintSwitch(bool on)
{
    QImage picture = blankPicture(56, 23, colours::Panel);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame(0, 0, 56, 23);
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(frame, 0x000E0E0E, 0x00343434));
    painter.drawRoundedRect(frame, 5, 5);

    // The slot is inset 3 on every side of the 56 x 23 frame.
    const QRectF slot(3, 3, 50, 17);
    painter.setBrush(verticalGradient(slot, 0x00B4B4B4, 0x00FFFFFF));
    painter.drawRoundedRect(slot, 3, 3);

    const qreal knobWidth = 26;
    // The knob fills 26 of the slot's 50 pixels: on, it spans x 27 to 53; off, it spans x 3 to 29.
    const QRectF knob = on ? QRectF(slot.right() - knobWidth, slot.top(), knobWidth, slot.height())
                           : QRectF(slot.left(), slot.top(), knobWidth, slot.height());
    QLinearGradient body(knob.topLeft(), knob.bottomLeft());
    if (on) {
        body.setColorAt(0.0, winColour(0x00FFB87E));
        body.setColorAt(0.5, winColour(0x00F07A3C));
        body.setColorAt(1.0, winColour(0x00C24C1E));
    } else {
        // Brushed metal: light edges, a darker band through the middle.
        body.setColorAt(0.0, winColour(0x00F4F4F4));
        body.setColorAt(0.5, winColour(0x00A6A6A6));
        body.setColorAt(1.0, winColour(0x00DADADA));
    }
    painter.setBrush(body);
    painter.setPen(QPen(winColour(on ? 0x00702A10 : 0x00606060), 1.0));
    painter.drawRoundedRect(knob.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    const QPointF centre = knob.center();
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(winColour(0x001818E8));
        painter.drawRect(QRectF(centre.x() - 1.5, centre.y() - 5.0, 3.0, 10.0));
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(winColour(0x00505050), 1.5));
        painter.drawEllipse(centre, 4.5, 4.5);
    }
    return picture;
}

// ---- drop-down selector ------------------------------------------------------

QImage paintSelectorHeader(bool compact, bool pressed)
{
    const int width = 70;
    const int height = compact ? 16 : 19;
    QImage picture = blankPicture(width, height, pressed ? 0x00868686 : 0x005C5C5C);
    QPainter painter(&picture);

    // Inset frame: shadow on the top and left, light on the bottom and right.
    painter.setPen(winColour(0x00202020));
    // The frame is drawn before antialiasing is turned on, so these integer lines fill whole pixel
    // rows and columns.
    painter.drawLine(0, 0, width - 1, 0);
    painter.drawLine(0, 0, 0, height - 1);
    painter.setPen(winColour(0x00404040));
    painter.drawLine(1, 1, width - 2, 1);
    painter.drawLine(1, 1, 1, height - 2);
    painter.setPen(winColour(0x00B0B0B0));
    painter.drawLine(0, height - 1, width - 1, height - 1);
    painter.drawLine(width - 1, 0, width - 1, height - 1);

    // Narrow enough to leave the caption's longest item clear.
    const QRectF button(width - 13, 2, 11, height - 3);
    // Example at normal size: the button fills columns 57 to 67 and rows 2 to 17, leaving column
    // 68 in the ground colour beside the light right edge and stopping above the light bottom row.
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(button, 0x00D4D4D4, 0x00929292));
    painter.drawRect(button);
    painter.setPen(winColour(0x00686868));
    painter.drawLine(QPointF(button.left(), button.top()), QPointF(button.left(), button.bottom()));

    // Antialiasing is turned on only here, so the frame and the button face above stay crisp.
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = button.center() + QPointF(0.5, 0.0);
    const qreal half = compact ? 3.0 : 3.5;
    // Example at normal size: the centre is (63,10) and half is 3.5, so the corners are (59.5,
    // 8.25), (66.5, 8.25) and (63, 12.625), pointing down.
    const QPointF triangle[3] = {
        centre + QPointF(-half, -half / 2),
        centre + QPointF(half, -half / 2),
        centre + QPointF(0, half * 0.75),
    };
    painter.setPen(QPen(winColour(0x00505050), 1.0));
    painter.setBrush(winColour(0x00FFFFFF));
    painter.drawPolygon(triangle, 3);
    return picture;
}

// ---- the collection -----------------------------------------------------------

struct Pictures
{
    // Each array size matches the loop bounds in paintAll, so every slot is painted.
    std::array<QImage, artwork::PadFaceCount> padLit;
    std::array<QImage, artwork::PadFaceCount> padUnlit;
    std::array<QImage, 2> optionDots;   // unlit, lit
    std::array<QImage, artwork::ButtonSetCount * artwork::ButtonStateCount> buttons;
    std::array<QImage, 2> switchPair;   // off, on
    std::array<QImage, 4> headers;      // by compact * 2 + pressed
};

Pictures paintAll()
{
    Pictures pictures;
    for (int face = 0; face < artwork::PadFaceCount; ++face) {
        pictures.padLit[face] = paintPad(PadFaceTexts[face], true);
        pictures.padUnlit[face] = paintPad(PadFaceTexts[face], false);
    }
    pictures.optionDots = {paintOptionDot(false), paintOptionDot(true)};
    for (int set = 0; set < artwork::ButtonSetCount; ++set) {
        for (int state = 0; state < artwork::ButtonStateCount; ++state)
            pictures.buttons[set * artwork::ButtonStateCount + state] = paintButton(set, state);
    }
    pictures.switchPair = {paintSwitch(false), paintSwitch(true)};
    for (int compact = 0; compact < 2; ++compact) {
        for (int pressed = 0; pressed < 2; ++pressed)
            pictures.headers[compact * 2 + pressed] = paintSelectorHeader(compact, pressed);
    }
    return pictures;
}

const Pictures &pictures()
{
    // The collection is built on the first call of any accessor and kept for the program's life,
    // so the returned references stay valid. C++ runs this initialisation only once.
    static const Pictures all = paintAll();
    return all;
}

const QImage &noPicture()
{
    // One shared null image, so out-of-range requests can still return a reference.
    static const QImage none;
    return none;
}

} // namespace

namespace artwork {

const QImage &padFace(int face, bool lit)
{
    // The range check comes before pictures(), so a bad face returns the null image without
    // touching the collection.
    if (face < 0 || face >= PadFaceCount)
        return noPicture();
    return lit ? pictures().padLit[face] : pictures().padUnlit[face];
}

const QImage &optionDot(bool lit)
{
    return pictures().optionDots[lit ? 1 : 0];
}

const QImage &buttonFace(int set, int state)
{
    if (set < 0 || set >= ButtonSetCount || state < 0 || state >= ButtonStateCount)
        return noPicture();
    return pictures().buttons[set * ButtonStateCount + state];
}

const QImage &switchFace(int pair, bool on)
{
    if (pair < 0 || pair >= SwitchPairCount)
        return noPicture();
    // Only pair 0 exists, so the pair number is only checked and never used to choose a picture.
    return pictures().switchPair[on ? 1 : 0];
}

const QImage &selectorHeader(bool compact, bool pressed)
{
    // The same index as in paintAll: compact and pressed gives 3.
    return pictures().headers[(compact ? 2 : 0) + (pressed ? 1 : 0)];
}

} // namespace artwork
