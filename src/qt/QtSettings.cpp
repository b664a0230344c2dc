// The per-user settings store of the desktop program, over QSettings.
#include "qt/QtSettings.h"

#include <QSettings>

namespace marelune {

namespace {

QString path(const std::string& key)
{
    return QStringLiteral("Paramètres/") + QString::fromStdString(key);
}

QSettings store()
{
    return QSettings(QStringLiteral("Marelune"), QStringLiteral("Marelune"));
}

}  // namespace

int QtSettings::readInt(const std::string& key, int fallback) const
{
    bool ok = false;
    const int value = store().value(path(key)).toInt(&ok);
    return ok ? value : fallback;
}

void QtSettings::writeInt(const std::string& key, int value)
{
    store().setValue(path(key), value);
}

}  // namespace marelune
