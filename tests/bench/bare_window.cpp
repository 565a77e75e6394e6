// The anchor of the launch figure: a Qt main window with nothing in it, shown maximised.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt"));
    window.showMaximized();
    return QApplication::exec();
}
