/*
 * These tests drive the bank handlers through fader Scroll events and slide-switch presses on the
 * offscreen console. They check what lands in the store's image and which set frames reach the
 * fake sender. Most cases first select modes with the link down, clear the recorded frames and
 * fill a column with a marker, so any cell a handler writes stands out. The cases cover the
 * current-mode row, storing while the link is down, global faders written to every row, the effect
 * bank that is not selected, and a send that fails and drops the link.
 */
#include "console/BankHandlers.h"
#include "console/ControlEvents.h"
#include "controls/C_ScrollBar.h"
#include "tests/console/HandlerFixture.h"

#include <vector>

namespace {

class BankHandlersTest : public HandlerFixture
{
protected:
    // Eff leaves the switch and falls through to C_ScrollBar2, which is also the fourth name in
    // move's table.
    C_ScrollBar *fader(ParamBank bank, int param) const
    {
        switch (bank) {
        case ParamBank::Music: return window.C_ScrollBar7(param);
        case ParamBank::Mic: return window.C_ScrollBar1(param);
        case ParamBank::Ktv: return window.C_ScrollBar3(param);
        case ParamBank::Eff: break;
        }
        return window.C_ScrollBar2(param);
    }

    // The operator's move: the fader takes the value, then raises Scroll.
    void move(ParamBank bank, int param, int value)
    {
        // The array is indexed by int(bank), so its order must follow the ParamBank values, each
        // name matching the fader() picks for that bank.
        static const char *const names[] = {"C_ScrollBar7", "C_ScrollBar1", "C_ScrollBar3", "C_ScrollBar2"};
        C_ScrollBar *control = fader(bank, param);
        ASSERT_NE(control, nullptr);
        control->setValue(value);
        emit window.events(QString::fromLatin1(names[int(bank)]))->Scroll(param);
    }

    // Each mode row of the bank is read from the store's image, so a test sees every row and not
    // only the current one.
    std::vector<int> column(ParamBank bank, int param) const
    {
        std::vector<int> values;
        for (int row = 0; row < parambank::modeCount(bank); ++row)
            values.push_back(store.image().cell(bank, row, param).Value);
        return values;
    }

    void setColumn(ParamBank bank, int param, quint8 value)
    {
        for (int row = 0; row < parambank::modeCount(bank); ++row)
            store.image().cell(bank, row, param).Value = value;
    }

