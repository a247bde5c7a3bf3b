/*
 * Checks how C_ScrollBar behaves as a fader: how MaxValue clamps and recentres Value, how Value is
 * held within 0..MaxValue, how ValueTip is reformatted by ValueTipType, and how readProperties and
 * writeProperties load and store keys through a MemoryPropertyBag. Most tests build a new fader,
 * but several run a chain of setters on one fader, so each call sees the state left by the one
 * before. QSignalSpy watches Scroll, MouseIn and propertyChanged to show that each setter reports
 * its property once and emits neither Scroll nor MouseIn. The last test shows the height snapping
 * to a fixed value, chosen by ShowSize, only when a resize happens.
 */
#include "controls/C_ScrollBar.h"
#include "controls/PropertyBag.h"
#include "controls/ValueTip.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

using valuetip::ValueTipUnchanged;

TEST(FaderProperties, MaxValueSetsValueToHalfTiesToEven)
{
    // Each case pairs a maximum with half of it rounded half to even: 15/2 = 7.5 gives 8, 13/2 =
    // 6.5 gives 6, 21/2 = 10.5 gives 10, 127/2 = 63.5 gives 64, and 1/2 = 0.5 gives 0, while 10
    // halves exactly.
    const struct { int max; int value; } cases[] = {
        {15, 8}, {13, 6}, {21, 10}, {127, 64}, {3, 2}, {1, 0}, {10, 5},
    };
    for (const auto &c : cases) {
        C_ScrollBar fader;
        // Value starts at 1, which no case expects, so a setMaxValue that left Value alone would
        // fail every case.
        fader.setValue(1);
        fader.setMaxValue(c.max);
        EXPECT_EQ(fader.MaxValue(), c.max);
        EXPECT_EQ(fader.Value(), c.value) << c.max;
        // Under the default tip type the tip is just the value as decimal text.
        EXPECT_EQ(fader.ValueTip(), QString::number(c.value));
    }
}

TEST(FaderProperties, ValueIsLimitedToTheRange)
{
    C_ScrollBar fader;
    fader.setMaxValue(20);
    // Values outside the range clamp to the nearer end, so -5 becomes 0 and 30 becomes 20, while
    // the ends themselves are kept.
    const struct { int set; int value; } cases[] = {{-5, 0}, {30, 20}, {20, 20}, {0, 0}, {7, 7}};
    for (const auto &c : cases) {
        fader.setValue(c.set);
        EXPECT_EQ(fader.Value(), c.value) << c.set;
    }
}

TEST(FaderProperties, MaxValuePreviewKeepsTheValueWhenItFits)
{
    C_ScrollBar fader;
    fader.setMaxValue(20);
    fader.setValue(8);
    // A preview equal to the current maximum keeps Value at 8. A lower preview also lowers
    // MaxValue and clamps Value from 8 to 5, whereas setMaxValue would reset Value to half the
    // maximum.
    fader.setMaxValuePreview(20);
    EXPECT_EQ(fader.Value(), 8);
    fader.setMaxValuePreview(5);
    EXPECT_EQ(fader.MaxValue(), 5);
    EXPECT_EQ(fader.Value(), 5);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("5"));
}

TEST(FaderProperties, MaximumBelowOneBecomesOne)
{
    C_ScrollBar fader;
    // A zero maximum is raised to 1, and so is a negative preview. A MaxValue text that is not a
    // number also ends at 1, not at the default of 10 that a missing key gives.
    fader.setMaxValue(0);
    EXPECT_EQ(fader.MaxValue(), 1);
    fader.setMaxValuePreview(-3);
    EXPECT_EQ(fader.MaxValue(), 1);
    fader.readProperties(MemoryPropertyBag{{"MaxValue", "not a number"}});
    EXPECT_EQ(fader.MaxValue(), 1);
}

