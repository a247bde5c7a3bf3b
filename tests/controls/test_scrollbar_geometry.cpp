/*
 * Checks FaderGeometry, the pure mapping between fader values and pixel rows, and valuetip::text,
 * which formats a value for the tip box. FaderGeometry is built from a maximum and the tall flag.
 * It gives knob and tick rows, the value for a pointer row, the knob and drag hit zones, fixed
 * sizes, caption rows and the title position. valuetip::text returns an optional string that is
 * empty for unchanged or unknown formats and for values off a table.
 */
#include "controls/FaderGeometry.h"
#include "controls/ValueTip.h"

#include <gtest/gtest.h>

TEST(FaderGeometry, KnobStandsAtTheTickOfItsValue)
{
    // The expected rows fit a linear scale, rounded, from row 94 at 0 to row 36 at the maximum,
    // starting at 105 for tall. For max 127 and value 64: 94 − 64 × 58 / 127 ≈ 64.8, so row 65.
    const struct { int max; bool tall; int value; int knobY; } cases[] = {
        {10, false, 10, 36}, {10, false, 0, 94},  {10, false, 5, 65}, {20, false, 10, 65},
        {10, true, 10, 36},  {10, true, 0, 105},  {127, false, 64, 65}, {3, false, 1, 75},
        {255, true, 0, 105},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FaderGeometry(c.max, c.tall).knobY(c.value), c.knobY)
            << c.max << (c.tall ? " tall " : " ") << c.value;
}

TEST(FaderGeometry, PointerHeightMapsToValueWithinRange)
{
    // Rows above 36 or below 94, even ±1e12, clamp to the maximum or to 0. For max 127, row 66
    // gives 28 × 127 / 58 ≈ 61.3, so 61. The tie rows use the float step 2.9f, so they are exact
    // halves.
    const struct { int max; bool tall; qreal y; int value; } cases[] = {
        {20, false, 36, 20}, {20, false, 65, 10}, {20, false, 94, 0},  {20, false, 99, 0},
        {20, false, 0, 20},  {20, false, -1e12, 20}, {20, false, 1e12, 0},
        {10, true, 105, 0},  {127, false, 66, 61},
        // 18.5 and 17.5: ties go to the even value.
        {20, false, 36 + 1.5 * double(2.9f), 18}, {20, false, 36 + 2.5 * double(2.9f), 18},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FaderGeometry(c.max, c.tall).valueAt(c.y), c.value) << c.max << " y " << c.y;
}

TEST(FaderGeometry, MaximumBelowOneCountsAsOne)
{
    // Maximums of 0 and below act as 1, so row 94 maps to 0 and row 36 maps to 1.
    for (int max : {0, -7}) {
        const FaderGeometry g(max, false);
        EXPECT_EQ(g.maxValue(), 1);
        EXPECT_EQ(g.knobY(0), 94);
        EXPECT_EQ(g.valueAt(36), 1);
    }
}

TEST(FaderGeometry, KnobZoneAndDragBoxIncludeTheirBounds)
{
    const int knobY = 65;
    // The knob zone is x 33 to 69 and six rows either side of the knob row, bounds included. For a
    // knob at 65, rows 59 and 71 count but 58.9 does not.
    const struct { qreal x, y; bool zone; } zone[] = {
        {33, 65, true},  {69, 65, true},  {32.9, 65, false}, {69.1, 65, false},
        {50, 59, true},  {50, 71, true},  {50, 58.9, false}, {50, 71.1, false},
    };
    for (const auto &c : zone)
        EXPECT_EQ(FaderGeometry::inKnobZone({c.x, c.y}, knobY), c.zone) << c.x << "," << c.y;

    // The drag box is x 33 to 69 over the whole height, here 0 to 100 inclusive.
    const struct { qreal x, y; bool inside; } box[] = {
        {33, 0, true}, {69, 100, true}, {50, -0.5, false}, {50, 100.5, false}, {32, 50, false},
        {70, 50, false},
    };
    for (const auto &c : box)
        EXPECT_EQ(FaderGeometry::inDragBox({c.x, c.y}, 100), c.inside) << c.x << "," << c.y;
}

