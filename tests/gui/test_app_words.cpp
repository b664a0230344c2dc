// The interface speaks one language. Every text it shows (menus, prompts, tooltips, dialogs,
// the summary panel, the string table's messages and sheet titles) goes through Qt's
// translation, so a translation of the program changes them all; in English none of them is
// French; and Qt's own dialogs speak the interface's language, not the system's.
#include "test_app_support.h"

#include "app/CAboutDlg.h"
#include "app/CDlgAstuces.h"
#include "app/CDlgCartouche.h"
#include "app/CDlgExport.h"
#include "app/CommandCatalog.h"
#include "app/InterfaceLanguage.h"
#include "app/properties/CDlgProprietes.h"
#include "platform/StringTable.h"
#include "views/CDlgAddSlice.h"
#include "views/CDlgGuideline.h"
#include "views/CDlgPoint.h"
#include "views/CDlgSlicePosition.h"
#include "views/CommandIds.h"
#include "views/Vue2d.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>

#include <set>

namespace marelune::test {
namespace {

const QString kOpen = QStringLiteral("\u27e6");   // the marks a translated text carries
const QString kClose = QStringLiteral("\u27e7");

// Translates every text into itself between marks: a text shown without them never went through
// Qt's translation.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return sourceText && *sourceText ? kOpen + QString::fromUtf8(sourceText) + kClose : QString();
    }
    bool isEmpty() const override { return false; }
};

// What a widget shows of its own: a label, a button, a group's title, tabs, a list's items.
QStringList ownTexts(const QWidget& widget)
{
    QStringList texts{widget.toolTip(), widget.statusTip()};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        texts << group->title();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// A window's title and the texts of all its widgets, but not the board's own figures (the
// summary panel's values).
QStringList windowTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().startsWith(QStringLiteral("field")))
            texts << ownTexts(*child);
    return texts;
}

// The commands' texts, prompts and tooltips in `menu` and its popups; not the recent files nor
// the open windows listed there, which are the shaper's own names.
void collectMenu(const QMenu& menu, QStringList& texts)
{
    texts << menu.title();
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || (action->data().isNull() && action->isCheckable()) ||
            action->data().typeId() == QMetaType::QString)
            continue;
        texts << action->text() << action->statusTip() << action->toolTip();
        if (action->menu())
            collectMenu(*action->menu(), texts);
    }
}

// Every text the interface shows with one board open in each of its views, and in each dialog.
QStringList interfaceTexts(CMainFrame& frame, CMareluneApp& app, MemorySettings& settings)
{
    QStringList texts;
    CMareluneDoc& doc = *app.documents().front();
    for (ViewKind kind : {ViewKind::Plans, ViewKind::View3d, ViewKind::Design}) {
        app.ShowView(doc, kind);
        for (QAction* action : frame.menuBar()->actions())
            if (action->menu())
                collectMenu(*action->menu(), texts);
        for (const MenuBar bar : CommandCatalog::kMenuBars)
            for (const QAction* action : frame.toolbar(bar)->actions())
                texts << action->toolTip() << action->statusTip();
    }
    auto* design = qobject_cast<Vue2d*>(frame.activeChildFrame()->view());
    QMenu context;
    design->fillContextMenu(context);
    collectMenu(context, texts);
    texts << design->caption();
    texts << windowTexts(*app.cartouche());

    PlancheStd& board = doc.editedBoard();
    texts << windowTexts(CDlgProprietes(doc, settings, &frame)) << windowTexts(CAboutDlg(&frame))
          << windowTexts(CDlgAstuces(settings, 1, &frame)) << windowTexts(CDlgExport(doc, &frame))
          << windowTexts(CDlgPoint(doc, design->displayFlags(), design->preset(), &frame))
          << windowTexts(CDlgGuideline(Repere(), doc.prompts(), &frame))
          << windowTexts(CDlgAddSlice(board.getLongueur(), doc.prompts(), &frame))
          << windowTexts(CDlgSlicePosition(board, doc.prompts(), &frame));
    return texts;
}

