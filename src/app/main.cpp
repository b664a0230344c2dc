// Starts the desktop program: marelune [FILE.mrl] opens FILE in a 3D view.
#include "app/CMareluneApp.h"
#include "app/InterfaceLanguage.h"
#include "qt/QtSettings.h"
#include "views/UserPrompts.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <memory>

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    // Qt hands the system's locale to the C library as well; the numbers the program prints
    // itself (a volume in litres, the figures of the sheets) keep the decimal point its lengths
    // are shown with, whatever the system's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Marelune"));
    QApplication::setApplicationName(QStringLiteral("Marelune"));
    marelune::InterfaceLanguage::install(QLocale::system());

    marelune::UserPrompts dialogs;
    marelune::CMareluneApp application(std::make_unique<marelune::QtSettings>(), dialogs);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();  // the program's own name
    if (!application.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
