/*
 * Wires a console window to its device link, parameter store, bulk transfer, volume settings and
 * handler objects, and shows what those report on the window's controls. The constructor builds
 * the parts in dependency order: the link first, then the volume settings and store that take it,
 * then the bulk transfer over the store, and after those the shell, selectors, handlers, command
 * buttons and profile file. createWindow pairs a new window with its controller and runs Load,
 * which places strips and faders, fills the mode boxes, loads default settings and, last, enables
 * the port scan. The LinkHost and ParameterView overrides forward to single window controls or to
 * VolumeSettings.
 */
#include "console/ConsoleController.h"

#include "console/BankHandlers.h"
#include "console/CommandButtons.h"
#include "console/GlobalPadHandlers.h"
#include "console/ConsoleWindow.h"
#include "console/ControlEvents.h"
#include "console/MessageBoxes.h"
#include "console/QtProfileDialogs.h"
#include "console/Twips.h"
#include "console/VolumeSettings.h"
#include "console/WindowEnabling.h"
#include "console/WindowShell.h"
#include "controls/C_Button.h"
#include "controls/C_ComboBox.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "controls/C_ProgressBar.h"
#include "controls/C_ScrollBar.h"
#include "link/LinkTexts.h"
#include "link/TrafficLog.h"
#include "params/BulkTransfer.h"
#include "profile/ProfileFile.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace {

// The number of C_Button1 entries the shell's buttons-reset callback puts back to Normal; the
// layout table appends four such buttons.
constexpr int CommandButtonCount = 4;
// Each of the music and microphone boxes gets this many items, MUSIC1 to MUSIC6 and MIC1 to MIC6.
constexpr int ModeItemCount = 6;

} // namespace

// With the window as QObject parent, the controller is deleted with the window; the raw-pointer
// parts below take this as their parent and go with it.
ConsoleController::ConsoleController(ConsoleWindow &window, MessageBoxes &boxes)
    : QObject(&window)
    , m_window(window)
    , m_boxes(boxes)
{
    // Created first because the volume settings, store, bulk transfer and both handler sets all
    // take a reference to it.
    m_link = std::make_unique<DeviceLink>(*this);
    // Only the large layout gets the large texts; every other layout id gets the compact ones.
    m_link->setTexts(window.layoutId() == LayoutId::MainFrmBig ? LinkTexts::large() : LinkTexts::compact());

    // The volume faders, entry boxes and spin bars are collected by index so that box n and spin
    // bar n land in the same slot.
    VolumeSettings::Faders faders {};
    VolumeSettings::Boxes entryBoxes {};
    VolumeSettings::Spins spins {};
    for (int k = 0; k < VolumeSettings::ChannelCount; ++k)
        faders[k] = window.C_ScrollBar4(k);
    for (int n = 0; n < VolumeSettings::BoxCount; ++n) {
        entryBoxes[n] = window.Text1(n);
        spins[n] = window.VScroll1(n);
    }
    m_volumes = new VolumeSettings(faders, entryBoxes, spins, *m_link, this);
    // The store gets this controller as its ParameterView, so its changes come back through the
    // overrides further down.
    m_store = std::make_unique<ParameterStore>(*this, *m_link);
    // Reads and writes through the store and the link, so it must follow both.
    m_bulk = std::make_unique<BulkTransfer>(*m_store, *this, *m_link);

    m_shell = new WindowShell(&window, boxes, window.texts().exitQuestion, this);
    // A wait that is running when the operator confirms the exit must end
    // quietly, not report a lost link after the port was closed.
    m_shell->setClosePort([this] { m_link->shutDown(); });
    // Puts every command button back to its Normal state.
    m_shell->setButtonsReset([this] {
        for (int i = 0; i < CommandButtonCount; ++i)
            m_window.C_Button1(i)->setState(C_Button::Normal);
    });

    // The selectors call into m_store, so they are connected only after the store exists.
    connectSelectors();
    m_bankHandlers = new BankHandlers(window, *m_store, *m_link, this);
    m_padHandlers = new GlobalPadHandlers(window, *m_store, *m_link, boxes, window.texts(), this);
    // The command buttons listen to C_Button1's events and start transfers on m_bulk.
    m_commandButtons = new CommandButtons(window.events(QStringLiteral("C_Button1")), *m_bulk, this);

    m_profileDialogs = std::make_unique<QtProfileDialogs>(&window);
    // Import error texts; the second is formatted with the model name.
    const ProfileFile::Texts profileTexts {window.texts().importDataError,
                                           window.texts().importWrongType(ProfileFile::ModelName)};
    // The error callback holds the message boxes by reference, so those boxes must outlive the
    // profile file.
    m_profile = std::make_unique<ProfileFile>(*m_store, *this, *m_profileDialogs,
                                              [&boxes](const QString &text) { boxes.error(text); },
                                              profileTexts, &QApplication::beep);
    // Set after m_profile exists; both callbacks capture this and run while the controller lives.
    m_commandButtons->setImportProfile([this] { m_profile->ImportProfile(); });
    m_commandButtons->setSaveProfile([this] { m_profile->SaveProfile(); });
}

