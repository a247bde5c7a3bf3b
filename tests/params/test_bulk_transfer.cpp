/*
 * Tests BulkTransfer's two whole-console exchanges against a fake command sender. ReadAll sends
 * 169 reads and applies each reply to the parameter store and the view. UploadAll sends 170
 * frames: 169 stores from the image and the view, then an end frame. The banks run Music, Mic, Eff
 * from frames 0, 66 and 136. From frame 156 come the start settings and switches, with the
 * switches first when reading and last when uploading. Each exchange disables the window and runs
 * the progress bar.
 */
#include "params/BulkTransfer.h"
#include "tests/params/ParamsFixture.h"

using namespace protocol;
using BulkMessage = ParameterView::BulkMessage;

namespace {

// Frame positions of the exchanges, counted from 0.
constexpr int FirstMicFrame = 66;
// The first three groups take 66, 54 and 16 frames, so this one starts at 136 and the banks end at
// 156.
constexpr int FirstEffFrame = 66 + 54 + 16;
constexpr int BankFrames = 66 + 54 + 16 + 20;

class Bulk : public ParamsFixture
{
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        sender.connected = true;
        // Each frame must go out with the window disabled and the progress running; the handler
        // checks both as each frame is sent.
        sender.onFrame = [this] {
            EXPECT_FALSE(view.windowEnabled);
            EXPECT_TRUE(sender.progressActive);
        };
    }

    // The window enabled again, the progress ended, and the view's last word.
    void expectEnded(const QString &lastLine = QStringLiteral("window on"))
    {
        EXPECT_TRUE(view.windowEnabled);
        EXPECT_FALSE(sender.progressActive);
        EXPECT_EQ(view.log.back(), lastLine);
    }

    // Returns the frames from index first onward, as the hex strings the fake records.
    std::vector<QString> framesFrom(size_t first) const
    {
        const std::vector<QString> all = sender.hexFrames();
        return {all.begin() + std::ptrdiff_t(first), all.end()};
    }

    // The committed Min, Max and Mode of channel k.
    std::vector<int> startSettings(int k) const
    {
        // The view keeps each channel's Min, Max and Mode in three consecutive spins, so channel k
        // starts at 3 * k.
        return {view.spins[3 * k], view.spins[3 * k + 1], view.spins[3 * k + 2]};
    }

    BulkTransfer bulk{store, view, sender};
};

TEST_F(Bulk, ReadSends169ReadsInOrderAndCountsThem)
{
    bulk.ReadAll();
    const std::vector<QString> frames = sender.hexFrames();
    ASSERT_EQ(frames.size(), 169u);
    EXPECT_EQ(frames[0], "CD 01 00 00 00 00");
    // Frame 7 reads tag 0x1C while frame 10 reads 0x1A: the frames follow the view's tags, not
    // address order.
    EXPECT_EQ(frames[7], "CD 01 00 00 1C 00") << "the subwoofer switch's Tag";
    EXPECT_EQ(frames[10], "CD 01 00 00 1A 00");
    EXPECT_EQ(frames[11], "CD 01 00 01 00 00") << "the mode is the outer loop";
    EXPECT_EQ(frames[FirstMicFrame + 7], "CD 01 01 00 08 00");
    EXPECT_EQ(frames[FirstMicFrame + 54], "CD 01 02 00 52 00");
    EXPECT_EQ(frames[FirstEffFrame], "CD 01 02 14 52 00");
    EXPECT_EQ(frames[FirstEffFrame + 19], "CD 01 02 15 6F 00");
    const std::vector<QString> tail = {
        "CD 01 07 00 00 00", "CD 01 08 00 00 00", "CD 01 0A 00 00 00", "CD 01 0C 00 00 00",
        "CD 01 04 00 00 00", "CD 01 05 00 00 00", "CD 01 03 00 00 00",
        "CD 01 04 00 01 00", "CD 01 05 00 01 00", "CD 01 03 00 01 00",
        "CD 01 04 00 02 00", "CD 01 05 00 02 00", "CD 01 03 00 02 00",
    };
    // When reading, the four switches come first, then each channel's Min, Max and Mode in blocks
    // 04, 05 and 03.
    EXPECT_EQ(framesFrom(BankFrames), tail);
    // Every read expects one reply byte, and none asks for the settle pause.
    for (const auto &frame : sender.frames) {
        EXPECT_TRUE(frame.expectReply);
        EXPECT_EQ(frame.replyLength, 1);
        EXPECT_FALSE(frame.settleOnZero);
    }
    EXPECT_EQ(sender.progressTotals, std::vector<int>{169});
    ASSERT_EQ(sender.barValues.size(), 34u);
    EXPECT_EQ(sender.barValues[0], 2);
    // Bar values fall at every fifth frame and at the last, 34 in all. Frame 5 gives 5*100/169 = 2
    // and frame 165 gives 97.
    EXPECT_EQ(sender.barValues[32], 97) << "frame 165";
    EXPECT_EQ(sender.barValues.back(), 100);
    EXPECT_TRUE(view.messages.empty());
    expectEnded();
}

