/*
 * Drives the real console window through ConsoleController's Load and checks what the operator
 * sees afterwards. This covers visible pages and banks, control positions, defaults, value tips,
 * the parameter addresses taken from control Tags, the start-up boxes and spins, the Reset pad,
 * and Main's display checks. A window is built either by ConsoleController::createWindow
 * (LoadedConsole), or by hand with a controller attached and Load called directly (FreshWindow).
 * FakePortTable stands in for the serial ports. ScriptedMessageBoxes records each box in shown and
 * replies from answers. Parameterised tests run once per layout and read the layouts' differences
 * from facts().
 */
#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "console/ControlEvents.h"
#include "console/DisplayMetrics.h"
#include "console/LayoutFlag.h"
#include "console/Main.h"
#include "controls/C_ComboBox.h"
#include "controls/ComboList.h"
#include "controls/C_FlagBar.h"
#include "controls/C_Option.h"
#include "controls/C_OptionEx.h"
#include "controls/C_ScrollBar.h"
#include "controls/Colours.h"
#include "controls/Units.h"
#include "controls/ValueTip.h"
#include "link/TrafficLog.h"
#include "params/ParameterStore.h"
#include "tests/support/ControlPlace.h"
#include "tests/support/FakePortTable.h"
#include "tests/support/LayoutParam.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SyntheticInput.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The whole frame the fake processor must receive first. The length is given explicitly because
// the literal holds zero bytes, which would otherwise end it early.
const QByteArray IdentifyFrame("\xCD\xE2\x00\x00\x00\x7A", 6);

// What differs between the layouts, as the window shows it after Load.
struct LayoutFacts
{
    QString notConnected;
    QString exitQuestion;
    QString hint;
    int micTop;
    QPoint frame1;
    QPoint frame2;
    QSize frameSize;
    QPoint strips[5];
};

// The two tables are function-local statics, built on first use. Any id other than MainFrmBig gets
// the compact facts.
const LayoutFacts &facts(LayoutId id)
{
    static const LayoutFacts big {
        QStringLiteral("Not connected"),
        QStringLiteral("You sure you want to exit the application ?"),
        QStringLiteral("Double-click the empty display can be stretched or wide."),
        3660,
        {300, 1240},
        {300, 6030},
        {10200, 1780},
        {{900, 1300}, {2560, 1300}, {860, 3650}, {550, 6080}, {600, 6040}},
    };
    static const LayoutFacts compact {
        QStringLiteral("未连接"),
        QStringLiteral("确定要退出应用程序吗？"),
        QStringLiteral("双击清空显示 , 可拉长或宽"),
        3046,
        {380, 1000},
        {380, 5020},
        {10200, 1500},
        {{960, 1020}, {2660, 1020}, {860, 3030}, {600, 5040}, {700, 5020}},
    };
    return id == LayoutId::MainFrmBig ? big : compact;
}

// Converts per component, twips / 15 rounded. For example, 1300 twips becomes 87 pixels.
QPoint pixels(QPoint twips)
{
    return {units::twipsToPixels(twips.x()), units::twipsToPixels(twips.y())};
}

QSize pixels(QSize twips)
{
    return {units::twipsToPixels(twips.width()), units::twipsToPixels(twips.height())};
}

// Values come out in the order of the list, so comparisons with list literals depend on
// faderArray's index order.
QList<int> faderValues(const QList<C_ScrollBar *> &faders)
{
    QList<int> values;
    for (const C_ScrollBar *fader : faders)
        values << fader->Value();
    return values;
}

// The faders of one control array, from index 0 to count - 1, skipping an
// index it lacks (music index 7 is the switch).
QList<C_ScrollBar *> faderArray(const ConsoleWindow &window, const char *array, int count)
{
    QList<C_ScrollBar *> faders;
    for (int i = 0; i < count; ++i) {
        // qobject_cast yields null both for a missing control and for one that is not a
        // C_ScrollBar, so either case is skipped.
        if (auto *fader = qobject_cast<C_ScrollBar *>(window.control(QString::fromLatin1(array), i)))
            faders << fader;
    }
    return faders;
}

// The banks in the order music, microphone, KTV, EFF. After skipping the music switch they hold 10
// + 9 + 8 + 10 = 37 faders.
const char *const BankArrays[4] = {"C_ScrollBar7", "C_ScrollBar1", "C_ScrollBar3", "C_ScrollBar2"};

