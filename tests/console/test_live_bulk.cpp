/*
 * Runs the real console against a fake processor over fake serial ports to check the Read and
 * Upload buttons. Read sends 169 frames and fills the faders, pads, switches and start-up boxes
 * from the processor's memory. Upload sends 170 frames and leaves that memory equal to the
 * parameter image and the window's settings. Further tests cover a reply the console cannot take,
 * and a link cut midway while SlowOperator holds the warning open and CutAfter silences the
 * processor. They also cover a processor that comes back before OK, and windows of both layouts
 * with no port at all.
 */
#include "controls/C_Button.h"
#include "link/Protocol.h"
#include "link/RS232Port.h"
#include "params/ParameterStore.h"
#include "tests/console/LiveLinkFixture.h"
#include "tests/support/LayoutParam.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

using namespace protocol;

namespace {

using LiveBulk = LiveLinkFixture;
using Kind = ScriptedMessageBoxes::Kind;

// Indexes of the C_Button1 buttons that pressButton presses.
constexpr int ReadButton = 0;
constexpr int UploadButton = 1;

TEST_F(LiveBulk, ReadShowsTheProcessorsMemoryOnTheConsole)
{
    startConsole();
    ASSERT_TRUE(waitForLink());
    // Clears the processor's records and the progress values, so that the counts and the last
    // progress value start at the press.
    processor->clearRecords();
    progress.clear();

    processor->setMemory(BlockMusic, 0, 0, 15);
    // Address 28 of the Music block is the tag that the layout tables give C_FlagBar3. Setting it
    // to 0 is why the switch reads dark below.
    processor->setMemory(BlockMusic, 0, 28, 0);
    processor->setMemory(BlockMic, 0, 0, 12);
    processor->setMemory(BlockKtvEff, 0, 82, 9);
    // Row 20 of the KtvEff block at address 82 holds 11. Only the EFF1 fader shows it, once chosen
    // at the end.
    processor->setMemory(BlockKtvEff, 20, 82, 11);
    processor->setMemory(BlockMute, 0, 0, 1);
    processor->setMemory(BlockLock, 0, 0, 1);
    processor->setMemory(BlockExciter, 0, 0, 1);
    processor->setMemory(BlockInput, 0, 0, 2);
    processor->setMemory(BlockStartMin, 0, 0, 25);
    processor->setMemory(BlockStartMax, 0, 0, 70);
    processor->setMemory(BlockStartMode, 0, 0, 3);
    processor->setMemory(BlockStartMax, 0, 1, 80);
    processor->setMemory(BlockStartMax, 0, 2, 80);

    pressButton(*window, ReadButton);

    const QStringList frames = hexFrames(*processor);
    // 169 frames in all. Progress ends at 100, the window is enabled again, and no box is shown.
    ASSERT_EQ(frames.size(), 169);
    EXPECT_EQ(frames.first(), QStringLiteral("CD 01 00 00 00 00"));
    EXPECT_EQ(frames.last(), QStringLiteral("CD 01 03 00 02 00"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(link().isProgressActive());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(boxes.shown.isEmpty());

    EXPECT_EQ(window->C_ScrollBar7(0)->Value(), 15);
    EXPECT_EQ(window->C_ScrollBar7(1)->Value(), 10) << "set there by the synchronisation";
    EXPECT_FALSE(window->C_FlagBar3()->Value());
    EXPECT_EQ(window->C_ScrollBar1(0)->Value(), 12);
    EXPECT_EQ(window->C_ScrollBar3(0)->Value(), 9);
    EXPECT_TRUE(window->C_OptionEx3(0)->Value());
    EXPECT_TRUE(window->C_OptionEx3(1)->Value());
    EXPECT_TRUE(window->C_FlagBar1()->Value());
    EXPECT_FALSE(window->C_OptionEx2(0)->Value());
    EXPECT_FALSE(window->C_OptionEx2(1)->Value());
    // BlockInput 2 lights input pad 2 and only that pad.
    EXPECT_TRUE(window->C_OptionEx2(2)->Value());
    EXPECT_EQ(window->Text1(0)->text(), QStringLiteral("25"));
    EXPECT_EQ(window->Text1(1)->text(), QStringLiteral("70"));
    // A mode value of 3 shows "MUS4", just as 0 shows the default "MUS1".
    EXPECT_EQ(window->Text1(2)->text(), QStringLiteral("MUS4"));
    EXPECT_EQ(window->VScroll1(0)->value(), 25);
    EXPECT_EQ(window->VScroll1(2)->value(), 3);
    EXPECT_EQ(processor->frameCount(), 169) << "a read sends nothing back";

    // The other modes were read too: EFF1 shows its value once chosen.
    chooseItem(window->C_ComboBox3(), 2);
    EXPECT_EQ(window->C_ScrollBar2(0)->Value(), 11);
}

TEST_F(LiveBulk, UploadLeavesTheProcessorHoldingTheImageAndTheSettings)
{
    startConsole();
    ASSERT_TRUE(waitForLink());
    processor->clearRecords();
    pauses.clear();

    ParameterImage &image = controller->store().image();
    // Changes the image and the lock pad before the upload, so the memory checks below show these
    // values were sent: Music row 2 parameter 0 becomes 200, and Eff row 1 parameter 9 becomes 77.
    image.cell(ParamBank::Music, 2, 0).Value = 200;
    image.cell(ParamBank::Eff, 1, 9).Value = 77;
    window->C_OptionEx3(1)->setValue(true);
    // As after a read of an input the console does not know.
    for (int pad = 0; pad < 3; ++pad)
        window->C_OptionEx2(pad)->setValue(false);

    pressButton(*window, UploadButton);

    const QStringList frames = hexFrames(*processor);
    ASSERT_EQ(frames.size(), 170);
    EXPECT_EQ(frames.last(), QStringLiteral("CD EF 00 00 00 00"));
    for (ParamBank bank : parambank::All) {
        for (int row = 0; row < parambank::modeCount(bank); ++row) {
            for (int p = 0; p < parambank::paramCount(bank); ++p) {
                const ParamCell &cell = image.cell(bank, row, p);
                // Each cell lands in its bank's block, under the row's mode code, at the cell's
                // Addr.
                EXPECT_EQ(processor->memory(parambank::block(bank), parambank::modeCode(bank, row), cell.Addr),
                          cell.Value);
            }
        }
    }
    // VScroll1(3k + j) goes to block j at address k. For example, VScroll1(4), with k 1 and j 1,
    // goes to BlockStartMax address 1.
    const quint8 startBlocks[3] = {BlockStartMin, BlockStartMax, BlockStartMode};
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(processor->memory(startBlocks[j], 0, quint8(k)), window->VScroll1(3 * k + j)->value());
    }
    EXPECT_EQ(processor->memory(BlockMute, 0, 0), 0);
    EXPECT_EQ(processor->memory(BlockLock, 0, 0), 1);
    EXPECT_EQ(processor->memory(BlockExciter, 0, 0), 0);
    EXPECT_EQ(processor->memory(BlockInput, 0, 0), 3) << "no input pad lit";

    // The dark Mute pad: the processor settles after its frame, the window held.
    ASSERT_EQ(pauses.size(), 1);
    EXPECT_EQ(pauses.at(0).milliseconds, DeviceLink::SettlePause);
    EXPECT_FALSE(pauses.at(0).windowEnabled);
    EXPECT_TRUE(pauses.at(0).frameOnLine);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_EQ(link().framesTotal(), 170);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(LiveBulk, ReplyTheConsoleCannotTakeEndsTheReadWithTheErrorMessage)
{
    startConsole();
    ASSERT_TRUE(waitForLink());
    processor->clearRecords();
    // Mode 6 is above the mode spin's maximum of 5, so the read stops partway, at 163 of its 169
    // frames. It leaves one error box and keeps the link up.
    processor->setMemory(BlockStartMode, 0, 0, 6);

    pressButton(*window, ReadButton);

    EXPECT_EQ(processor->frameCount(), 156 + 4 + 3);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.at(0).kind, Kind::Error);
    EXPECT_EQ(boxes.shown.at(0).text, QStringLiteral("An error occurred while reading data from target."));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(link().isConnected());
}

// The operator leaves the warnings open until `holdFor` after the first one
// showed, then answers them, the innermost first. The window's timers go on
// meanwhile, as under a modal box.
class SlowOperator
{
public:
    // Each box the window shows runs this handler. The first box starts the clock and calls
    // onFirstShown. The handler then counts the open boxes and spins the event loop until holdFor
    // ms have passed since that first box. Closing the last open box calls onAnswered. Because
    // qWaitFor processes events, another box can open inside the wait; m_open and m_most count
    // that nesting. A holdFor of 0 returns at once.
    SlowOperator(ScriptedMessageBoxes &boxes, int holdFor)
        : m_boxes(boxes)
    {
        m_boxes.whileOpen = [this, holdFor](const ScriptedMessageBoxes::Box &) {
            if (!m_sinceFirst.isValid()) {
                m_sinceFirst.start();
                if (onFirstShown)
                    onFirstShown();
            }
            m_most = std::max(m_most, ++m_open);
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_sinceFirst.elapsed() >= holdFor; }, holdFor + 1000));
            if (--m_open == 0 && onAnswered)
                onAnswered();
        };
    }
    // Clears the hook so the boxes never call into a destroyed operator. Copying is deleted
    // because the hook captures this.
    ~SlowOperator() { m_boxes.whileOpen = nullptr; }
    SlowOperator(const SlowOperator &) = delete;
    SlowOperator &operator=(const SlowOperator &) = delete;

    // The most boxes that were open at once.
    int most() const { return m_most; }

    // Runs once, when the first box opens.
    std::function<void()> onFirstShown;
    // Runs as the operator answers the last box still open.
    std::function<void()> onAnswered;

