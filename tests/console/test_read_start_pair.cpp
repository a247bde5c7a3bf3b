/*
 * Runs a bulk Read against a FakeCommandSender whose memory holds a start minimum and maximum,
 * then checks the first volume pair of the console window (boxes and spins 0 and 1). Each case
 * first puts an old pair in the boxes, committed or left uncommitted. The read must then replace
 * it: a valid pair as it stands, and an out-of-order or too-high pair reduced so that Min does not
 * exceed Max. The results must be shown in black, with no message box.
 */
#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "controls/Units.h"
#include "link/Protocol.h"
#include "params/BulkTransfer.h"
#include "params/ParameterStore.h"
#include "tests/support/FakeCommandSender.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace protocol;

namespace {

const QColor Black = units::winColour(0x00000000);

// The console window's own volume column under a Read that a scripted link
// answers; the window's link stays down.
class ReadStartPair : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.fillAddresses());
        // Only the scripted sender is marked connected; the window's link stays down.
        sender.connected = true;
    }

    QString text(int box) const { return window.Text1(box)->text(); }
    int spin(int box) const { return window.VScroll1(box)->value(); }
    QColor colour(int box) const { return window.Text1(box)->palette().color(QPalette::Text); }

    ScriptedMessageBoxes boxes;
    ConsoleWindow window {LayoutId::MainFrmBig};
    // A child of the window, which deletes it.
    ConsoleController &controller = *new ConsoleController(window, boxes);
    FakeCommandSender sender;
    // store and bulk hold references to members declared above them, so this declaration order
    // builds them after what they use.
    ParameterStore store {controller, sender};
    BulkTransfer bulk {store, controller, sender};
};

} // namespace

TEST_F(ReadStartPair, TheProcessorsPairShowsWhateverTheConsoleShowedBefore)
{
    const struct
    {
        const char *what;
        int processorMin, processorMax;
        const char *oldMin, *oldMax;
        bool oldCommitted;
        // min and max are what both the boxes and the spins must show after the read.
        int min, max;
    } cases[] = {
        {"a valid pair above the old maximum", 60, 80, "20", "50", true, 60, 80},
        {"a valid pair below the old minimum", 30, 50, "60", "80", true, 30, 50},
        {"out of order after a low old maximum", 70, 65, "20", "50", true, 65, 65},
        {"out of order after a high old maximum", 70, 65, "20", "80", true, 65, 65},
        {"a minimum above the range", 200, 80, "20", "80", true, 80, 80},
        {"a minimum above the range after a minimum of 80", 200, 80, "80", "80", true, 80, 80},
        {"the pair the console already holds", 20, 80, "20", "80", true, 20, 80},
        {"over uncommitted entries", 20, 80, "5", "30", false, 20, 80},
        {"over an emptied box", 25, 70, "", "70", false, 25, 70},
        {"both at the bottom", 0, 0, "20", "80", true, 0, 0},
        {"both at the top", 80, 80, "0", "0", true, 80, 80},
    };
    // For "a minimum above the range", 200 and 80, Min ends at 80 beside Max 80; for 70 and 65,
    // Min is lowered to Max and both show 65.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Defaults are reloaded for each case so that no case starts from the previous case's
        // result.
        store.LoadDefaultSettings();
        controller.setEntryText(0, QString::fromLatin1(c.oldMin));
        // An uncommitted entry lives only in its box, and the read must overwrite it as well.
        if (c.oldCommitted) {
            ASSERT_TRUE(controller.CommitVolumeEntry(0));
        }
        controller.setEntryText(1, QString::fromLatin1(c.oldMax));
        if (c.oldCommitted) {
            ASSERT_TRUE(controller.CommitVolumeEntry(1));
        }
        // Loads the processor's pair into the scripted memory that ReadAll fetches, one byte each.
        sender.setMemory(BlockStartMin, 0, 0, quint8(c.processorMin));
        sender.setMemory(BlockStartMax, 0, 0, quint8(c.processorMax));

        bulk.ReadAll();

        EXPECT_EQ(text(0), QString::number(c.min));
        EXPECT_EQ(text(1), QString::number(c.max));
        EXPECT_EQ(spin(0), c.min);
        EXPECT_EQ(spin(1), c.max);
        EXPECT_EQ(colour(0), Black);
        EXPECT_EQ(colour(1), Black);
        // No case may raise a message box, not even an out-of-range or out-of-order pair.
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
}
