#pragma once

#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "console/QtMessageBoxes.h"
#include "controls/C_Button.h"
#include "controls/C_ComboBox.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "controls/C_ProgressBar.h"
#include "controls/C_ScrollBar.h"
#include "controls/ComboList.h"
#include "controls/FaderGeometry.h"
#include "controls/Units.h"
#include "link/DeviceLink.h"
#include "link/RS232Port.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SyntheticInput.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

// A click on one of the command buttons Read, Upload, Import and Save.
inline void pressButton(ConsoleWindow &window, int index)
{
    C_Button *button = window.C_Button1(index);
    ASSERT_NE(button, nullptr);
    synthetic::click(button, QPointF(button->width() / 2.0, button->height() / 2.0));
}

// The real console window, offscreen, as Main starts it, with the serial
// ports pointing at pseudo-terminals: COM1 and COM2 open but never answer,
// the processor sits on COM3 and another one on COM4, which the scan must
// never reach. Pauses of the thread are recorded instead of slept.
class LiveLinkFixture : public ::testing::Test
{
protected:
    using Clock = FakeProcessor::Clock;

    // A pause the link asked for, with what the console showed meanwhile.
    struct Pause
    {
        int milliseconds;
        QString status;
        bool windowEnabled;
        // The paused transaction's frame had reached the processor.
        bool frameOnLine;
    };

    LiveLinkFixture()
    {
        ports.addSilent(1);
        ports.addSilent(2);
        processor = &ports.addProcessor(3);
        fourth = &ports.addProcessor(4);
    }

    // Creates the window with its Load done and shows it; the port scan
    // starts 100 ms later. What the operator does before the processor is
    // found goes in beforeScan: the first scan waits for it, so that it can
    // take as long as it needs.
    void startConsole(const std::function<void()> &beforeScan = nullptr)
    {
        started = Clock::now();
        MessageBoxes &shown = realBoxes ? static_cast<MessageBoxes &>(qtBoxes) : boxes;
        window.reset(ConsoleController::createWindow(LayoutId::MainFrmBig, shown));
        qtBoxes.setOwner(window.get());
        controller = window->findChild<ConsoleController *>();
        ASSERT_NE(controller, nullptr);
        link().setSleepFunction([this](int milliseconds) { recordPause(milliseconds); });
        // The bar has no event: watch its value as often as the event loop runs.
        auto *sampler = new QTimer(window.get());
        sampler->setTimerType(Qt::PreciseTimer);
        QObject::connect(sampler, &QTimer::timeout, window.get(), [this] {
            const int value = window->C_ProgressBar1()->Value();
            if (progress.isEmpty() ? value != 0 : progress.last() != value)
                progress << value;
        });
        sampler->start(1);
        window->show();
        if (beforeScan) {
            link().CommConnect()->stop();
            beforeScan();
            link().enablePortScan();
        }
    }

    // Waits until the link is up and the synchronisation has ended.
    bool waitForLink(int timeout = 10000)
    {
        return QTest::qWaitFor(
            [this] { return link().isConnected() && !link().isProgressActive() && window->isEnabled(); },
            timeout);
    }

