// The page area of the help window: an HTML browser that takes its pages, style sheet and
// pictures from the compiled help file rather than from disk. Links between help pages open in
// it; a link to anything else (a web page) goes to the desktop's browser.
#pragma once

#include <QTextBrowser>

class QHelpEngine;

namespace marelune {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& url) override;

private:
    void follow(const QUrl& url);

    QHelpEngine& engine_;
};

}  // namespace marelune