// The real console window of one layout, made as Main makes it, with every
// serial port absent.
struct LoadedConsole
{
    // The controller is found as a child of the window; the load test asserts that it exists.
    explicit LoadedConsole(LayoutId layout)
        : window(ConsoleController::createWindow(layout, boxes))
        , controller(window->findChild<ConsoleController *>())
    {
    }
    // The window, and with it the controller that is its child, goes first. Only then are the
    // shared traffic log text and flag reset, so the next test sees only what its own Load writes.
    ~LoadedConsole()
    {
        window.reset();
        trafficlog::text().clear();
        trafficlog::enabled() = false;
    }

    // isVisibleTo answers as if the window were shown, so visibility checks work without showing
    // it.
    bool visible(const QWidget *control) const { return control->isVisibleTo(window.get()); }

    // Members are built in declaration order. The ports and boxes therefore exist before
    // createWindow receives boxes, whatever order the initialiser list names them in.
    FakePortTable ports;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<ConsoleWindow> window;
    ConsoleController *controller;
};

class ConsoleLoad : public ::testing::TestWithParam<LayoutId>
{
protected:
    // Built in order: the console first, then the window reference into it, then the facts for the
    // current layout.
    LoadedConsole console {GetParam()};
    ConsoleWindow &window = *console.window;
    const LayoutFacts &layout = facts(GetParam());
};

// The large window; the defaults behave alike in both layouts.
class LargeConsole : public ::testing::Test
{
protected:
    // The operator presses the Reset pad; its message is answered at once.
    void pressReset()
    {
        // Reset is pad 2 of C_OptionEx3. Clearing shown first makes the count of exactly one box
        // refer to this press. After the press the pad reads off again.
        C_OptionEx *pad = window.C_OptionEx3(2);
        console.boxes.shown.clear();
        synthetic::click(pad, QPointF(5, 5));
        ASSERT_EQ(console.boxes.shown.size(), 1);
        EXPECT_EQ(console.boxes.shown[0].text, "All settings have been reset.");
        EXPECT_FALSE(pad->Value());
    }

    LoadedConsole console {LayoutId::MainFrmBig};
    ConsoleWindow &window = *console.window;
    ParameterStore &store = console.controller->store();
};

} // namespace

TEST_P(ConsoleLoad, PagesBanksStripsSelectorsAndStatus)
{
    ASSERT_NE(console.controller, nullptr);
    // The first page option is selected after Load.
    EXPECT_TRUE(window.C_Option1(0)->Value());
    EXPECT_FALSE(window.C_Option1(1)->Value());
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(console.visible(window.C_ScrollBar7(i))) << i;
    // Music faders 8 to 10 are hidden, as are the subwoofer switch (C_FlagBar3) and Label6. The
    // whole EFF bank is hidden while KTV shows.
    for (int i = 8; i <= 10; ++i)
        EXPECT_FALSE(console.visible(window.C_ScrollBar7(i))) << i;
    EXPECT_FALSE(console.visible(window.C_FlagBar3()));
    EXPECT_FALSE(console.visible(window.Label6()));
    for (int i = 0; i <= 7; ++i)
        EXPECT_TRUE(console.visible(window.C_ScrollBar3(i))) << i;
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(console.visible(window.C_ScrollBar2(i))) << i;

    // Indexed from Picture1: strips 1, 3 and 4 show after Load.
    const bool stripShown[5] = {true, false, true, true, false};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(console.visible(window.Picture(n)), stripShown[n - 1]);
        EXPECT_EQ(window.Picture(n)->pos(), pixels(layout.strips[n - 1]));
    }
    EXPECT_EQ(window.Frame1()->geometry(), QRect(pixels(layout.frame1), pixels(layout.frameSize)));
    EXPECT_EQ(window.Frame2()->geometry(), QRect(pixels(layout.frame2), pixels(layout.frameSize)));
    EXPECT_EQ(window.Frame1()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(window.Frame2()->palette().color(QPalette::Window), units::winColour(colours::Panel));

    C_ComboBox *selectors[3] = {window.C_ComboBox1(), window.C_ComboBox2(), window.C_ComboBox3()};
    const char *const firstItems[3] = {"MUSIC1", "MIC1", "KTV1"};
    const char *const lastItems[3] = {"MUSIC6", "MIC6", "EFF2"};
    const int lastIndex[3] = {5, 5, 3};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(selectors[n]->TopIndex(), 0);
        EXPECT_EQ(selectors[n]->captionLabel().text, firstItems[n]);
        // Past the last item selects the last one: the count of items shows.
        selectors[n]->setTopIndex(99);
        EXPECT_EQ(selectors[n]->TopIndex(), lastIndex[n]);
        EXPECT_EQ(selectors[n]->captionLabel().text, lastItems[n]);
    }
    // All three mode selections in the store start at row 0.
    const ModeSelection &modes = console.controller->store().modes();
    EXPECT_EQ(modes.MusicMode, 0);
    EXPECT_EQ(modes.MicMode, 0);
    EXPECT_EQ(modes.KtvEffMode, 0);

    EXPECT_EQ(window.Label4()->text(), layout.notConnected);
    // The layout's hint is the whole traffic log text after Load, and logging stays off.
    EXPECT_EQ(trafficlog::text(), layout.hint);
    EXPECT_FALSE(trafficlog::enabled());
}

