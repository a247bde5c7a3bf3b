/*
 * Starts the console. It builds the application and the message boxes, then passes Main a factory
 * that creates the big-layout window and makes it the boxes' owner.
 */
#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "console/Main.h"
#include "console/QtMessageBoxes.h"
#include "console/ScreenMetrics.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    nameProgram();

    QtMessageBoxes boxes;
    const std::unique_ptr<QWidget> window(Main(ScreenMetrics(), boxes, [&boxes]() -> QWidget * {
        ConsoleWindow *console = ConsoleController::createWindow(LayoutId::MainFrmBig, boxes);
        boxes.setOwner(console);
        return console;
    }));
    // With no window, the program ends with 0 and never enters the event loop.
    if (!window)
        return 0;
    return QApplication::exec();
}
