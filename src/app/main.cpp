// Starts the desktop program: marelune [FILE.mrl] opens FILE in a 3D view.
#include "app/CMareluneApp.h"
#include "qt/QtSettings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Marelune"));
    QApplication::setApplicationName(QStringLiteral("Marelune"));
    // Standard dialogs and buttons speak the user's language; the program's own texts stay as they are.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    marelune::CMareluneApp application(std::make_unique<marelune::QtSettings>());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();  // the program's own name
    if (!application.InitInstance(arguments))
        return 1;
    return QApplication::exec();
}