TEST_P(ConsoleLoad, BankFadersHideTheirTitlesAndMicFadersStandInARow)
{
    int bankFaders = 0;
    for (const char *array : BankArrays) {
        for (const C_ScrollBar *fader : faderArray(window, array, 11)) {
            EXPECT_FALSE(fader->TitleVisible()) << array << " " << fader->property("Index").toInt();
            ++bankFaders;
        }
    }
    // 37, as counted at BankArrays. The three C_ScrollBar4 faders keep their titles.
    EXPECT_EQ(bankFaders, 37);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(window.C_ScrollBar4(k)->TitleVisible()) << k;

    for (int i = 0; i <= 8; ++i) {
        // The microphone faders sit 1100 twips apart from x = 380. For example, fader 8 is at 9180
        // twips, which is 612 pixels.
        EXPECT_EQ(window.C_ScrollBar1(i)->pos(), pixels(QPoint(380 + 1100 * i, layout.micTop))) << i;
        EXPECT_TRUE(console.visible(window.C_ScrollBar1(i))) << i;
    }
}

// Every fader, shown or not, carries its own formatting of its value.
TEST_P(ConsoleLoad, EveryValueTipFormatsItsFadersValue)
{
    QList<C_ScrollBar *> faders = faderArray(window, "C_ScrollBar4", 3);
    for (const char *array : BankArrays)
        faders << faderArray(window, array, 11);
    // 3 C_ScrollBar4 faders plus the 37 bank faders.
    ASSERT_EQ(faders.size(), 40);
    for (const C_ScrollBar *fader : faders) {
        SCOPED_TRACE(fader->objectName().toStdString() + " " + fader->property("Index").toString().toStdString());
        // valuetip::text returns an optional. A missing value means the fader's tip type has no
        // formatting.
        const auto expected = valuetip::text(fader->ValueTipType(), fader->Value());
        ASSERT_TRUE(expected);
        EXPECT_EQ(fader->ValueTip(), *expected);
    }
    // Each case pins one default value with its exact tip text. This holds the formatting fixed
    // independently of valuetip::text.
    const struct
    {
        C_ScrollBar *fader;
        int value;
        const char *tip;
    } cases[] = {
        {window.C_ScrollBar7(0), 10, "0dB"},     {window.C_ScrollBar7(6), 10, "0dB"},
        {window.C_ScrollBar7(8), 21, "230Hz"},   {window.C_ScrollBar7(10), 30, "30"},
        {window.C_ScrollBar1(0), 7, "-3dB"},     {window.C_ScrollBar1(1), 10, "0dB"},
        {window.C_ScrollBar1(7), 0, "0dB"},      {window.C_ScrollBar1(8), 6, "80Hz"},
        {window.C_ScrollBar3(1), 14, "184ms"},   {window.C_ScrollBar3(7), 63, "189ms"},
        {window.C_ScrollBar4(0), 20, "20"},      {window.C_ScrollBar4(2), 36, "36"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(c.fader->Value(), c.value);
        EXPECT_EQ(c.fader->ValueTip(), c.tip);
    }
}

// Every bank fader and the subwoofer invert switch carry their parameter's
// address in their Tag, and Load fills every mode's cell from it.
TEST_P(ConsoleLoad, AddressesComeFromTheWindowsTags)
{
    const ParameterImage &image = console.controller->store().image();
    const struct
    {
        ParamBank bank;
        const char *faders;
        QList<int> addrs; // by parameter
    } banks[] = {
        {ParamBank::Music, "C_ScrollBar7", {0, 1, 2, 3, 4, 5, 6, 28, 27, 25, 26}},
        {ParamBank::Mic, "C_ScrollBar1", {0, 1, 2, 3, 4, 5, 6, 8, 7}},
        {ParamBank::Ktv, "C_ScrollBar3", {82, 80, 98, 99, 10, 85, 83, 81}},
        {ParamBank::Eff, "C_ScrollBar2", {82, 80, 98, 199, 130, 131, 132, 181, 110, 111}},
    };
    int controls = 0;
    for (const auto &b : banks) {
        for (int p = 0; p < b.addrs.size(); ++p) {
            // Music parameter 7 is carried by the switch C_FlagBar3, a single control addressed
            // with index -1 rather than a fader in the array.
            const bool subInvert = b.bank == ParamBank::Music && p == 7;
            const QString name = subInvert ? QStringLiteral("C_FlagBar3") : QString::fromLatin1(b.faders);
            const int index = subInvert ? -1 : p;
            SCOPED_TRACE(name.toStdString() + " " + std::to_string(index));
            ASSERT_NE(window.control(name, index), nullptr);
            EXPECT_EQ(window.tag(name, index), QString::number(b.addrs[p]));
            // Load must copy each control's address into that parameter's cell in every mode row
            // of the bank.
            for (int row = 0; row < parambank::modeCount(b.bank); ++row)
                EXPECT_EQ(image.cell(b.bank, row, p).Addr, b.addrs[p]) << "mode row " << row;
            ++controls;
        }
        EXPECT_EQ(b.addrs.size(), parambank::paramCount(b.bank));
    }
    // 11 + 9 + 8 + 10 addresses, one per control.
    EXPECT_EQ(controls, 38);
}

TEST_P(ConsoleLoad, BuiltInDefaultsOnTheControls)
{
    // Nine boxes in three groups, one group each for music, microphone and KTV. Boxes 2, 5 and 8
    // show the mode name while their spins hold 0.
    const char *const texts[9] = {"20", "80", "MUS1", "30", "80", "MIC1", "36", "80", "KTV1"};
    const int spins[9] = {20, 80, 0, 30, 80, 0, 36, 80, 0};
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(window.Text1(n)->text(), texts[n]);
        // Black text marks a committed box; compare the red of an uncommitted entry in the
        // start-up box test.
        EXPECT_EQ(window.Text1(n)->palette().color(QPalette::Text), units::winColour(0x00000000));
        EXPECT_EQ(window.VScroll1(n)->value(), spins[n]);
    }
    // Each C_ScrollBar4 fader holds the same value as the first box of its group: 20, 30 and 36.
    EXPECT_EQ(faderValues({window.C_ScrollBar4(0), window.C_ScrollBar4(1), window.C_ScrollBar4(2)}),
              QList<int>({20, 30, 36}));
    EXPECT_FALSE(window.C_OptionEx2(0)->Value());
    EXPECT_TRUE(window.C_OptionEx2(1)->Value());
    EXPECT_FALSE(window.C_OptionEx2(2)->Value());
    EXPECT_FALSE(window.C_FlagBar1()->Value());
    EXPECT_FALSE(window.C_OptionEx3(0)->Value());
    EXPECT_FALSE(window.C_OptionEx3(1)->Value());

    // Music faders 0 to 6 all default to 10.
    EXPECT_EQ(faderValues(faderArray(window, "C_ScrollBar7", 7)), QList<int>(7, 10));
    EXPECT_EQ(faderValues({window.C_ScrollBar7(8), window.C_ScrollBar7(9), window.C_ScrollBar7(10)}),
              QList<int>({21, 30, 30}));
    EXPECT_TRUE(window.C_FlagBar3()->Value());
    EXPECT_EQ(faderValues(faderArray(window, "C_ScrollBar1", 9)), QList<int>({7, 10, 10, 10, 10, 10, 10, 0, 6}));
    EXPECT_EQ(faderValues(faderArray(window, "C_ScrollBar3", 8)), QList<int>({6, 14, 40, 68, 90, 63, 75, 63}));
}