TEST(FaderProperties, SettersRaiseNoEventAndReportTheirProperty)
{
    C_ScrollBar fader;
    QSignalSpy scrolls(&fader, &C_ScrollBar::Scroll);
    QSignalSpy mouseIns(&fader, &C_ScrollBar::MouseIn);
    QSignalSpy reports(&fader, &SkinnedControl::propertyChanged);
    // Each entry names the property its setter must report. Repeats, such as Enabled set to false
    // twice or Value set to its own value, show that a setter reports even when nothing changes;
    // setValue(-5) is clamped to 0 and still reports.
    const std::pair<const char *, std::function<void()>> sets[] = {
        {"Enabled", [&] { fader.setEnabledValue(false); }},
        {"Enabled", [&] { fader.setEnabledValue(false); }},
        {"Value", [&] { fader.setValue(-5); }},
        {"Value", [&] { fader.setValue(fader.Value()); }},
        {"ValueTip", [&] { fader.setValueTip("x"); }},
        {"MaxValue", [&] { fader.setMaxValue(30); }},
        {"MaxValuePreview", [&] { fader.setMaxValuePreview(4); }},
        {"Title", [&] { fader.setTitle("GAIN"); }},
        {"TitleVisible", [&] { fader.setTitleVisible(false); }},
        {"ShowSize", [&] { fader.setShowSize(true); }},
        {"Text1", [&] { fader.setText1("a"); }},
        {"Text2", [&] { fader.setText2("b"); }},
        {"Text3", [&] { fader.setText3("c"); }},
        {"ValueGlobal", [&] { fader.setValueGlobal(true); }},
        {"ValueTipType", [&] { fader.setValueTipType(5); }},
    };
    for (const auto &set : sets) {
        // The spy is cleared before each setter, so each count covers one call.
        reports.clear();
        set.second();
        ASSERT_EQ(reports.count(), 1) << set.first;
        // The first argument of propertyChanged carries the property name.
        EXPECT_EQ(reports.at(0).at(0).toString(), QString::fromLatin1(set.first));
    }
    EXPECT_EQ(scrolls.count(), 0);
    EXPECT_EQ(mouseIns.count(), 0);
}

// The Enabled property and the widget's own enabled state are two switches;
// setEnabled is the widget's, whatever type the call goes through.
TEST(FaderProperties, EnabledPropertyAndWidgetSwitchStayApart)
{
    const struct
    {
        const char *call;
        std::function<void(C_ScrollBar &)> set;
        bool widgetEnabled;
        bool property;
    } cases[] = {
        {"setEnabled on the fader", [](C_ScrollBar &f) { f.setEnabled(false); }, false, true},
        {"setEnabled on a QWidget", [](C_ScrollBar &f) { static_cast<QWidget &>(f).setEnabled(false); }, false, true},
        {"setEnabledValue", [](C_ScrollBar &f) { f.setEnabledValue(false); }, true, false},
    };
    for (const auto &c : cases) {
        C_ScrollBar fader;
        // Each case starts from a new fader, where the widget is enabled and Enabled is true.
        c.set(fader);
        EXPECT_EQ(fader.isEnabled(), c.widgetEnabled) << c.call;
        EXPECT_EQ(fader.Enabled(), c.property) << c.call;
    }
}

TEST(FaderProperties, TipFollowsTheValueUnlessItsFormatKeepsIt)
{
    C_ScrollBar fader;
    fader.setMaxValue(20);
    // The gain format shows 0dB for value 10, which is half of 20, and +2dB for value 12.
    fader.setValueTipType(valuetip::ValueTipGain);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("0dB"));
    // Under this format a hand-set tip lasts only until the value changes.
    fader.setValueTip("LOUD");
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("LOUD"));
    fader.setValue(12);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("+2dB"));

    // Under ValueTipUnchanged the tip is never recomputed: a new value, a new maximum and a
    // preview all leave the hand-set text in place.
    fader.setValueTipType(ValueTipUnchanged);
    fader.setValueTip("LOUD");
    fader.setValue(3);
    fader.setMaxValue(14);
    fader.setMaxValuePreview(2);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("LOUD"));

    // A table format keeps its text when the value falls outside the table.
    fader.setMaxValue(40);
    // setMaxValue(40) put the value at 20, and the table leaves LOUD for 20, but value 15 maps to
    // 196ms.
    fader.setValueTipType(valuetip::ValueTipDelayTable);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("LOUD"));
    fader.setValue(15);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("196ms"));
}

TEST(FaderProperties, LayoutWithoutKeysLoadsTheDefaults)
{
    C_ScrollBar fader;
    fader.setValueGlobal(true);
    fader.setEnabledValue(false);
    // The fader is changed first, so the empty bag is seen to reset every property rather than
    // keep constructor values; the title and texts become None instead of the design texts.
    fader.readProperties(MemoryPropertyBag{});
    EXPECT_EQ(fader.MaxValue(), 10);
    EXPECT_EQ(fader.Value(), 5);
    EXPECT_EQ(fader.Title(), QStringLiteral("None"));
    EXPECT_EQ(fader.Text1(), QStringLiteral("None"));
    EXPECT_EQ(fader.Text2(), QStringLiteral("None"));
    EXPECT_EQ(fader.Text3(), QStringLiteral("None"));
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("5"));
    EXPECT_TRUE(fader.Enabled());
    EXPECT_FALSE(fader.ShowSize());
    EXPECT_TRUE(fader.TitleVisible());
    EXPECT_FALSE(fader.ValueGlobal());
    EXPECT_EQ(fader.ValueTipType(), 0);
}

