/*
 * Tests VolumeSettings, which ties three channels, each with a level fader and three boxes (Min,
 * Max and a read-only mode box), to vertical spins and sends level moves to the link. Channel k
 * uses boxes and spins 3k, 3k+1 and 3k+2. The tests drive it by typing, Enter, spin changes and
 * fader moves. They check the rule that keeps Min at or below Max, the clamp of each level fader
 * to its Max box, the red colour of uncommitted text and the single set frame sent per move while
 * the RecordingSender reports connected. The same commit cases are replayed on FakeParameterView
 * so both follow one rule.
 */
#include "console/VolumeSettings.h"
#include "console/WindowShell.h"
#include "link/CommIndicator.h"
#include "controls/C_ScrollBar.h"
#include "controls/Units.h"
#include "link/CommandSender.h"
#include "link/Protocol.h"
#include "tests/support/FakeParameterView.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One recorded SendCommand call, field for field.
struct SentFrame
{
    bool expectReply;
    quint8 replyLength;
    int command;
    int block;
    quint8 mode;
    quint8 addr;
    quint8 value;
    bool settleOnZero;
};

// The link as the volume column sees it: records each transaction.
class RecordingSender : public CommandSender
{
public:
    // Records the call before running duringSend, so a hook can inspect state while the send is
    // under way, and returns result so a test can make the transaction fail.
    bool SendCommand(bool expectReply, quint8 replyLength, int command, int block, quint8 mode,
                     quint8 addr, quint8 value, bool settleOnZero) override
    {
        frames.push_back({expectReply, replyLength, command, block, mode, addr, value, settleOnZero});
        if (duringSend)
            duringSend();
        return result;
    }
    quint8 replyByte() const override { return 0; }
    bool isConnected() const override { return connected; }
    void beginProgress() override {}
    void endProgress() override {}
    void setFramesTotal(int) override {}

    std::vector<SentFrame> frames;
    // Starts disconnected, so fader moves send nothing unless a test connects it.
    bool connected = false;
    bool result = true;
    std::function<void()> duringSend;
};

const QColor Black = units::winColour(0x00000000);
const QColor Red = units::winColour(0x000000FF);

// The volume column as the window lays it out: Min 0, Max 80, Mode 0, the
// level faders at 40.
class VolumeTest : public testing::Test
{
protected:
    VolumeTest()
    {
        // Per channel: Min, Max, then the mode name.
        const char *const texts[] = {"0", "80", "MUS1", "0", "80", "MIC1", "0", "80", "KTV1"};
        for (int k = 0; k < VolumeSettings::ChannelCount; ++k) {
            faders[k] = new C_ScrollBar(&window);
            faders[k]->setMaxValue(80);
        }
        for (int i = 0; i < VolumeSettings::BoxCount; ++i) {
            // Every third box from index 2 is a mode box: read-only, with QLineEdit's default
            // length limit, while number boxes take two characters.
            const bool mode = i % 3 == 2;
            boxes[i] = new QLineEdit(QString::fromLatin1(texts[i]), &window);
            boxes[i]->setMaxLength(mode ? 32767 : 2);
            boxes[i]->setReadOnly(mode);
            spins[i] = new QScrollBar(Qt::Vertical, &window);
            // Number spins run 0 to 80; mode spins run 0 to 5, except the third channel's, which
            // runs 0 to 7.
            spins[i]->setRange(0, !mode ? 80 : i == 8 ? 7 : 5);
            // Max spins start at 80; Min and mode spins start at 0.
            spins[i]->setValue(i % 3 == 1 ? 80 : 0);
        }
        volume = std::make_unique<VolumeSettings>(faders, boxes, spins, link);
    }

    // Committed start-up values of one channel, written as the spins would.
    void committed(int k, int min, int max)
    {
        // Max goes to 80 first so that the new Min is not pulled down by the ordering rule, and
        // then Max takes its value. From Min 20 and Max 40, setting Min to 50 directly would leave
        // it at 40.
        spins[3 * k + 1]->setValue(80);
        spins[3 * k]->setValue(min);
        spins[3 * k + 1]->setValue(max);
    }

    void typeAndEnter(int i, const QString &text)
    {
        boxes[i]->setText(text);
        // Return is sent as a key press, as the operator's Enter would be.
        QTest::keyClick(boxes[i], Qt::Key_Return);
    }