TEST_P(ConsoleLoad, LayoutTextsReachTheShellAndTheLink)
{
    // The first scan, with no port to try, writes the status again.
    window.Label4()->setText(QStringLiteral("-"));
    // The "-" lets the wait see when the scan writes the status again. It waits up to 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Label4()->text() != QLatin1String("-"); }, 3000));
    EXPECT_EQ(window.Label4()->text(), layout.notConnected);

    window.show();
    // Answering No to the exit question makes close() fail and leaves the window shown.
    console.boxes.answers = {false};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(console.boxes.shown.size(), 1);
    EXPECT_EQ(console.boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Question);
    EXPECT_EQ(console.boxes.shown[0].text, layout.exitQuestion);
}

// The operator opens a mode list, then presses a start-up spin's lower
// arrow: the spin takes the focus, so the list closes without a Click, and
// the spin steps as usual.
TEST_P(ConsoleLoad, PressOnAStartUpSpinClosesAnOpenModeList)
{
    const auto activate = [&] {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    };
    window.show();
    ASSERT_TRUE(activate());
    C_ComboBox *selector = window.C_ComboBox1();
    const ComboList *list = selector->findChild<ComboList *>();
    ASSERT_NE(list, nullptr);
    // The list must close without emitting ItemClick, so the mode stays MUSIC1.
    QSignalSpy clicks(window.events(QStringLiteral("C_ComboBox1")), &ControlEvents::ItemClick);

    // The click on the selector opens its list.
    synthetic::click(selector, QPointF(10, 8));
    // Wherever the platform put the activation, the window has it back, with
    // the selector as its focus widget.
    ASSERT_TRUE(activate());
    ASSERT_TRUE(selector->hasFocus());
    ASSERT_TRUE(list->isVisible());

    QScrollBar *spin = window.VScroll1(2);
    // The press lands 2 pixels above the spin's bottom edge, on its lower arrow. This steps the
    // spin from 0 to 1, and box 2 then shows MUS2.
    synthetic::click(spin, QPointF(spin->width() / 2.0, spin->height() - 2));
    EXPECT_TRUE(spin->hasFocus());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(selector->TopIndex(), 0);
    EXPECT_EQ(selector->captionLabel().text, "MUSIC1");
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(window.Text1(2)->text(), "MUS2");
}