private:
    ScriptedMessageBoxes &m_boxes;
    QElapsedTimer m_sinceFirst;
    int m_open = 0;
    int m_most = 0;
};

// Goes silent, as a processor switched off, once `frames` frames have come in.
class CutAfter
{
public:
    CutAfter(FakeProcessor &processor, int frames)
    {
        // Checks the frame count every 1 ms while the event loop runs. The first time it reaches
        // the limit, it silences the processor and latches m_cut so this happens only once. The
        // processor is captured by reference and must outlive this object.
        QObject::connect(&m_watch, &QTimer::timeout, [this, &processor, frames] {
            if (!m_cut && processor.frameCount() >= frames) {
                m_cut = true;
                processor.setSilent(true);
            }
        });
        m_watch.start(1);
    }
    bool cut() const { return m_cut; }

private:
    QTimer m_watch;
    bool m_cut = false;
};

struct LossCase
{
    const char *name;
    int button;
    // The processor stops echoing the heartbeat first, so that the heartbeat
    // time-out finds the loss while the frame still waits.
    bool heartbeatFirst;
    // How long, in ms, the operator leaves the warning open.
    int holdFor;
    const char *warning;
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const LossCase &c, std::ostream *os)
{
    *os << c.name;
}

class LiveBulkLoss : public LiveLinkFixture, public ::testing::WithParamInterface<LossCase>
{
};