    // Watches the link for a while: true when it never dropped and more
    // heartbeats reached the processor meanwhile, each echoed in time.
    bool staysUpWithHeartbeats(int milliseconds)
    {
        const int heartbeats = processor->heartbeatCount();
        bool dropped = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { dropped = dropped || !link().isConnected(); });
        watch.start(1);
        QTest::qWait(milliseconds);
        return !dropped && processor->heartbeatCount() > heartbeats;
    }

    // From now on, every millisecond in which the status label claims a link
    // that is not there lands in falseClaims, noted with `claimPhase`.
    void watchLabelClaims()
    {
        labelWatch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&labelWatch, &QTimer::timeout, [this] {
            if (window && status() == Successful && !(RS232Port::isOpen() && link().isConnected())
                && !falseClaims.contains(claimPhase))
                falseClaims << claimPhase;
        });
        labelWatch.start(1);
    }

    DeviceLink &link() { return controller->link(); }
    QString status() const { return window->Label4()->text(); }

    static QString hex(const QByteArray &frame) { return QString::fromLatin1(frame.toHex(' ').toUpper()); }

    static QStringList hexFrames(const FakeProcessor &fake)
    {
        QStringList frames;
        for (const QByteArray &frame : fake.frames())
            frames << hex(frame);
        return frames;
    }

    // The CmdSet frames of one bank row: address and value of each parameter
    // in parameter order.
    static QStringList setFrames(int block, int mode, const std::vector<std::pair<int, int>> &cells)
    {
        QStringList frames;
        for (const auto &[addr, value] : cells)
            frames << QStringLiteral("CD 02 %1 %2 %3 %4")
                          .arg(block, 2, 16, QLatin1Char('0'))
                          .arg(mode, 2, 16, QLatin1Char('0'))
                          .arg(addr, 2, 16, QLatin1Char('0'))
                          .arg(value, 2, 16, QLatin1Char('0'))
                          .toUpper();
        return frames;
    }

    // The built-in defaults as the banks send them.
    static QStringList musicDefaults(int mode)
    {
        return setFrames(0, mode, {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10},
                                   {28, 1}, {27, 21}, {25, 30}, {26, 30}});
    }
    static QStringList mic2Defaults()
    {
        return setFrames(1, 1, {{0, 7}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {8, 0}, {7, 3}});
    }
    static QStringList eff1Defaults()
    {
        return setFrames(2, 20, {{82, 8}, {80, 14}, {98, 40}, {199, 68}, {130, 50}, {131, 45}, {132, 45},
                                 {181, 20}, {110, 88}, {111, 90}});
    }
    // The reads that end a synchronisation: three volumes, mute, lock,
    // exciter, input.
    static QStringList syncReads()
    {
        return {"CD 01 06 00 00 00", "CD 01 06 00 01 00", "CD 01 06 00 02 00", "CD 01 07 00 00 00",
                "CD 01 08 00 00 00", "CD 01 0A 00 00 00", "CD 01 0C 00 00 00"};
    }
    static inline const QString IdentifyFrame = QStringLiteral("CD E2 00 00 00 7A");
    // The status label's captions in the large layout.
    static inline const QString Successful = QStringLiteral("Successful connection");
    static inline const QString NotConnected = QStringLiteral("Not connected");

    static qint64 millisecondsBetween(Clock::time_point from, Clock::time_point to)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    }

    // The operator picks a row of a selector: a press on the header opens
    // the list, a press on the row chooses it.
    static void chooseItem(C_ComboBox *selector, int item)
    {
        ASSERT_NE(selector, nullptr);
        synthetic::click(selector, QPointF(10, 8));
        ComboList *list = selector->findChild<ComboList *>();
        ASSERT_NE(list, nullptr);
        const QPointF row(10, units::twipsToPixels(list->rowHeightTwips()) * (item + 0.5));
        ASSERT_EQ(list->rowAt(row.y()), item);
        synthetic::move(list, row);
        synthetic::press(list, row);
        synthetic::release(list, row);
    }

    // The operator drags a fader's knob to a value and lets it go off the
    // knob: one Scroll for the value reached.
    static void drag(C_ScrollBar *fader, int value)
    {
        ASSERT_NE(fader, nullptr);
        const FaderGeometry geometry(fader->MaxValue(), fader->ShowSize());
        const qreal x = FaderGeometry::KnobLeft + 10;
        const QPointF knob(x, geometry.knobY(fader->Value()));
        const QPointF target(x, geometry.knobY(geometry.maxValue())
                                    + (geometry.maxValue() - value) * qreal(geometry.pixelsPerStep()));
        synthetic::move(fader, knob);
        synthetic::press(fader, knob);
        synthetic::move(fader, target, Qt::LeftButton);
        synthetic::release(fader, target);
        synthetic::move(fader, QPointF(2, 2));
        ASSERT_EQ(fader->Value(), value);
    }

    static void clickPad(C_OptionEx *pad)
    {
        ASSERT_NE(pad, nullptr);
        synthetic::click(pad, QPointF(5, 5));
    }

    // A press on the right (on) or the left (off) half of a slide switch.
    static void pressSwitch(C_FlagBar *control, bool on)
    {
        ASSERT_NE(control, nullptr);
        synthetic::press(control, QPointF(on ? control->width() - 4 : 4, control->height() / 2));
        synthetic::release(control, QPointF(on ? control->width() - 4 : 4, control->height() / 2));
    }

    FakePortTable ports;
    FakeProcessor *processor = nullptr;
    FakeProcessor *fourth = nullptr;
    ScriptedMessageBoxes boxes;
    // Qt's own boxes over the window, as the program shows them, in place of
    // the scripted ones; set before startConsole.
    bool realBoxes = false;
    QtMessageBoxes qtBoxes;
    std::unique_ptr<ConsoleWindow> window;
    ConsoleController *controller = nullptr;
    Clock::time_point started;
    QTimer labelWatch;
    QString claimPhase;
    QStringList falseClaims;
    QList<Pause> pauses;
    // Every value the progress bar took, in order.
    QList<int> progress;

private:
    void recordPause(int milliseconds)
    {
        bool onLine = false;
        // A transaction's frame is already written when it pauses (the pause
        // of the scan comes after its transaction); give the processor's
        // thread time to take it in.
        if (link().isConnected()) {
            const QByteArray sent(reinterpret_cast<const char *>(link().txFrame().data()), int(link().txFrame().size()));
            const auto deadline = Clock::now() + std::chrono::seconds(1);
            while (!onLine && Clock::now() < deadline) {
                const QList<QByteArray> frames = processor->frames();
                onLine = !frames.isEmpty() && frames.last() == sent;
                if (!onLine)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        pauses << Pause {milliseconds, status(), window->isEnabled(), onLine};
    }
};