// Defined here, where the types behind the unique_ptr members are complete, so they can be
// destroyed.
ConsoleController::~ConsoleController() = default;

// The controller is not returned: it lives as the window's child, and the caller owns the window.
ConsoleWindow *ConsoleController::createWindow(LayoutId layout, MessageBoxes &boxes)
{
    auto *window = new ConsoleWindow(layout);
    auto *controller = new ConsoleController(*window, boxes);
    controller->Load();
    return window;
}

// Each box's ItemClick passes the chosen item index to the store's matching select method; the
// first argument is ignored.
void ConsoleController::connectSelectors()
{
    connect(m_window.events(QStringLiteral("C_ComboBox1")), &ControlEvents::ItemClick, this,
            [this](int, int item) { m_store->selectMusicMode(item); });
    connect(m_window.events(QStringLiteral("C_ComboBox2")), &ControlEvents::ItemClick, this,
            [this](int, int item) { m_store->selectMicMode(item); });
    connect(m_window.events(QStringLiteral("C_ComboBox3")), &ControlEvents::ItemClick, this,
            [this](int, int item) { m_store->selectKtvEffMode(item); });
}

void ConsoleController::Load()
{
    // Places in twips from the layout table, used below for strips, frames and microphone faders.
    const ArrangedPlaces &places = m_window.layout().arranged;

    // Caption strips: only the microphone's shows until the page and bank
    // switches below pick theirs.
    for (int n = 1; n <= 5; ++n)
        m_window.Picture(n)->setVisible(n == 3);
    // Picture n takes places.strips[n - 1]: the controls are numbered from 1 and the array from 0.
    for (int n = 1; n <= 5; ++n)
        twips::move(m_window.Picture(n), places.strips[n - 1].x(), places.strips[n - 1].y());

    m_store->fillAddresses();

    // Microphone faders 0 to 8 get their places from arranged::faderPlace for the Mic bank.
    for (int i = 0; i <= 8; ++i) {
        const QPoint place = arranged::faderPlace(places, ParamBank::Mic, i);
        twips::move(m_window.C_ScrollBar1(i), place.x(), place.y());
    }

    // The caption strips name the bank faders, so their own titles stay hidden.
    for (int i = 0; i <= 10; ++i) {
        // C_ScrollBar7 has no index 7 in the layout table, which lists 0 to 6 and 8 to 10.
        if (i != 7)
            m_window.C_ScrollBar7(i)->setTitleVisible(false);
    }
    for (int i = 0; i <= 8; ++i)
        m_window.C_ScrollBar1(i)->setTitleVisible(false);
    for (int i = 0; i <= 7; ++i)
        m_window.C_ScrollBar3(i)->setTitleVisible(false);
    for (int i = 0; i <= 9; ++i)
        m_window.C_ScrollBar2(i)->setTitleVisible(false);

    // Frame1's rectangle; its width and height are reused below for Frame2.
    const QRect &frame1 = places.frame1;
    twips::setGeometry(m_window.Frame1(), frame1.x(), frame1.y(), frame1.width(), frame1.height());
    // The first music page is shown only after Frame1 has its place and size.
    m_window.ShowMusicPage(0);

    // The effect panel takes the music panel's size.
    twips::setGeometry(m_window.Frame2(), places.frame2.x(), places.frame2.y(), frame1.width(), frame1.height());
    m_window.ShowKtvEffBank(0);

    for (int n = 1; n <= ModeItemCount; ++n) {
        m_window.C_ComboBox1()->AddItem(QStringLiteral("MUSIC%1").arg(n));
        m_window.C_ComboBox2()->AddItem(QStringLiteral("MIC%1").arg(n));
    }
    for (const char *item : {"KTV1", "KTV2", "EFF1", "EFF2"})
        m_window.C_ComboBox3()->AddItem(QString::fromLatin1(item));
    m_window.C_ComboBox1()->setTopIndex(0);
    m_window.C_ComboBox2()->setTopIndex(0);
    m_window.C_ComboBox3()->setTopIndex(0);

    // Defaults are loaded after the controls are placed and the boxes filled, so the store's
    // writes through this view reach finished controls.
    m_store->LoadDefaultSettings();

    // Seeds the traffic log with the hint from the texts chosen in the constructor.
    trafficlog::text() = m_link->texts().hint;

    // Last, so that a link found by the scan meets a fully arranged window.
    m_link->enablePortScan();
}

