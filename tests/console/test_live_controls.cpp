/*
 * Checks that, with the console linked to a fake processor, moving a fader, switch, pad or
 * selector sends exactly the expected set frames. Each check also confirms the store, the pads,
 * the pauses and the message boxes, and that the window stays enabled and the link stays up. SetUp
 * connects first and then clears the processor's records, so each test sees only its own traffic.
 * The pad tests also cover how a key answer is handled: a refused key falls back to the natural
 * key, and the processor can ask for the natural key itself.
 */
#include "console/GlobalPadHandlers.h"
#include "controls/C_Option.h"
#include "link/Protocol.h"
#include "params/ParameterStore.h"
#include "tests/console/LiveLinkFixture.h"

#include <QElapsedTimer>

#include <functional>

using namespace protocol;

namespace {

using Pads = GlobalPadHandlers;

class LiveControls : public LiveLinkFixture
{
protected:
    // ASSERT_TRUE here ends the test before its body runs if no link comes up. Clearing afterwards
    // drops the identification and synchronisation frames sent while connecting.
    void SetUp() override
    {
        startConsole();
        ASSERT_TRUE(waitForLink());
        processor->clearRecords();
    }

    C_ScrollBar *fader(ParamBank bank, int param) const
    {
        // Eff and any bank not listed both end at C_ScrollBar2.
        switch (bank) {
        case ParamBank::Music: return window->C_ScrollBar7(param);
        case ParamBank::Mic: return window->C_ScrollBar1(param);
        case ParamBank::Ktv: return window->C_ScrollBar3(param);
        case ParamBank::Eff: break;
        }
        return window->C_ScrollBar2(param);
    }

    // Selects an item unless it is the current one already.
    static void select(C_ComboBox *selector, int item)
    {
        if (selector->TopIndex() != item)
            chooseItem(selector, item);
    }

