/*
 * Tests ParameterImage, the grid of cells that each hold an address and a value per bank, mode row
 * and parameter. It also tests how ParameterStore fills the addresses from the view's tags and the
 * built-in defaults. ModeSelection's mapping from selector items to mode codes and current rows is
 * covered here too. The last group checks what LoadDefaultSettings and ShowModeValues put on the
 * controls and in what order. The ParameterImage tests build their own fake view, sender and
 * store, so fillAddresses runs on tags they can alter. The Defaults tests use ParamsFixture, whose
 * store has already shown its defaults when a test starts.
 */
#include "tests/params/ParamsFixture.h"

#include <stdexcept>

using Row = std::vector<int>;

// Every mode row of a bank takes its addresses from the same list of view tags, one per parameter
// index. So a parameter has one address whatever mode is current.
TEST(ParameterImage, AddressesComeFromTheEditingControlsTags)
{
    FakeParameterView view;
    FakeCommandSender sender;
    ParameterStore store{view, sender};
    // True only when every tag parsed as a byte address.
    ASSERT_TRUE(store.fillAddresses());
    for (ParamBank bank : parambank::All)
        for (int row = 0; row < parambank::modeCount(bank); ++row)
            for (int p = 0; p < parambank::paramCount(bank); ++p)
                EXPECT_EQ(QString::number(store.image().cell(bank, row, p).Addr), view.tags[bank][p]) << row << p;
    // The switch's Tag stands for music parameter 7; the microphone's last two
    // parameters have the addresses in swapped order.
    EXPECT_EQ(store.image().cell(ParamBank::Music, 5, 7).Addr, 28);
    EXPECT_EQ(store.image().cell(ParamBank::Mic, 0, 7).Addr, 8);
    EXPECT_EQ(store.image().cell(ParamBank::Mic, 0, 8).Addr, 7);
    EXPECT_EQ(store.image().cell(ParamBank::Eff, 1, 3).Addr, 199);
}

TEST(ParameterImage, TagThatIsNoByteIsReportedAndLeavesItsAddress)
{
    // Each bad tag gets a fresh store: empty, above 255, not a number, negative. fillAddresses
    // reports false and the bad parameter keeps address 0. Parameter 5 still receives 85, so one
    // bad tag does not stop the others from being filled.
    for (const QString bad : {"", "256", "x1", "-1"}) {
        FakeParameterView view;
        FakeCommandSender sender;
        ParameterStore store{view, sender};
        view.tags[ParamBank::Ktv][4] = bad;
        EXPECT_FALSE(store.fillAddresses()) << bad.toStdString();
        EXPECT_EQ(store.image().cell(ParamBank::Ktv, 1, 4).Addr, 0);
        EXPECT_EQ(store.image().cell(ParamBank::Ktv, 1, 5).Addr, 85);
    }
}

TEST(ParameterImage, CellOutsideItsBankThrows)
{
    ParameterImage image;
    // Ktv has rows 0 and 1 only, Mic has parameters 0 to 8, and a negative row is rejected. Eff
    // row 1, parameter 9 is the last cell of that bank.
    EXPECT_THROW(image.cell(ParamBank::Ktv, 2, 0), std::out_of_range);
    EXPECT_THROW(image.cell(ParamBank::Mic, 0, 9), std::out_of_range);
    EXPECT_THROW(image.cell(ParamBank::Eff, -1, 0), std::out_of_range);
    EXPECT_NO_THROW(image.cell(ParamBank::Eff, 1, 9));
}

