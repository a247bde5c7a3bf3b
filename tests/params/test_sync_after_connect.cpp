/*
 * Tests SyncAfterConnect. After the link comes up, the store sends every parameter of the current
 * music, mic and effect banks. It then reads back the three volumes and four single-byte blocks
 * and shows what the fake processor replied. Replies are seeded with sender.setMemory. The Sync
 * fixture's onFrame hook checks the window is off for each frame. selectModes picks modes with the
 * link down, so only the sync's own frames get recorded. expectEndedCleanly checks that the window
 * came back on, that progress was closed and that enabling the window was the last thing logged.
 */
#include "tests/params/ParamsFixture.h"

using namespace protocol;

class Sync : public ParamsFixture
{
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        sender.connected = true;
        sender.onFrame = [this] { EXPECT_FALSE(view.windowEnabled); };
    }

    // The modes are chosen while the link is down, as before a scan.
    void selectModes(int musicItem, int micItem, int effectItem)
    {
        // Disconnected, so each selection only shows its mode instead of sending a bank.
        sender.connected = false;
        store.selectMusicMode(musicItem);
        store.selectMicMode(micItem);
        store.selectKtvEffMode(effectItem);
        sender.connected = true;
    }

    // Defaults on the controls again and a fresh link.
    void restart()
    {
        store.LoadDefaultSettings();
        // Cleared after the defaults are loaded, so the count covers only the sync.
        sender.frames.clear();
        sender.connected = true;
    }

    void expectEndedCleanly()
    {
        EXPECT_TRUE(view.windowEnabled);
        // Progress has been closed, whether the sync finished or stopped early.
        EXPECT_FALSE(sender.progressActive);
        EXPECT_EQ(view.log.back(), "window on");
    }
};

TEST_F(Sync, Music4Mic2Eff1SendsTheCurrentBanksThenReads)
{
    // Items 3, 1 and 2 are the fourth music mode, the second mic mode and effect code 20. The mic
    // volume reply is set to 25.
    selectModes(3, 1, 2);
    sender.setMemory(BlockVolume, 0, 1, 25);
    store.SyncAfterConnect();
    // There are 11 music, 9 mic and 10 Eff set frames, 30 in all, followed by 3 volume reads and 4
    // single-byte reads, 37 frames.
    const std::vector<QString> expected = {
        "CD 02 00 03 00 0A", "CD 02 00 03 01 0A", "CD 02 00 03 02 0A", "CD 02 00 03 03 0A",
        "CD 02 00 03 04 0A", "CD 02 00 03 05 0A", "CD 02 00 03 06 0A", "CD 02 00 03 1C 01",
        "CD 02 00 03 1B 15", "CD 02 00 03 19 1E", "CD 02 00 03 1A 1E",
        "CD 02 01 01 00 07", "CD 02 01 01 01 0A", "CD 02 01 01 02 0A", "CD 02 01 01 03 0A",
        "CD 02 01 01 04 0A", "CD 02 01 01 05 0A", "CD 02 01 01 06 0A", "CD 02 01 01 08 00",
        "CD 02 01 01 07 03",
        "CD 02 02 14 52 08", "CD 02 02 14 50 0E", "CD 02 02 14 62 28", "CD 02 02 14 C7 44",
        "CD 02 02 14 82 32", "CD 02 02 14 83 2D", "CD 02 02 14 84 2D", "CD 02 02 14 B5 14",
        "CD 02 02 14 6E 58", "CD 02 02 14 6F 5A",
        "CD 01 06 00 00 00", "CD 01 06 00 01 00", "CD 01 06 00 02 00",
        "CD 01 07 00 00 00", "CD 01 08 00 00 00", "CD 01 0A 00 00 00", "CD 01 0C 00 00 00",
    };
    EXPECT_EQ(sender.hexFrames(), expected);
    for (size_t i = 0; i < sender.frames.size(); ++i) {
        // Frames from index 30 on are the reads. Each read expects a one-byte reply; the set
        // frames expect none.
        const bool read = i >= 30;
        EXPECT_EQ(sender.frames[i].expectReply, read) << i;
        EXPECT_EQ(sender.frames[i].replyLength, read ? 1 : 0) << i;
        EXPECT_FALSE(sender.frames[i].settleOnZero) << i;
    }
    // The total is reported once, covering reads as well as sets.
    EXPECT_EQ(sender.progressTotals, std::vector<int>{37});
    EXPECT_EQ(view.volumes[1], 25);
    expectEndedCleanly();
}

TEST_F(Sync, ProgressCountsThirtyFiveOrThirtySevenFrames)
{
    // At start a Ktv effect mode is current, giving 11 + 9 + 8 = 28 sets plus 7 reads, 35 frames.
    store.SyncAfterConnect();
    EXPECT_EQ(sender.frames.size(), 35u);
    // The bar values are consistent with an update after every fifth frame and after the last, at
    // 100 * sent / total truncated. For example 5/35 gives 14 and 20/35 gives 57.
    EXPECT_EQ(sender.barValues, (std::vector<int>{14, 28, 42, 57, 71, 85, 100}));

    sender.frames.clear();
    sender.barValues.clear();
    // Effect item 3 selects the 10-parameter Eff bank: 30 sets plus 7 reads, 37 frames. The bar
    // then runs 5/37 gives 13, 10/37 gives 27, and so on.
    selectModes(0, 0, 3);
    store.SyncAfterConnect();
    EXPECT_EQ(sender.frames.size(), 37u);
    EXPECT_EQ(sender.barValues, (std::vector<int>{13, 27, 40, 54, 67, 81, 94, 100}));
    EXPECT_EQ(sender.progressTotals, (std::vector<int>{35, 37}));
}