TEST_P(LiveBulkLoss, ALinkLostMidwayGivesOneWarningHoweverLongItStaysOpen)
{
    const LossCase &c = GetParam();
    // Silences the fake on the fourth port before the console starts.
    fourth->setSilent(true);
    startConsole();
    ASSERT_TRUE(waitForLink());
    processor->clearRecords();

    // The next heartbeat comes 5000 ms after the press, while the warning of
    // the frame cut at about 750 ms is open; or every 200 ms without echo,
    // so that its time-out comes first.
    if (c.heartbeatFirst) {
        processor->setEchoHeartbeat(false);
        link().Timer3()->setInterval(200);
    }
    link().Timer3()->start();
    // The cut comes after 50 frames. Both objects live until the test ends, and the operator is
    // destroyed first, clearing the box hook.
    const CutAfter cut(*processor, 50);
    const SlowOperator person(boxes, c.holdFor);
    pressButton(*window, c.button);

    ASSERT_TRUE(cut.cut());
    QStringList texts;
    for (const auto &box : boxes.shown)
        texts << box.text;
    // Exactly one box however long it stays open, and never two at once. The joined texts show any
    // extra boxes on failure.
    ASSERT_EQ(boxes.shown.size(), 1) << texts.join(" | ").toStdString();
    EXPECT_EQ(person.most(), 1);
    EXPECT_EQ(boxes.shown.at(0).kind, Kind::Warning);
    EXPECT_EQ(boxes.shown.at(0).text, QString::fromUtf8(c.warning));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(status(), NotConnected);
    EXPECT_FALSE(link().isConnected());
    EXPECT_FALSE(RS232Port::isOpen());
    // The count stays short of the full exchange: 169 frames for Read, 170 for Upload.
    EXPECT_LT(processor->frameCount(), c.button == ReadButton ? 169 : 170) << "the exchange stopped";
}

// The two warnings differ only by the trailing period: one when the frame times out, the other
// when the heartbeat time-out finds the loss first.
constexpr const char *FrameLost = "Target communication and connection timeout, disconnected";
constexpr const char *EchoLost = "Target communication and connection timeout, disconnected.";

// Five cases, named by their name field. The last one answers at once, with holdFor 0.
INSTANTIATE_TEST_SUITE_P(Cut, LiveBulkLoss,
                         ::testing::Values(LossCase {"ReadWarningLeftOpen", ReadButton, false, 10000, FrameLost},
                                           LossCase {"UploadWarningLeftOpen", UploadButton, false, 10000, FrameLost},
                                           LossCase {"ReadEchoFirst", ReadButton, true, 10000, EchoLost},
                                           LossCase {"UploadEchoFirst", UploadButton, true, 10000, EchoLost},
                                           LossCase {"ReadQuickOperator", ReadButton, false, 0, FrameLost}),
                         [](const ::testing::TestParamInfo<LossCase> &info) { return std::string(info.param.name); });

