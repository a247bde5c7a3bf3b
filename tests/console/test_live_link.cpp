#include "console/CommandButtons.h"
#include "link/Protocol.h"
#include "link/RS232Port.h"
#include "params/ParameterStore.h"
#include "tests/console/LiveLinkFixture.h"
#include "tests/support/BoxesOnScreen.h"
#include "tests/support/ModalGuard.h"
#include "tests/support/OnceWhen.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>

using namespace protocol;

namespace {

using LiveLink = LiveLinkFixture;

TEST_F(LiveLink, ScanSpendsTheIdentificationWaitOnEachSilentPortAndConnectsOnTheThird)
{
    startConsole();
    ASSERT_TRUE(waitForLink());

    FakeProcessor &first = *ports.at(1);
    FakeProcessor &second = *ports.at(2);
    EXPECT_EQ(hexFrames(first), QStringList {IdentifyFrame});
    EXPECT_EQ(hexFrames(second), QStringList {IdentifyFrame});
    const QStringList frames = hexFrames(*processor);
    ASSERT_EQ(frames.size(), 1 + 35);
    EXPECT_EQ(frames.first(), IdentifyFrame);
    EXPECT_EQ(fourth->received(), QByteArray()) << "the scan stops at the port that answered";

    const Clock::time_point atFirst = first.frameTimes().at(0);
    const Clock::time_point atSecond = second.frameTimes().at(0);
    const Clock::time_point atThird = processor->frameTimes().at(0);
    EXPECT_GE(millisecondsBetween(started, atFirst), 80) << "the first scan starts 100 ms after Load";
    EXPECT_LT(millisecondsBetween(started, atFirst), 2000);
    for (const auto &[from, to] : {std::pair(atFirst, atSecond), std::pair(atSecond, atThird)}) {
        EXPECT_GE(millisecondsBetween(from, to), DeviceLink::IdentifyTimeout - 100);
        EXPECT_LT(millisecondsBetween(from, to), DeviceLink::IdentifyTimeout + 1000);
    }

    EXPECT_EQ(status(), Successful);
    // The default modes: 35 frames, the bar moved at every fifth and the last.
    EXPECT_EQ(progress, (QList<int> {14, 28, 42, 57, 71, 85, 100}));
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(LiveLink, AnotherIdentificationAnswerShowsTypeMismatchPausesAndIsSkipped)
{
    FakeProcessor &second = *ports.at(2);
    second.setSilent(false);
    second.setIdentifyAnswer(AckByte);
    startConsole();
    ASSERT_TRUE(waitForLink());

    ASSERT_EQ(pauses.size(), 1);
    EXPECT_EQ(pauses.at(0).milliseconds, DeviceLink::MismatchPause);
    EXPECT_EQ(pauses.at(0).status, QStringLiteral("Type Mismatch"));
    EXPECT_EQ(hexFrames(second), QStringList {IdentifyFrame}) << "nothing but the identification";
    EXPECT_EQ(hexFrames(*processor).value(0), IdentifyFrame);
    EXPECT_EQ(status(), Successful);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(LiveLink, SynchronisationSendsTheSelectedModesThenShowsWhatItReads)
{
    // Channel volumes 60 under a typed maximum of 50, 90 over the fader's
    // own 80, and 30; mute on, lock off, exciter on, input AUX.
    for (const auto &[channel, level] : {std::pair(0, 60), std::pair(1, 90), std::pair(2, 30)})
        processor->setMemory(BlockVolume, 0, quint8(channel), quint8(level));
    processor->setMemory(BlockMute, 0, 0, 1);
    processor->setMemory(BlockLock, 0, 0, 0);
    processor->setMemory(BlockExciter, 0, 0, 1);
    processor->setMemory(BlockInput, 0, 0, 2);

    QLineEdit *musicMax = nullptr;
    startConsole([&] {
        chooseItem(window->C_ComboBox1(), 3);
        chooseItem(window->C_ComboBox2(), 1);
        chooseItem(window->C_ComboBox3(), 2);
        // Typed without Enter: the box is read as it stands.
        musicMax = window->Text1(1);
        musicMax->selectAll();
        QTest::keyClicks(musicMax, QStringLiteral("50"));
        window->C_OptionEx3(1)->setValue(true);
    });
    ASSERT_TRUE(waitForLink());

    const QStringList expected = QStringList {IdentifyFrame} + musicDefaults(3) + mic2Defaults()
                                 + eff1Defaults() + syncReads();
    EXPECT_EQ(hexFrames(*processor), expected);
    EXPECT_EQ(progress, (QList<int> {13, 27, 40, 54, 67, 81, 94, 100}));

    EXPECT_EQ(musicMax->text(), QStringLiteral("50"));
    EXPECT_EQ(window->C_ScrollBar4(0)->Value(), 50);
    EXPECT_EQ(window->C_ScrollBar4(1)->Value(), 80);
    EXPECT_EQ(window->C_ScrollBar4(2)->Value(), 30);
    EXPECT_TRUE(window->C_OptionEx3(0)->Value());
    EXPECT_FALSE(window->C_OptionEx3(1)->Value());
    EXPECT_TRUE(window->C_FlagBar1()->Value());
    EXPECT_FALSE(window->C_OptionEx2(0)->Value());
    EXPECT_FALSE(window->C_OptionEx2(1)->Value());
    EXPECT_TRUE(window->C_OptionEx2(2)->Value());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(LiveLink, MissingHeartbeatEchoEndsTheLinkAndTheNextScanReconnectsWithTheCurrentModes)
{
    startConsole();
    ASSERT_TRUE(waitForLink());
    chooseItem(window->C_ComboBox2(), 1);

    // The heartbeat comes every 5000 ms; a shorter period brings the missing
    // echo sooner without changing what follows it.
    ASSERT_EQ(link().Timer3()->interval(), DeviceLink::HeartbeatInterval);
    link().Timer3()->setInterval(300);
    for (int n = 1; n <= 3; ++n)
        ports.at(n)->clearRecords();

    struct
    {
        QString status;
        bool connected = true;
        bool portOpen = true;
        qint64 after = 0;
    } atWarning;
    QElapsedTimer sinceEchoStopped;
    boxes.whileOpen = [&](const ScriptedMessageBoxes::Box &) {
        atWarning = {status(), link().isConnected(), RS232Port::isOpen(), sinceEchoStopped.elapsed()};
        processor->setEchoHeartbeat(true);
    };
    processor->setEchoHeartbeat(false);
    sinceEchoStopped.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown.isEmpty(); }, DeviceLink::EchoTimeout + 4000));
    boxes.whileOpen = nullptr;

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.at(0).kind, ScriptedMessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.shown.at(0).text, QStringLiteral("Target communication and connection timeout, disconnected."));
    EXPECT_EQ(atWarning.status, NotConnected);
    EXPECT_FALSE(atWarning.connected);
    EXPECT_FALSE(atWarning.portOpen) << "the link is down before the warning shows";
    // The window's timers are coarse: a few per cent early is allowed.
    EXPECT_GE(atWarning.after, DeviceLink::EchoTimeout - 300);
    EXPECT_GE(processor->heartbeatCount(), 1);
    EXPECT_EQ(processor->frameCount(), 0) << "a heartbeat is a single byte, never a frame";

