// The eight boards opened or saved last, newest first, kept in the per-user settings (section
// "Recent File List", values "File1" to "File8") so that the File menu offers them again at the
// next start.
#pragma once

#include <QObject>
#include <QStringList>

namespace marelune {

class RecentFileList : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 8;

    // Reads the list from the settings.
    explicit RecentFileList(QObject* parent = nullptr);

    const QStringList& files() const { return files_; }
    // Puts `path` first (moving it up when already listed) and stores the list.
    void add(const QString& path);
    // Forgets `path` (a file that could not be opened again) and stores the list.
    void remove(const QString& path);

    // The one spelling of a file's path, so that two spellings of one file are one entry (and
    // one open board).
    static QString canonical(const QString& path);

signals:
    void changed();

private:
    void store();

    QStringList files_;
};

}  // namespace marelune