// The processor is back before the operator answers the warning: the link
// that failed ends at OK, and the one found after it stays up.
TEST_F(LiveBulk, AProcessorBackWhileTheWarningIsOpenIsConnectedOnceAfterOkAndStays)
{
    fourth->setSilent(true);
    startConsole();
    ASSERT_TRUE(waitForLink());
    processor->clearRecords();
    link().Timer3()->start();

    bool answered = false;
    claimPhase = QStringLiteral("before OK");
    // claimPhase is switched to "after OK" when the operator answers, so later records fall in
    // that phase.
    watchLabelClaims();

    const CutAfter cut(*processor, 50);
    SlowOperator person(boxes, 10000);
    // The processor speaks again 6000 ms after the warning appears, while the box stays open until
    // 10000 ms.
    person.onFirstShown = [&] { QTimer::singleShot(6000, window.get(), [&] { processor->setSilent(false); }); };
    // Clears the records of ports 1 to 4 on OK, so the identify count below counts only
    // connections made after it.
    person.onAnswered = [&] {
        answered = true;
        claimPhase = QStringLiteral("after OK");
        for (int n = 1; n <= 4; ++n)
            ports.at(n)->clearRecords();
    };
    pressButton(*window, ReadButton);
    ASSERT_TRUE(cut.cut());
    ASSERT_TRUE(answered);
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(person.most(), 1);
    EXPECT_TRUE(window->isEnabled());

    // The wait allows one scan interval plus 8000 ms.
    ASSERT_TRUE(waitForLink(DeviceLink::ScanInterval + 8000));
    EXPECT_TRUE(staysUpWithHeartbeats(10000)) << "the link stays up, heartbeats going out and echoed";
    EXPECT_EQ(status(), Successful);
    // Exactly one identify frame after OK, and none on the fourth port.
    EXPECT_EQ(hexFrames(*processor).count(IdentifyFrame), 1) << "one connection after OK";
    EXPECT_EQ(fourth->frameCount(), 0);
    EXPECT_TRUE(falseClaims.isEmpty()) << falseClaims.join(", ").toStdString();
    EXPECT_EQ(boxes.shown.size(), 1);
}

// The real window of each layout with every serial port absent: the link
// never comes up.
class BulkWithoutLink : public ::testing::TestWithParam<LayoutId>
{
protected:
    // Destroys the window in the destructor body, before any member is destroyed.
    ~BulkWithoutLink() override { window.reset(); }

    FakePortTable ports;
    ScriptedMessageBoxes boxes;
    // Member order matters: the window is built after the ports and boxes it uses, and the
    // controller is looked up only once the window exists.
    std::unique_ptr<ConsoleWindow> window {ConsoleController::createWindow(GetParam(), boxes)};
    ConsoleController *controller = window->findChild<ConsoleController *>();
};

TEST_P(BulkWithoutLink, ReadAndUploadOnlyWarn)
{
    const bool big = GetParam() == LayoutId::MainFrmBig;
    const struct { int button; int framesTotal; QString text; } cases[] = {
        {ReadButton, 169, big ? "Is not connected to the target" : "还没有连接到目标机。"},
        {UploadButton, 170, big ? "Is not connected to the target." : "还没有连接到目标机。"},
    };
    window->show();
    for (const auto &c : cases) {
        int framesTotalAtWarning = 0;
        bool enabledAtWarning = false;
        // Captures the frame total and the window state while the warning is up. By then the total
        // is already 169 or 170, and the window is still enabled.
        boxes.whileOpen = [&](const ScriptedMessageBoxes::Box &) {
            framesTotalAtWarning = controller->link().framesTotal();
            enabledAtWarning = window->isEnabled();
        };
        boxes.shown.clear();
        pressButton(*window, c.button);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown.at(0).kind, Kind::Warning);
        EXPECT_EQ(boxes.shown.at(0).text, c.text);
        EXPECT_EQ(framesTotalAtWarning, c.framesTotal);
        EXPECT_TRUE(enabledAtWarning);
        // The warning is all that happens: no progress is running and the bar stays at 0.
        EXPECT_FALSE(controller->link().isProgressActive());
        EXPECT_EQ(window->C_ProgressBar1()->Value(), 0);
    }
}

// Runs every test of this fixture once with each layout.
RM_INSTANTIATE_FOR_BOTH_LAYOUTS(BulkWithoutLink);

} // namespace