    // Scans every key pad from 0 to KeyPadCount - 1 and returns the indices that are lit. The
    // tests expect exactly one lit pad, e.g. {8} after key pad #3.
    QList<int> litKeys() const
    {
        QList<int> lit;
        for (int k = 0; k < Pads::KeyPadCount; ++k)
            if (window->C_OptionEx1(k)->Value())
                lit << k;
        return lit;
    }
};

TEST_F(LiveControls, BankFadersSendOneSetFrameForTheCurrentMode)
{
    // The three selector items set the current mode, so that the fader for bank and param is the
    // visible one. row is the row of the store image where the new value must land.
    const struct {
        const char *change;
        int musicItem, micItem, ktvEffItem;
        ParamBank bank;
        int param, value, row;
        const char *frame;
    } cases[] = {
        {"music 1KHz to 13 in MUSIC3", 2, 0, 0, ParamBank::Music, 3, 13, 2, "CD 02 00 02 03 0D"},
        {"MIC LowCut to 6 in MIC1", 2, 0, 0, ParamBank::Mic, 8, 6, 0, "CD 02 01 00 07 06"},
        {"Echo-B Vol to 68 in KTV2", 2, 0, 1, ParamBank::Ktv, 3, 68, 1, "CD 02 02 01 63 44"},
        {"REV VOL to 50 in EFF2", 2, 0, 3, ParamBank::Eff, 3, 50, 1, "CD 02 02 15 C7 32"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        select(window->C_ComboBox1(), c.musicItem);
        select(window->C_ComboBox2(), c.micItem);
        select(window->C_ComboBox3(), c.ktvEffItem);
        C_ScrollBar *control = fader(c.bank, c.param);
        ASSERT_TRUE(control->isVisible());
        // A knob already at the value must be moved off it first.
        if (control->Value() == c.value)
            drag(control, c.value - 1);
        // Selector changes and the pre-move may have sent frames of their own; clearing here
        // leaves only the drag's frame to compare.
        processor->clearRecords();

        drag(control, c.value);

        // Exactly one frame: a single drag must not send repeats or extra frames.
        EXPECT_EQ(hexFrames(*processor), QStringList {QString::fromLatin1(c.frame)});
        EXPECT_EQ(controller->store().image().cell(c.bank, c.row, c.param).Value, c.value);
        EXPECT_TRUE(control->Enabled());
    }
    // No box may appear across all four cases.
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(LiveControls, SwitchesPadsAndSelectorsSendTheirFrames)
{
    const QString reset = QStringLiteral("All settings have been reset.");
    // The cases run in order and share state. The second subwoofer case relies on the first having
    // opened MUSIC1, unmute relies on mute, and the checks after the loop rely on every case
    // having run.
    const struct {
        const char *what;
        std::function<void()> act;
        QStringList frames;
        QList<int> pauses;
        QStringList boxTexts;
    } cases[] = {
        {"subwoofer invert off in MUSIC1",
         [&] {
             // The ASSERT inside this lambda returns only from the lambda; the loop's own checks
             // still run.
             synthetic::click(window->C_Option1(1), QPointF(5, 5));
             ASSERT_TRUE(window->C_FlagBar3()->isVisible());
             pressSwitch(window->C_FlagBar3(), false);
         },
         {"CD 02 00 00 1C 00"}, {}, {}},
        {"subwoofer invert on in MUSIC1", [&] { pressSwitch(window->C_FlagBar3(), true); },
         {"CD 02 00 00 1C 01"}, {}, {}},
        {"EFF1 chosen", [&] { chooseItem(window->C_ComboBox3(), 2); }, eff1Defaults(), {}, {}},
        {"key pad #3", [&] { clickPad(window->C_OptionEx1(8)); }, {"CD 02 0B 00 00 08"}, {}, {}},
        {"input AUTO", [&] { clickPad(window->C_OptionEx2(0)); }, {"CD 02 0C 00 00 00"}, {}, {}},
        {"exciter on", [&] { pressSwitch(window->C_FlagBar1(), true); }, {"CD 02 0A 00 00 01"}, {}, {}},
        {"exciter off", [&] { pressSwitch(window->C_FlagBar1(), false); }, {"CD 02 0A 00 00 00"}, {}, {}},
        {"mute", [&] { clickPad(window->C_OptionEx3(Pads::MutePad)); }, {"CD 02 07 00 00 01"}, {}, {}},
        {"unmute", [&] { clickPad(window->C_OptionEx3(Pads::MutePad)); }, {"CD 02 07 00 00 00"},
         {DeviceLink::SettlePause}, {}},
        {"lock",
         [&] {
             clickPad(window->C_OptionEx3(Pads::LockPad));
             EXPECT_TRUE(window->C_OptionEx3(Pads::LockPad)->Value());
         },
         {}, {}, {}},
        {"reset", [&] { clickPad(window->C_OptionEx3(Pads::ResetPad)); }, {}, {}, {reset}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The records, pauses and boxes are reset per case, so each expectation covers only that
        // case's action.
        processor->clearRecords();
        pauses.clear();
        boxes.shown.clear();

        c.act();

        EXPECT_EQ(hexFrames(*processor), c.frames);
        QList<int> paused;
        // Every pause must happen with the window disabled and after its frame is on the line.
        // Unmute is the only case that expects one, of SettlePause milliseconds.
        for (const Pause &pause : pauses) {
            paused << pause.milliseconds;
            EXPECT_FALSE(pause.windowEnabled);
            EXPECT_TRUE(pause.frameOnLine) << "the frame goes out before the pause";
        }
        EXPECT_EQ(paused, c.pauses);
        QStringList shown;
        for (const ScriptedMessageBoxes::Box &box : boxes.shown)
            shown << box.text;
        EXPECT_EQ(shown, c.boxTexts);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(link().isConnected());
    }

    // What the pads show after the last click of each.
    EXPECT_EQ(litKeys(), QList<int> {8}) << "an accepted key stays";
    // The reset pad acts once and does not stay lit.
    EXPECT_FALSE(window->C_OptionEx3(Pads::ResetPad)->Value());
    // The reset put the defaults back on the pads, and sent nothing.
    EXPECT_TRUE(window->C_OptionEx2(1)->Value());
    EXPECT_FALSE(window->C_OptionEx3(Pads::LockPad)->Value());
}

TEST_F(LiveControls, RefusedKeyFallsBackToNaturalAndTheProcessorCanAskForNatural)
{
    // With this key answer the console refuses the key.
    processor->setKeyAnswer(0x00);
    QElapsedTimer clock;
    clock.start();
    clickPad(window->C_OptionEx1(2));
    EXPECT_EQ(hexFrames(*processor), QStringList {"CD 02 0B 00 00 02"});
    EXPECT_EQ(litKeys(), QList<int> {2});
    // The refused key stays lit briefly, then the natural key takes over; allow up to 3000 ms.
    ASSERT_TRUE(QTest::qWaitFor([this] { return litKeys() == QList<int> {Pads::NaturalKey}; }, 3000));
    // The bound is 250 rather than 300 to allow for timer slack.
    EXPECT_GE(clock.elapsed(), 250) << "the refused key shows for 300 ms";

    processor->setKeyAnswer(AckByte);
    clickPad(window->C_OptionEx1(9));
    // Waits longer than the refusal delay, to show that an acknowledged key stays lit.
    QTest::qWait(500);
    EXPECT_EQ(litKeys(), QList<int> {9});
    // An unrequested single KeyResetByte from the processor makes the console light the natural
    // key.
    processor->send(QByteArray(1, char(KeyResetByte)));
    EXPECT_TRUE(QTest::qWaitFor([this] { return litKeys() == QList<int> {Pads::NaturalKey}; }, 1000));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
