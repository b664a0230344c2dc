// The drawing commands' Qt application.
#include "cli/GuiApplication.h"

namespace marelune::cli {

std::unique_ptr<QGuiApplication> guiApplication()
{
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv for its whole life, so they are statics
    // that outlive this call.
    static int argc = 1;
    static char name[] = "marelune-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace marelune::cli