TEST_F(Sync, VolumesAreLoweredToTheMaximumBoxAsItReads)
{
    // Each shown level is the read volume lowered to the typed maximum. "48.5" yields 48 and "-3"
    // yields 0, and a reply under the maximum stays as read.
    const struct { int reply; const char *maxText; int level; } cases[] = {
        {60, "50", 50}, {90, "80", 80}, {30, "80", 30}, {45, "30", 30}, {70, "48.5", 48}, {70, "-3", 0},
    };
    for (const auto &c : cases) {
        sender.frames.clear();
        for (int k = 0; k < 3; ++k) {
            // All three channels get the same reply. Box 3k+1 is channel k's maximum.
            sender.setMemory(BlockVolume, 0, quint8(k), quint8(c.reply));
            // Typed but not committed: the spin still holds 80.
            view.texts[3 * k + 1] = c.maxText;
        }
        store.SyncAfterConnect();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(view.volumes[k], c.level) << c.reply << " " << c.maxText;
        // Nothing goes out for the volumes but the three reads.
        EXPECT_EQ(sender.frames.size(), 35u);
    }
}

TEST_F(Sync, SwitchesAndInputShowTheProcessorsState)
{
    // Mute values 1 and 0x33 light the switch and 0 does not. Exciter values 0x80 and 1 switch it
    // on. Input values 0 to 2 light that pad, and 5 lights none.
    const struct { quint8 mute, lock, exciter, input; bool muteLit, lockLit, exciterOn; bool inputs[3]; } cases[] = {
        {1, 0, 0x80, 2, true, false, true, {false, false, true}},
        {0, 1, 0, 5, false, true, false, {false, false, false}},
        {0x33, 0, 1, 0, true, false, true, {true, false, false}},
    };
    for (const auto &c : cases) {
        // Each switch starts opposite to the expected result, so only the sync can make the check
        // pass.
        view.mute = !c.muteLit;
        view.lock = !c.lockLit;
        view.exciter = !c.exciterOn;
        sender.setMemory(BlockMute, 0, 0, c.mute);
        sender.setMemory(BlockLock, 0, 0, c.lock);
        sender.setMemory(BlockExciter, 0, 0, c.exciter);
        sender.setMemory(BlockInput, 0, 0, c.input);
        store.SyncAfterConnect();
        EXPECT_EQ(view.mute, c.muteLit);
        EXPECT_EQ(view.lock, c.lockLit);
        EXPECT_EQ(view.exciter, c.exciterOn);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view.inputs[i], c.inputs[i]) << int(c.input) << " pad " << i;
        expectEndedCleanly();
    }
}

TEST_F(Sync, FailedFrameEndsSilentlyWithWhatWasApplied)
{
    // KTV: 28 set frames, the volume reads are frames 29 to 31, the input 35.
    const struct { int failAt; int musicLevel; int micLevel; bool muteRead; } cases[] = {
        {1, 20, 30, false}, {29, 20, 30, false}, {30, 70, 30, false}, {35, 70, 70, true},
    };
    // restart() puts the defaults back (volumes 20, 30, 36 and input pad 1) before each case.
    for (const auto &c : cases) {
        restart();
        for (int k = 0; k < 3; ++k)
            sender.setMemory(BlockVolume, 0, quint8(k), 70);
        sender.setMemory(BlockMute, 0, 0, 1);
        sender.failAtFrame = c.failAt;
        store.SyncAfterConnect();
        // Failing at 30 means the music read at 29 was applied (70) but the mic read was not.
        // Failing at 35 still applied the mute read, while the input read failed.
        EXPECT_EQ(int(sender.frames.size()), c.failAt);
        EXPECT_EQ(view.volumes[0], c.musicLevel) << c.failAt;
        EXPECT_EQ(view.volumes[1], c.micLevel) << c.failAt;
        EXPECT_EQ(view.mute, c.muteRead) << c.failAt;
        // Input pad 1 stays lit in every case, including 35, where the input read itself fails.
        EXPECT_TRUE(view.inputs[1]) << c.failAt;
        expectEndedCleanly();
    }
}

TEST_F(Sync, EmptyMaximumBoxEndsAfterThatChannelsVolume)
{
    sender.setMemory(BlockVolume, 0, 0, 66);
    sender.setMemory(BlockVolume, 0, 1, 5);
    sender.setMemory(BlockMute, 0, 0, 1);
    // The music channel's max box is empty. Its read volume 66 is still shown, then the sync
    // stops: 28 sets plus 1 read give 29 frames.
    view.texts[1] = "";
    store.SyncAfterConnect();
    EXPECT_EQ(sender.frames.size(), 29u);
    EXPECT_EQ(view.volumes[0], 66);
    // The mic volume and the mute switch were never read. The link stays up and the window is
    // enabled again.
    EXPECT_EQ(view.volumes[1], 30);
    EXPECT_FALSE(view.mute);
    EXPECT_TRUE(sender.connected);
    expectEndedCleanly();
}
