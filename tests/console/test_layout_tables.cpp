/*
 * Checks the two layout tables and the console texts of each layout. Both tables must list the
 * same controls, row by row, with matching name, index, kind and tag. The tests then check the
 * window sizes, the fixed places of controls, the places arranged at run time through each table's
 * ArrangedPlaces, the fader property bags and their key order, the pad and option defaults, the
 * volume column, labels and fonts, stacking order by row, and the single timer. Small helpers
 * fetch a table, read one stored property, and find a row by name and index.
 */
#include "console/ConsoleLayouts.h"
#include "console/ConsoleTexts.h"

#include <gtest/gtest.h>

namespace {

// The tests compare table addresses with &big(), which relies on each call returning the same
// table object.
const LayoutTable &big()
{
    return layoutTable(LayoutId::MainFrmBig);
}

const LayoutTable &small()
{
    return layoutTable(LayoutId::MainFrmSmall);
}

// Reads one stored property of a control from its property bag by key.
QVariant stored(const ControlSpec &spec, const char *key)
{
    return spec.propertyBag().value(key);
}

// Scans the rows in order and returns the first whose name and index both match, or -1 if none
// does. Controls that are not array elements are looked up with index -1.
int rowOf(const LayoutTable &table, const QString &name, int index = -1)
{
    for (int i = 0; i < table.controls.size(); ++i) {
        if (table.controls.at(i).name == name && table.controls.at(i).index == index)
            return i;
    }
    return -1;
}

} // namespace

// The two windows differ in name, client size and picture size, and share a caption and a
// background colour. For example, the big client area is 13980 by 10110 and the small one is 13890
// by 8445.
TEST(LayoutTables, WindowsDifferInSizeAndPicture)
{
    EXPECT_EQ(big().window.name, "MainFrm_Big");
    EXPECT_EQ(small().window.name, "MainFrm_Small");
    for (const LayoutTable *table : {&big(), &small()}) {
        EXPECT_EQ(table->window.caption, "Chorvane");
        EXPECT_EQ(table->window.backColour, 0x00FFFFFFu);
    }
    EXPECT_EQ(big().window.clientWidth, 13980);
    EXPECT_EQ(big().window.clientHeight, 10110);
    EXPECT_EQ(big().window.picturePixels, QSize(934, 682));
    EXPECT_EQ(small().window.clientWidth, 13890);
    EXPECT_EQ(small().window.clientHeight, 8445);
    EXPECT_EQ(small().window.picturePixels, QSize(927, 563));
}

TEST(LayoutTables, EveryControlOnceInBothLayouts)
{
    // 37 bank faders, 3 volume faders, 2 switches, 3 selectors, 2 options,
    // 17 pads, 4 buttons, progress bar, 9 boxes, 9 spins, 9 + 3 + 3 labels,
    // 2 panels and 5 strips.
    EXPECT_EQ(big().controls.size(), 109);
    // The row counts must be equal so the paired walk below never runs off the smaller table.
    ASSERT_EQ(big().controls.size(), small().controls.size());
    for (int i = 0; i < big().controls.size(); ++i) {
        const ControlSpec &b = big().controls.at(i);
        const ControlSpec &s = small().controls.at(i);
        EXPECT_EQ(b.name, s.name);
        EXPECT_EQ(b.index, s.index);
        EXPECT_EQ(b.kind, s.kind);
        EXPECT_EQ(b.tag, s.tag) << b.name.toStdString() << b.index;
        // rowOf returns the first match. It equals i only if no earlier row has the same name and
        // index, so a duplicate is caught at its second occurrence.
        EXPECT_EQ(rowOf(big(), b.name, b.index), i) << "twice: " << b.name.toStdString() << b.index;
    }
    // There is no row for C_ScrollBar7 index 7, so find returns nullptr for it.
    EXPECT_EQ(big().find("C_ScrollBar7", 7), nullptr);
}

