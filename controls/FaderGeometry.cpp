/*
 * Maps fader values to pixel heights and back over a fixed face layout. The normal and tall
 * variants differ in knob travel, tick spacing, groove length and the twip heights of the fader
 * and its captions. The top value sits KnobTopOffset below TrackTop, and 0 sits travel pixels
 * lower.
 */
#include "controls/FaderGeometry.h"

#include "controls/Units.h"

#include <algorithm>

namespace {

constexpr int NormalTravel = 58;
constexpr int TallTravel = 69;
// The knob's centre at the top value lies this far below the track's top.
constexpr int KnobTopOffset = 8;
constexpr int TitleCentreX = 51;

constexpr int NormalHeightTwips = 1500;
constexpr int TallHeightTwips = 1660;
constexpr int NormalMiddleCaptionTwips = 870;
constexpr int TallMiddleCaptionTwips = 945;
constexpr int NormalBottomCaptionTwips = 1305;
constexpr int TallBottomCaptionTwips = 1455;

} // namespace

FaderGeometry::FaderGeometry(int maxValue, bool showSize)
    : m_maxValue(std::max(1, maxValue)), m_showSize(showSize)
{
}

int FaderGeometry::travel() const
{
    return m_showSize ? TallTravel : NormalTravel;
}

float FaderGeometry::pixelsPerStep() const
{
    // The constructor keeps the maximum at 1 or above, so this never divides by zero.
    return static_cast<float>(travel()) / static_cast<float>(m_maxValue);
}

int FaderGeometry::knobY(int value) const
{
    const double steps = static_cast<double>(m_maxValue) - value;
    // With a maximum of 100 in the normal variant, value 50 gives 0.58 * 50 + 28 + 8 = 65.
    return units::roundHalfEven(double(pixelsPerStep()) * steps + TrackTop + KnobTopOffset);
}

int FaderGeometry::valueAt(qreal y) const
{
    // This is the inverse of knobY. With a maximum of 100, y = 65 gives (65 - 36) / 0.58 = 50
    // steps, so the value is 50. A pointer above the top gives negative steps and is limited to
    // the maximum.
    const double steps = (y - TrackTop - KnobTopOffset) / double(pixelsPerStep());
    // Limiting before rounding gives the same result, as both bounds are
    // whole, and keeps far-off pointers within the integer range.
    return units::roundHalfEven(std::clamp(m_maxValue - steps, 0.0, double(m_maxValue)));
}

int FaderGeometry::tickY(int index) const
{
    const int spacing = m_showSize ? 7 : 6;
    // In the normal variant, spacing 6 puts tick 10 at y 34 and tick 0 at y 94.
    return TrackTop + (TickCount - index) * spacing;
}

bool FaderGeometry::isMajorTick(int index)
{
    // Over indices 0..10, this marks 0, 5 and 10.
    return index % 5 == 0;
}

int FaderGeometry::grooveBottom() const
{
    // The groove ends at y 96 in the normal variant and at y 107 in the tall one.
    return TrackTop + (m_showSize ? 79 : 68);
}

bool FaderGeometry::inKnobZone(const QPointF &pos, int knobY)
{
    // Both edges are included, so the zone covers knobY - 6 to knobY + 6.
    return pos.x() >= ZoneLeft && pos.x() <= ZoneRight && pos.y() >= knobY - ZoneHalfHeight
           && pos.y() <= knobY + ZoneHalfHeight;
}

bool FaderGeometry::inDragBox(const QPointF &pos, int clientHeight)
{
    // The drag box uses the same columns as the knob zone but spans the whole client height.
    return pos.x() >= ZoneLeft && pos.x() <= ZoneRight && pos.y() >= 0 && pos.y() <= clientHeight;
}

int FaderGeometry::heightFor(bool showSize)
{
    return units::twipsToPixels(showSize ? TallHeightTwips : NormalHeightTwips);
}

int FaderGeometry::middleCaptionTop(bool showSize)
{
    return units::twipsToPixels(showSize ? TallMiddleCaptionTwips : NormalMiddleCaptionTwips);
}

int FaderGeometry::bottomCaptionTop(bool showSize)
{
    return units::twipsToPixels(showSize ? TallBottomCaptionTwips : NormalBottomCaptionTwips);
}

// A width of 40 or 41 both give 51 - 20 = 31.
int FaderGeometry::titleLeft(qreal titleWidth)
{
    // Halve towards zero, as an integer division would.
    return TitleCentreX - units::roundHalfEven(titleWidth) / 2;
}