// The windows take their texts when they are made: the program starts under the translator.
class Words : public AppTest {
protected:
    void SetUp() override
    {
        QApplication::installTranslator(&marking);
        AppTest::SetUp();
    }
    void TearDown() override
    {
        AppTest::TearDown();
        QApplication::removeTranslator(&marking);
    }

    MarkingTranslator marking;
};

TEST_F(Words, EveryTextOfTheInterfaceGoesThroughTranslationAndNoneIsFrench)
{
    ASSERT_TRUE(start());
    ASSERT_NE(app->OpenDocumentFile(copyOfFixture("gun_v41.mrl")), nullptr);
    QStringList texts = interfaceTexts(frame(), *app, *settings);
    for (int id : stringIds())
        texts << QString::fromStdString(loadString(id));

    // A text with a word of three letters or more that carries no mark was not translated.
    const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    std::set<QString> untranslated;
    for (const QString& text : texts)
        if (text.contains(word) && !text.contains(kOpen) && !text.contains(kClose))
            untranslated.insert(text);
    EXPECT_TRUE(untranslated.empty())
        << QStringList(untranslated.begin(), untranslated.end()).join(u" | ").toStdString();

    // French words, and the misspellings the interface once had.
    static const std::set<QString> notEnglish = {
        "fichier",    "fichiers",  "récent",   "appliquer",  "croix",   "général", "vérification", "cotes",
        "couples",    "fiche",     "tapez",    "nombre",     "entier",  "compris", "lancer",       "annuler",
        "dernière",   "édition",   "crée",     "nouveau",    "réorganise", "icônes", "fenêtres",   "fenêtre",
        "mosaïque",   "affiche",   "propos",   "masque",     "barre",   "état",    "ouvrir",       "tous",
        "enregistrer", "imprimer", "aperçu",   "lignes",     "pour",    "componants", "lightning", "footsrap",
        "developped", "origine",   "hedge",
    };
    const QRegularExpression words(QStringLiteral("\\p{L}+"));
    std::set<QString> found;
    for (QString text : texts) {
        text.remove(kOpen).remove(kClose);
        for (const QRegularExpressionMatch& match : words.globalMatch(text))
            if (notEnglish.count(match.captured().toLower()))
                found.insert(match.captured() + QStringLiteral(" in \"") + text + QLatin1Char('"'));
        if (text.contains(QRegularExpression(QStringLiteral("[àâçéèêëîïôûùüœ]"))))
            found.insert(QStringLiteral("an accent in \"") + text + QLatin1Char('"'));
    }
    EXPECT_TRUE(found.empty()) << QStringList(found.begin(), found.end()).join(u" | ").toStdString();
}

// The interface's translations, made with Qt's own tool from a source a translator would write.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The translations installed belong to the application object: taken out again.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    QTemporaryDir folder;
};

TEST_F(InterfaceLanguageTest, QtsDialogsSpeakTheInterfacesLanguageNotTheSystems)
{
    // Qt has its French: loaded for a French system, its dialogs would say "Ouvrir".
    QTranslator qtFrench;
    ASSERT_TRUE(qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    ASSERT_EQ(qtFrench.translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));

    // Without a French translation of the program, a French system gets an English interface.
    EXPECT_EQ(InterfaceLanguage::install(QLocale(QLocale::French, QLocale::France), folder.path()).language(),
              QLocale::English);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), QStringLiteral("&File"));

    // With one, the program and Qt's dialogs are French together.
    QFile source(folder.filePath(QStringLiteral("marelune_fr.ts")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"fr\">\n"
                 "<context><name>Menu</name><message><source>&amp;File</source>"
                 "<translation>&amp;Fichier</translation></message></context>\n</TS>\n");
    source.close();
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    ASSERT_EQ(QProcess::execute(lrelease, {QStringLiteral("-silent"), source.fileName()}), 0);
    EXPECT_EQ(InterfaceLanguage::install(QLocale(QLocale::French, QLocale::France), folder.path()).language(),
              QLocale::French);
    EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), QStringLiteral("&Fichier"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));
}

}  // namespace
}  // namespace marelune::test
