#pragma once

#include <QObject>

class CommandSender;
class ConsoleWindow;
class MessageBoxes;
class ParameterStore;
struct ConsoleTexts;

// The settings that do not depend on a mode: the key pads C_OptionEx1, the
// input pads C_OptionEx2, the exciter switch C_FlagBar1 and the mute, lock
// and reset pads C_OptionEx3, with the key timer Timer1. Their state lives
// only in the controls; while the link is up each click sends it at once,
// except the lock, which goes out only with an upload.
class GlobalPadHandlers : public QObject
{
    Q_OBJECT
public:
    static constexpr int KeyPadCount = 11;
    static constexpr int NaturalKey = 5;
    static constexpr int InputPadCount = 3;
    // The elements of C_OptionEx3.
    static constexpr int MutePad = 0;
    static constexpr int LockPad = 1;
    static constexpr int ResetPad = 2;

    // Connects itself to the Click events of the pads and the switch and to
    // Timer1's timeout. Everything it is given must outlive it.
    GlobalPadHandlers(ConsoleWindow &window, ParameterStore &store, CommandSender &link, MessageBoxes &boxes,
                      const ConsoleTexts &texts, QObject *parent = nullptr);

    // Every key pad off, then the natural one on; Timer1 is left alone. The
    // link runs this when the processor asks for the natural key.
    void resetKeyPads();

private:
    void keyClick(int index);
    void keyTimer();
    void inputClick(int index);
    void exciterClick();
    void switchPadClick(int index);

    ConsoleWindow &m_window;
    ParameterStore &m_store;
    CommandSender &m_link;
    MessageBoxes &m_boxes;
    const ConsoleTexts &m_texts;
};