TEST(LayoutTables, PlacesOfBothLayouts)
{
    // A width or height of -1 skips that check. Width is compared only in the big table, while
    // height is compared in both. The left and top places differ per layout, for example
    // C_OptionEx1 0 sits at 2400,8460 in the big layout and 1950,6990 in the small one.
    const struct
    {
        const char *name;
        int index;
        const char *container;
        int bigLeft, bigTop, smallLeft, smallTop, width, height;
    } cases[] = {
        {"C_ScrollBar4", 2, "", 11040, 6120, 10980, 5040, 1095, -1},
        {"C_ComboBox3", -1, "", 2580, 5648, 2220, 4762, 1050, -1},
        {"C_Option1", 1, "", 7200, 920, 7200, 750, 765, 255},
        {"C_OptionEx1", 0, "", 2400, 8460, 1950, 6990, 540, 330},
        {"C_OptionEx1", 10, "", 10080, 8460, 9630, 6990, 540, 330},
        {"C_OptionEx2", 2, "", 3840, 8955, 3420, 7425, 660, 330},
        {"C_OptionEx3", 0, "", 8520, 8940, 7920, 7425, 795, 450},
        {"C_FlagBar1", -1, "", 7140, 8940, 6570, 7440, 840, 345},
        {"C_Button1", 3, "", 12690, 9015, 12510, 7380, 945, 390},
        {"Label2", 2, "", 12945, 6120, 12780, 5100, 975, 255},
        {"Label1", 3, "", 12495, 5100, 12345, 4200, 975, 255},
        {"Text1", 7, "", 12930, 6960, 12780, 5700, 520, 270},
        {"VScroll1", 4, "", 13480, 4560, 13330, 3750, 200, 280},
        {"Label5", -1, "", 11220, 240, 11550, 210, 2595, 495},
        {"Label4", -1, "", 11160, 9750, 11160, 8100, 2775, 375},
        {"C_ProgressBar1", -1, "", 0, 9720, 0, 8100, -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        const ControlSpec *b = big().find(c.name, c.index);
        const ControlSpec *s = small().find(c.name, c.index);
        // Stops this case if either row is missing, since both pointers are dereferenced below.
        ASSERT_TRUE(b && s);
        EXPECT_EQ(b->container, c.container);
        EXPECT_EQ(s->container, c.container);
        EXPECT_EQ(b->left, c.bigLeft);
        EXPECT_EQ(b->top, c.bigTop);
        EXPECT_EQ(s->left, c.smallLeft);
        EXPECT_EQ(s->top, c.smallTop);
        if (c.width >= 0) {
            EXPECT_EQ(b->width, c.width);
        }
        if (c.height >= 0) {
            EXPECT_EQ(b->height, c.height);
            EXPECT_EQ(s->height, c.height);
        }
    }
    // These values do not fit the shared columns above: the small width of C_ScrollBar4 0 (1065
    // against 1095 in the big table), the big progress bar width, and the small progress bar
    // height.
    EXPECT_EQ(small().find("C_ScrollBar4", 0)->width, 1065);
    EXPECT_EQ(big().find("C_ProgressBar1")->width, 11070);
    EXPECT_EQ(small().find("C_ProgressBar1")->height, 345);
}

// What Load and the page and bank switches arrange has its places apart from
// the rows, which keep none: the window shows it only where they put it.
TEST(LayoutTables, PlacesOfWhatLoadAndThePageSwitchesArrange)
{
    // Each case gives the row's own size, which is the same in both layouts, and the place where
    // each layout's arranged data shows the control.
    const struct
    {
        const char *name;
        int index;
        const char *container;
        int width, height;
        QPoint bigPlace, smallPlace; // where it stands when it shows
    } cases[] = {
        {"Frame1", -1, "", 0, 0, {300, 1240}, {380, 1000}},
        {"Frame2", -1, "", 0, 0, {300, 6030}, {380, 5020}},
        {"C_ScrollBar7", 0, "Frame1", 1095, -1, {0, 70}, {0, 24}},
        {"C_ScrollBar7", 6, "Frame1", 1245, -1, {8880, 70}, {8880, 24}},
        {"C_ScrollBar7", 9, "Frame1", 1335, -1, {5000, 70}, {5000, 24}},
        {"C_ScrollBar1", 0, "", 1095, -1, {380, 3660}, {380, 3046}},
        {"C_ScrollBar1", 8, "", 1485, -1, {9180, 3660}, {9180, 3046}},
        {"C_ScrollBar3", 7, "Frame2", 1095, -1, {8820, 70}, {8820, 24}},
        {"C_ScrollBar2", 9, "Frame2", 1155, -1, {9000, 70}, {9000, 24}},
        {"C_FlagBar3", -1, "Frame1", 840, 345, {300, 800}, {300, 800}},
        {"Label6", -1, "Frame1", 1275, 285, {200, 600}, {200, 600}},
        {"Picture1", -1, "", 9375, 215, {900, 1300}, {960, 1020}},
        {"Picture3", -1, "", 9675, 215, {860, 3650}, {860, 3030}},
        {"Picture5", -1, "", 9975, 215, {600, 6040}, {700, 5020}},
    };
    // Maps a control to its arranged place. Frame1 uses the top-left of its rectangle and Frame2
    // uses a point. C_FlagBar3 and Label6 use constants shared by both layouts. PictureN uses
    // strips[N-1], so "Picture3" becomes mid(7) "3" and then strips[2]. The four fader arrays go
    // through faderPlace, and any other name gives -1,-1.
    const auto arrangedPlace = [](const LayoutTable &table, const QString &name, int index) -> QPoint {
        const ArrangedPlaces &places = table.arranged;
        if (name == "Frame1")
            return places.frame1.topLeft();
        if (name == "Frame2")
            return places.frame2;
        if (name == "C_FlagBar3")
            return arranged::SubInvertSwitch;
        if (name == "Label6")
            return arranged::SubInvertLabel;
        if (name.startsWith("Picture"))
            return places.strips[name.mid(7).toInt() - 1];
        // Paired by position: C_ScrollBar7 is Music, C_ScrollBar1 is Mic, C_ScrollBar3 is Ktv and
        // C_ScrollBar2 is Eff.
        const ParamBank banks[] = {ParamBank::Music, ParamBank::Mic, ParamBank::Ktv, ParamBank::Eff};
        const char *const arrays[] = {"C_ScrollBar7", "C_ScrollBar1", "C_ScrollBar3", "C_ScrollBar2"};
        for (int b = 0; b < 4; ++b) {
            if (name == arrays[b])
                return arranged::faderPlace(places, banks[b], index);
        }
        return {-1, -1};
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        for (const LayoutTable *table : {&big(), &small()}) {
            const ControlSpec *row = table->find(c.name, c.index);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->container, c.container);
            // Every one of these rows keeps left and top at 0,0 in both tables.
            EXPECT_EQ(QPoint(row->left, row->top), QPoint(0, 0)) << "a row keeps no place";
            EXPECT_EQ(row->width, c.width);
            if (c.height >= 0) {
                EXPECT_EQ(row->height, c.height);
            }
            EXPECT_EQ(arrangedPlace(*table, c.name, c.index), table == &big() ? c.bigPlace : c.smallPlace);
        }
    }
    // Frame1's arranged rectangle is 10200 wide in both layouts, and 1780 high in the big one
    // against 1500 in the small one.
    for (const LayoutTable *table : {&big(), &small()})
        EXPECT_EQ(table->arranged.frame1.size(), QSize(10200, table == &big() ? 1780 : 1500));
}

