/*
 * Tests what ParameterStore does when one of its three mode selectors changes. It covers which
 * frames go out for the new mode's bank, their order, and that the window is disabled while they
 * are sent and enabled again after. It also covers a disconnected link, a failed frame, repeated
 * items and items outside the selector. The ModeChange fixture connects the fake sender, and its
 * onFrame hook proves the window is off for each frame. The hook also logs "frame", so sends can
 * be ordered against view events. choose() lets one table drive all three selectors.
 */
#include "tests/params/ParamsFixture.h"

#include <QRegularExpression>

namespace {

enum class Selector { Music, Mic, KtvEff };

// Maps a test case's selector to the matching store method, so table-driven loops cover music, mic
// and effect alike.
void choose(ParameterStore &store, Selector selector, int item)
{
    switch (selector) {
    case Selector::Music: store.selectMusicMode(item); break;
    case Selector::Mic: store.selectMicMode(item); break;
    case Selector::KtvEff: store.selectKtvEffMode(item); break;
    }
}

} // namespace

class ModeChange : public ParamsFixture
{
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        sender.connected = true;
        // Runs as each frame is sent. The "frame" log entry is what later tests compare against
        // "window off", "show bank" and fader entries.
        sender.onFrame = [this] {
            EXPECT_FALSE(view.windowEnabled);
            view.log << "frame";
        };
    }
};

TEST_F(ModeChange, SendsTheNewModesBankInParameterOrder)
{
    // The expected frame count and the first, eighth (hex[7]) and last frames in hex. The KtvEff
    // item 1 bank has only 8 frames, so its eighth and last are the same frame.
    const struct {
        Selector selector;
        int item;
        size_t frames;
        const char *first;
        const char *eighth;
        const char *last;
    } cases[] = {
        // MUSIC3: parameter 7 is the subwoofer-invert switch, address 28.
        {Selector::Music, 2, 11, "CD 02 00 02 00 0A", "CD 02 00 02 1C 01", "CD 02 00 02 1A 1E"},
        {Selector::Mic, 1, 9, "CD 02 01 01 00 07", "CD 02 01 01 08 00", "CD 02 01 01 07 03"},
        {Selector::KtvEff, 1, 8, "CD 02 02 01 52 08", "CD 02 02 01 51 42", "CD 02 02 01 51 42"},
        {Selector::KtvEff, 2, 10, "CD 02 02 14 52 08", "CD 02 02 14 B5 14", "CD 02 02 14 6F 5A"},
        {Selector::KtvEff, 3, 10, "CD 02 02 15 52 08", "CD 02 02 15 B5 14", "CD 02 02 15 6F 50"},
    };
    for (const auto &c : cases) {
        sender.frames.clear();
        choose(store, c.selector, c.item);
        const auto hex = sender.hexFrames();
        // ASSERT rather than EXPECT, so a short bank stops the case before hex[7] is read out of
        // range.
        ASSERT_EQ(hex.size(), c.frames) << c.first;
        EXPECT_EQ(hex.front(), c.first);
        EXPECT_EQ(hex[7], c.eighth);
        EXPECT_EQ(hex.back(), c.last);
        for (const auto &f : sender.frames) {
            EXPECT_FALSE(f.expectReply);
            EXPECT_EQ(f.replyLength, 0);
            EXPECT_FALSE(f.settleOnZero);
            // mid(9, 2) takes the fourth two-digit field of a string like "CD 02 00 02 ..."
            // (fields start at 0, 3, 6, 9). Every frame of a bank must carry the same fourth byte
            // as the first.
            EXPECT_EQ(quint8(f.bytes[3]), hex.front().mid(9, 2).toInt(nullptr, 16));
        }
        EXPECT_TRUE(view.windowEnabled);
    }
    // Unlike SyncAfterConnect, a mode change reports no progress total.
    EXPECT_TRUE(sender.progressTotals.empty());
    EXPECT_EQ(store.modes().MusicMode, 2);
    EXPECT_EQ(store.modes().MicMode, 1);
    // The last effect case chose item 3, which ModeSelection maps to code 21.
    EXPECT_EQ(store.modes().KtvEffMode, 21);
}

