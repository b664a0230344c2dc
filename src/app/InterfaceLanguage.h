// The language the interface speaks: English, unless the program carries a translation of its
// own for the user's language (marelune_<language>.qm in its resources). Qt's own dialogs,
// buttons and messages speak the same language as the rest of the interface, never the system's
// alone: on a French system without a French translation of the program, the whole interface,
// Qt's dialogs included, is English.
#pragma once

#include <QLocale>
#include <QString>

namespace marelune {

class InterfaceLanguage {
public:
    // Where the program's translations are looked for by default: its resources.
    static QString ownTranslations() { return QStringLiteral(":/translations"); }

    // Installs the program's translation for `wanted` (the user's locale) found in `folder`, and
    // Qt's own translation for the same language; returns the language the interface speaks.
    static QLocale install(const QLocale& wanted, const QString& folder = ownTranslations());
};

}  // namespace marelune
