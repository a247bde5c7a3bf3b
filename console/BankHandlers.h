#pragma once

#include "params/ParamBank.h"

#include <QObject>
#include <QString>


class C_ScrollBar;
class CommandSender;
class ConsoleWindow;
class ParameterStore;

// The bank faders (C_ScrollBar7 music, C_ScrollBar1 microphone, C_ScrollBar3
// KTV, C_ScrollBar2 EFF) and the subwoofer-invert switch C_FlagBar3, bound to
// the parameter image and, while the link is up, to the processor: each
// operator change is stored in the current mode's cell first, then sent as
// one set frame. While the link is down only the image changes; the value
// goes out with the next transfer of its mode's bank.
class BankHandlers : public QObject
{
    Q_OBJECT
public:
    // Connects itself to the window's Scroll events of the four fader arrays
    // and the Click of C_FlagBar3. The window, the store and the link must
    // outlive it.
    BankHandlers(ConsoleWindow &window, ParameterStore &store, CommandSender &link,
                 QObject *parent = nullptr);

private:
    void faderScroll(ParamBank bank, int param);
    void subInvertClick();

    ConsoleWindow &m_window;
    ParameterStore &m_store;
    CommandSender &m_link;
};