TEST(FaderGeometry, ScaleAndSizesOfBothVariants)
{
    // Tick and knob rows differ at the top: tickY(10) is 34 while knobY(10) is 36.
    const FaderGeometry normal(10, false);
    const FaderGeometry tall(10, true);
    EXPECT_EQ(normal.tickY(0), 94);
    EXPECT_EQ(normal.tickY(5), 64);
    EXPECT_EQ(normal.tickY(10), 34);
    EXPECT_EQ(tall.tickY(0), 105);
    EXPECT_EQ(tall.tickY(5), 70);
    EXPECT_EQ(tall.tickY(10), 35);
    EXPECT_EQ(normal.grooveBottom(), 96);
    EXPECT_EQ(tall.grooveBottom(), 107);
    EXPECT_FLOAT_EQ(normal.pixelsPerStep(), 5.8f);
    EXPECT_FLOAT_EQ(tall.pixelsPerStep(), 6.9f);

    // The tall variant is 11 rows taller and moves the middle caption down 5 rows and the bottom
    // caption down 10.
    EXPECT_EQ(FaderGeometry::heightFor(false), 100);
    EXPECT_EQ(FaderGeometry::heightFor(true), 111);
    EXPECT_EQ(FaderGeometry::middleCaptionTop(false), 58);
    EXPECT_EQ(FaderGeometry::middleCaptionTop(true), 63);
    EXPECT_EQ(FaderGeometry::bottomCaptionTop(false), 87);
    EXPECT_EQ(FaderGeometry::bottomCaptionTop(true), 97);
}

TEST(FaderGeometry, TitleIsCentredOnItsRoundedWidth)
{
    // The cases fit a left edge of 51 minus half the rounded width, with halves rounding to even:
    // 24.5 becomes 24, giving 39, and 25.5 becomes 26, giving 38.
    EXPECT_EQ(FaderGeometry::titleLeft(24), 39);
    EXPECT_EQ(FaderGeometry::titleLeft(25), 39);
    EXPECT_EQ(FaderGeometry::titleLeft(24.5), 39); // rounds to 24
    EXPECT_EQ(FaderGeometry::titleLeft(25.5), 38); // rounds to 26
    EXPECT_EQ(FaderGeometry::titleLeft(0), 51);
}

TEST(ValueTip, EveryFormatWritesItsUnit)
{
    using namespace valuetip;
    // Delay and voltage are tables indexed from 0. Seconds shows tenths, TripleMs triples, Gain
    // puts 0 dB at 10 with a sign, and Hertz adds 10 Hz per step from 20. The last case shows
    // TripleMs does not wrap at INT_MAX.
    const struct { int type; int value; const char *text; } cases[] = {
        {ValueTipNumber, 8, "8"},          {ValueTipNumber, 0, "0"},
        {ValueTipDelayTable, 0, "12ms"},   {ValueTipDelayTable, 8, "110ms"},
        {ValueTipDelayTable, 15, "196ms"}, {ValueTipSeconds, 0, "0.0s"},
        {ValueTipSeconds, 5, "0.5s"},      {ValueTipSeconds, 30, "3.0s"},
        {ValueTipSeconds, 60, "6.0s"},     {ValueTipSeconds, 1234, "123.4s"},
        {ValueTipSeconds, -5, "-0.5s"},    {ValueTipMilliseconds, 508, "508ms"},
        {ValueTipTripleMs, 64, "192ms"},   {ValueTipTripleMs, 127, "381ms"},
        {ValueTipDecibel, 3, "3dB"},       {ValueTipDecibel, -3, "-3dB"},
        {ValueTipGain, 0, "-10dB"},        {ValueTipGain, 9, "-1dB"},
        {ValueTipGain, 10, "0dB"},         {ValueTipGain, 11, "+1dB"},
        {ValueTipGain, 20, "+10dB"},       {ValueTipHertz, 0, "20Hz"},
        {ValueTipHertz, 6, "80Hz"},        {ValueTipHertz, 10, "120Hz"},
        {ValueTipHertz, 21, "230Hz"},      {ValueTipVoltageTable, 0, "OFF"},
        {ValueTipVoltageTable, 1, "0.775V"}, {ValueTipVoltageTable, 6, "2V"},
        {ValueTipTripleMs, 2147483647, "6442450941ms"},
    };
    for (const auto &c : cases) {
        // QLocale::c() fixes the decimal point for the seconds cases.
        const auto text = valuetip::text(c.type, c.value, QLocale::c());
        ASSERT_TRUE(text.has_value()) << c.type << " " << c.value;
        EXPECT_EQ(text->toStdString(), c.text) << c.type << " " << c.value;
    }
}

TEST(ValueTip, KeepsItsTextForUnchangedUnknownFormatsAndValuesOffTheTables)
{
    using namespace valuetip;
    // None of these gives text: the unchanged format, the unknown formats -1 and 10, and indexes
    // outside the delay and voltage tables.
    const struct { int type; int value; } cases[] = {
        {ValueTipUnchanged, 5}, {-1, 5}, {10, 5}, {ValueTipDelayTable, 16},
        {ValueTipDelayTable, -1}, {ValueTipVoltageTable, 7}, {ValueTipVoltageTable, -1},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(valuetip::text(c.type, c.value).has_value()) << c.type << " " << c.value;
}

TEST(ValueTip, SecondsUseTheLocalesDecimalSeparator)
{
    EXPECT_EQ(valuetip::text(valuetip::ValueTipSeconds, 30, QLocale(QLocale::German)),
              QStringLiteral("3,0s"));
}
