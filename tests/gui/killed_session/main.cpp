// A desktop session that is killed in the middle of an edit, for the recovery test: it opens the
// board given, changes its nose rocker to 15 cm as the shaper would, prints "saved" once the
// recovery copy is written (every second here), and then waits to be killed.
//   marelune_killed_session RECOVERY_FOLDER BOARD.mrl
#include "app/CMareluneApp.h"
#include "views/CMareluneDoc.h"
#include "app/AutoSave.h"
#include "board/PlancheStd.h"
#include "platform/Settings.h"
#include "views/UserPrompts.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <map>

namespace {

class SessionSettings : public marelune::Settings {
public:
    int readInt(const std::string& key, int fallback) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? fallback : found->second;
    }
    void writeInt(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values{{marelune::AutoSave::kIntervalSetting, 1}, {"Astuces", 0}};
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    marelune::UserPrompts dialogs;
    marelune::CMareluneApp application(std::make_unique<SessionSettings>(), dialogs);
    application.setRecoveryFolder(folder);
    if (!application.InitInstance({QString::fromLocal8Bit(argv[2])}) || application.documents().size() != 1)
        return 1;
    marelune::CMareluneDoc& doc = *application.documents().front();
    doc.editedBoard().setScoop(15);
    doc.OnBoardChanged(marelune::ChangeMask::everything());

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QDir(folder).entryList({QStringLiteral("*.mrl")}, QDir::Files).isEmpty()) {
            std::puts("saved");
            std::fflush(stdout);
            poll.stop();
        }
    });
    poll.start(50);
    return QApplication::exec();
}