    // The operator moves level fader k to value.
    void moveLevel(int k, int value)
    {
        faders[k]->setValue(value);
        // Emitting Scroll after setValue is what stands here for the operator moving the fader.
        emit faders[k]->Scroll();
    }

    QColor colour(int i) const { return boxes[i]->palette().color(QPalette::Text); }

    QWidget window;
    // Value-initialised, so every pointer is null until the constructor fills it.
    VolumeSettings::Faders faders{};
    VolumeSettings::Boxes boxes{};
    VolumeSettings::Spins spins{};
    RecordingSender link;
    std::unique_ptr<VolumeSettings> volume;
};

// One Enter: the committed pair, the box typed into and its text, then the texts and spin values
// expected afterwards.
struct CommitCase
{
    const char *name;
    int min;
    int max;
    int box;
    QString typed;
    QString minText;
    QString maxText;
    int minSpin;
    int maxSpin;
};

// Enter in box `box` of channel 0, committed at min and max, with the level
// fader at 40.
const CommitCase EnterCases[] = {
    {"Min 5 beside Max 40", 0, 40, 0, "5", "5", "40", 5, 40},
    {"Max 50 beside Min 6", 6, 80, 1, "50", "6", "50", 6, 50},
    {"Min 60 beside Max 40", 0, 40, 0, "60", "40", "40", 40, 40},
    {"Max 30 beside Min 50", 50, 80, 1, "30", "50", "50", 50, 50},
    {"Max 95 returns to the spin", 20, 80, 1, "95", "20", "80", 20, 80},
    {"Max 81 returns to the spin", 20, 70, 1, "81", "20", "70", 20, 70},
    {"Min 95 lowered to Max 80", 20, 80, 0, "95", "80", "80", 80, 80},
    {"emptied Max returns to the spin", 20, 80, 1, "", "20", "80", 20, 80},
    {"pasted text is no number", 20, 80, 0, "x1", "20", "80", 20, 80},
    {"a negative Min is outside the range", 20, 80, 0, "-3", "20", "80", 20, 80},
    {"a huge Max fails", 20, 80, 1, "99999999999999999999", "20", "80", 20, 80},
    {"a huge Min gives way to Max", 20, 70, 0, "99999999999999999999", "70", "70", 70, 70},
    {"an exponent is no number", 20, 80, 0, "1e1", "20", "80", 20, 80},
    {"blanks around digits", 20, 80, 0, " 7 ", "7", "80", 7, 80},
    {"a fraction rounds ties to even", 20, 80, 0, "2.5", "2", "80", 2, 80},
    {"the same value keeps the text", 20, 80, 1, "80", "20", "80", 20, 80},
};

} // namespace

TEST_F(VolumeTest, EnterCommitsByTheMinMaxRule)
{
    for (const CommitCase &c : EnterCases) {
        SCOPED_TRACE(c.name);
        committed(0, c.min, c.max);
        // Tracing the cases: Min 60 beside Max 40 lowers Min to 40; Max 95 is outside 0 to 80, so
        // the box returns to its spin's 80; a huge Min gives way to Max 70; 2.5 rounds to 2, ties
        // going to even.
        typeAndEnter(c.box, c.typed);
        EXPECT_EQ(boxes[0]->text(), c.minText);
        EXPECT_EQ(boxes[1]->text(), c.maxText);
        EXPECT_EQ(spins[0]->value(), c.minSpin);
        EXPECT_EQ(spins[1]->value(), c.maxSpin);
        EXPECT_EQ(colour(c.box), Black);
        // Every case ends with Max at 40 or above, so this expects the level to remain at 40.
        EXPECT_EQ(faders[0]->Value(), std::min(40, c.maxSpin));
    }
    // No commit talks to the link.
    EXPECT_TRUE(link.frames.empty());
}

// The window that the parameter tests stand in keeps the same rules.
TEST(FakeParameterViewRules, CommitsAsTheVolumeColumnDoes)
{
    for (const CommitCase &c : EnterCases) {
        SCOPED_TRACE(c.name);
        FakeParameterView view;
        // The view starts from the case's committed pair in both spins and texts.
        view.spins[0] = c.min;
        view.spins[1] = c.max;
        view.texts[0] = QString::number(c.min);
        view.texts[1] = QString::number(c.max);
        view.setEntryText(c.box, c.typed);
        // What Enter shows after a commit that failed.
        if (!view.CommitVolumeEntry(c.box))
            view.texts[c.box] = QString::number(view.spins[c.box]);
        EXPECT_EQ(view.texts[0], c.minText);
        EXPECT_EQ(view.texts[1], c.maxText);
        EXPECT_EQ(view.spins[0], c.minSpin);
        EXPECT_EQ(view.spins[1], c.maxSpin);
        EXPECT_EQ(view.volumes[0], std::min(40, c.maxSpin));
    }
}