// LinkHost.

void ConsoleController::setStatusText(const QString &text)
{
    // Label4 is the status label of the lower strip.
    m_window.Label4()->setText(text);
}

void ConsoleController::showLinkWarning(const QString &text, const std::function<void()> &answered)
{
    // The answered callback is handed to the warning box unchanged.
    m_boxes.warning(text, answered);
}

void ConsoleController::resetKeyPads()
{
    m_padHandlers->resetKeyPads();
}

void ConsoleController::setProgressValue(int value)
{
    m_window.C_ProgressBar1()->setValue(value);
}

void ConsoleController::syncAfterConnect()
{
    m_store->SyncAfterConnect();
}

// ParameterView.

QString ConsoleController::parameterTag(ParamBank bank, int param) const
{
    return m_window.layout().parameterTag(bank, param);
}

void ConsoleController::setBankFader(ParamBank bank, int param, int value)
{
    // bankFader can return null for a bank and parameter without a fader; the value is then
    // dropped.
    if (C_ScrollBar *fader = m_window.bankFader(bank, param))
        fader->setValue(value);
}

void ConsoleController::setSubInvertSwitch(bool on)
{
    // C_FlagBar3 is the hidden Frame1 flag bar that the layout table tags 28.
    m_window.C_FlagBar3()->setValue(on);
}

void ConsoleController::ShowKtvEffBank(int code)
{
    m_window.ShowKtvEffBank(code);
}

void ConsoleController::setInputPad(int input, bool lit)
{
    // Input pads 0, 1 and 2 carry the AUTO, BGM and AUX faces in the layout table.
    m_window.C_OptionEx2(input)->setValue(lit);
}

void ConsoleController::setExciterSwitch(bool on)
{
    m_window.C_FlagBar1()->setValue(on);
}

void ConsoleController::setMutePad(bool lit)
{
    // C_OptionEx3 entries 0 and 1 are the Mute and Lock pads; entry 2 is Reset.
    m_window.C_OptionEx3(0)->setValue(lit);
}

void ConsoleController::setLockPad(bool lit)
{
    m_window.C_OptionEx3(1)->setValue(lit);
}

void ConsoleController::setEntryText(int box, const QString &text)
{
    // This and the volume methods below only forward to VolumeSettings, which holds the faders,
    // boxes and spin bars.
    m_volumes->setEntryText(box, text);
}

bool ConsoleController::CommitVolumeEntry(int box)
{
    return m_volumes->CommitVolumeEntry(box);
}

bool ConsoleController::setStartModeSpin(int box, int value)
{
    return m_volumes->setStartModeSpin(box, value);
}

std::optional<double> ConsoleController::entryNumber(int box) const
{
    return m_volumes->entryNumber(box);
}

int ConsoleController::spinValue(int box) const
{
    return m_volumes->spinValue(box);
}

void ConsoleController::VScroll1Change(int box)
{
    m_volumes->VScroll1Change(box);
}

int ConsoleController::volumeFader(int channel) const
{
    return m_volumes->volumeFader(channel);
}

void ConsoleController::setVolumeFader(int channel, int value)
{
    m_volumes->setVolumeFader(channel, value);
}

void ConsoleController::setWindowEnabled(bool enabled)
{
    windowenabling::setEnabled(m_window, enabled);
}

// ParameterView: bulk transfers.

bool ConsoleController::isInputPadLit(int input) const
{
    return m_window.C_OptionEx2(input)->Value();
}

bool ConsoleController::isMutePadLit() const
{
    return m_window.C_OptionEx3(0)->Value();
}

bool ConsoleController::isLockPadLit() const
{
    return m_window.C_OptionEx3(1)->Value();
}

bool ConsoleController::isExciterOn() const
{
    return m_window.C_FlagBar1()->Value();
}

// Two not-connected warnings and one read error; a value outside the three cases shows nothing.
void ConsoleController::showBulkMessage(BulkMessage message)
{
    const ConsoleTexts &texts = m_window.texts();
    switch (message) {
    case BulkMessage::ReadNotConnected:
        m_boxes.warning(texts.readNotConnected);
        break;
    case BulkMessage::UploadNotConnected:
        m_boxes.warning(texts.uploadNotConnected);
        break;
    case BulkMessage::ReadError:
        m_boxes.error(texts.readError);
        break;
    }
}
