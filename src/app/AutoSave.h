// Never losing more than a couple of minutes of work: every few minutes each modified board is
// written, whole and atomically, to a recovery copy in the user's data folder (never over the
// board's own file). A save or a clean close removes the copy. Copies left behind by a session
// that crashed or was killed are found at the next start, so that the shaper can recover them.
//
// Each running program holds a lock of its own in the folder and names its copies after it; a
// copy whose session's lock is no longer held belongs to a program that ended without cleaning
// up. A second program started beside the first leaves the first one's copies alone.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace marelune {

class CMareluneDoc;

class AutoSave : public QObject {
    Q_OBJECT
public:
    // The setting that holds the interval between two copies, in seconds.
    static constexpr const char* kIntervalSetting = "Sauvegarde auto";
    static constexpr int kDefaultInterval = 120;

    // A copy left by a session that ended without removing it, newer than the board's own file.
    struct Orphan {
        QString copy;      // the recovery copy (a board file)
        QString original;  // the board's own file; empty for a board never saved
        QDateTime written;
    };

    // Copies go to `folder`, made when missing, every `intervalSeconds` (at least 1).
    AutoSave(const QString& folder, int intervalSeconds, QObject* parent = nullptr);
    ~AutoSave() override;

    // Keeps a copy of `doc` while its board is modified, until it is saved or closed.
    void watch(CMareluneDoc* doc);
    // The document closes: its copy goes.
    void forget(CMareluneDoc* doc);
    // Writes the copy of every watched board that is modified now, and removes the copies of
    // those that are not.
    void saveNow();

    // The copies left by ended sessions, oldest first. Copies older than their board's own file
    // (saved since) are removed on the way.
    QList<Orphan> orphans() const;
    // Removes an orphan copy for good.
    static void discard(const Orphan& orphan);

private:
    // Writes the board of `doc` to its copy at `copy`.
    static void save(const CMareluneDoc& doc, const QString& copy);
    void removeCopy(CMareluneDoc* doc);

    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QHash<CMareluneDoc*, QString> copies_;  // per watched document, its copy's path
    int nextCopy_ = 1;
};

}  // namespace marelune
