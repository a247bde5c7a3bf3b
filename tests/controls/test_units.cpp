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
    EXPECT_EQ(bag.keys(), (QStringList{"B", "A"}));
    EXPECT_EQ(bag.read("B", 0).toInt(), 3);
}