    ASSERT_TRUE(waitForLink(DeviceLink::ScanInterval + 8000));
    EXPECT_EQ(status(), Successful);
    EXPECT_EQ(hexFrames(*ports.at(1)), QStringList {IdentifyFrame}) << "the scan starts again at COM1";
    const QStringList frames = hexFrames(*processor);
    ASSERT_EQ(frames.size(), 1 + 35);
    EXPECT_EQ(frames.first(), IdentifyFrame);
    EXPECT_EQ(frames.mid(12, 9), mic2Defaults()) << "MIC2 is still the current mode";
    EXPECT_EQ(fourth->received(), QByteArray());
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(LiveLink, ProcessorGoneDuringAModeChangeShowsOneWarningAndEnablesTheWindow)
{
    startConsole();
    ASSERT_TRUE(waitForLink());
    processor->clearRecords();

    // The line goes away once the third frame of the bank is in.
    bool closed = false;
    bool enabledWhenClosed = true;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (closed || processor->frameCount() < 3)
            return;
        closed = true;
        enabledWhenClosed = window->isEnabled();
        processor->closeLine();
    });
    watch.start(1);
    chooseItem(window->C_ComboBox2(), 1);
    watch.stop();

    ASSERT_TRUE(closed);
    EXPECT_FALSE(enabledWhenClosed) << "a mode change holds the window while it sends";
    EXPECT_LT(processor->frameCount(), 9) << "the bank stops at the frame without answer";
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.at(0).kind, ScriptedMessageBoxes::Kind::Warning);
    EXPECT_EQ(boxes.shown.at(0).text, QStringLiteral("Target communication and connection timeout, disconnected"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(status(), NotConnected);
    EXPECT_FALSE(link().isConnected());
    EXPECT_EQ(controller->store().modes().MicMode, 1) << "the new mode stays current";
    EXPECT_EQ(window->C_ComboBox2()->TopIndex(), 1);

    // The next scan passes the dead port and finds the processor on COM4,
    // without another word.
    ASSERT_TRUE(waitForLink(DeviceLink::ScanInterval + 8000));
    EXPECT_EQ(hexFrames(*fourth).value(0), IdentifyFrame);
    EXPECT_EQ(status(), Successful);
    EXPECT_EQ(boxes.shown.size(), 1);
}

enum class Answer { Return, ClickOk };

void PrintTo(Answer answer, std::ostream *os)
{
    *os << (answer == Answer::Return ? "Return" : "ClickOk");
}

// The console as the program runs it: Qt's own message boxes over the real
// window, answered through the window system as a person answers them.
class LiveBoxes : public LiveLinkFixture
{
protected:
    LiveBoxes()
    {
        realBoxes = true;
        watchLabelClaims();
    }

    // The synchronisation after connecting holds the window.
    bool synchronising() { return link().isProgressActive() && !window->isEnabled(); }

    // The operator answers the box on top. Afterwards: whether it left the
    // screen at once, and what the console showed then.
    struct Answered
    {
        bool given = false;
        bool enabledBefore = false;
        bool goneAtOnce = false;
        bool windowHeld = false;
        int framesBefore = 0;
        QString status;
        bool linkUp = false;
    };
    Answered answer(Answer how)
    {
        Answered seen;
        QMessageBox *box = BoxesOnScreen::top();
        if (!box)
            return seen;
        seen.given = true;
        seen.enabledBefore = box->isEnabled();
        seen.framesBefore = link().framesSent();
        if (how == Answer::Return)
            synthetic::keyThroughWindow(box, Qt::Key_Return);
        else
            synthetic::clickThroughWindow(box->button(QMessageBox::Ok));
        seen.goneAtOnce = BoxesOnScreen::visible().isEmpty();
        seen.windowHeld = !window->isEnabled();
        seen.status = status();
        seen.linkUp = link().isConnected() && RS232Port::isOpen();
        return seen;
    }

    // The processor stops echoing the heartbeat; with one every 200 ms its
    // time-out comes soon.
    void dropEchoes()
    {
        link().Timer3()->setInterval(200);
        processor->setEchoHeartbeat(false);
    }

    BoxesOnScreen screen;
    // Boxes may stay open as long as a test needs them to.
    ModalGuard::Patience patience {60000};

    static inline const QString EchoLost =
        QStringLiteral("Target communication and connection timeout, disconnected.");
    static inline const QString FrameLost =
        QStringLiteral("Target communication and connection timeout, disconnected");
};

class LiveBoxAnswers : public LiveBoxes, public ::testing::WithParamInterface<Answer>
{
};

// Read's box is open when the processor is found: the synchronisation holds
// the window under it, and the box takes the operator's answer at once.
TEST_P(LiveBoxAnswers, ABoxOpenWhileTheSynchronisationHoldsTheWindowTakesTheAnswer)
{
    processor->setReplyDelay(150);
    startConsole();
    Answered seen;
    onceWhen(window.get(), [this] { return synchronising() && link().framesSent() >= 3; },
             [&] { seen = answer(GetParam()); });
    pressButton(*window, CommandButtons::Read);

    ASSERT_TRUE(seen.given);
    EXPECT_TRUE(seen.enabledBefore);
    EXPECT_TRUE(seen.goneAtOnce);
    EXPECT_TRUE(seen.windowHeld) << "the synchronisation goes on";
    EXPECT_LT(seen.framesBefore, 35);
    ASSERT_TRUE(waitForLink());
    EXPECT_EQ(hexFrames(*processor).size(), 1 + 35);
    EXPECT_EQ(screen.opened().join(" | ").toStdString(), "Is not connected to the target");
    EXPECT_EQ(screen.most(), 1);
    EXPECT_EQ(screen.greySamples(), 0);
}

INSTANTIATE_TEST_SUITE_P(Operator, LiveBoxAnswers, ::testing::Values(Answer::Return, Answer::ClickOk),
                         [](const ::testing::TestParamInfo<Answer> &info) {
                             return ::testing::PrintToString(info.param);
                         });

// The heartbeat's warning is open when a processor that answers slowly is
// found again: the warning takes Return while the synchronisation holds the
// window, and the synchronisation runs to its end.
TEST_F(LiveBoxes, TheHeartbeatWarningTakesReturnWhileASlowProcessorIsSynchronisedUnderIt)
{
    fourth->setSilent(true);
    startConsole();
    ASSERT_TRUE(waitForLink());
    screen.onOpened = [this](QMessageBox *) {
        processor->clearRecords();
        processor->setEchoHeartbeat(true);
        processor->setReplyDelay(250);
    };
    Answered seen;
    onceWhen(window.get(), [this] { return BoxesOnScreen::top() && synchronising() && link().framesSent() >= 3; },
             [&] { seen = answer(Answer::Return); });
    dropEchoes();

    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.given && !link().isProgressActive() && window->isEnabled(); },
                                DeviceLink::EchoTimeout + DeviceLink::ScanInterval + 20000));
    EXPECT_TRUE(seen.enabledBefore);
    EXPECT_TRUE(seen.goneAtOnce);
    EXPECT_TRUE(seen.windowHeld);
    EXPECT_LT(seen.framesBefore, 35);
    EXPECT_EQ(hexFrames(*processor).size(), 1 + 35) << "the synchronisation ran to its end";
    EXPECT_TRUE(link().isConnected());
    EXPECT_EQ(status(), Successful);
    EXPECT_EQ(screen.opened().join(" | ").toStdString(), EchoLost.toStdString());
    EXPECT_EQ(screen.greySamples(), 0);
    EXPECT_TRUE(falseClaims.isEmpty()) << "the label claimed a link that was not there";
}

