// Links inside the help resolve against the help file's own "qthelp:" addresses.
#include "app/HelpBrowser.h"

#include <QHelpEngine>

namespace marelune {

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent) : QTextBrowser(parent), engine_(engine)
{
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& url)
{
    if (url.scheme() == QLatin1String("qthelp"))
        return engine_.fileData(url);
    return QTextBrowser::loadResource(type, url);
}

}  // namespace marelune
