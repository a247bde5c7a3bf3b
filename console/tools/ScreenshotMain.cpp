#include "console/ConsoleController.h"
#include "console/ConsoleWindow.h"
#include "console/Main.h"
#include "console/QtMessageBoxes.h"
#include "link/RS232Port.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <memory>

// Saves a picture of the console window as the display shows it, for the
// README and for reviewing the artwork: rm640-screenshot FILE.png [compact]
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const LayoutId layout =
        arguments.contains(QStringLiteral("compact")) ? LayoutId::MainFrmSmall : LayoutId::MainFrmBig;

    nameProgram();
    // No serial port: the picture shows the console as it starts without a processor.
    RS232Port::setPortTable(QStringList(RS232Port::PortCount, QString()));
    QtMessageBoxes boxes;
    std::unique_ptr<ConsoleWindow> console(ConsoleController::createWindow(layout, boxes));
    ConsoleWindow &window = *console;
    window.show();

    // Long enough for the display to draw the window once.
    QTimer::singleShot(700, &app, [&] {
        QPixmap shot = window.screen()->grabWindow(window.winId());
        if (shot.isNull())
            shot = window.grab();
        QApplication::exit(shot.save(arguments.at(1)) ? 0 : 1);
    });
    return QApplication::exec();
}
