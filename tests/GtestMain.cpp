#include "tests/support/ModalGuard.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program owns one QApplication, so widgets, timers and the event
// pump of the link behave as they do in the console. No modal window that a
// test leaves unanswered can hang the program: the guard fails the test and
// closes it.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const ModalGuard guard;
    return RUN_ALL_TESTS();
}