TEST(FaderProperties, ReadsEveryKeyAndWritesEveryKeyInOrder)
{
    // Value is not stored. Reading MaxValue 15 sets it to 8, half of 15 rounded to even, and tip
    // type 1 replaces the stored tip text with 110ms.
    const MemoryPropertyBag stored{
        {"MaxValue", 15},       {"Title", "DELAY"},      {"ValueTip", "kept"},
        {"Text1", "196ms"},     {"Text2", "98ms"},       {"Text3", "12ms"},
        {"Enabled", false},     {"ShowSize", true},      {"TitleVisible", false},
        {"ValueGlobal", true},  {"ValueTipType", 1},
    };
    C_ScrollBar fader;
    QSignalSpy scrolls(&fader, &C_ScrollBar::Scroll);
    fader.readProperties(stored);
    EXPECT_EQ(fader.Value(), 8);
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("110ms")) << "the tip is formatted after reading";
    EXPECT_EQ(fader.Title(), QStringLiteral("DELAY"));
    EXPECT_FALSE(fader.Enabled());
    EXPECT_TRUE(fader.ShowSize());
    EXPECT_FALSE(fader.TitleVisible());
    EXPECT_TRUE(fader.ValueGlobal());
    // Reading the bag emits no Scroll.
    EXPECT_EQ(scrolls.count(), 0);

    MemoryPropertyBag saved;
    fader.writeProperties(saved);
    // Writing produces the same keys in the same order as the bag that was read.
    EXPECT_EQ(saved.keys(), stored.keys());
    for (const QString &key : stored.keys()) {
        if (key != QLatin1String("ValueTip")) {
            EXPECT_EQ(saved.value(key), stored.value(key)) << key.toStdString();
        }
    }
    // The stored tip text is not written back; the formatted one is.
    EXPECT_EQ(saved.value("ValueTip").toString(), QStringLiteral("110ms"));
}

TEST(FaderProperties, StoredTipStaysOnlyWhenItsFormatKeepsIt)
{
    C_ScrollBar fader;
    // Under tip type 7 the stored -12dB survives reading, unlike type 1 in the test above, which
    // replaced the stored text.
    fader.readProperties(MemoryPropertyBag{{"ValueTip", "-12dB"}, {"ValueTipType", 7}});
    EXPECT_EQ(fader.ValueTip(), QStringLiteral("-12dB"));
}

TEST(FaderProperties, DefaultsAreWrittenToo)
{
    C_ScrollBar fader;
    fader.readProperties(MemoryPropertyBag{});
    MemoryPropertyBag saved;
    fader.writeProperties(saved);
    // All eleven keys are written even when every one was missing on reading, in the same order
    // the full bag used.
    EXPECT_EQ(saved.keys(), (QStringList{"MaxValue", "Title", "ValueTip", "Text1", "Text2", "Text3",
                                         "Enabled", "ShowSize", "TitleVisible", "ValueGlobal",
                                         "ValueTipType"}));
    EXPECT_EQ(saved.value("MaxValue").toInt(), 10);
    EXPECT_EQ(saved.value("Title").toString(), QStringLiteral("None"));
}

TEST(FaderProperties, NewFaderShowsItsDesignTexts)
{
    C_ScrollBar fader;
    // A newly built fader shows the design texts BASS and 508ms, not the None that an empty bag
    // loads.
    EXPECT_EQ(fader.MaxValue(), 10);
    EXPECT_EQ(fader.Value(), 5);
    EXPECT_EQ(fader.Title(), QStringLiteral("BASS"));
    EXPECT_EQ(fader.Text1(), QStringLiteral("508ms"));
    EXPECT_EQ(fader.Text3(), QStringLiteral("508ms"));
    EXPECT_TRUE(fader.Enabled());
    EXPECT_FALSE(fader.ShowSize());
}

TEST(FaderProperties, HeightFollowsTheVariantAtEachResize)
{
    C_ScrollBar fader;
    // The 300 height asked for here becomes 100 once the fader is shown. Later, ShowSize gives 111
    // and its absence gives 100, whatever height the resize asks for.
    fader.resize(90, 300);
    fader.show();
    EXPECT_EQ(fader.size(), QSize(90, 100));

    fader.setShowSize(true);
    EXPECT_EQ(fader.height(), 100) << "the height waits for the next resize";
    fader.resize(90, 40);
    EXPECT_EQ(fader.size(), QSize(90, 111));

    fader.setShowSize(false);
    fader.resize(120, 111);
    EXPECT_EQ(fader.size(), QSize(120, 100));
}

} // namespace
