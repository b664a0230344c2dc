// Starts the desktop program: marelune [FILE.mrl]
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Marelune");
    QApplication::setApplicationName("Marelune");
    QMainWindow window;
    window.setWindowTitle("Marelune");
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
