#include <QApplication>
#include <gtest/gtest.h>

// Every test program owns one QApplication, so widgets, timers and the event
// pump of the link behave as they do in the console.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
