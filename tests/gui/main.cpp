// The desktop program's tests run its windows without a screen (the offscreen platform) and
// keep their settings apart from the user's own: the application object is created here,
// before any test.
#include <QApplication>
#include <QStandardPaths>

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
    return RUN_ALL_TESTS();
}
