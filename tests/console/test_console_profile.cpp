#include "console/ConsoleController.h"

#include "console/CommandButtons.h"
#include "console/ConsoleWindow.h"
#include "controls/C_Button.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "link/DeviceLink.h"
#include "link/Protocol.h"
#include "params/ParameterStore.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/LayoutParam.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/OnceWhen.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SyntheticInput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What a profile carries that the tests look at: the input, exciter, mute
// and lock pads, and one cell of a mode that is not on show.
struct Settings
{
    int input;
    bool exciter;
    bool mute;
    bool lock;
    quint8 eff2Cell;
};

constexpr Settings Saved {1, true, true, true, 77};
constexpr Settings Changed {2, false, false, false, 3};

// The real console window in either layout, its command buttons pressed and
// its profile asked for through Qt's own file dialog, while the link scans
// the ports or talks to a processor.
class ConsoleProfile : public ::testing::TestWithParam<LayoutId>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    void start()
    {
        window.reset(ConsoleController::createWindow(GetParam(), boxes));
        controller = window->findChild<ConsoleController *>();
        ASSERT_NE(controller, nullptr);
        window->show();
    }

    DeviceLink &link() { return controller->link(); }

    void press(int button)
    {
        C_Button *pressed = window->C_Button1(button);
        ASSERT_NE(pressed, nullptr);
        synthetic::click(pressed, QPointF(pressed->width() / 2.0, pressed->height() / 2.0));
    }

    void once(const std::function<bool()> &condition, const std::function<void()> &action)
    {
        onceWhen(window.get(), condition, action);
    }

    // The port scan waits for an identification answer.
    bool scanWaits() { return link().isConnecting() && link().isWaiting(); }

    void set(const Settings &settings)
    {
        for (int k = 0; k < 3; ++k)
            window->C_OptionEx2(k)->setValue(k == settings.input);
        window->C_FlagBar1()->setValue(settings.exciter);
        window->C_OptionEx3(0)->setValue(settings.mute);
        window->C_OptionEx3(1)->setValue(settings.lock);
        eff2Cell() = settings.eff2Cell;
    }

    static std::string text(const Settings &settings)
    {
        return "input " + std::to_string(settings.input) + (settings.exciter ? ", exciter" : "")
            + (settings.mute ? ", mute" : "") + (settings.lock ? ", lock" : "") + ", EFF2 cell "
            + std::to_string(settings.eff2Cell);
    }

    std::string shown()
    {
        int input = 3;
        for (int k = 2; k >= 0; --k) {
            if (window->C_OptionEx2(k)->Value())
                input = k;
        }
        return text({input, window->C_FlagBar1()->Value(), window->C_OptionEx3(0)->Value(),
                     window->C_OptionEx3(1)->Value(), eff2Cell()});
    }

    quint8 &eff2Cell() { return controller->store().image().cell(ParamBank::Eff, 1, 4).Value; }

    QTemporaryDir dir;
    FakePortTable ports;
    ScriptedMessageBoxes boxes;
    ModalAnswers answers;
    std::unique_ptr<ConsoleWindow> window;
    ConsoleController *controller = nullptr;
};

// Save opens its dialog inside the scan's wait; Import's dialog is open when
// the next scan starts and is answered during that scan's wait. Each runs
// to its end and the scan goes on.
TEST_P(ConsoleProfile, SaveAndImportButtonsWhileThePortScanWaits)
{
    ports.addSilent(1);
    ports.addSilent(2);
    start();
    set(Saved);
    bool saved = false;
    bool scanWentOn = false;
    answers.chooseFile(dir.filePath("desk"));
    once([this] { return scanWaits(); }, [&] {
        press(CommandButtons::Save);
        saved = QFile::exists(dir.filePath("desk.Tamberlock"));
        scanWentOn = link().isConnecting();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 10000));
    EXPECT_TRUE(scanWentOn);

    set(Changed);
    once([this] { return scanWaits(); }, [&] { answers.chooseFile(dir.filePath("desk.Tamberlock")); });
    press(CommandButtons::Import);

    EXPECT_EQ(shown(), text(Saved));
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(link().isConnecting());
    EXPECT_TRUE(link().isPortScanEnabled());
}