TEST_F(VolumeTest, CommitReportsFailureAndLeavesTheSpin)
{
    committed(1, 30, 80);
    // An empty box and a Max of 95 both fail, and neither spin changes.
    boxes[3]->setText(QString());
    EXPECT_FALSE(volume->CommitVolumeEntry(3));
    boxes[4]->setText(QStringLiteral("95"));
    EXPECT_FALSE(volume->CommitVolumeEntry(4));
    EXPECT_EQ(spins[3]->value(), 30);
    EXPECT_EQ(spins[4]->value(), 80);
    EXPECT_EQ(colour(4), Red); // the caller decides what the box shows
    EXPECT_TRUE(volume->CommitVolumeEntry(5)); // a mode box commits nothing
    // Index 9 is past the ninth box and fails.
    EXPECT_FALSE(volume->CommitVolumeEntry(9));
}

TEST_F(VolumeTest, CommitComparesWithTheOtherSpinWhenItsBoxHoldsNoNumber)
{
    committed(2, 36, 80);
    // An uncommitted, unreadable Min box counts with its spin's 36.
    boxes[6]->setText(QStringLiteral("ab"));
    boxes[7]->setText(QStringLiteral("10"));
    // A Max of 10 under Min's effective 36 is raised to 36, and the commit still reports success.
    EXPECT_TRUE(volume->CommitVolumeEntry(7));
    EXPECT_EQ(boxes[7]->text(), QStringLiteral("36"));
    EXPECT_EQ(spins[7]->value(), 36);

    // Defaults are written whatever the other box holds.
    boxes[7]->setText(QString());
    boxes[6]->setText(QStringLiteral("20"));
    // A Min of 20 commits even though the Max box is empty.
    EXPECT_TRUE(volume->CommitVolumeEntry(6));
    EXPECT_EQ(spins[6]->value(), 20);
    EXPECT_EQ(boxes[6]->text(), QStringLiteral("20"));
    EXPECT_EQ(colour(6), Black);
}

TEST_F(VolumeTest, CommittedMaxLowersTheLevelWithoutSending)
{
    // Even while connected, lowering a level through a committed Max sends no frame; only a later
    // fader move sends one.
    link.connected = true;
    faders[0]->setValue(50);
    typeAndEnter(1, QStringLiteral("30"));
    EXPECT_EQ(faders[0]->Value(), 30);
    EXPECT_TRUE(link.frames.empty());

    moveLevel(0, 20);
    ASSERT_EQ(link.frames.size(), 1u);
    EXPECT_EQ(link.frames[0].value, 20);
}

TEST_F(VolumeTest, LevelMoveIsClampedToTheMaxBoxAndSentWhileConnected)
{
    link.connected = true;
    committed(1, 30, 60);
    bool disabledDuringSend = false;
    // The hook runs inside SendCommand and notes whether the fader is disabled while the
    // transaction is under way.
    link.duringSend = [&] { disabledDuringSend = !faders[1]->Enabled(); };

    moveLevel(1, 70);
    EXPECT_EQ(faders[1]->Value(), 60);
    ASSERT_EQ(link.frames.size(), 1u);
    const SentFrame &f = link.frames[0];
    EXPECT_FALSE(f.expectReply);
    EXPECT_EQ(f.replyLength, 0);
    EXPECT_EQ(f.command, protocol::CmdSet);
    EXPECT_EQ(f.block, protocol::BlockVolume);
    EXPECT_EQ(f.mode, 0);
    // The frame addresses the channel by its fader index, 1, and carries the value after clamping:
    // 70 cut to the Max of 60.
    EXPECT_EQ(f.addr, 1);
    EXPECT_EQ(f.value, 0x3C);
    EXPECT_FALSE(f.settleOnZero);
    EXPECT_TRUE(disabledDuringSend);
    // The fader is enabled again once the send returns.
    EXPECT_TRUE(faders[1]->Enabled());

    // Each further move above the maximum sends the same frame again, and a
    // failed transaction still gives the fader back.
    link.result = false;
    moveLevel(1, 75);
    ASSERT_EQ(link.frames.size(), 2u);
    EXPECT_EQ(link.frames[1].value, 0x3C);
    EXPECT_TRUE(faders[1]->Enabled());
}

