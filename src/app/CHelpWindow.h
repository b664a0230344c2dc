// The help window: the program's help pages with their contents and a full-text search beside
// them. Views name their topic as a path inside the help ("html\\conception2.htm#outline");
// F1 and Shift+F1 open the current one, Contents the first page. When the help file is not
// installed, help requests do nothing and the program goes on.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpEngine;

namespace marelune {

class HelpBrowser;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // `helpFile`: the compiled help (.qch); `collection`: a writable file the help engine keeps
    // its register and search index in.
    CHelpWindow(const QString& helpFile, const QString& collection, QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // Whether the help file could be read.
    bool isValid() const { return valid_; }
    // Shows the window at `topic` ("html\\demarrage.htm", an anchor after "#" allowed).
    void showTopic(const QString& topic);
    // The address of the page shown, for tests.
    QUrl currentPage() const;

    static QUrl urlOf(const QString& topic);

private:
    QHelpEngine* engine_;
    HelpBrowser* browser_ = nullptr;
    bool valid_ = false;
};

}  // namespace marelune