// The start-up boxes take their keys and changes through one handler, the
// volume column: digits only, Enter commits, keys that type no character
// (arrows, Delete, Tab) keep their usual effect; a spin's change rewrites
// its box.
TEST_P(ConsoleLoad, StartUpBoxesAndSpinsOnTheWindow)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QColor red = units::winColour(0x000000FF);
    const QColor black = units::winColour(0x00000000);
    QLineEdit *box = window.Text1(3);
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, "a4-7");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "47");
    // Red marks an entry that has not been committed. Return writes 47 to the spin and turns the
    // text black.
    EXPECT_EQ(box->palette().color(QPalette::Text), red);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window.VScroll1(3)->value(), 47);
    EXPECT_EQ(box->palette().color(QPalette::Text), black);
    QTest::keyClick(box, Qt::Key_Left);
    // Left moves before the 7, and Delete removes it, leaving "4".
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "4");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());

    // Changing a spin rewrites its box, already committed in black.
    window.VScroll1(8)->setValue(6);
    EXPECT_EQ(window.Text1(8)->text(), "EFF3");
    EXPECT_EQ(window.Text1(8)->palette().color(QPalette::Text), black);
}

RM_INSTANTIATE_FOR_BOTH_LAYOUTS(ConsoleLoad);

// Load on a window whose controls stand elsewhere, watched from before it
// begins: built by hand as createWindow builds it.
class FreshWindow : public ::testing::TestWithParam<LayoutId>
{
protected:
    // The window goes before the shared traffic log text is cleared.
    ~FreshWindow() override
    {
        window.reset();
        trafficlog::text().clear();
    }

    // The fake table offers one processor, created at port 1 before the window exists.
    FakePortTable ports;
    FakeProcessor &processor = ports.addProcessor(1);
    ScriptedMessageBoxes boxes;
    std::unique_ptr<ConsoleWindow> window = std::make_unique<ConsoleWindow>(GetParam());
};