// Save's dialog is open when the scan finds the processor: the
// synchronisation runs inside the dialog's loop, and the save, which comes
// when that loop ends, writes what the console shows after it. Import, while
// connected, sends nothing.
TEST_P(ConsoleProfile, SaveAndImportButtonsWhileTheProcessorConnects)
{
    FakeProcessor &processor = ports.addProcessor(1);
    processor.setMemory(protocol::BlockMute, 0, 0, Saved.mute);
    processor.setMemory(protocol::BlockLock, 0, 0, Saved.lock);
    processor.setMemory(protocol::BlockExciter, 0, 0, Saved.exciter);
    processor.setMemory(protocol::BlockInput, 0, 0, quint8(Saved.input));
    start();
    set(Changed);
    eff2Cell() = Saved.eff2Cell;
    once([this] { return link().isConnected(); }, [&] { answers.chooseFile(dir.filePath("desk")); });
    press(CommandButtons::Save);
    ASSERT_TRUE(QFile::exists(dir.filePath("desk.Tamberlock")));
    ASSERT_TRUE(link().isConnected());
    EXPECT_GT(processor.frameCount(), 1);

    processor.clearRecords();
    set(Changed);
    answers.chooseFile(dir.filePath("desk.Tamberlock"));
    press(CommandButtons::Import);

    EXPECT_EQ(shown(), text(Saved));
    EXPECT_EQ(processor.frameCount(), 0);
    EXPECT_TRUE(link().isConnected());
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Save's and Import's dialogs are open when a slow processor is found: while
// the synchronisation holds the window, the dialog takes typing into its
// name box and closes on Escape at once; nothing is saved or imported, and
// the synchronisation runs to its end.
TEST_P(ConsoleProfile, SaveAndImportDialogsTakeInputWhileTheProcessorConnects)
{
    FakeProcessor &processor = ports.addProcessor(1);
    processor.setReplyDelay(100);
    // What the synchronisation reads back is what the console shows already.
    processor.setMemory(protocol::BlockInput, 0, 0, quint8(Changed.input));
    for (const int button : {CommandButtons::Save, CommandButtons::Import}) {
        SCOPED_TRACE(button == CommandButtons::Save ? "Save" : "Import");
        window.reset();
        processor.clearRecords();
        start();
        set(Changed);
        struct
        {
            bool given = false;
            bool enabled = false;
            QString typed;
            bool goneAtOnce = false;
            bool windowHeld = false;
        } seen;
        once([this] { return link().isProgressActive() && !window->isEnabled() && link().framesSent() >= 3; },
             [&] {
                 auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                 if (!dialog)
                     return;
                 seen.given = true;
                 seen.enabled = dialog->isEnabled();
                 synthetic::typeThroughWindow(dialog, QStringLiteral("desk"));
                 if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                     seen.typed = name->text();
                 synthetic::keyThroughWindow(dialog, Qt::Key_Escape);
                 seen.goneAtOnce = !dialog->isVisible();
                 seen.windowHeld = !window->isEnabled();
             });
        press(button);

        ASSERT_TRUE(seen.given);
        EXPECT_TRUE(seen.enabled);
        EXPECT_EQ(seen.typed, QStringLiteral("desk"));
        EXPECT_TRUE(seen.goneAtOnce);
        EXPECT_TRUE(seen.windowHeld) << "the synchronisation goes on";
        EXPECT_TRUE(link().isConnected());
        EXPECT_EQ(processor.frameCount(), 1 + 35);
        EXPECT_EQ(shown(), text(Changed));
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing saved";
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
}

TEST_P(ConsoleProfile, ImportMessagesComeInTheLayoutsLanguage)
{
    start();
    const bool large = GetParam() == LayoutId::MainFrmBig;
    const struct
    {
        const char *file;
        QString text;
    } cases[] = {
        {"[Main]\nType=RM-6400\n", large ? "You import the files are not RM-640 profile"
                                         : QStringLiteral("您导入的文件不是RM-640的配置文件。")},
        {"[Main]\nType=RM-640\nEX=on\n", large ? "The imported data errors." : QStringLiteral("导入的数据有错误！")},
    };
    for (const auto &c : cases) {
        QFile file(dir.filePath("in.Tamberlock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file);
        file.close();
        boxes.shown.clear();
        answers.chooseFile(file.fileName());
        press(CommandButtons::Import);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.text);
    }
}

RM_INSTANTIATE_FOR_BOTH_LAYOUTS(ConsoleProfile);

} // namespace