    // No case in this file writes this marker, so any cell still holding 0xEE after a move was not
    // written.
    static constexpr quint8 Untouched = 0xEE;
    BankHandlers handlers{window, store, sender};
};

TEST_F(BankHandlersTest, FaderMoveStoresInTheCurrentModeThenSendsOneSetFrame)
{
    // Each frame reads CD 02, then block, mode, address and value. In the first case that is 00
    // for music, 02 for row 2, 03 for the address and 0D for 13.
    const struct {
        const char *change;
        int musicItem, micItem, ktvEffItem;
        ParamBank bank;
        int param, value, row;
        const char *frame;
    } cases[] = {
        {"music 1KHz in MUSIC3", 2, 0, 0, ParamBank::Music, 3, 13, 2, "CD 02 00 02 03 0D"},
        {"MIC LowCut in MIC1", 0, 0, 0, ParamBank::Mic, 8, 6, 0, "CD 02 01 00 07 06"},
        {"Echo-B Vol in KTV2", 0, 0, 1, ParamBank::Ktv, 3, 68, 1, "CD 02 02 01 63 44"},
        {"REV VOL in EFF2", 0, 0, 3, ParamBank::Eff, 3, 50, 1, "CD 02 02 15 C7 32"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        selectModes(c.musicItem, c.micItem, c.ktvEffItem);
        sender.frames.clear();
        setColumn(c.bank, c.param, Untouched);
        C_ScrollBar *control = fader(c.bank, c.param);

        bool storedBeforeSend = false;
        bool heldDuringSend = false;
        // This runs as the frame reaches the sender: at that moment the cell must already hold the
        // new value and the fader must be disabled.
        sender.onFrame = [&] {
            storedBeforeSend = store.image().cell(c.bank, c.row, c.param).Value == c.value;
            heldDuringSend = !control->Enabled();
        };
        move(c.bank, c.param, c.value);
        sender.onFrame = nullptr;

        EXPECT_EQ(sender.hexFrames(), std::vector<QString>{QString::fromLatin1(c.frame)});
        EXPECT_FALSE(sender.frames.at(0).expectReply);
        EXPECT_EQ(sender.frames.at(0).replyLength, 0);
        EXPECT_FALSE(sender.frames.at(0).settleOnZero);
        EXPECT_TRUE(storedBeforeSend);
        EXPECT_TRUE(heldDuringSend) << "the fader ignores the operator while its value is in flight";
        EXPECT_TRUE(control->Enabled());

        // Example, music 1KHz in MUSIC3: the bank has six rows, so the expected column is
        // Untouched everywhere except 13 at index 2.
        std::vector<int> expected(size_t(parambank::modeCount(c.bank)), Untouched);
        expected[size_t(c.row)] = c.value;
        EXPECT_EQ(column(c.bank, c.param), expected) << "only the current mode's cell changes";
    }
}

TEST_F(BankHandlersTest, SubInvertSwitchStoresAndSendsEveryPress)
{
    C_FlagBar *control = window.C_FlagBar3();
    // Every press sends a frame, even a press on the half that is already on, and the value is
    // checked in row 0.
    const struct { bool pressOn; int stored; const char *frame; } presses[] = {
        {false, 0, "CD 02 00 00 1C 00"},
        {true, 1, "CD 02 00 00 1C 01"},
        {true, 1, "CD 02 00 00 1C 01"},  // the half that is already on: sent again
        {false, 0, "CD 02 00 00 1C 00"},
    };
    for (const auto &p : presses) {
        sender.frames.clear();
        pressSwitch(control, p.pressOn);
        EXPECT_EQ(sender.hexFrames(), std::vector<QString>{QString::fromLatin1(p.frame)}) << p.frame;
        EXPECT_EQ(store.image().cell(ParamBank::Music, 0, parambank::SubInvertParam).Value, p.stored);
    }

    // MUSIC4, link down: the cell of MUSIC4 only, nothing sent.
    selectModes(3, 0, 0);
    sender.connected = false;
    sender.frames.clear();
    setColumn(ParamBank::Music, parambank::SubInvertParam, 0);
    pressSwitch(control, true);
    EXPECT_TRUE(sender.frames.empty());
    // With the link down a press only stores: MUSIC4 is row 3, so the column reads 1 there and 0
    // in the five other rows.
    EXPECT_EQ(column(ParamBank::Music, parambank::SubInvertParam), (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

TEST_F(BankHandlersTest, LinkDownStoresOnlyAndFreesTheFader)
{
    // The link goes down before selectModes, which puts it back down afterwards. Music item 1 is
    // row 1, mic item 4 is row 4, and effect item 2 selects EFF1, which is row 0.
    sender.connected = false;
    selectModes(1, 4, 2);
    const struct { ParamBank bank; int param, value, row; } cases[] = {
        {ParamBank::Music, 10, 77, 1},
        {ParamBank::Mic, 0, 3, 4},
        {ParamBank::Eff, 9, 12, 0},
    };
    for (const auto &c : cases) {
        move(c.bank, c.param, c.value);
        EXPECT_EQ(store.image().cell(c.bank, c.row, c.param).Value, c.value);
        EXPECT_TRUE(fader(c.bank, c.param)->Enabled());
    }
    EXPECT_TRUE(sender.frames.empty());
}

TEST_F(BankHandlersTest, ValueGlobalWritesEveryModeRowAndSendsTheCurrentModeOnly)
{
    selectModes(0, 2, 2);
    // A global fader writes into every mode row: all six mic rows take 4 and both effect rows take
    // 33. Still only one frame goes out per move, under the current mode.
    fader(ParamBank::Mic, 2)->setValueGlobal(true);
    fader(ParamBank::Eff, 7)->setValueGlobal(true);

    move(ParamBank::Mic, 2, 4);
    move(ParamBank::Eff, 7, 33);

    EXPECT_EQ(column(ParamBank::Mic, 2), std::vector<int>(6, 4));
    EXPECT_EQ(column(ParamBank::Eff, 7), std::vector<int>(2, 33));
    EXPECT_EQ(sender.hexFrames(), (std::vector<QString>{"CD 02 01 02 02 04", "CD 02 02 14 B5 21"}));
}

// Only the selected effect bank's faders are shown; a stray Scroll from the
// other one must neither land in a row it does not have nor go out under the
// selected bank's mode code.
TEST_F(BankHandlersTest, EffectFadersActOnlyWhileTheirBankIsSelected)
{
    // Items 0 and 1 select the KTV rows and item 2 selects EFF1. In each case the fader moved
    // belongs to the bank that is not selected.
    const struct { int ktvEffItem; ParamBank moved; ParamBank selected; } cases[] = {
        {0, ParamBank::Eff, ParamBank::Ktv},
        {1, ParamBank::Eff, ParamBank::Ktv},
        {2, ParamBank::Ktv, ParamBank::Eff},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ktvEffItem);
        selectModes(0, 0, c.ktvEffItem);
        sender.frames.clear();
        setColumn(c.moved, 0, Untouched);
        setColumn(c.selected, 0, Untouched);

        move(c.moved, 0, 3);

        // Both effect banks have two rows, so neither column may show 3 anywhere, and the stray
        // fader must stay enabled.
        EXPECT_EQ(column(c.moved, 0), std::vector<int>(2, Untouched));
        EXPECT_EQ(column(c.selected, 0), std::vector<int>(2, Untouched));
        EXPECT_TRUE(sender.frames.empty());
        EXPECT_TRUE(fader(c.moved, 0)->Enabled());
    }

    // EFF1 selected: the EFF fader stores in row 0.
    selectModes(0, 0, 2);
    move(ParamBank::Eff, 0, 3);
    EXPECT_EQ(column(ParamBank::Eff, 0), (std::vector<int>{3, Untouched}));
    EXPECT_EQ(sender.hexFrames(), std::vector<QString>{"CD 02 02 14 52 03"});
}

TEST_F(BankHandlersTest, FailedSendKeepsTheValueFreesTheFaderAndLaterMovesStoreOnly)
{
    // The first frame fails. The link is then marked down, the value stays in the control and in
    // row 0, and the later Mic move only stores, so the frame count stays at that one failed
    // frame.
    sender.failAtFrame = 1;
    move(ParamBank::Music, 0, 17);

    C_ScrollBar *control = fader(ParamBank::Music, 0);
    EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(control->Value(), 17);
    EXPECT_EQ(store.image().cell(ParamBank::Music, 0, 0).Value, 17);
    EXPECT_FALSE(sender.connected);

    move(ParamBank::Mic, 1, 2);
    EXPECT_EQ(store.image().cell(ParamBank::Mic, 0, 1).Value, 2);
    EXPECT_EQ(sender.frames.size(), 1u);
}

} // namespace
