// Hands the table's English texts to Qt's translation.
#include "qt/QtStringTable.h"

#include "platform/StringTable.h"

#include <QByteArray>
#include <QCoreApplication>

namespace marelune {

namespace {

std::string translated(std::string_view english)
{
    const QByteArray source(english.data(), qsizetype(english.size()));
    return QCoreApplication::translate(QtStringTable::kContext, source.constData()).toStdString();
}

}  // namespace

void QtStringTable::install()
{
    setTranslator(&translated);
}

}  // namespace marelune