// Each fader row carries its tag, title, maximum, tip type and three scale texts, all the same in
// both tables. Only ShowSize and the height depend on the layout: true and 1665 in the big table,
// false and 1500 in the small one. C_ScrollBar4 has an empty tag and title.
TEST(LayoutTables, FadersCarryTheAddressTable)
{
    const struct
    {
        const char *name;
        int index;
        const char *title;
        const char *tag;
        int maxValue;
        int tip;
        const char *top, *middle, *bottom;
    } cases[] = {
        {"C_ScrollBar7", 0, "57Hz", "0", 20, 6, "+10", "0", "-10"},
        {"C_ScrollBar7", 8, "SUB FREQ", "27", 21, 8, "230Hz", "", "20Hz"},
        {"C_ScrollBar7", 10, "SUB VOL", "26", 80, 0, "80", "", "0"},
        {"C_ScrollBar1", 7, "MIC H_Curve", "8", 3, 5, "3dB", "", "0dB"},
        {"C_ScrollBar1", 8, "MIC LowCut", "7", 13, 8, "150Hz", "", "20Hz"},
        {"C_ScrollBar3", 1, "ECHO-A DLY", "80", 15, 1, "196ms", "", "12ms"},
        {"C_ScrollBar3", 7, "ECHO-B DLY", "81", 127, 4, "381ms", "", "0ms"},
        {"C_ScrollBar2", 1, "ECHO-A DLY", "80", 15, 1, "196", "", "12"},
        {"C_ScrollBar2", 3, "REV VOL", "199", 80, 0, "80", "", "0"},
        {"C_ScrollBar2", 9, "REV H_CUT 2", "111", 100, 0, "100", "", "0"},
        {"C_ScrollBar4", 1, "", "", 80, 0, "Max", "Mid", "Min"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        for (const LayoutTable *table : {&big(), &small()}) {
            const ControlSpec &f = *table->find(c.name, c.index);
            EXPECT_EQ(f.tag, c.tag);
            EXPECT_EQ(stored(f, "Title").toString(), c.title);
            EXPECT_EQ(stored(f, "MaxValue").toInt(), c.maxValue);
            EXPECT_EQ(stored(f, "ValueTipType").toInt(), c.tip);
            EXPECT_EQ(stored(f, "Text1").toString(), c.top);
            EXPECT_EQ(stored(f, "Text2").toString(), c.middle);
            EXPECT_EQ(stored(f, "Text3").toString(), c.bottom);
            EXPECT_TRUE(stored(f, "Enabled").toBool());
            EXPECT_TRUE(stored(f, "TitleVisible").toBool());
            EXPECT_FALSE(stored(f, "ValueGlobal").toBool());
            EXPECT_EQ(stored(f, "ShowSize").toBool(), table == &big());
            EXPECT_EQ(f.height, table == &big() ? 1665 : 1500);
        }
    }
}

TEST(LayoutTables, StoredKeysInTheControlsOwnOrder)
{
    // The lists are compared in order, so the bag must give its keys back in the order shown,
    // which is not alphabetical.
    const auto keys = [](const ControlSpec &spec) { return spec.propertyBag().keys(); };
    EXPECT_EQ(keys(*big().find("C_ScrollBar2", 0)),
              (QStringList{"MaxValue", "Title", "ValueTip", "Text1", "Text2", "Text3", "Enabled", "ShowSize",
                           "TitleVisible", "ValueGlobal", "ValueTipType"}));
    EXPECT_EQ(keys(*big().find("C_OptionEx3", 1)), (QStringList{"Value", "ButtonIndex"}));
    EXPECT_EQ(keys(*big().find("C_Option1", 0)), (QStringList{"Caption", "Value"}));
    EXPECT_EQ(keys(*big().find("C_Button1", 0)), (QStringList{"ButtonIndex", "Caption"}));
    EXPECT_EQ(keys(*big().find("C_FlagBar1")), (QStringList{"ButtonStyle", "ValueInvert"}));
    EXPECT_EQ(keys(*big().find("C_ComboBox2")), (QStringList{"ShowSize"}));
    // The progress bar row stores no properties at all.
    EXPECT_TRUE(big().find("C_ProgressBar1")->properties.isEmpty());
}

TEST(LayoutTables, PadsOptionsButtonsAndSelectors)
{
    // Key pads 0 to 10 carry ButtonIndex equal to their index, and only pad 5 is stored lit.
    for (int i = 0; i < 11; ++i) {
        const ControlSpec &pad = *big().find("C_OptionEx1", i);
        EXPECT_EQ(stored(pad, "ButtonIndex").toInt(), i);
        EXPECT_EQ(stored(pad, "Value").toBool(), i == 5);
    }
    // The input pads do not follow index order: pad 1 shows face 13 and pad 2 shows face 12. The
    // third group's pads take 14, 15 and 16.
    const int inputFaces[3] = {11, 13, 12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored(*small().find("C_OptionEx2", i), "ButtonIndex").toInt(), inputFaces[i]);
        EXPECT_EQ(stored(*small().find("C_OptionEx2", i), "Value").toBool(), i == 1);
        EXPECT_EQ(stored(*small().find("C_OptionEx3", i), "ButtonIndex").toInt(), 14 + i);
    }
    // The captions are per layout, with the small layout using Chinese captions. For the same
    // option, the big table stores it lit and the small table's second option is stored dark.
    EXPECT_EQ(stored(*big().find("C_Option1", 0), "Caption").toString(), "Balanced");
    EXPECT_TRUE(stored(*big().find("C_Option1", 0), "Value").toBool());
    EXPECT_EQ(stored(*small().find("C_Option1", 1), "Caption").toString(), "辅助");
    EXPECT_FALSE(stored(*small().find("C_Option1", 1), "Value").toBool());
    EXPECT_EQ(stored(*big().find("C_Button1", 1), "Caption").toString(), "Upload");
    EXPECT_EQ(stored(*small().find("C_Button1", 2), "Caption").toString(), "导入");
    // ComboBox1's ShowSize is the reverse of the faders': false in big, true in small.
    EXPECT_FALSE(stored(*big().find("C_ComboBox1"), "ShowSize").toBool());
    EXPECT_TRUE(stored(*small().find("C_ComboBox1"), "ShowSize").toBool());
    // Of the two switches, only C_FlagBar3 carries a tag.
    EXPECT_EQ(big().find("C_FlagBar3")->tag, "28");
    EXPECT_TRUE(big().find("C_FlagBar1")->tag.isEmpty());
}