// The processor is lost and found three times while nobody answers: one
// warning stays on screen, each loss still ends its link, and one answer
// leaves a link that stays up.
TEST_F(LiveBoxes, AProcessorThatComesAndGoesWhileNobodyAnswersKeepsOneWarningOnScreen)
{
    fourth->setSilent(true);
    startConsole();
    ASSERT_TRUE(waitForLink());
    link().Timer4()->setInterval(1000);

    // Each link found under the warning loses its echo once synchronised.
    int losses = 0;
    bool wasUp = true;
    QTimer flapping;
    QObject::connect(&flapping, &QTimer::timeout, [&] {
        const bool up = link().isConnected();
        if (wasUp && !up) {
            ++losses;
            EXPECT_FALSE(RS232Port::isOpen());
            EXPECT_EQ(status(), NotConnected);
            processor->setEchoHeartbeat(true);
        } else if (up && !link().isProgressActive() && losses > 0 && losses < 3) {
            processor->setEchoHeartbeat(false);
        }
        wasUp = up;
    });
    flapping.start(1);
    // The operator comes back once the third link found is up.
    Answered seen;
    onceWhen(window.get(), [&] { return losses == 3 && link().isConnected() && !link().isProgressActive(); },
             [&] {
                 flapping.stop();
                 seen = answer(Answer::Return);
             });
    dropEchoes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.given; }, 40000));
    EXPECT_EQ(screen.opened().join(" | ").toStdString(), EchoLost.toStdString());
    EXPECT_EQ(screen.most(), 1);
    EXPECT_TRUE(seen.enabledBefore);
    EXPECT_TRUE(seen.goneAtOnce) << "one answer clears the screen";
    EXPECT_EQ(seen.status, Successful);
    EXPECT_TRUE(seen.linkUp);

    link().Timer3()->setInterval(DeviceLink::HeartbeatInterval);
    link().Timer4()->setInterval(DeviceLink::EchoTimeout);
    EXPECT_TRUE(staysUpWithHeartbeats(10000)) << "the link stays up, heartbeats going out and echoed";
    EXPECT_EQ(status(), Successful);
    EXPECT_EQ(screen.opened().size(), 1);
    EXPECT_EQ(screen.greySamples(), 0);
    EXPECT_TRUE(falseClaims.isEmpty()) << "the label claimed a link that was not there";
}