TEST_F(VolumeTest, LevelMoveWhileDisconnectedOnlyClamps)
{
    committed(0, 20, 50);
    moveLevel(0, 70);
    EXPECT_EQ(faders[0]->Value(), 50);
    moveLevel(0, 5); // below the minimum is allowed
    EXPECT_EQ(faders[0]->Value(), 5);
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(VolumeTest, LevelClampReadsTheMaxBoxAsItStands)
{
    // An uncommitted red 30 already bounds the fader.
    boxes[1]->setText(QStringLiteral("30"));
    // Text set by code is uncommitted too, so it shows red.
    EXPECT_EQ(colour(1), Red);
    moveLevel(0, 70);
    EXPECT_EQ(faders[0]->Value(), 30);

    // An emptied box counts with its spin; Enter in it restores the spin's value.
    committed(2, 36, 45);
    QTest::keyClick(boxes[7], Qt::Key_End);
    QTest::keyClick(boxes[7], Qt::Key_Backspace); // dropped: not a digit
    EXPECT_EQ(boxes[7]->text(), QStringLiteral("45"));
    QTest::keyClick(boxes[7], Qt::Key_Home);
    QTest::keyClick(boxes[7], Qt::Key_Delete);
    QTest::keyClick(boxes[7], Qt::Key_Delete);
    EXPECT_TRUE(boxes[7]->text().isEmpty());
    // With the box empty, the clamp uses the spin's 45.
    moveLevel(2, 70);
    EXPECT_EQ(faders[2]->Value(), 45);
    QTest::keyClick(boxes[7], Qt::Key_Return);
    EXPECT_EQ(boxes[7]->text(), QStringLiteral("45"));
    EXPECT_EQ(colour(7), Black);
}

TEST_F(VolumeTest, MaxSpinBelowTheLevelLeavesTheLevel)
{
    faders[0]->setValue(60);
    // Thirty single steps down from 80 leave the Max spin at 50.
    for (int step = 0; step < 30; ++step)
        spins[1]->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(spins[1]->value(), 50);
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("50"));
    // A Max spin moved below the level does not lower the fader, unlike a committed Max entry.
    EXPECT_EQ(faders[0]->Value(), 60);
}

TEST_F(VolumeTest, SpinChangeKeepsThePairInOrder)
{
    committed(0, 20, 40);
    // Min 55 above Max 40 is held at 40; then Max 10 below Min 40 is raised to 40, and Min stays
    // where it is.
    spins[0]->setValue(55);
    EXPECT_EQ(spins[0]->value(), 40);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("40"));
    spins[1]->setValue(10);
    EXPECT_EQ(spins[1]->value(), 40);
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("40"));
    EXPECT_EQ(spins[0]->value(), 40);

    // A spin change shows its box black again.
    boxes[1]->setText(QStringLiteral("7"));
    // The step counts from the spin's 40, not from the typed 7, giving 41.
    spins[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("41"));
    EXPECT_EQ(colour(1), Black);
}

TEST_F(VolumeTest, ModeTexts)
{
    const struct
    {
        int spin;
        int value;
        const char *text;
    } cases[] = {
        {2, 0, "MUS1"}, {2, 5, "MUS6"}, {5, 2, "MIC3"}, {8, 0, "KTV1"},
        {8, 3, "KTV4"}, {8, 4, "EFF1"}, {8, 7, "EFF4"},
    };
    for (const auto &c : cases) {
        boxes[c.spin]->setText(QStringLiteral("?"));
        EXPECT_TRUE(volume->setStartModeSpin(c.spin, c.value));
        EXPECT_EQ(boxes[c.spin]->text(), QString::fromLatin1(c.text)) << c.spin << " " << c.value;
        EXPECT_EQ(colour(c.spin), Black);
    }
    // 6 is beyond box 2's range of 0 to 5, and box 0 is not a mode box, so both are refused.
    EXPECT_FALSE(volume->setStartModeSpin(2, 6));
    EXPECT_FALSE(volume->setStartModeSpin(0, 1));
    // Box 2's spin keeps the 5 from its earlier case.
    EXPECT_EQ(spins[2]->value(), 5);
    EXPECT_EQ(spins[0]->value(), 0);
}