TEST_F(ModeChange, ShowsBeforeItSendsAndEnablesTheWindowAfter)
{
    // Effect item 2 maps to code 20, which the log below shows as bank 20.
    store.selectKtvEffMode(2);
    const QStringList log = view.logWithoutFaders();
    // The count is 14: "window off", "show bank 20", "sub invert on", the ten Eff frames, then
    // "window on".
    ASSERT_EQ(log.size(), 14);
    EXPECT_EQ(log.mid(0, 4), (QStringList{"window off", "show bank 20", "sub invert on", "frame"}));
    EXPECT_EQ(log.back(), "window on");
    // Every fader of the new mode was set before the first frame went out.
    EXPECT_LT(view.log.lastIndexOf(QRegularExpression("^fader ")), view.log.indexOf("frame"));
    // These are the built-in Eff row 0 values, the row that code 20 selects.
    EXPECT_EQ(shown(ParamBank::Eff), (std::vector<int>{8, 14, 40, 68, 50, 45, 45, 20, 88, 90}));
}

TEST_F(ModeChange, WhileDisconnectedOnlyShows)
{
    // While disconnected a selection only updates the view and the current modes: no frames are
    // sent and the window ends enabled.
    sender.connected = false;
    store.selectKtvEffMode(3);
    store.selectMusicMode(4);
    EXPECT_TRUE(sender.frames.empty());
    // The bank shown is 21, from effect item 3. Eff fader 2 shows 50, the row 1 default; row 0
    // holds 40 there.
    EXPECT_EQ(view.shownBank, 21);
    EXPECT_EQ(view.faders[ParamBank::Eff][2], 50);
    EXPECT_EQ(store.modes().MusicMode, 4);
    EXPECT_TRUE(view.windowEnabled);
}

TEST_F(ModeChange, FailedFrameStopsTheBankAndEnablesTheWindow)
{
    // failAt is the frame number at which the fake sender fails. The frame count equals it, so the
    // failing frame is recorded and nothing after it goes out. Music item 5 fails on its eleventh
    // and last frame.
    const struct { Selector selector; int item; int failAt; } cases[] = {
        {Selector::Mic, 3, 4}, {Selector::KtvEff, 2, 1}, {Selector::Music, 5, 11},
    };
    for (const auto &c : cases) {
        sender.frames.clear();
        // Reconnected for each case, so no case depends on the link state the previous failure
        // left.
        sender.connected = true;
        sender.failAtFrame = c.failAt;
        choose(store, c.selector, c.item);
        EXPECT_EQ(int(sender.frames.size()), c.failAt);
        EXPECT_TRUE(view.windowEnabled);
        EXPECT_EQ(view.log.back(), "window on");
    }
    // The new modes stay current.
    EXPECT_EQ(store.modes().MicMode, 3);
    // Effect item 2 gives code 20. The failed send does not undo the selection.
    EXPECT_EQ(store.modes().KtvEffMode, 20);
    EXPECT_EQ(store.modes().MusicMode, 5);
}

TEST_F(ModeChange, RepeatingTheCurrentItemSendsTheBankAgain)
{
    store.selectMicMode(0);
    store.selectMicMode(0);
    // Selecting the current item is not skipped: the 9-frame mic bank goes out twice, 18 frames.
    EXPECT_EQ(sender.frames.size(), 18u);
}

TEST_F(ModeChange, ValueAboveTheFaderMaximumIsSentAsHeld)
{
    // Puts 25 into mic mode 2, parameter 0, above what the fader allows. The first frame carries
    // 0x19, which is 25, so the image value is sent rather than a clamped one.
    store.image().cell(ParamBank::Mic, 2, 0).Value = 25;
    store.selectMicMode(2);
    EXPECT_EQ(sender.hexFrames().front(), "CD 02 01 02 00 19");
}

TEST_F(ModeChange, ItemsTheSelectorDoesNotOfferAreIgnored)
{
    // Music items run 0 to 5, mic items start at 0, and effect items run 0 to 3. Each of these
    // calls is dropped before anything is logged, sent or stored.
    store.selectMusicMode(6);
    store.selectMicMode(-1);
    store.selectKtvEffMode(4);
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(store.modes().MusicMode, 0);
    EXPECT_EQ(store.modes().KtvEffMode, 0);
}