TEST_P(FreshWindow, LoadPlacesSendsNothingClicksNothingAndScansAfterwards)
{
    // The microphone faders are moved out of place before the controller exists. The later check
    // then proves that Load itself places them.
    for (int i = 0; i <= 8; ++i)
        window->C_ScrollBar1(i)->move(3 * i, 7);
    auto *controller = new ConsoleController(*window, boxes);

    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char *selector : {"C_ComboBox1", "C_ComboBox2", "C_ComboBox3"})
        clicks.push_back(
            std::make_unique<QSignalSpy>(window->events(QString::fromLatin1(selector)), &ControlEvents::ItemClick));
    // Runs in the window-event pump of the bank switch, inside Load.
    bool pumped = false;
    // Each flag starts opposite to its expected value, so a callback that never ran fails the
    // checks.
    bool scanEnabledAtPump = true;
    bool timersRunAtPump = false;
    // A zero-delay single shot runs only when events are processed. Load is called directly,
    // outside any event loop, so the callback runs only if Load itself pumps events.
    QTimer::singleShot(0, window.get(), [&] {
        pumped = true;
        scanEnabledAtPump = controller->link().isPortScanEnabled();
        timersRunAtPump = controller->link().Timer2()->isActive() && controller->link().Timer3()->isActive();
    });

    controller->Load();
    // The clock starts when Load returns. The lower bound of 90 ms below shows that the first
    // frame waits for the CommConnect timer's 100 ms interval.
    QElapsedTimer sinceLoad;
    sinceLoad.start();

    EXPECT_TRUE(pumped);
    EXPECT_FALSE(scanEnabledAtPump);
    EXPECT_TRUE(timersRunAtPump);
    for (const auto &spy : clicks)
        EXPECT_EQ(spy->size(), 0);
    const int micTop = facts(GetParam()).micTop;
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(window->C_ScrollBar1(i)->pos(), pixels(QPoint(380 + 1100 * i, micTop))) << i;

    // After Load, the connect timer runs every 100 ms. The link is not yet connected, and the
    // processor has received nothing.
    EXPECT_TRUE(controller->link().CommConnect()->isActive());
    EXPECT_EQ(controller->link().CommConnect()->interval(), 100);
    EXPECT_FALSE(controller->link().isConnected());
    EXPECT_TRUE(processor.received().isEmpty());

    // The first bytes on the line are the identification of the first scan.
    ASSERT_TRUE(QTest::qWaitFor([&] { return processor.frameCount() > 0; }, 3000));
    EXPECT_GE(sinceLoad.elapsed(), 90);
    EXPECT_EQ(processor.frames().at(0), IdentifyFrame);
}

// Load places the panels, the strips and the faders that show after it,
// wherever they stood before; in pixels, twips / 15 rounded, ties to even.
TEST_P(FreshWindow, LoadPlacesWhatItArrangesWhereverItStood)
{
    // Load sizes the panels; the others keep the size of their layout.
    window->Frame1()->setGeometry(1, 2, 5, 5);
    window->Frame2()->setGeometry(2, 1, 5, 5);
    QList<QWidget *> arranged = {window->C_FlagBar3(), window->Label6()};
    for (int n = 1; n <= 5; ++n)
        arranged << window->Picture(n);
    for (const char *array : BankArrays)
        for (C_ScrollBar *fader : faderArray(*window, array, 11))
            arranged << fader;
    // Every arranged control is moved to its own wrong spot, (3k, 7).
    for (int k = 0; k < arranged.size(); ++k)
        arranged[k]->move(3 * k, 7);
    auto *controller = new ConsoleController(*window, boxes);
    controller->Load();

    const bool big = GetParam() == LayoutId::MainFrmBig;
    const LayoutFacts &layout = facts(GetParam());
    // Each case gives the expected pixel rectangle for the large and for the compact layout,
    // measured in the named parent. Frame1 compact: 380, 1000 and 1500 twips become 25, 67 and 100
    // pixels.
    const ControlPlace cases[] = {
        {"Frame1", -1, "", {20, 83, 680, 119}, {25, 67, 680, 100}},
        {"Frame2", -1, "", {20, 402, 680, 119}, {25, 335, 680, 100}},
        {"C_ScrollBar7", 6, "Frame1", {592, 5, 0, 0}, {592, 2, 0, 0}},
        {"C_ScrollBar1", 8, "", {612, 244, 0, 0}, {612, 203, 0, 0}},
        {"C_ScrollBar3", 7, "Frame2", {588, 5, 0, 0}, {588, 2, 0, 0}},
        {"Picture5", -1, "", {40, 403, 665, 14}, {47, 335, 665, 14}},
    };
    for (const ControlPlace &c : cases)
        expectPlaced(*window, c);

    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(window->Picture(n)->pos(), pixels(layout.strips[n - 1])) << n;
    // The bank rows' top in twips, within their panel. Music faders are spaced 1480 twips apart
    // and KTV faders 1260. For example, music fader 6 at (8880, 70) lands on (592, 5).
    const int bankTop = big ? 70 : 24;
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(window->C_ScrollBar7(i)->pos(), pixels(QPoint(1480 * i, bankTop))) << i;
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(window->C_ScrollBar1(i)->pos(), pixels(QPoint(380 + 1100 * i, layout.micTop))) << i;
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(window->C_ScrollBar3(i)->pos(), pixels(QPoint(1260 * i, bankTop))) << i;
}

RM_INSTANTIATE_FOR_BOTH_LAYOUTS(FreshWindow);

