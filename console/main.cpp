#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("RM-640 Console"));
    QWidget window;
    window.show();
    return app.exec();
}
