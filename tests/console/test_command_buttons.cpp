/*
 * These tests emit Click with each button index into command buttons wired to a real bulk transfer
 * over the fake sender and view. They check the frames sent, the view's messages and the profile
 * hooks, which only record their names in calls.
 */
#include "console/CommandButtons.h"
#include "console/ControlEvents.h"
#include "params/BulkTransfer.h"
#include "params/ParameterStore.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/FakeParameterView.h"

#include <gtest/gtest.h>

namespace {

using BulkMessage = ParameterView::BulkMessage;

class CommandButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.fillAddresses());
        buttons.setImportProfile([this] { calls << "import"; });
        buttons.setSaveProfile([this] { calls << "save"; });
    }

    FakeParameterView view;
    FakeCommandSender sender;
    ParameterStore store{view, sender};
    BulkTransfer bulk{store, view, sender};
    ControlEvents events;
    CommandButtons buttons{&events, bulk};
    QStringList calls;
};

TEST_F(CommandButtonsTest, EachButtonStartsItsOperation)
{
    // When connected, Read sends 169 frames and Upload 170. When disconnected, framesTotal still
    // reads those numbers while no frame is kept and the view gets the not-connected message.
    // Indexes 4 and -1 start nothing.
    const struct { int index; bool connected; int framesTotal; size_t frames; std::vector<BulkMessage> messages; const char *call; } cases[] = {
        {CommandButtons::Read, false, 169, 0, {BulkMessage::ReadNotConnected}, nullptr},
        {CommandButtons::Upload, false, 170, 0, {BulkMessage::UploadNotConnected}, nullptr},
        {CommandButtons::Read, true, 169, 169, {}, nullptr},
        {CommandButtons::Upload, true, 170, 170, {}, nullptr},
        {CommandButtons::Import, true, 0, 0, {}, "import"},
        {CommandButtons::Save, true, 0, 0, {}, "save"},
        {4, true, 0, 0, {}, nullptr},
        {-1, true, 0, 0, {}, nullptr},
    };
    for (const auto &c : cases) {
        // A fresh fake for each case resets its frames and its connected flag, so one case's
        // frames do not add to the next.
        sender = FakeCommandSender();
        sender.connected = c.connected;
        view.messages.clear();
        calls.clear();
        emit events.Click(c.index);
        EXPECT_EQ(sender.framesTotal(), c.framesTotal) << c.index;
        EXPECT_EQ(sender.frames.size(), c.frames) << c.index;
        EXPECT_EQ(view.messages, c.messages) << c.index;
        EXPECT_EQ(calls, c.call ? QStringList{c.call} : QStringList()) << c.index;
    }
}

TEST_F(CommandButtonsTest, ProfileButtonsWithoutHooksDoNothing)
{
    // Built with no events object and with neither hook set, Import and Save are clicked directly
    // and must send nothing.
    CommandButtons bare(nullptr, bulk);
    bare.Click(CommandButtons::Import);
    bare.Click(CommandButtons::Save);
    EXPECT_TRUE(sender.frames.empty());
}

} // namespace
