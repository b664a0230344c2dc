// The traced pictures in the per-user settings store, one group per board file.
#include "qt/BackgroundPictureStore.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace marelune {

namespace {

// Each call opens its own settings object on the same per-user store, so read, write and erase all
// work on the same keys; the object is returned as a prvalue, so no copy of it is made.
QSettings store()
{
    return QSettings(QStringLiteral("Marelune"), QStringLiteral("Marelune"));
}

// A board's group: a hash of its absolute path, since a path's slashes would nest groups.
QString group(const QString& boardPath, const QString& component)
{
    // The path is made absolute before hashing, so a relative and an absolute name for the same
    // board reach the same group.
    const QByteArray path = QFileInfo(boardPath).absoluteFilePath().toUtf8();
    // The group looks like "Background pictures/<40 hex digits>/outline": each component is a
    // subgroup of its board's hash, so one component can be erased while the board's others stay.
    return QStringLiteral("Background pictures/") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex()) + QLatin1Char('/') +
           component;
}

}  // namespace

std::optional<BackgroundPicture> BackgroundPictureStore::read(const QString& boardPath, const QString& component)
{
    QSettings settings = store();
    settings.beginGroup(group(boardPath, component));
    // "file" marks a saved picture: a group without it reads as none, whatever other keys it
    // holds.
    if (!settings.contains(QStringLiteral("file")))
        return std::nullopt;
    BackgroundPicture picture;
    picture.file = settings.value(QStringLiteral("file")).toString();
    // A missing point reads as (0, 0); if both points, or both places, end up equal, toPlane gives
    // no transform.
    picture.first = settings.value(QStringLiteral("first")).toPointF();
    picture.second = settings.value(QStringLiteral("second")).toPointF();
    picture.firstAt = settings.value(QStringLiteral("firstAt")).toPointF();
    picture.secondAt = settings.value(QStringLiteral("secondAt")).toPointF();
    // A missing opacity gets the struct's default of 0.5, and a stored 1.7 reads as 1.0.
    picture.opacity = std::clamp(settings.value(QStringLiteral("opacity"), 0.5).toDouble(), 0.0, 1.0);
    return picture;
}

void BackgroundPictureStore::write(const QString& boardPath, const QString& component, const BackgroundPicture& picture)
{
    QSettings settings = store();
    settings.beginGroup(group(boardPath, component));
    // Stores the absolute path in readable form, which the hash in the group name cannot give
    // back; read never uses it.
    settings.setValue(QStringLiteral("board"), QFileInfo(boardPath).absoluteFilePath());
    settings.setValue(QStringLiteral("file"), picture.file);
    settings.setValue(QStringLiteral("first"), picture.first);
    settings.setValue(QStringLiteral("second"), picture.second);
    settings.setValue(QStringLiteral("firstAt"), picture.firstAt);
    settings.setValue(QStringLiteral("secondAt"), picture.secondAt);
    settings.setValue(QStringLiteral("opacity"), picture.opacity);
}

void BackgroundPictureStore::erase(const QString& boardPath, const QString& component)
{
    // Removes every key under this board's group for this component only.
    store().remove(group(boardPath, component));
}

}  // namespace marelune