TEST_F(Bulk, ReadStoresEveryReplyAndShowsTheCurrentModes)
{
    // A distinct value for every cell of every mode, some above their fader's maximum.
    for (ParamBank bank : parambank::All)
        for (int row = 0; row < parambank::modeCount(bank); ++row)
            for (int p = 0; p < parambank::paramCount(bank); ++p)
                sender.setMemory(parambank::block(bank), parambank::modeCode(bank, row),
                                 quint8(view.tags[bank][p].toInt()), quint8(100 + 10 * row + p));
    // This overwrites the 100 set above for Music's tag 0 in mode 0, which the check below expects
    // as band0.
    sender.setMemory(BlockMusic, 0, 0, 200);
    // Any nonzero reply turns a switch on, as 0x80 does for mute. The exciter's reply of 0 turns
    // it off even though the view had it on.
    sender.setMemory(BlockMute, 0, 0, 0x80);
    sender.setMemory(BlockLock, 0, 0, 1);
    sender.setMemory(BlockExciter, 0, 0, 0);
    sender.setMemory(BlockInput, 0, 0, 2);
    const int start[3][3] = {{25, 70, 3}, {0, 0, 5}, {36, 79, 7}};
    for (int k = 0; k < 3; ++k) {
        sender.setMemory(BlockStartMin, 0, quint8(k), quint8(start[k][0]));
        sender.setMemory(BlockStartMax, 0, quint8(k), quint8(start[k][1]));
        sender.setMemory(BlockStartMode, 0, quint8(k), quint8(start[k][2]));
    }
    view.exciter = true;

    bulk.ReadAll();

    for (ParamBank bank : parambank::All) {
        for (int row = 0; row < parambank::modeCount(bank); ++row) {
            for (int p = 0; p < parambank::paramCount(bank); ++p) {
                const bool band0 = bank == ParamBank::Music && row == 0 && p == 0;
                EXPECT_EQ(store.image().cell(bank, row, p).Value, band0 ? 200 : 100 + 10 * row + p);
            }
        }
    }
    EXPECT_EQ(shown(ParamBank::Music)[0], 200) << "the fader itself clamps";
    EXPECT_EQ(shown(ParamBank::Mic), imageRow(ParamBank::Mic, 0));
    EXPECT_EQ(shown(ParamBank::Ktv), imageRow(ParamBank::Ktv, 0));
    EXPECT_TRUE(view.subInvert);
    EXPECT_TRUE(view.mute);
    EXPECT_TRUE(view.lock);
    EXPECT_FALSE(view.exciter);
    // An input reply of 2 lights pad 2 alone.
    EXPECT_EQ(std::vector<bool>(view.inputs, view.inputs + 3), (std::vector<bool>{false, false, true}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(startSettings(k), std::vector<int>(start[k], start[k] + 3)) << k;
    EXPECT_EQ(view.texts[2], "MUS4");
    EXPECT_EQ(view.texts[8], "EFF4");
    // The volumes are never read; only a lower Max lowers one.
    EXPECT_EQ(std::vector<int>(view.volumes, view.volumes + 3), (std::vector<int>{20, 0, 36}));
    EXPECT_TRUE(view.messages.empty());
    expectEnded();
}

TEST_F(Bulk, ReadShowsModesAfterTheBanksAndAppliesEachSwitchAsItArrives)
{
    bulk.ReadAll();
    // The fader lines are filtered out so that the order of the other view updates can be
    // compared. The window goes off first, then each switch as its reply arrives. The inputs are
    // cleared before pad 0 lights, and then come channel 0's Max and Min texts and its commit.
    const QStringList lines = view.logWithoutFaders();
    const QStringList expectedHead = {"window off", "sub invert off", "mute off", "lock off", "exciter off",
                                      "input 0 off", "input 1 off", "input 2 off", "input 0 on",
                                      "text 1 = 0", "text 0 = 0", "commit 0"};
    EXPECT_EQ(lines.mid(0, expectedHead.size()), expectedHead);
}

TEST_F(Bulk, InputReplyLightsOnePadOrNone)
{
    // The reply names the pad to light, 0 to 2. A reply of 3 or 0xFF lights none.
    const struct { quint8 reply; bool lit[3]; } cases[] = {
        {0, {true, false, false}}, {1, {false, true, false}}, {2, {false, false, true}},
        {3, {false, false, false}}, {0xFF, {false, false, false}},
    };
    for (const auto &c : cases) {
        sender.setMemory(BlockInput, 0, 0, c.reply);
        bulk.ReadAll();
        for (int pad = 0; pad < 3; ++pad)
            EXPECT_EQ(view.inputs[pad], c.lit[pad]) << int(c.reply) << " pad " << pad;
    }
}

TEST_F(Bulk, ReadMinimumIsNotHeldDownByTheConsolesOldMaximum)
{
    // Each case commits a console Max first, then reads a processor pair. The read Min is bounded
    // only by the processor's own Max, never by the console's old Max, so a Min of 60 with a Max
    // of 80 stays 60 even after a console Max of 50.
    const struct { const char *oldMax; int min, max; std::vector<int> result; } cases[] = {
        {"50", 60, 80, {60, 80, 0}},
        {"80", 30, 50, {30, 50, 0}},
        // The processor's own pair out of order: the minimum gives way to
        // the processor's maximum, whatever the console's was.
        {"50", 70, 65, {65, 65, 0}},
        {"80", 70, 65, {65, 65, 0}},
        {"80", 200, 80, {80, 80, 0}},
        {"50", 200, 80, {80, 80, 0}},
    };
    for (const auto &c : cases) {
        // Committing entry 1, channel 0's Max, sets the console's old maximum for this case.
        view.setEntryText(1, c.oldMax);
        ASSERT_TRUE(view.CommitVolumeEntry(1));
        sender.setMemory(BlockStartMin, 0, 0, quint8(c.min));
        sender.setMemory(BlockStartMax, 0, 0, quint8(c.max));
        bulk.ReadAll();
        EXPECT_EQ(startSettings(0), c.result) << c.oldMax << " " << c.min << " " << c.max;
        EXPECT_EQ(view.texts[0], QString::number(c.result[0]));
        EXPECT_TRUE(view.messages.empty());
    }
}

TEST_F(Bulk, FailedReadStopsAtThatFrameAndKeepsWhatItApplied)
{
    const struct { int failAt; int lastBar; } cases[] = {
        {1, -1}, {10, 5}, {FirstMicFrame + 1, 38}, {BankFrames + 1, 91}, {BankFrames + 5, 94}, {169, 100},
    };
    for (const auto &c : cases) {
        // A fresh sender per case resets the frame records and the memory; its handler checks only
        // the window.
        sender = FakeCommandSender();
        sender.failAtFrame = c.failAt;
        sender.onFrame = [this] { EXPECT_FALSE(view.windowEnabled); };
        for (int p = 0; p < 11; ++p)
            sender.setMemory(BlockMusic, 0, quint8(view.tags[ParamBank::Music][p].toInt()), quint8(p + 1));
        sender.setMemory(BlockMute, 0, 0, 1);
        store.LoadDefaultSettings();
        bulk.ReadAll();
        EXPECT_EQ(int(sender.frames.size()), c.failAt);
        // The failed frame still moves the bar. Failing at frame 10 leaves 10*100/169 = 5. Failing
        // at frame 67 leaves the value of the last fifth frame, 65, which is 38. Failing the first
        // frame shows nothing.
        EXPECT_EQ(sender.barValues.empty() ? -1 : sender.barValues.back(), c.lastBar) << c.failAt;
        // Music mode 0 holds what arrived before the failed frame; the
        // faders show the image either way.
        const std::vector<int> music = imageRow(ParamBank::Music, 0);
        for (int p = 0; p < 11; ++p)
            EXPECT_EQ(music[p], p < c.failAt - 1 ? p + 1 : (p == 7 ? 1 : p == 8 ? 21 : p > 8 ? 30 : 10)) << c.failAt;
        EXPECT_EQ(shown(ParamBank::Music)[0], music[0]);
        // Mute is read at frame index BankFrames, so it is applied only when the failure comes
        // after it.
        EXPECT_EQ(view.mute, c.failAt > BankFrames + 1);
        EXPECT_TRUE(view.messages.empty()) << "the link has reported it";
        expectEnded();
    }
}

TEST_F(Bulk, ReadCutAtAMaxFrameLeavesThatChannelsPairAsItWas)
{
    // The pair is committed only once both of its frames have arrived.
    sender.failAtFrame = BankFrames + 4 + 3 + 2;
    // The failure hits frame index BankFrames + 8, channel 1's Max read. Channel 0's pair of 10
    // and 70 is committed, while channel 1 keeps its earlier 30 and 80 even though its Min of 50
    // arrived.
    sender.setMemory(BlockStartMin, 0, 0, 10);
    sender.setMemory(BlockStartMax, 0, 0, 70);
    sender.setMemory(BlockStartMin, 0, 1, 50);
    bulk.ReadAll();
    EXPECT_EQ(startSettings(0), (std::vector<int>{10, 70, 0}));
    EXPECT_EQ(startSettings(1), (std::vector<int>{30, 80, 0}));
    EXPECT_TRUE(view.messages.empty());
    expectEnded();
}

TEST_F(Bulk, EntryThatCannotBeTakenEndsTheReadWithTheErrorMessage)
{
    // Each reply is refused at its own frame, and the frame count ends there. Channel 0's Mode of
    // 6 is refused at index BankFrames + 6, channel 2's Mode of 8 at the last frame, and channel
    // 1's Max of 81 at index BankFrames + 8.
    const struct { quint8 block; quint8 channel; quint8 reply; int frames; } cases[] = {
        {BlockStartMode, 0, 6, BankFrames + 4 + 3},
        {BlockStartMode, 2, 8, 169},
        {BlockStartMax, 1, 81, BankFrames + 4 + 5},
    };
    for (const auto &c : cases) {
        sender.frames.clear();
        view.messages.clear();
        store.LoadDefaultSettings();
        sender.setMemory(c.block, 0, c.channel, c.reply);
        sender.setMemory(BlockStartMin, 0, 0, 22);
        sender.setMemory(BlockStartMax, 0, 0, 60);
        bulk.ReadAll();
        EXPECT_EQ(int(sender.frames.size()), c.frames);
        EXPECT_EQ(view.messages, std::vector<BulkMessage>{BulkMessage::ReadError});
        EXPECT_EQ(view.spins[0], 22) << "what came before stays";
        // The window is enabled before the read error is shown, so the message is the last line.
        EXPECT_EQ(view.log.mid(view.log.size() - 2), (QStringList{"window on", "message 2"}));
        EXPECT_FALSE(sender.progressActive);
        // The refused value is reset so that the next case does not meet it again.
        sender.setMemory(c.block, 0, c.channel, 0);
    }
}

TEST_F(Bulk, BadTagEndsTheReadBeforeThatParametersFrame)
{
    // A tag of 256 does not fit in a byte. The read stops before Mic parameter 3's frame, after
    // the 66 Music frames and Mic's first three.
    view.tags[ParamBank::Mic][3] = "256";
    bulk.ReadAll();
    EXPECT_EQ(sender.frames.size(), size_t(FirstMicFrame + 3));
    EXPECT_EQ(view.messages, std::vector<BulkMessage>{BulkMessage::ReadError});
    expectEnded("message 2");
}

TEST_F(Bulk, NotConnectedWarnsAndTouchesNothingButTheFrameCount)
{
    sender.connected = false;
    bulk.ReadAll();
    EXPECT_EQ(sender.framesTotal(), 169) << "each exchange sets its own count, before the link test";
    bulk.UploadAll();
    // UploadAll sets its 170 the same way, and neither exchange sends a frame or starts the
    // progress.
    EXPECT_EQ(sender.framesTotal(), 170);
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(sender.progressTotals.empty());
    EXPECT_EQ(view.messages, (std::vector<BulkMessage>{BulkMessage::ReadNotConnected, BulkMessage::UploadNotConnected}));
    EXPECT_EQ(view.log, (QStringList{"message 0", "message 1"})) << "the window is never disabled";
}

TEST_F(Bulk, UploadOfTheDefaultsSends170StoresAndTheEndFrame)
{
    bulk.UploadAll();
    const std::vector<QString> frames = sender.hexFrames();
    ASSERT_EQ(frames.size(), 170u);
    EXPECT_EQ(frames[0], "CD 00 00 00 00 0A");
    EXPECT_EQ(frames[7], "CD 00 00 00 1C 01");
    EXPECT_EQ(frames[FirstMicFrame + 9 + 7], "CD 00 01 01 08 00");
    EXPECT_EQ(frames[FirstMicFrame + 9 + 8], "CD 00 01 01 07 03") << "MIC2 LowCut";
    EXPECT_EQ(frames[FirstEffFrame], "CD 00 02 14 52 08");
    EXPECT_EQ(frames[FirstEffFrame + 19], "CD 00 02 15 6F 50");
    const std::vector<QString> tail = {
        "CD 00 04 00 00 14", "CD 00 05 00 00 50", "CD 00 03 00 00 00",
        "CD 00 04 00 01 1E", "CD 00 05 00 01 50", "CD 00 03 00 01 00",
        "CD 00 04 00 02 24", "CD 00 05 00 02 50", "CD 00 03 00 02 00",
        "CD 00 07 00 00 00", "CD 00 08 00 00 00", "CD 00 0A 00 00 00", "CD 00 0C 00 00 01",
        "CD EF 00 00 00 00",
    };
    EXPECT_EQ(framesFrom(BankFrames), tail);
    // Stores expect no reply. Only the mute store at index BankFrames + 9 asks for the settle
    // pause, so sending a mute of 0 pauses after its write.
    for (size_t i = 0; i < sender.frames.size(); ++i) {
        EXPECT_FALSE(sender.frames[i].expectReply);
        EXPECT_EQ(sender.frames[i].replyLength, 0);
        EXPECT_EQ(sender.frames[i].settleOnZero, i == BankFrames + 9) << i;
    }
    EXPECT_EQ(sender.progressTotals, std::vector<int>{170});
    ASSERT_EQ(sender.barValues.size(), 34u);
    EXPECT_EQ(sender.barValues.back(), 100);
    EXPECT_TRUE(view.messages.empty());
    expectEnded();
}

TEST_F(Bulk, UploadSendsTheImageSpinsAndPadsAsTheyStand)
{
    const struct { bool mute, lock, exciter; bool inputs[3]; const char *switches; } cases[] = {
        {false, false, false, {false, false, false}, "CD 00 07 00 00 00|CD 00 08 00 00 00|CD 00 0A 00 00 00|CD 00 0C 00 00 03"},
        {true, true, true, {true, false, true}, "CD 00 07 00 00 01|CD 00 08 00 00 01|CD 00 0A 00 00 01|CD 00 0C 00 00 00"},
        {true, false, true, {false, false, true}, "CD 00 07 00 00 01|CD 00 08 00 00 00|CD 00 0A 00 00 01|CD 00 0C 00 00 02"},
    };
    store.image().cell(ParamBank::Music, 5, 0).Value = 200;
    // Typed but not committed: the spin's 80 goes out.
    view.texts[1] = "33";
    view.volumes[0] = 7;
    for (const auto &c : cases) {
        sender.frames.clear();
        view.mute = c.mute;
        view.lock = c.lock;
        view.exciter = c.exciter;
        // The input store sends the index of the first lit pad, or 3 when none is lit. For
        // example, pads 0 and 2 together send 00 and pad 2 alone sends 02.
        std::copy(c.inputs, c.inputs + 3, view.inputs);
        bulk.UploadAll();
        ASSERT_EQ(sender.frames.size(), 170u);
        // Frame 55 is Music mode 5's first parameter (5 * 11 + 0, with 11 Music parameters) and
        // carries the image's 200 as C8.
        EXPECT_EQ(sender.hexFrames()[55], "CD 00 00 05 00 C8");
        // The Max frame sends the committed spin's 80 (0x50), not the typed 33. volumes[0] is
        // never sent.
        EXPECT_EQ(sender.hexFrames()[BankFrames + 1], "CD 00 05 00 00 50");
        const std::vector<QString> switches = framesFrom(BankFrames + 9);
        // The end frame is dropped so that only the four switch frames are compared.
        EXPECT_EQ(QStringList(switches.begin(), switches.end() - 1).join('|'), c.switches);
    }
    for (const QString &frame : sender.hexFrames()) {
        EXPECT_FALSE(frame.startsWith("CD 00 06")) << "no volume";
        EXPECT_FALSE(frame.startsWith("CD 00 0B")) << "no key";
    }
}

TEST_F(Bulk, FailedUploadFrameEndsSilentlyWithoutTheEndFrame)
{
    // Failing at frame 100 leaves the bar at 100*100/170 = 58. At 166 or 169 the last fifth frame
    // is 165, which gives 97. The 170th frame is the end frame itself, so it is sent even when it
    // fails.
    const struct { int failAt; int lastBar; bool endFrameSent; } cases[] = {
        {1, -1, false}, {100, 58, false}, {BankFrames + 10, 97, false}, {169, 97, false}, {170, 100, true},
    };
    for (const auto &c : cases) {
        sender = FakeCommandSender();
        sender.failAtFrame = c.failAt;
        view.log.clear();
        bulk.UploadAll();
        EXPECT_EQ(int(sender.frames.size()), c.failAt);
        EXPECT_EQ(sender.hexFrames().back() == "CD EF 00 00 00 00", c.endFrameSent) << c.failAt;
        EXPECT_EQ(sender.barValues.empty() ? -1 : sender.barValues.back(), c.lastBar) << c.failAt;
        // A failed upload shows no message of its own and still enables the window.
        EXPECT_TRUE(view.messages.empty());
        expectEnded();
    }
}

} // namespace
