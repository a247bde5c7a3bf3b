/*
 * Checks the conversion helpers in units and the key handling of MemoryPropertyBag: half-to-even
 * rounding, twips to pixels, colours with red in the low byte, defaults for missing keys with key
 * order kept on write, and parsing decimal text into a whole number within bounds.
 */
#include "controls/PropertyBag.h"
#include "controls/Units.h"

#include <gtest/gtest.h>

TEST(Units, RoundsToNearestTiesToEven)
{
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.49, 2}, {2.51, 3}, {7.0, 7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(units::roundHalfEven(c.in), c.out) << c.in;
}

TEST(Units, TwipsToPixels)
{
    // At 15 twips per pixel with rounding, 1660/15 = 110.67 gives 111, 215/15 = 14.33 gives 14,
    // and 15 gives 1.
    EXPECT_EQ(units::twipsToPixels(1660), 111);
    EXPECT_EQ(units::twipsToPixels(215), 14);
    EXPECT_EQ(units::twipsToPixels(15), 1);
}

TEST(Units, WindowsColourHasRedInTheLowByte)
{
    const QColor c = units::winColour(0x00804020);
    EXPECT_EQ(c.red(), 0x20);
    EXPECT_EQ(c.green(), 0x40);
    EXPECT_EQ(c.blue(), 0x80);
}

TEST(PropertyBag, MissingKeyTakesDefaultAndWritesKeepOrder)
{
    MemoryPropertyBag bag{{"B", 2}};
    EXPECT_EQ(bag.read("A", 7).toInt(), 7);
    bag.write("A", 1);
    bag.write("B", 3);
    // Rewriting B keeps its first place, and the new key A goes after it.
    EXPECT_EQ(bag.keys(), (QStringList{"B", "A"}));
    EXPECT_EQ(bag.read("B", 0).toInt(), 3);
}

TEST(Units, DecimalTextToAWholeNumberWithinARange)
{
    // Text is rounded half to even before the range check: 2.5 gives 2, 3.5 gives 4, -0.4 rounds
    // to 0 and fits, and -0.6 rounds to -1 and fails. Exponents, trailing letters, empty text and
    // overflowing digits give no value.
    const struct { const char *text; int low, high; std::optional<int> out; } cases[] = {
        {"20", 0, 80, 20},     {" 2.5 ", 0, 80, 2},   {"3.5", 0, 80, 4},  {"-0.4", 0, 80, 0},
        {"+7", 0, 80, 7},      {".5", 0, 80, 0},      {"81", 0, 80, {}},  {"-0.6", 0, 80, {}},
        {"1e2", 0, 255, {}},   {"", 0, 80, {}},       {"12a", 0, 80, {}}, {"99999999999999999999", 0, 80, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(units::wholeWithin(QString::fromLatin1(c.text), c.low, c.high), c.out) << c.text;
}
