// The core's messages reach Qt's translation: once installed, a translation of the table's
// texts (context "StringTable") is what the core shows, its places filled in the translated
// text; without one the texts stay English.
#include "qt/QtStringTable.h"

#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>

namespace marelune {
namespace {

// A French translation of one message of the table.
class FrenchMessages : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (std::strcmp(context, QtStringTable::kContext) == 0 &&
            std::strcmp(sourceText, "File %s missing or protected") == 0)
            return QStringLiteral("Fichier %s absent ou protégé");
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(QtStringTable, TheTablesTextsGoThroughQtsTranslation)
{
    QtStringTable::install();
    EXPECT_EQ(formatString(Str::FileMissing, {"a.mrl"}), "File a.mrl missing or protected");

    FrenchMessages french;
    QCoreApplication::installTranslator(&french);
    EXPECT_EQ(loadString(Str::FileMissing), "Fichier %s absent ou protégé");
    EXPECT_EQ(formatString(Str::FileMissing, {"a.mrl"}), "Fichier a.mrl absent ou protégé");
    EXPECT_EQ(loadString(Str::FileLineInvalid), "File %s : line %d not valid") << "a text not translated stays English";
    EXPECT_EQ(loadString(1), "") << "a number without a text";

    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(loadString(Str::FileMissing), "File %s missing or protected");
    setTranslator(nullptr);
}

}  // namespace
}  // namespace marelune
