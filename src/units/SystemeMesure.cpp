// The program-wide measurement system, its unit labels and its place in the settings.
#include "units/SystemeMesure.h"

#include <atomic>

#include "platform/Settings.h"
#include "platform/UserError.h"

namespace marelune {

namespace {

constexpr const char* kSettingKey = "Systeme";
constexpr SystemeMesure kFirstStartSystem = SystemeMesure::PiedsPouces;
constexpr SystemeMesure kSettingOnlyCode{4};  // older stored setting, behaves as feet and inches

// Atomic so that a stray read from another thread is never a data race; only the user-interface
// thread writes it.
std::atomic<SystemeMesure> current{SystemeMesure::Cm};

bool isKnownCode(int code)
{
    return code >= int(SystemeMesure::Cm) && code <= int(kSettingOnlyCode);
}

}  // namespace

SystemeMesure conversionSystem(SystemeMesure systeme)
{
    if (systeme == kSettingOnlyCode)
        return SystemeMesure::PiedsPouces;
    switch (systeme) {
    case SystemeMesure::Cm:
    case SystemeMesure::Mm:
    case SystemeMesure::PiedsPouces:
        return systeme;
    }
    throw UserError("Erreur de programme : système de mesure inconnu");
}

std::string_view unitLabel(SystemeMesure systeme)
{
    if (systeme == kSettingOnlyCode)
        return {};
    switch (conversionSystem(systeme)) {
    case SystemeMesure::Cm:
        return "cm";
    case SystemeMesure::Mm:
        return "mm";
    case SystemeMesure::PiedsPouces:
        break;
    }
    return "Ft";
}

SystemeMesure systemeCourant()
{
    return current.load();
}

void setSystemeCourant(SystemeMesure systeme)
{
    current.store(systeme);
}

SystemeMesure readSystemeCourant(const Settings& settings)
{
    const int code = settings.readInt(kSettingKey, int(kFirstStartSystem));
    const SystemeMesure systeme = isKnownCode(code) ? SystemeMesure(code) : kFirstStartSystem;
    setSystemeCourant(systeme);
    return systeme;
}

void chooseSystemeCourant(SystemeMesure systeme, Settings& settings)
{
    setSystemeCourant(systeme);
    settings.writeInt(kSettingKey, int(systeme));
}

}  // namespace marelune