// The Reset pad keeps the selected modes and shows their defaults.
TEST_F(LargeConsole, ResetShowsTheSelectedModesDefaults)
{
    // Each case pairs a microphone mode with the defaults Reset must show for fader 0 and for the
    // low-cut fader 8.
    const struct
    {
        int item;
        int mic57;
        const char *mic57Tip;
        int lowCut;
        const char *lowCutTip;
    } cases[] = {
        {1, 7, "-3dB", 3, "50Hz"},
        {2, 10, "0dB", 6, "80Hz"},
        {5, 10, "0dB", 6, "80Hz"},
        {0, 7, "-3dB", 6, "80Hz"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        emit window.C_ComboBox2()->Click(c.item);
        ASSERT_EQ(store.modes().MicMode, c.item);
        // Cells 0 and 8 of the selected mode are changed and shown first, so Reset has something
        // to undo.
        store.image().cell(ParamBank::Mic, c.item, 0).Value = 15;
        store.image().cell(ParamBank::Mic, c.item, 8).Value = 12;
        store.ShowModeValues();
        ASSERT_EQ(window.C_ScrollBar1(8)->Value(), 12);

        pressReset();
        EXPECT_EQ(store.modes().MicMode, c.item);
        EXPECT_EQ(window.C_ScrollBar1(0)->Value(), c.mic57);
        EXPECT_EQ(window.C_ScrollBar1(0)->ValueTip(), c.mic57Tip);
        EXPECT_EQ(window.C_ScrollBar1(8)->Value(), c.lowCut);
        EXPECT_EQ(window.C_ScrollBar1(8)->ValueTip(), c.lowCutTip);
    }
}

TEST_F(LargeConsole, ResetWithEff2SelectedKeepsTheEffBankShown)
{
    // Item 3 of the KTV selector is EFF2. Its mode value in the store is 21, and it brings up the
    // EFF bank.
    emit window.C_ComboBox3()->Click(3);
    ASSERT_EQ(store.modes().KtvEffMode, 21);
    ASSERT_TRUE(console.visible(window.C_ScrollBar2(0)));
    // A cell and a fader are changed before Reset, so the default values checked afterwards must
    // come from Reset.
    store.image().cell(ParamBank::Eff, 1, 2).Value = 0;
    window.C_ScrollBar2(6)->setValue(1);

    pressReset();
    EXPECT_EQ(store.modes().KtvEffMode, 21);
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(console.visible(window.C_ScrollBar2(i))) << i;
    for (int i = 0; i <= 7; ++i)
        EXPECT_FALSE(console.visible(window.C_ScrollBar3(i))) << i;
    EXPECT_TRUE(console.visible(window.Picture(5)));
    EXPECT_FALSE(console.visible(window.Picture(4)));
    EXPECT_EQ(faderValues(faderArray(window, "C_ScrollBar2", 10)),
              QList<int>({8, 14, 50, 68, 50, 45, 55, 20, 80, 80}));
    // After Reset, box 8 shows KTV1 even though the EFF2 selection is kept.
    EXPECT_EQ(window.Text1(8)->text(), "KTV1");
}

// The minimum is committed before the maximum returns to 80.
TEST_F(LargeConsole, ResetWithFifteenTypedInTheMusicMaximum)
{
    // Typed but not committed: the music maximum box holds 15.
    window.Text1(1)->setText(QStringLiteral("15"));
    pressReset();
    EXPECT_EQ(window.Text1(0)->text(), "15");
    EXPECT_EQ(window.VScroll1(0)->value(), 15);
    EXPECT_EQ(window.Text1(1)->text(), "80");
    EXPECT_EQ(window.VScroll1(1)->value(), 80);
    // Fader 0 follows the committed minimum of 15, while fader 1 keeps 30.
    EXPECT_EQ(window.C_ScrollBar4(0)->Value(), 15);
    EXPECT_EQ(window.C_ScrollBar4(0)->ValueTip(), "15");
    EXPECT_EQ(window.C_ScrollBar4(1)->Value(), 30);
}

TEST_F(LargeConsole, ValuesAboveTheFaderMaximumShowClampedAndStayInTheImage)
{
    ParameterImage &image = store.image();
    // Cell values above a fader's range: 25 on music fader 0 and 200 on the low-cut fader. The
    // value 2 goes to the switch's cell.
    image.cell(ParamBank::Music, 0, 0).Value = 25;
    image.cell(ParamBank::Music, 0, 7).Value = 2;
    image.cell(ParamBank::Mic, 0, 8).Value = 200;
    image.cell(ParamBank::Music, 1, 0).Value = 4;
    store.ShowModeValues();
    // The faders show the values clamped to their maxima, 20 and 13, with the tips of the clamped
    // values.
    EXPECT_EQ(window.C_ScrollBar7(0)->Value(), 20);
    EXPECT_EQ(window.C_ScrollBar7(0)->ValueTip(), "+10dB");
    EXPECT_TRUE(window.C_FlagBar3()->Value());
    EXPECT_EQ(window.C_ScrollBar1(8)->Value(), 13);
    EXPECT_EQ(window.C_ScrollBar1(8)->ValueTip(), "150Hz");

    // Away to MUSIC2 and back through the selector: the image still holds them.
    emit window.C_ComboBox1()->Click(1);
    EXPECT_EQ(window.C_ScrollBar7(0)->Value(), 4);
    emit window.C_ComboBox1()->Click(0);
    EXPECT_EQ(window.C_ScrollBar7(0)->Value(), 20);
    EXPECT_EQ(image.cell(ParamBank::Music, 0, 0).Value, 25);
    EXPECT_EQ(image.cell(ParamBank::Music, 0, 7).Value, 2);
    EXPECT_EQ(image.cell(ParamBank::Mic, 0, 8).Value, 200);

    // The operator's move: the cell takes the fader's own value.
    window.C_ScrollBar7(0)->setValue(19);
    emit window.events(QStringLiteral("C_ScrollBar7"))->Scroll(0);
    EXPECT_EQ(image.cell(ParamBank::Music, 0, 0).Value, 19);
}

namespace {

// Only the horizontal DPI and the screen size can be set; the vertical DPI is always 96.
struct FakeDisplay : DisplayMetrics
{
    double dpi = 96;
    QSize size;
    double dpiX() const override { return dpi; }
    double dpiY() const override { return 96; }
    QSize sizeInPixels() const override { return size; }
};

} // namespace

TEST(MainWithTheConsole, RefusesSmallDisplaysBeforeAnyWindowAndShowsTheLargeOneOtherwise)
{
    const QString dpiMessage = QStringLiteral(
        "Keep your computer current DPI change 96DPI, in order to avoid the software displays an "
        "exception, click OK to exit this application.");
    const QString resolutionMessage = QStringLiteral(
        "Your computer monitor resolution is too low, at least 930 * 560 to the normal display of "
        "the program interface, click OK to exit.");
    // 120 dpi fails the DPI check. 800×600 and 930×559 fail the resolution check, the latter by
    // one row under 560. 1024×768 at 96 dpi passes.
    const struct
    {
        double dpi;
        QSize size;
        QString message; // empty: the window is shown
    } cases[] = {
        {120, {1024, 768}, dpiMessage},
        {96, {800, 600}, resolutionMessage},
        {96, {930, 559}, resolutionMessage},
        {96, {1024, 768}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi " << c.size.width() << "x" << c.size.height());
        FakePortTable ports;
        // The flag is reset before each case, so a refused start can be seen to leave it at None.
        layoutflag::value() = layoutflag::None;
        FakeDisplay display;
        display.dpi = c.dpi;
        display.size = c.size;
        ScriptedMessageBoxes boxes;
        int created = 0;
        // Main creates the window through this factory. created counts the calls, which shows that
        // a refusal comes before any window is made.
        std::unique_ptr<QWidget> shown(Main(display, boxes, [&]() -> QWidget * {
            ++created;
            return ConsoleController::createWindow(LayoutId::MainFrmBig, boxes);
        }));

        if (c.message.isEmpty()) {
            EXPECT_EQ(created, 1);
            EXPECT_TRUE(boxes.shown.isEmpty());
            EXPECT_EQ(layoutflag::value(), layoutflag::LargeLayout);
            auto *console = qobject_cast<ConsoleWindow *>(shown.get());
            ASSERT_NE(console, nullptr);
            EXPECT_TRUE(console->isVisible());
            EXPECT_EQ(console->layoutId(), LayoutId::MainFrmBig);
            EXPECT_EQ(console->C_ComboBox1()->captionLabel().text, "MUSIC1");
            EXPECT_EQ(console->Text1(0)->text(), "20");
        } else {
            EXPECT_EQ(shown, nullptr);
            EXPECT_EQ(created, 0);
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Warning);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(layoutflag::value(), layoutflag::None);
        }
        shown.reset();
        trafficlog::text().clear();
    }
}
