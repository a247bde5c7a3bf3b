/*
 * Drives the global pad handlers against the fixture's window and scripted sender, then checks
 * which pads are lit, the hex frames the sender recorded, Timer1 and any message boxes. Before
 * each click a test scripts the link through the sender's fields: whether it is connected, which
 * frame fails, and what the BlockKey memory answers. A refused key, or a key clicked while the
 * link is down, lights at once and starts Timer1, which later lights the natural key again. Input
 * pads and the exciter resend on every press, mute sends with the window disabled, and lock and
 * reset send nothing.
 */
#include "console/ConsoleTexts.h"
#include "console/GlobalPadHandlers.h"
#include "link/Protocol.h"
#include "tests/console/HandlerFixture.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using Pads = GlobalPadHandlers;

// Builds a handler object on the fixture's window, store and sender, using the scripted boxes and
// the big layout's texts, and reads the lit pads of each pad group.
class GlobalPadsTest : public HandlerFixture
{
protected:
    // Lists the lit key pads in ascending index order. The tests compare the result with
    // one-element vectors, so exactly one pad must be lit.
    std::vector<int> litKeys() const
    {
        return lit([this](int k) { return window.C_OptionEx1(k); }, Pads::KeyPadCount);
    }
    std::vector<int> litInputs() const
    {
        return lit([this](int k) { return window.C_OptionEx2(k); }, Pads::InputPadCount);
    }

    // Waits for Timer1 to light the natural key; the time it took, -1 if never.
    qint64 waitForNatural()
    {
        QElapsedTimer clock;
        clock.start();
        // qWaitFor keeps the event loop running, which is what lets Timer1 fire. It gives up after
        // 5000 ms. The time is counted from this call, not from the click.
        if (!QTest::qWaitFor([this] { return litKeys() == std::vector<int>{Pads::NaturalKey}; }, 5000))
            return -1;
        return clock.elapsed();
    }

    // Mute, lock and reset all belong to the third pad group and are picked by the handler
    // constants.
    C_OptionEx *mutePad() const { return window.C_OptionEx3(Pads::MutePad); }
    C_OptionEx *lockPad() const { return window.C_OptionEx3(Pads::LockPad); }
    C_OptionEx *resetPad() const { return window.C_OptionEx3(Pads::ResetPad); }

    // Declared before the handler object, because members are initialised in declaration order and
    // the handlers are given these boxes.
    ScriptedMessageBoxes boxes;
    Pads handlers{window, store, sender, boxes, consoleTexts(LayoutId::MainFrmBig)};

private:
    // Calls padOf for each index from 0 to count - 1 and keeps the indexes whose Value() is true.
    // A count of 0 gives an empty vector.
    template <typename PadOf>
    static std::vector<int> lit(PadOf padOf, int count)
    {
        std::vector<int> indexes;
        for (int k = 0; k < count; ++k)
            if (padOf(k)->Value())
                indexes.push_back(k);
        return indexes;
    }
};

