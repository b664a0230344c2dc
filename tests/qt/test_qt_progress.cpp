// The progress window and the per-user settings store.
#include "qt/QtProgress.h"
#include "qt/QtSettings.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace marelune {
namespace {

// Finds the progress window among the application's top-level widgets; a dialog that exists but is
// hidden counts as none, so after close the search gives null whether the window was hidden or
// destroyed.
QProgressDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(QtProgress, ShowsTheMessageAndReportsStopUntilClosed)
{
    QtProgress progress;
    progress.open("Computing meshes...");
    QProgressDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(), "Computing meshes...");
    progress.setPercent(40);
    EXPECT_EQ(dialog->value(), 40);
    // Before Stop is pressed, pumpMessages reports false, so the loop it watches may go on.
    EXPECT_FALSE(progress.pumpMessages());

    dialog->cancel();  // what the Stop button does
    // Setting the percent after the cancel leaves the Stop state in place, as the next two checks
    // show.
    progress.setPercent(100);
    EXPECT_TRUE(progress.pumpMessages());
    EXPECT_TRUE(progress.pumpMessages()) << "Stop stays pressed for the rest of the loop";

    progress.close();
    EXPECT_EQ(shownDialog(), nullptr);
    // Closing clears the Stop state, so with no window shown pumpMessages is false again.
    EXPECT_FALSE(progress.pumpMessages());

    // An empty message makes the window show its default text.
    progress.open("");
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->labelText(), "Process in progress...");
    EXPECT_FALSE(progress.pumpMessages()) << "a new loop starts without Stop";
}

TEST(QtSettings, KeepsWholeNumbersInTheUserStore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());

    QtSettings settings;
    EXPECT_EQ(settings.readInt("Systeme", 1), 1);
    settings.writeInt("Systeme", 3);
    settings.writeInt("Compteur", -2);
    // Fresh QtSettings objects read the values back, so the writes do not live only in the object
    // that made them.
    EXPECT_EQ(QtSettings().readInt("Systeme", 1), 3);
    EXPECT_EQ(QtSettings().readInt("Compteur", 0), -2);

    // Reading through QSettings with the same organisation and application names shows where the
    // values sit: under the group "Paramètres".
    QSettings raw(QStringLiteral("Marelune"), QStringLiteral("Marelune"));
    EXPECT_EQ(raw.value(QStringLiteral("Paramètres/Systeme")).toInt(), 3);
    // A text value stored under that group exercises readInt's fallback.
    raw.setValue(QStringLiteral("Paramètres/Recalcul"), QStringLiteral("oui"));
    raw.sync();
    EXPECT_EQ(settings.readInt("Recalcul", 0), 0) << "a value that is not a number gives the fallback";
}

}  // namespace
}  // namespace marelune
