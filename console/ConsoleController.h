#pragma once

#include "console/LayoutTable.h"
#include "link/DeviceLink.h"
#include "link/LinkHost.h"
#include "params/ParameterStore.h"
#include "params/ParameterView.h"

#include <QObject>

#include <memory>

class BankHandlers;
class BulkTransfer;
class C_ScrollBar;
class CommandButtons;
class ConsoleWindow;
class GlobalPadHandlers;
class MessageBoxes;
class ProfileFile;
class QtProfileDialogs;
class VolumeSettings;
class WindowShell;

// The console window's behaviour: it owns the link, the parameter store and
// the volume settings for the window's whole life, shows what they report on
// the window's controls, and runs the window's Load. Everything else is
// delegated; this class holds only the glue.
class ConsoleController : public QObject, public LinkHost, public ParameterView
{
    Q_OBJECT
public:
    // Becomes a child of the window, which must outlive the message boxes'
    // owner.
    ConsoleController(ConsoleWindow &window, MessageBoxes &boxes);
    ~ConsoleController() override;

    // A console window of the given layout with its controller, Load done.
    static ConsoleWindow *createWindow(LayoutId layout, MessageBoxes &boxes);

    // Arranges the window before it is first shown and, last, starts the
    // port scan.
    void Load();

    ConsoleWindow &window() { return m_window; }
    DeviceLink &link() { return *m_link; }
    ParameterStore &store() { return *m_store; }
    BulkTransfer &bulk() { return *m_bulk; }
    CommandButtons &commandButtons() { return *m_commandButtons; }
    VolumeSettings &volumes() { return *m_volumes; }
    WindowShell &shell() { return *m_shell; }
    // SaveProfile and ImportProfile, run by the command buttons Save and
    // Import.
    ProfileFile &profile() { return *m_profile; }

    // LinkHost.
    void setStatusText(const QString &text) override;
    void showLinkWarning(const QString &text, const std::function<void()> &answered) override;
    void resetKeyPads() override;
    void setProgressValue(int value) override;
    void syncAfterConnect() override;

    // ParameterView.
    QString parameterTag(ParamBank bank, int param) const override;
    void setBankFader(ParamBank bank, int param, int value) override;
    void setSubInvertSwitch(bool on) override;
    void ShowKtvEffBank(int code) override;
    void setInputPad(int input, bool lit) override;
    void setExciterSwitch(bool on) override;
    void setMutePad(bool lit) override;
    void setLockPad(bool lit) override;
    void setEntryText(int box, const QString &text) override;
    bool CommitVolumeEntry(int box) override;
    bool setStartModeSpin(int box, int value) override;
    std::optional<double> entryNumber(int box) const override;
    int spinValue(int box) const override;
    void VScroll1Change(int box) override;
    int volumeFader(int channel) const override;
    void setVolumeFader(int channel, int value) override;
    void setWindowEnabled(bool enabled) override;

    // ParameterView: bulk transfers.
    bool isInputPadLit(int input) const override;
    bool isMutePadLit() const override;
    bool isLockPadLit() const override;
    bool isExciterOn() const override;
    void showBulkMessage(BulkMessage message) override;

private:
    void connectSelectors();

    ConsoleWindow &m_window;
    MessageBoxes &m_boxes;
    std::unique_ptr<DeviceLink> m_link;
    std::unique_ptr<ParameterStore> m_store;
    std::unique_ptr<BulkTransfer> m_bulk;
    VolumeSettings *m_volumes = nullptr;
    WindowShell *m_shell = nullptr;
    BankHandlers *m_bankHandlers = nullptr;
    GlobalPadHandlers *m_padHandlers = nullptr;
    CommandButtons *m_commandButtons = nullptr;
    std::unique_ptr<QtProfileDialogs> m_profileDialogs;
    std::unique_ptr<ProfileFile> m_profile;
};
