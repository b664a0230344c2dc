// The desktop program's tests run its windows without a screen (the offscreen platform) and
// keep their settings apart from the user's own and from the other test programs running beside
// them (the recent-file list lives there): the application object is created here, before any
// test.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Marelune"));
    QApplication::setApplicationName(QStringLiteral("Marelune"));
    const QTemporaryDir settingsFolder;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsFolder.path());
    return RUN_ALL_TESTS();
}
