#pragma once

#include "console/ConsoleWindow.h"
#include "controls/C_FlagBar.h"
#include "controls/C_OptionEx.h"
#include "params/ParameterStore.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/FakeParameterView.h"
#include "tests/support/SyntheticInput.h"

#include <gtest/gtest.h>

// The large console window, offscreen, beside a parameter store on a fake view
// and a fake link, after the addresses and the defaults are in place. The
// link is up and no frame has been sent.
class HandlerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.fillAddresses());
        store.LoadDefaultSettings();
        view.log.clear();
    }

    // Selects the modes by their selector items with the link down, so that no
    // bank is sent, then brings the link back up as it was.
    void selectModes(int musicItem, int micItem, int ktvEffItem)
    {
        const bool connected = sender.connected;
        sender.connected = false;
        store.selectMusicMode(musicItem);
        store.selectMicMode(micItem);
        store.selectKtvEffMode(ktvEffItem);
        sender.connected = connected;
    }

    // A press on the right or the left half of a slide switch.
    static void pressSwitch(C_FlagBar *control, bool on)
    {
        ASSERT_NE(control, nullptr);
        synthetic::press(control, QPointF(on ? control->width() - 4 : 4, control->height() / 2));
    }

    static void clickPad(C_OptionEx *pad)
    {
        ASSERT_NE(pad, nullptr);
        synthetic::click(pad, QPointF(5, 5));
    }

    ConsoleWindow window{LayoutId::MainFrmBig};
    FakeParameterView view;
    FakeCommandSender sender;
    ParameterStore store{view, sender};
};
