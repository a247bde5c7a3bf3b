#pragma once

#include "params/ParameterStore.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/FakeParameterView.h"

#include <gtest/gtest.h>

// A parameter store on a fake window and a fake link, after the window's
// Load has filled the addresses and put the defaults in place. The link is
// down until a test connects it; the logs start empty.
class ParamsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sender.connected = false;
        ASSERT_TRUE(store.fillAddresses());
        store.LoadDefaultSettings();
        view.log.clear();
    }

    // Whole bank fader rows as the view shows them.
    std::vector<int> shown(ParamBank bank) const { return view.faders.at(bank); }
    std::vector<int> imageRow(ParamBank bank, int row) const
    {
        std::vector<int> values;
        for (int p = 0; p < parambank::paramCount(bank); ++p)
            values.push_back(store.image().cell(bank, row, p).Value);
        return values;
    }

    FakeParameterView view;
    FakeCommandSender sender;
    ParameterStore store{view, sender};
};