TEST(LayoutTables, VolumeColumn)
{
    // The labels do not follow the boxes' min, max, mode order: the first group reads Min, Max,
    // Mode and the second reads Mode, Max, Min.
    const char *const bigCaptions[9] = {" Min", " Max", "Mode", "Mode", " Max", " Min", "Mode", " Max", " Min"};
    const char *const smallCaptions[9] = {"最小", "最大", "模式", "模式", "最大", "最小", "模式", "最大", "最小"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(big().find("Label1", i)->text, bigCaptions[i]);
        EXPECT_EQ(small().find("Label1", i)->text, smallCaptions[i]);
    }
    // The nine boxes form three groups of min, max and mode. The default texts pair with the spin
    // defaults, for example box 2 shows "MUS1" while its spin value is 0.
    const char *const boxTexts[9] = {"0", "80", "MUS1", "0", "80", "MIC1", "0", "80", "KTV1"};
    const int spinMaxima[9] = {80, 80, 5, 80, 80, 5, 80, 80, 7};
    for (int n = 0; n < 9; ++n) {
        const ControlSpec &box = *big().find("Text1", n);
        EXPECT_EQ(box.text, boxTexts[n]);
        // Where n % 3 is 2, the box is a mode box: read-only, maxLength 0. The other boxes take at
        // most two characters.
        EXPECT_EQ(box.readOnly, n % 3 == 2);
        EXPECT_EQ(box.maxLength, n % 3 == 2 ? 0 : 2);
        EXPECT_EQ(box.backColour.value_or(0), 0x0071DDC0u);
        const ControlSpec &spin = *big().find("VScroll1", n);
        // Each spin shares its box's top. The maxima are 80 for min and max, and 5, 5 and 7 for
        // the three mode spins. The default value is 80 for max and 0 otherwise.
        EXPECT_EQ(spin.top, box.top);
        EXPECT_EQ(spin.maximum, spinMaxima[n]);
        EXPECT_EQ(spin.value, n % 3 == 1 ? 80 : 0);
    }
    EXPECT_EQ(big().find("Label2", 0)->text, "Start");
    EXPECT_EQ(small().find("Label2", 0)->text, "开机");
}

