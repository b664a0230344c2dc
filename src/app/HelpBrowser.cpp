// Links inside the help resolve against the help file's own "qthelp:" addresses, which only this
// browser can show: the desktop knows no program for them.
#include "app/HelpBrowser.h"

#include <QDesktopServices>
#include <QHelpEngine>

namespace marelune {

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine)
{
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url)
{
    if (url.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(url);
    return QTextBrowser::loadResource(type, url);
}

// `url` comes resolved against the page shown.
void HelpBrowser::follow(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qthelp"))
        setSource(url);
    else
        QDesktopServices::openUrl(url);
}

}  // namespace marelune
