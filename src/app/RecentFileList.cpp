// The recent-file list and its place in the settings.
#include "app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace marelune {

namespace {

// Group in the per-user settings that holds the list's keys.
constexpr const char* kSection = "Recent File List";

// Opens the settings by organisation and application name, each time afresh, so the constructor
// and store() read and write the same place.
QSettings settingsStore()
{
    return QSettings(QStringLiteral("Marelune"), QStringLiteral("Marelune"));
}

// Turns a zero-based slot into a one-based key: slot 0 is "File1", slot 7 is "File8".
QString key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

}  // namespace

// canonicalFilePath() resolves links but is empty for a file that no longer exists, so such a file
// still gets its absolute path as its one spelling.
QString RecentFileList::canonical(const QString& path)
{
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

RecentFileList::RecentFileList(QObject* parent) : QObject(parent)
{
    QSettings settings = settingsStore();
    settings.beginGroup(QLatin1String(kSection));
    // Empty or absent keys are skipped, so gaps in the settings close up and the newest entry
    // stays first.
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(key(i)).toString();
        if (!path.isEmpty())
            files_ << path;
    }
}

void RecentFileList::add(const QString& path)
{
    const QString entry = canonical(path);
    // Dropping every copy before prepending keeps entries unique, so an entry already listed moves
    // to the front.
    files_.removeAll(entry);
    files_.prepend(entry);
    while (files_.size() > kSize)
        files_.removeLast();
    store();
}

void RecentFileList::remove(const QString& path)
{
    // Entries read from the settings are kept as written, so both the given spelling and the
    // canonical one are removed; the two calls are added, not or-ed, so both always run.
    if (files_.removeAll(path) + files_.removeAll(canonical(path)) > 0)
        store();
}

void RecentFileList::store()
{
    QSettings settings = settingsStore();
    settings.beginGroup(QLatin1String(kSection));
    // Slots past the list's end are removed, so a shorter list leaves no stale "FileN" behind.
    for (int i = 0; i < kSize; ++i) {
        if (i < files_.size())
            settings.setValue(key(i), files_[i]);
        else
            settings.remove(key(i));
    }
    emit changed();
}

}  // namespace marelune
