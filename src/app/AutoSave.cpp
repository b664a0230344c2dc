// The recovery copies: "<session>-<n>.mrl" holds the board, "<session>-<n>.path" the path of the
// board's own file, "<session>.lock" says that the session is still running.
#include "app/AutoSave.h"

#include "views/CMareluneDoc.h"
#include "board/PlancheStd.h"
#include "io/AtomicFile.h"
#include "io/BoardFile.h"
#include "platform/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace marelune {

namespace {

QString sidecar(const QString& copy)
{
    return copy.chopped(4) + QStringLiteral(".path");
}

QString session(const QString& copyName)
{
    return copyName.section(QLatin1Char('-'), 0, -2);
}

}  // namespace

AutoSave::AutoSave(const QString& folder, int intervalSeconds, QObject* parent)
    : QObject(parent), folder_(folder), session_(QUuid::createUuid().toString(QUuid::Id128))
{
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(session_ + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // held for as long as the program runs
    lock_->tryLock(0);
    timer_.setInterval(std::max(intervalSeconds, 1) * 1000);
    connect(&timer_, &QTimer::timeout, this, &AutoSave::saveNow);
    timer_.start();
}

AutoSave::~AutoSave()
{
    for (CMareluneDoc* doc : copies_.keys())
        removeCopy(doc);
}

void AutoSave::watch(CMareluneDoc* doc)
{
    copies_.insert(doc, QDir(folder_).filePath(session_ + QLatin1Char('-') + QString::number(nextCopy_++) +
                                               QStringLiteral(".mrl")));
    // A save makes the copy needless; an export to VRML leaves the board modified and the copy kept.
    connect(doc, &CMareluneDoc::titleChanged, this, [this, doc] {
        if (!doc->isModified())
            removeCopy(doc);
    });
    connect(doc, &QObject::destroyed, this, [this, doc] { forget(doc); });
}

void AutoSave::forget(CMareluneDoc* doc)
{
    removeCopy(doc);
    copies_.remove(doc);
}

void AutoSave::saveNow()
{
    for (CMareluneDoc* doc : copies_.keys()) {
        if (doc->isModified())
            save(*doc, copies_.value(doc));
        else
            removeCopy(doc);
    }
}

void AutoSave::save(const CMareluneDoc& doc, const QString& copy)
{
    try {
        AtomicFile::replace(sidecar(copy).toStdString(), doc.path().toStdString());
        AtomicFile::replace(copy.toStdString(), BoardFile::text(doc.board(), doc.scene()));
    } catch (const UserError&) {
        // A full disk or a folder gone: the next round tries again, the board itself is untouched.
    }
}

void AutoSave::removeCopy(CMareluneDoc* doc)
{
    const QString copy = copies_.value(doc);
    if (copy.isEmpty())
        return;
    QFile::remove(copy);
    QFile::remove(sidecar(copy));
}

QList<AutoSave::Orphan> AutoSave::orphans() const
{
    QList<Orphan> found;
    const QDir folder(folder_);
    for (const QFileInfo& copy : folder.entryInfoList({QStringLiteral("*.mrl")}, QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString owner = session(copy.fileName());
        if (owner.isEmpty() || owner == session_)
            continue;
        // The lock of a session still running cannot be taken; that of an ended one can.
        QLockFile lock(folder.filePath(owner + QStringLiteral(".lock")));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        QFile pathFile(sidecar(copy.filePath()));
        const QString original = pathFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(pathFile.readAll()) : QString();
        const Orphan orphan{copy.filePath(), original, copy.lastModified()};
        const QFileInfo saved(original);
        if (!original.isEmpty() && saved.exists() && saved.lastModified() >= orphan.written)
            discard(orphan);
        else
            found << orphan;
    }
    // The locks of ended sessions that left no copy go too.
    for (const QString& name : folder.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        QLockFile lock(folder.filePath(name));
        lock.setStaleLockTime(0);
        if (name != session_ + QStringLiteral(".lock") && lock.tryLock(0))
            lock.unlock();
    }
    return found;
}

void AutoSave::discard(const Orphan& orphan)
{
    QFile::remove(orphan.copy);
    QFile::remove(sidecar(orphan.copy));
}

}  // namespace marelune