TEST(LayoutTables, HeaderAndStatusLabels)
{
    // The header font is 21.75 pt bold in the big layout and 18 pt in the small one.
    const ControlSpec &header = *big().find("Label5");
    EXPECT_EQ(header.text, "RM-640");
    EXPECT_EQ(header.foreColour.value_or(0), 0x00E0E0E0u);
    EXPECT_EQ(header.font.family, "Arial");
    EXPECT_DOUBLE_EQ(header.font.pointSize, 21.75);
    EXPECT_TRUE(header.font.bold);
    EXPECT_DOUBLE_EQ(small().find("Label5")->font.pointSize, 18.0);

    // The status label is centred and uses a different font and colour from the header. Its
    // not-connected text depends on the layout.
    const ControlSpec &status = *small().find("Label4");
    EXPECT_EQ(status.text, "未连接");
    EXPECT_EQ(big().find("Label4")->text, "Not connected");
    EXPECT_EQ(status.foreColour.value_or(0), 0x00FFFF00u);
    EXPECT_TRUE(status.centred);
    EXPECT_EQ(status.font.family, "幼圆");
    EXPECT_DOUBLE_EQ(status.font.pointSize, 14.25);

    EXPECT_EQ(big().find("Label6")->text, "SUB Invert");
    EXPECT_EQ(small().find("Label6")->text, "SUB Invert");
}