TEST_F(VolumeTest, DefaultsWrittenAsTheParameterStoreDoes)
{
    const int minima[] = {20, 30, 36};
    // All Min boxes are committed before any Max, and each Min is below the starting Max spin of
    // 80, so none is pulled down.
    for (int k = 0; k < VolumeSettings::ChannelCount; ++k) {
        volume->setEntryText(3 * k, QString::number(minima[k]));
        EXPECT_TRUE(volume->CommitVolumeEntry(3 * k));
    }
    for (int k = 0; k < VolumeSettings::ChannelCount; ++k) {
        volume->setEntryText(3 * k + 1, QStringLiteral("80"));
        EXPECT_TRUE(volume->CommitVolumeEntry(3 * k + 1));
        EXPECT_TRUE(volume->setStartModeSpin(3 * k + 2, 0));
        // The fader takes the committed Min spin's value.
        volume->setVolumeFader(k, volume->spinValue(3 * k));
    }
    const char *const texts[] = {"20", "80", "MUS1", "30", "80", "MIC1", "36", "80", "KTV1"};
    for (int i = 0; i < VolumeSettings::BoxCount; ++i) {
        EXPECT_EQ(boxes[i]->text(), QString::fromLatin1(texts[i])) << i;
        EXPECT_EQ(colour(i), Black) << i;
    }
    EXPECT_EQ(volume->volumeFader(2), 36);
    // entryNumber reads a number box's text as a double; for the mode box it gives a result that
    // tests false.
    EXPECT_EQ(volume->entryNumber(4), 80.0);
    EXPECT_FALSE(volume->entryNumber(5));
    // None of these setters sends a frame.
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(VolumeTest, BoxesTakeDigitsOnlyAndTurnRedUntilEnter)
{
    boxes[0]->clear();
    // Only the 4 is accepted; letters, the sign, the point and the blank are all dropped.
    for (const char key : {'a', '-', 'w', '.', ' ', '4'})
        QTest::keyClick(boxes[0], key);
    // Backspace and Escape are dropped as non-digits, so the 4 stays.
    QTest::keyClick(boxes[0], Qt::Key_Backspace);
    QTest::keyClick(boxes[0], Qt::Key_Escape);
    QTest::keyClick(boxes[0], '2');
    // With 42 in the box, the 9 is refused by the two-character limit.
    QTest::keyClick(boxes[0], '9'); // the box holds two characters
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("42"));
    EXPECT_EQ(colour(0), Red);

    // The keypad Enter commits just as Return does.
    QTest::keyClick(boxes[0], Qt::Key_Enter);
    EXPECT_EQ(spins[0]->value(), 42);
    EXPECT_EQ(colour(0), Black);

    // Enter in a read-only mode box only shows it black.
    boxes[5]->setText(QStringLiteral("MIC9"));
    QTest::keyClick(boxes[5], Qt::Key_Return);
    EXPECT_EQ(boxes[5]->text(), QStringLiteral("MIC9"));
    EXPECT_EQ(colour(5), Black);
}

TEST_F(VolumeTest, TheLengthLimitBindsTheOperatorNotTheCode)
{
    // A read or a profile writes three digits: the commit must fail, not cut.
    boxes[4]->setText(QStringLiteral("120"));
    EXPECT_EQ(boxes[4]->text(), QStringLiteral("120"));
    EXPECT_FALSE(volume->CommitVolumeEntry(4));
    EXPECT_EQ(spins[4]->value(), 80);

    boxes[3]->setText(QStringLiteral("12"));
    QTest::keyClick(boxes[3], Qt::Key_End);
    // The typed 5 would make a third character and is refused.
    QTest::keyClick(boxes[3], '5');
    EXPECT_EQ(boxes[3]->text(), QStringLiteral("12"));
}

TEST_F(VolumeTest, WTypedIntoABoxOpensTheMonitorAndIsRefused)
{
    ScriptedMessageBoxes messages;
    WindowShell shell(&window, messages, QStringLiteral("?"));
    window.show();
    // The w reaches the shell, which opens the monitor, but the box refuses it as a non-digit and
    // keeps its 80.
    QTest::keyClick(boxes[1], 'w');
    EXPECT_TRUE(shell.trafficMonitor().isVisible());
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("80"));
    // The monitor is closed before the shell and the window go out of scope.
    shell.trafficMonitor().close();
}