// The operator answers the heartbeat's warning during the synchronisation
// that runs under it; that synchronisation's link is lost as well, and the
// loss warns again.
TEST_F(LiveBoxes, ALossAfterTheWarningWasAnsweredWarnsAgainDuringTheSameSynchronisation)
{
    fourth->setSilent(true);
    startConsole();
    ASSERT_TRUE(waitForLink());
    screen.onOpened = [this](QMessageBox *box) {
        if (box->text() != EchoLost)
            return;
        // No heartbeat from here on: the next loss is the frame's.
        link().Timer3()->stop();
        processor->clearRecords();
        processor->setEchoHeartbeat(true);
        processor->setReplyDelay(100);
    };
    Answered first;
    Answered second;
    onceWhen(window.get(), [this] { return BoxesOnScreen::top() && synchronising() && link().framesSent() >= 3; },
             [&] {
                 first = answer(Answer::Return);
                 processor->setSilent(true);
                 onceWhen(window.get(), [this] { return BoxesOnScreen::top() && screen.opened().size() == 2; },
                          [&] { second = answer(Answer::Return); });
             });
    dropEchoes();

    ASSERT_TRUE(QTest::qWaitFor([&] { return second.given && window->isEnabled(); },
                                DeviceLink::EchoTimeout + DeviceLink::ScanInterval + DeviceLink::ReplyTimeout + 10000));
    EXPECT_TRUE(first.enabledBefore);
    EXPECT_TRUE(first.goneAtOnce);
    EXPECT_TRUE(second.enabledBefore);
    EXPECT_TRUE(second.goneAtOnce);
    EXPECT_EQ(second.status, NotConnected);
    EXPECT_EQ(screen.opened().join(" | ").toStdString(), (EchoLost + " | " + FrameLost).toStdString());
    EXPECT_EQ(screen.most(), 1);
    EXPECT_LT(hexFrames(*processor).size(), 1 + 35) << "the synchronisation stopped at the lost frame";
    EXPECT_FALSE(link().isConnected());
    EXPECT_FALSE(RS232Port::isOpen());
    EXPECT_EQ(status(), NotConnected);
    EXPECT_TRUE(falseClaims.isEmpty()) << "the label claimed a link that was not there";
}

} // namespace