TEST(ModeSelection, ItemsGiveModeCodes)
{
    // Effect items 0 to 3 give codes 0, 1, 20 and 21. Any other item gives no code, so a caller
    // can reject it.
    const struct { int item; std::optional<quint8> code; } effect[] = {
        {0, 0}, {1, 1}, {2, 20}, {3, 21}, {4, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto &c : effect)
        EXPECT_EQ(ModeSelection::ktvEffCodeOfItem(c.item), c.code) << c.item;
    // Music items give the same number as the mode up to 5. Item 6 is outside the selector.
    EXPECT_EQ(ModeSelection::musicModeOfItem(5), quint8(5));
    EXPECT_EQ(ModeSelection::musicModeOfItem(6), std::nullopt);
    EXPECT_EQ(ModeSelection::micModeOfItem(-1), std::nullopt);

    ModeSelection modes;
    // With effect code 21 the Eff bank is current at row 1, and the Ktv bank is not current.
    modes.KtvEffMode = 21;
    EXPECT_EQ(modes.effectBank(), ParamBank::Eff);
    EXPECT_EQ(modes.currentRow(ParamBank::Eff), 1);
    EXPECT_FALSE(modes.isCurrent(ParamBank::Ktv));
}

using Defaults = ParamsFixture;

TEST_F(Defaults, ImageHoldsTheBuiltInValues)
{
    // All six music rows share one default row. The mic rows differ only in parameter 0 (7 in
    // modes 0 and 1, 10 otherwise) and parameter 8 (3 only in mode 1).
    for (int m = 0; m < 6; ++m) {
        EXPECT_EQ(imageRow(ParamBank::Music, m), (Row{10, 10, 10, 10, 10, 10, 10, 1, 21, 30, 30})) << m;
        const int band57 = m < 2 ? 7 : 10;
        const int lowCut = m == 1 ? 3 : 6;
        EXPECT_EQ(imageRow(ParamBank::Mic, m), (Row{band57, 10, 10, 10, 10, 10, 10, 0, lowCut})) << m;
    }
    EXPECT_EQ(imageRow(ParamBank::Ktv, 0), (Row{6, 14, 40, 68, 90, 63, 75, 63}));
    EXPECT_EQ(imageRow(ParamBank::Ktv, 1), (Row{8, 14, 40, 68, 80, 63, 80, 66}));
    EXPECT_EQ(imageRow(ParamBank::Eff, 0), (Row{8, 14, 40, 68, 50, 45, 45, 20, 88, 90}));
    EXPECT_EQ(imageRow(ParamBank::Eff, 1), (Row{8, 14, 50, 68, 50, 45, 55, 20, 80, 80}));
    // The defaults never touch the addresses.
    EXPECT_EQ(store.image().cell(ParamBank::Eff, 1, 9).Addr, 111);
}

TEST_F(Defaults, ControlsShowTheDefaultsAfterStart)
{
    // Music parameter 7 is never shown on a fader (-1); its value drives the sub-invert switch
    // instead. All Eff faders are -1 because a Ktv effect mode is current at start, so the Eff
    // bank was never shown.
    EXPECT_EQ(shown(ParamBank::Music), (Row{10, 10, 10, 10, 10, 10, 10, -1, 21, 30, 30}));
    EXPECT_TRUE(view.subInvert);
    EXPECT_EQ(shown(ParamBank::Mic), (Row{7, 10, 10, 10, 10, 10, 10, 0, 6}));
    EXPECT_EQ(shown(ParamBank::Ktv), (Row{6, 14, 40, 68, 90, 63, 75, 63}));
    EXPECT_EQ(shown(ParamBank::Eff), Row(10, -1));
    EXPECT_EQ(view.shownBank, 0);
    // The nine boxes form three groups of three: box 3k holds a level, box 3k+1 holds 80, and box
    // 3k+2 holds a mode name. The spins match the first two boxes of each group, and each third
    // spin is 0.
    const QString texts[9] = {"20", "80", "MUS1", "30", "80", "MIC1", "36", "80", "KTV1"};
    for (int box = 0; box < 9; ++box)
        EXPECT_EQ(view.texts[box], texts[box]) << box;
    EXPECT_EQ(Row(std::begin(view.spins), std::end(view.spins)), (Row{20, 80, 0, 30, 80, 0, 36, 80, 0}));
    EXPECT_EQ(Row(std::begin(view.volumes), std::end(view.volumes)), (Row{20, 30, 36}));
    EXPECT_FALSE(view.inputs[0]);
    EXPECT_TRUE(view.inputs[1]);
    EXPECT_FALSE(view.inputs[2]);
    EXPECT_FALSE(view.exciter || view.mute || view.lock);
}

TEST_F(Defaults, StepsRunInOrderAndSendNothing)
{
    // Mute, lock and exciter start on, so the log must show the reset turning them off.
    view.mute = view.lock = view.exciter = true;
    sender.connected = true;
    store.LoadDefaultSettings();
    EXPECT_TRUE(sender.frames.empty());
    // The order shown: switch, bank, inputs, then the three switches. Next come the three level
    // boxes committed, then each 80 box committed with its mode spin right after, then the
    // volumes.
    EXPECT_EQ(view.logWithoutFaders(),
              (QStringList{"sub invert on", "show bank 0",
                           "input 0 off", "input 1 on", "input 2 off", "exciter off", "mute off", "lock off",
                           "text 0 = 20", "commit 0", "text 3 = 30", "commit 3", "text 6 = 36", "commit 6",
                           "text 1 = 80", "commit 1", "mode spin 2 = 0",
                           "text 4 = 80", "commit 4", "mode spin 5 = 0",
                           "text 7 = 80", "commit 7", "mode spin 8 = 0",
                           "volume 0 = 20", "volume 1 = 30", "volume 2 = 36"}));
    // The fader values come before the bank is arranged.
    EXPECT_LT(view.log.indexOf("fader ktv 7 = 63"), view.log.indexOf("show bank 0"));
}

// The reset restores the defaults of whichever mic mode is selected, replacing the edited 15 and
// 12. It leaves the selection as it was.
TEST_F(Defaults, ResetRestoresTheSelectedMicrophoneModesDefaults)
{
    const struct { int micItem; int band57; int lowCut; } cases[] = {
        {0, 7, 6}, {1, 7, 3}, {2, 10, 6}, {5, 10, 6},
    };
    for (const auto &c : cases) {
        store.selectMicMode(c.micItem);
        store.image().cell(ParamBank::Mic, c.micItem, 0).Value = 15;
        store.image().cell(ParamBank::Mic, c.micItem, 8).Value = 12;
        store.LoadDefaultSettings();
        EXPECT_EQ(store.modes().MicMode, c.micItem);
        EXPECT_EQ(view.faders[ParamBank::Mic][0], c.band57) << c.micItem;
        EXPECT_EQ(view.faders[ParamBank::Mic][8], c.lowCut) << c.micItem;
    }
}

TEST_F(Defaults, ResetKeepsTheSelectedEffMode)
{
    // Item 3 selects code 21, Eff row 1.
    store.selectKtvEffMode(3);
    const Row ktvShown = shown(ParamBank::Ktv);
    store.image().cell(ParamBank::Eff, 1, 2).Value = 0;
    store.LoadDefaultSettings();
    EXPECT_EQ(store.modes().KtvEffMode, 21);
    EXPECT_EQ(view.shownBank, 21);
    // After the reset, parameter 2 is back to its row 1 default of 50, and the Ktv faders are
    // untouched.
    EXPECT_EQ(shown(ParamBank::Eff), (Row{8, 14, 50, 68, 50, 45, 55, 20, 80, 80}));
    EXPECT_EQ(shown(ParamBank::Ktv), ktvShown);
}

TEST_F(Defaults, MaximumBelowTheDefaultMinimumHoldsTheMinimumDown)
{
    // Typed into the music Max box, not committed.
    view.texts[1] = "15";
    // The uncommitted 15 in the music max box is below the default level of 20. The level spin,
    // its text and the music volume are held down to 15, while the max box itself is reset to 80.
    // The mic volume keeps its 30.
    store.LoadDefaultSettings();
    EXPECT_EQ(view.spins[0], 15);
    EXPECT_EQ(view.texts[0], "15");
    EXPECT_EQ(view.spins[1], 80);
    EXPECT_EQ(view.texts[1], "80");
    EXPECT_EQ(view.volumes[0], 15);
    EXPECT_EQ(view.volumes[1], 30);
}

TEST_F(Defaults, ValuesAboveTheFaderRangeStayInTheImage)
{
    // 25 is above the fader range, and 2 is neither 0 nor 1.
    store.image().cell(ParamBank::Music, 0, 0).Value = 25;
    store.image().cell(ParamBank::Music, 0, parambank::SubInvertParam).Value = 2;
    store.ShowModeValues();
    // The fader clamps what it shows; the image keeps what it holds.
    EXPECT_EQ(view.faders[ParamBank::Music][0], 25);
    // The fader receives 25 unchanged, and a switch value of 2 lights the switch.
    EXPECT_TRUE(view.subInvert);
    EXPECT_EQ(store.image().cell(ParamBank::Music, 0, 0).Value, 25);
    EXPECT_EQ(store.image().cell(ParamBank::Music, 0, parambank::SubInvertParam).Value, 2);
}

TEST_F(Defaults, ShowModeValuesInAKtvModeLeavesTheEffFaders)
{
    // With a Ktv mode current, ShowModeValues sets the Ktv faders and no Eff fader. Music
    // parameter 7 goes to the switch and not to a fader.
    store.ShowModeValues();
    for (const QString &line : view.log)
        EXPECT_FALSE(line.startsWith("fader eff")) << line.toStdString();
    EXPECT_TRUE(view.log.contains("fader ktv 0 = 6"));
    EXPECT_TRUE(view.log.contains("sub invert on"));
    EXPECT_FALSE(view.log.contains("fader music 7 = 1"));
}
