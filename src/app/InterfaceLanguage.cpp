// Choosing the interface's language and installing its translations.
#include "app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace marelune {

namespace {

// Installs `name`_<language>.qm from `folder` for `language`; none when there is no such file.
const QTranslator* installTranslation(const QLocale& language, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

QLocale InterfaceLanguage::install(const QLocale& wanted, const QString& folder)
{
    const QTranslator* own = installTranslation(wanted, QStringLiteral("marelune"), folder);
    if (!own)
        return QLocale(QLocale::English);
    const QLocale language(own->language());
    installTranslation(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

}  // namespace marelune
