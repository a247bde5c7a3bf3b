#pragma once

#include <QPointF>

// Where the fader's scale, groove and knob lie and how a pointer height maps
// to a value. Pixels of the fader's client area, origin top left, y downwards.
// Kept free of widgets so the mapping can be checked on its own.
class FaderGeometry
{
public:
    // Fixed layout of the face.
    static constexpr int KnobLeft = 35;
    static constexpr int TrackTop = 28;
    static constexpr int TickCount = 11;
    static constexpr int KnobRows = 10;
    // The knob zone and the drag box span x = 33 to 69.
    static constexpr int ZoneLeft = KnobLeft - 2;
    static constexpr int ZoneRight = KnobLeft + 34;
    static constexpr int ZoneHalfHeight = 6;

    // A maximum below 1 is taken as 1: every mapping divides by it.
    FaderGeometry(int maxValue, bool showSize);

    int maxValue() const { return m_maxValue; }
    // Knob travel from the top value to 0: 58 pixels, 69 in the tall variant.
    int travel() const;
    float pixelsPerStep() const;
    // Vertical centre of the knob for a value.
    int knobY(int value) const;
    // Value for a pointer height, limited to 0..maxValue.
    int valueAt(qreal y) const;

    // Tick i (0 at the bottom, 10 at the top); ticks 0, 5 and 10 are major.
    int tickY(int index) const;
    static bool isMajorTick(int index);
    int grooveBottom() const;

    static bool inKnobZone(const QPointF &pos, int knobY);
    static bool inDragBox(const QPointF &pos, int clientHeight);

    // What each resize sets: the fader's height and the tops of the middle
    // and bottom scale captions (the top caption stays at TrackTop).
    static int heightFor(bool showSize);
    static int middleCaptionTop(bool showSize);
    static int bottomCaptionTop(bool showSize);
    // Left edge of a title of the given width, centred on x = 51.
    static int titleLeft(qreal titleWidth);

private:
    int m_maxValue;
    bool m_showSize;
};