TEST_F(GlobalPadsTest, KeyPadAnswerDecidesWhetherTheKeyStays)
{
    ASSERT_EQ(litKeys(), std::vector<int>{Pads::NaturalKey});
    ASSERT_EQ(window.Timer1()->interval(), 300);

    // fallsBack marks the cases in which Timer1 must be running after the click. Accepted needs
    // AckByte in BlockKey memory, Refused answers 0x00, None makes the click's frame fail, and
    // LinkDown disconnects the sender.
    enum class Answer { Accepted, Refused, None, LinkDown };
    const struct { const char *what; Answer answer; int pad; bool fallsBack; } cases[] = {
        {"accepted", Answer::Accepted, 8, false},
        {"refused", Answer::Refused, 2, true},
        {"no answer", Answer::None, 10, false},
        {"link down", Answer::LinkDown, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the sender's frames so that hexFrames holds only this click's frame.
        sender.frames.clear();
        sender.connected = c.answer != Answer::LinkDown;
        sender.failAtFrame = c.answer == Answer::None ? 1 : 0;
        sender.setMemory(protocol::BlockKey, 0, 0, c.answer == Answer::Accepted ? protocol::AckByte : 0x00);

        clickPad(window.C_OptionEx1(c.pad));

        // The clicked pad lights whatever the answer. Only the later fallback can change it.
        EXPECT_EQ(litKeys(), std::vector<int>{c.pad});
        if (c.answer == Answer::LinkDown) {
            EXPECT_TRUE(sender.frames.empty());
        } else {
            // The last byte is the pad index in two upper-case hex digits: pad 10 gives "CD 02 0B
            // 00 00 0A" and pad 8 gives "... 08".
            const QString frame = QStringLiteral("CD 02 0B 00 00 %1").arg(c.pad, 2, 16, QChar('0')).toUpper();
            EXPECT_EQ(sender.hexFrames(), std::vector<QString>{frame});
            EXPECT_TRUE(sender.frames.at(0).expectReply);
            EXPECT_EQ(sender.frames.at(0).replyLength, 1);
        }
        // Only refused and link-down start the fallback. A frame with no answer keeps the key, as
        // an accepted one does.
        EXPECT_EQ(window.Timer1()->isActive(), c.fallsBack);

        if (c.fallsBack) {
            const qint64 took = waitForNatural();
            // The check uses 250 rather than 300 ms, leaving 50 ms of slack below Timer1's
            // interval. After it fires, the timer must have stopped.
            EXPECT_GE(took, 250) << "the refused key shows for 300 ms";
            EXPECT_FALSE(window.Timer1()->isActive());
        }
    }
}

// A refused key, or one clicked with the link down, starts Timer1. A later accepted key must stop
// it, so the earlier fallback never overwrites the accepted pad.
TEST_F(GlobalPadsTest, AcceptedKeyEndsAFallBackThatAnEarlierKeyStarted)
{
    const struct { const char *what; bool linkUp; } starts[] = {
        {"refused key", true},
        {"key while the link was down", false},
    };
    for (const auto &start : starts) {
        SCOPED_TRACE(start.what);
        sender.connected = start.linkUp;
        sender.setMemory(protocol::BlockKey, 0, 0, 0x00);
        // Pad 2 is either refused (memory 0x00) or never sent (link down). Either way Timer1 must
        // start.
        clickPad(window.C_OptionEx1(2));
        ASSERT_TRUE(window.Timer1()->isActive());

        sender.connected = true;
        sender.setMemory(protocol::BlockKey, 0, 0, protocol::AckByte);
        clickPad(window.C_OptionEx1(8));
        EXPECT_FALSE(window.Timer1()->isActive());
        // Well past the first key's 300 ms: the processor plays the accepted key.
        QTest::qWait(500);
        EXPECT_EQ(litKeys(), std::vector<int>{8});
    }
}

// resetKeyPads lights the natural key at once but leaves Timer1 running. When the timer fires
// later, it lights the natural key again.
TEST_F(GlobalPadsTest, ResetKeyPadsLightsNaturalAtOnceAndLeavesTheTimer)
{
    sender.connected = false;
    clickPad(window.C_OptionEx1(9));
    ASSERT_TRUE(window.Timer1()->isActive());

    handlers.resetKeyPads();
    EXPECT_EQ(litKeys(), std::vector<int>{Pads::NaturalKey});
    EXPECT_TRUE(window.Timer1()->isActive());
}

TEST_F(GlobalPadsTest, InputPadsLightOneAndResendOnEveryClick)
{
    // Pad 0 is clicked twice so the test can show that an already-lit input pad still sends a
    // frame. The last byte of each frame is the pad index.
    for (int pad : {0, 0, 2}) {
        clickPad(window.C_OptionEx2(pad));
        EXPECT_EQ(litInputs(), std::vector<int>{pad});
    }
    EXPECT_EQ(sender.hexFrames(),
              (std::vector<QString>{"CD 02 0C 00 00 00", "CD 02 0C 00 00 00", "CD 02 0C 00 00 02"}));
    EXPECT_FALSE(sender.frames.at(0).expectReply);

    // With the link down, the pad still lights but no fourth frame goes out.
    sender.connected = false;
    clickPad(window.C_OptionEx2(1));
    EXPECT_EQ(litInputs(), std::vector<int>{1});
    EXPECT_EQ(sender.frames.size(), 3u);
}

TEST_F(GlobalPadsTest, ExciterSendsItsPositionOnEveryPress)
{
    // The last byte is 01 for on and 00 for off. Pressing on twice sends two identical frames.
    for (bool on : {true, true, false})
        pressSwitch(window.C_FlagBar1(), on);
    EXPECT_EQ(sender.hexFrames(),
              (std::vector<QString>{"CD 02 0A 00 00 01", "CD 02 0A 00 00 01", "CD 02 0A 00 00 00"}));

    // With the link down, the switch takes the new position but nothing is sent.
    sender.connected = false;
    pressSwitch(window.C_FlagBar1(), true);
    EXPECT_TRUE(window.C_FlagBar1()->Value());
    EXPECT_EQ(sender.frames.size(), 3u);
}

TEST_F(GlobalPadsTest, MuteTogglesAndSendsWithTheWindowDisabled)
{
    std::vector<bool> windowEnabledDuringSend;
    // Records window.isEnabled() at the moment of each send. Two false entries show the window is
    // disabled around every mute frame.
    sender.onFrame = [&] { windowEnabledDuringSend.push_back(window.isEnabled()); };

    clickPad(mutePad());
    EXPECT_TRUE(mutePad()->Value());
    clickPad(mutePad());
    EXPECT_FALSE(mutePad()->Value());

    EXPECT_EQ(sender.hexFrames(), (std::vector<QString>{"CD 02 07 00 00 01", "CD 02 07 00 00 00"}));
    for (const auto &frame : sender.frames) {
        EXPECT_FALSE(frame.expectReply);
        EXPECT_TRUE(frame.settleOnZero) << "an unmute pauses before its wait";
    }
    EXPECT_EQ(windowEnabledDuringSend, (std::vector<bool>{false, false}));
    // The window is enabled again once both sends are over.
    EXPECT_TRUE(window.isEnabled());

    // A mute frame without answer: the pad keeps its new state, the window comes back.
    sender.failAtFrame = 3;
    clickPad(mutePad());
    EXPECT_TRUE(mutePad()->Value());
    EXPECT_TRUE(window.isEnabled());
    // The failed third frame leaves the sender disconnected, and no box reports it.
    EXPECT_FALSE(sender.connected);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(GlobalPadsTest, LockTogglesAndSendsNothing)
{
    // Lock changes only the pad. There is no frame, and the window is never disabled.
    clickPad(lockPad());
    EXPECT_TRUE(lockPad()->Value());
    clickPad(lockPad());
    EXPECT_FALSE(lockPad()->Value());
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(GlobalPadsTest, MuteAndLockAreNotAvailableWhileTheLinkIsDown)
{
    sender.connected = false;
    for (C_OptionEx *pad : {mutePad(), lockPad()}) {
        for (bool wasLit : {false, true}) {
            boxes.shown.clear();
            // Sets the starting state directly, so the click's refusal can be seen in both
            // directions: a lit pad stays lit and a dark pad stays dark.
            pad->setValue(wasLit);
            clickPad(pad);
            EXPECT_EQ(pad->Value(), wasLit);
            // Each refused click shows exactly one warning. The boxes are cleared on every pass so
            // the count is per click.
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown.at(0).kind, ScriptedMessageBoxes::Kind::Warning);
            EXPECT_EQ(boxes.shown.at(0).text, QStringLiteral("This item is not available."));
        }
    }
    EXPECT_TRUE(sender.frames.empty());
}

TEST_F(GlobalPadsTest, ResetLoadsTheDefaultsSendsNothingAndEndsDark)
{
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "link down");
        sender.connected = connected;
        boxes.shown.clear();
        // Dirties a Mic image cell and two view flags, so the reset can be seen putting the
        // defaults back (this cell becomes 3).
        store.image().cell(ParamBank::Mic, 1, 8).Value = 0;
        view.exciter = true;
        view.mute = true;

        bool litWhileShown = false;
        // whileOpen runs while the box is up, which captures the pad as lit at that moment. It is
        // cleared right after the click so the next pass starts fresh.
        boxes.whileOpen = [&](const ScriptedMessageBoxes::Box &) { litWhileShown = resetPad()->Value(); };
        clickPad(resetPad());
        boxes.whileOpen = nullptr;

        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown.at(0).kind, ScriptedMessageBoxes::Kind::Warning);
        EXPECT_EQ(boxes.shown.at(0).text, QStringLiteral("All settings have been reset."));
        EXPECT_TRUE(litWhileShown);
        EXPECT_FALSE(resetPad()->Value());
        EXPECT_EQ(store.image().cell(ParamBank::Mic, 1, 8).Value, 3) << "the defaults are back in the image";
        EXPECT_FALSE(view.exciter);
        EXPECT_FALSE(view.mute);
        EXPECT_TRUE(sender.frames.empty());
        EXPECT_TRUE(window.isEnabled());
    }
}

} // namespace