// Later rows lie in front: the boxes in front of their caption labels, the
// strips in front of the panels and faders they overlap.
TEST(LayoutTables, StackingOrder)
{
    EXPECT_LT(rowOf(big(), "Label1", 0), rowOf(big(), "Text1", 0));
    EXPECT_LT(rowOf(big(), "Label6"), rowOf(big(), "C_FlagBar3"));
    for (int n = 1; n <= 5; ++n) {
        // Checked only in the big table. The small table has the same row order by the row-by-row
        // check above.
        EXPECT_GT(rowOf(big(), QStringLiteral("Picture%1").arg(n)), rowOf(big(), "C_ScrollBar1", 8));
        EXPECT_GT(rowOf(big(), QStringLiteral("Picture%1").arg(n)), rowOf(big(), "Frame2"));
    }
}

TEST(LayoutTables, BothLayoutsHaveOnlyTheKeyTimer)
{
    // The link's timers and their intervals are the link's alone.
    for (const LayoutTable *table : {&big(), &small()}) {
        // Each table holds exactly one timer, Timer1, at 300 ms and disabled at start. The key pad
        // tests rely on that interval.
        ASSERT_EQ(table->timers.size(), 1);
        const TimerSpec *timer = table->findTimer(QStringLiteral("Timer1"));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->intervalMs, 300);
        EXPECT_FALSE(timer->enabled);
    }
}

TEST(ConsoleTexts, OneTableForEachLayout)
{
    const ConsoleTexts &b = consoleTexts(LayoutId::MainFrmBig);
    const ConsoleTexts &s = consoleTexts(LayoutId::MainFrmSmall);
    EXPECT_EQ(b.exitQuestion, "You sure you want to exit the application ?");
    EXPECT_EQ(s.exitQuestion, "确定要退出应用程序吗？");
    EXPECT_EQ(b.readNotConnected, "Is not connected to the target");
    EXPECT_EQ(b.uploadNotConnected, "Is not connected to the target.");
    // The small layout uses one text for both not-connected messages, while the big one adds a
    // trailing period for upload.
    EXPECT_EQ(s.readNotConnected, s.uploadNotConnected);
    EXPECT_EQ(b.trafficHint, "Double-click the empty display can be stretched or wide.");
    EXPECT_EQ(s.trafficHint, "双击清空显示 , 可拉长或宽");
    // importWrongType inserts the given name into the layout's sentence.
    EXPECT_EQ(b.importWrongType("RM-640"), "You import the files are not RM-640 profile");
    EXPECT_EQ(s.importWrongType("RM-640"), "您导入的文件不是RM-640的配置文件。");
}
