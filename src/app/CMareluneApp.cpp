// Start-up, the open boards, their views and the summary panel.
#include "app/CMareluneApp.h"

#include "app/AutoSave.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CDlgAstuces.h"
#include "app/CDlgCartouche.h"
#include "app/CMainFrame.h"
#include "views/CMareluneDoc.h"
#include "app/RecentFileList.h"
#include "views/UserPrompts.h"
#include "board/PlancheStd.h"
#include "io/BrdFile.h"
#include "platform/Settings.h"
#include "platform/StringTable.h"
#include "qt/QtStringTable.h"
#include "units/SystemeMesure.h"
#include "views/CommandIds.h"
#include "views/CVuePlan.h"
#include "views/Vue2d.h"
#include "views/Vue3d.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStandardPaths>

// The icons live in the library's resources, which a static library must register by hand.
static void registerResources()
{
    Q_INIT_RESOURCE(marelune);
}

namespace marelune {

namespace {

// The filters of the open dialog: every board the program reads, chosen at first; then the
// board files from the document's strings (their filter name and extension), .brd boards, and
// every file in the framework's words (translated by Qt's own catalogue).
QString openFilter()
{
    // The document string is split on newlines and its fields are read by position;
    // QStringList::value gives an empty string for a missing field, so a short string still builds
    // a filter, with the pattern "*".
    const QStringList fields = QString::fromUtf8(loadString(Str::DocumentStrings)).split(QLatin1Char('\n'));
    const QString ownPattern = QStringLiteral("*") + fields.value(4);
    // The result is pairs of description and pattern joined by '|' and ended by "||". With an
    // extension field of ".abc", the first pair reads "All boards|*.abc;*.brd", so the choice
    // selected at first matches both the program's own files and .brd boards.
    return CMareluneApp::tr("All boards") + QLatin1Char('|') + ownPattern + QStringLiteral(";*.brd|") +
           fields.value(3) + QLatin1Char('|') + ownPattern + QLatin1Char('|') +
           QString::fromUtf8(loadString(Str::FilterBrd)) +
           QCoreApplication::translate("QFileDialog", "All Files (*)") + QStringLiteral("|*.*||");
}

}  // namespace

CMareluneApp::CMareluneApp(std::unique_ptr<Settings> settings, UserPrompts& prompts, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), prompts_(prompts)
{
    // Resources and the string table are set up before anything below or InitInstance loads an
    // icon or a string.
    registerResources();
    QtStringTable::install();
    // Beside the program in the build tree, else where the installation puts it.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The template path is settled here, before InitInstance, so setTemplatePath can still replace
    // it; the installed location is taken whenever the build-tree file is absent.
    templatePath_ = programFolder.filePath(QStringLiteral(MARELUNE_TEMPLATE_FROM_PROGRAM));
    if (!QFileInfo::exists(templatePath_))
        templatePath_ = programFolder.filePath(QStringLiteral(MARELUNE_TEMPLATE_INSTALLED_FROM_PROGRAM));
    // Only a default: AutoSave receives recoveryFolder_ when InitInstance builds it, so
    // setRecoveryFolder has effect only if called before that.
    recoveryFolder_ = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath(QStringLiteral("recovery"));
}

CMareluneApp::~CMareluneApp()
{
    // The windows go first: views still reach the application while they close.
    delete mainFrame_.data();
    // Boards still listed are deleted here rather than left to QObject's deletion of children; a
    // board whose last view closed was already removed by forget and is owned by its frame
    // instead.
    qDeleteAll(documents_);
    documents_.clear();
}

bool CMareluneApp::InitInstance(const QStringList& arguments)
{
    // Created before the main window, so recentFiles() has a list to return from the moment the
    // main window exists.
    recentFiles_ = new RecentFileList(this);
    mainFrame_ = new CMainFrame(*this);

    // Tips default to on: each start with "Astuces" not 0 bumps the stored counter, e.g. 4 stored
    // becomes 5 in both tipCounter_ and the settings; with tips off the counter stays 0 and no tip
    // window opens.
    if (settings_->readInt("Astuces", 1) != 0) {
        tipCounter_ = settings_->readInt("Compteur", 0) + 1;
        settings_->writeInt("Compteur", tipCounter_);
    }
    readSystemeCourant(*settings_);
    // AutoSave must exist before recoverBoards and before any board is adopted, since adopt only
    // asks it to watch a board when it exists.
    autoSave_ = new AutoSave(recoveryFolder_, settings_->readInt(AutoSave::kIntervalSetting, AutoSave::kDefaultInterval),
                             this);

    // Shown first so the recovery questions and the tip window have a visible parent.
    mainFrame_->show();
    recoverBoards();
    if (tipCounter_ > 0) {
        // Modeless: the shaper may start working with the tip still open.
        auto* tips = new CDlgAstuces(*settings_, tipCounter_, mainFrame_);
        tips->setAttribute(Qt::WA_DeleteOnClose);
        tips->show();
    }
    // Only the first argument not starting with '-' is opened: the loop returns on it, so later
    // file names are ignored, and a failed open makes start-up return false.
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        return OpenDocumentFile(argument) != nullptr;
    }
    return true;
}

CMainFrame* CMareluneApp::mainFrame() const
{
    return mainFrame_;
}

CMareluneDoc* CMareluneApp::OnFileNew()
{
    auto* doc = new CMareluneDoc(*this, this);
    // A board whose template cannot be read is deleted at once, never listed or shown.
    if (!doc->OnNewDocument(templatePath_)) {
        delete doc;
        return nullptr;
    }
    adopt(doc);
    return doc;
}

void CMareluneApp::OnFileOpen()
{
    const QString path =
        prompts_.openFileName(mainFrame_, QCoreApplication::translate("QFileDialog", "Open"), openFilter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

CMareluneDoc* CMareluneApp::OpenDocumentFile(const QString& path)
{
    // An open board is not read again: its first view window is brought forward and the same
    // document returned.
    if (CMareluneDoc* open = findOpen(path)) {
        for (CChildFrame* frame : mainFrame_->childFrames()) {
            if (frame->document() == open) {
                mainFrame_->activateChildFrame(frame);
                break;
            }
        }
        return open;
    }
    auto* doc = new CMareluneDoc(*this, this);
    // A .brd board becomes a new board of ours, with no file of its own yet.
    const bool imported = BrdFile::isBrdName(path.toStdString());
    // Import and open share one failure path: the half-made document is deleted and none returned.
    if (!(imported ? doc->OnImportDocument(path) : doc->OnOpenDocument(path))) {
        delete doc;
        return nullptr;
    }
    // An imported board has no file of ours yet, so it reaches the recent list only later, through
    // pathChanged, once saved.
    if (!imported)
        recentFiles_->add(path);
    adopt(doc);
    return doc;
}

CMareluneDoc* CMareluneApp::findOpen(const QString& path) const
{
    // Both paths are canonicalised so two spellings of one file match; boards never saved have an
    // empty path and are skipped.
    const QString wanted = RecentFileList::canonical(path);
    for (CMareluneDoc* doc : documents_)
        if (!doc->path().isEmpty() && RecentFileList::canonical(doc->path()) == wanted)
            return doc;
    return nullptr;
}

void CMareluneApp::recoverBoards()
{
    // Each orphan is asked about in turn; the Later button maps to Cancel and leaves the copy on
    // disk to be offered again at the next start.
    for (const AutoSave::Orphan& orphan : autoSave_->orphans()) {
        const QString name = orphan.original.isEmpty() ? CMareluneDoc::tr("Untitled") : orphan.original;
        const QString question = QString::fromStdString(
            formatString(Str::AskRecover, {name.toStdString(), orphan.written.toString(Qt::TextDate).toStdString()}));
        switch (prompts_.askChoice(mainFrame_, question, QString::fromUtf8(loadString(Str::RecoverButton)),
                                   QString::fromUtf8(loadString(Str::DiscardButton)),
                                   QString::fromUtf8(loadString(Str::LaterButton)))) {
        case UserPrompts::Answer::Yes: {
            auto* doc = new CMareluneDoc(*this, this);
            if (!doc->OnRecoverDocument(orphan.copy, orphan.original)) {
                delete doc;
                break;  // the copy stays for another try
            }
            adopt(doc);
            // The board is under this session's care now: its own copy is written before the old one goes.
            autoSave_->saveNow();
            AutoSave::discard(orphan);
            break;
        }
        // Discard deletes the copy without opening it.
        case UserPrompts::Answer::No:
            AutoSave::discard(orphan);
            break;
        case UserPrompts::Answer::Cancel:
            break;
        }
    }
}

void CMareluneApp::adopt(CMareluneDoc* doc)
{
    // Order: listed for findOpen and the destructor, watched by AutoSave, hooked so a save under a
    // new path enters the recent files, then shown.
    documents_ << doc;
    if (autoSave_)
        autoSave_->watch(doc);
    connect(doc, &CMareluneDoc::pathChanged, this, [this, doc] { recentFiles_->add(doc->path()); });
    // Every new, opened, imported or recovered board starts in a 3D view.
    ShowView(*doc, ViewKind::View3d);
}

void CMareluneApp::forget(CMareluneDoc* doc)
{
    // Runs when a board's document closes: it leaves the list, so the destructor no longer deletes
    // it, and AutoSave stops writing copies of it.
    documents_.removeOne(doc);
    if (autoSave_)
        autoSave_->forget(doc);
}

void CMareluneApp::ShowView(CMareluneDoc& doc, ViewKind kind)
{
    // At most one window per board and kind: asking again for a kind already shown only activates
    // that window.
    for (CChildFrame* frame : mainFrame_->childFrames()) {
        if (frame->document() == &doc && frame->kind() == kind) {
            mainFrame_->activateChildFrame(frame);
            return;
        }
    }
    QWidget* view = createView(doc, kind);
    // A kind createView does not know gives no view and no window.
    if (!view)
        return;
    auto* frame = new CChildFrame(doc, view, kind);
    connect(frame, &CChildFrame::documentClosed, this, [this, frame](CMareluneDoc* closed) {
        // Removed from the list first, so the destructor's qDeleteAll cannot reach a board that
        // the frame now owns.
        forget(closed);
        // The board lives until its last view is gone, then goes with the view's frame.
        closed->setParent(frame);
    });
    mainFrame_->addChildFrame(frame);
}

QWidget* CMareluneApp::createView(CMareluneDoc& doc, ViewKind kind)
{
    switch (kind) {
    case ViewKind::Design:
        return new Vue2d(doc);
    case ViewKind::View3d:
        return new Vue3d(doc);
    case ViewKind::Plans:
        return new CVuePlan(doc);
    }
    return nullptr;
}

void CMareluneApp::ShowToolbar(MenuBar bar)
{
    // mainFrame_ reads null once the window is gone, so views calling these while they close at
    // shutdown change nothing.
    if (mainFrame_)
        mainFrame_->ShowToolbar(bar);
}

void CMareluneApp::setStatusPane(int pane, const QString& text)
{
    if (mainFrame_)
        mainFrame_->setStatusPane(pane, text);
}

void CMareluneApp::SetHelpTopic(const QString& topic)
{
    if (mainFrame_)
        mainFrame_->SetHelpTopic(topic);
}

void CMareluneApp::RefreshCartouche(const PlancheStd& board)
{
    // Nothing happens while the shaper has turned the panel off with the Cartouche command;
    // setCartoucheShown(true) lifts that and refreshes.
    if (!mainFrame_ || !cartoucheWanted_)
        return;
    // The board's document may compare it with another, whose numbers the panel shows beside.
    const CMareluneDoc* owner = nullptr;
    // The owner is found by the board's address, not its contents; a board that belongs to no
    // listed document is shown with no comparison.
    for (const CMareluneDoc* doc : documents_)
        if (&doc->board() == &board)
            owner = doc;
    const ComparedBoard compared{owner ? owner->comparedBoard() : nullptr, owner ? owner->comparedName() : QString()};
    // A panel hidden but not yet deleted counts as not shown, so a fresh one is made here rather
    // than that one reused.
    if (!isCartoucheShown()) {
        // Docked against the main window's right edge, beside the boards' windows rather than
        // over them, where it would hide the nose of a board drawn across its window.
        cartouche_ = new CDlgCartouche(mainFrame_);
        mainFrame_->addDockWidget(Qt::RightDockWidgetArea, cartouche_);
        cartouche_->show();
    }
    cartouche_->fill(board, compared);
}

void CMareluneApp::setCartoucheShown(const PlancheStd& board, bool shown)
{
    cartoucheWanted_ = shown;
    // Turning it on goes through RefreshCartouche, which creates the panel when needed; turning it
    // off closes the panel, after which the QPointer drops it.
    if (shown)
        RefreshCartouche(board);
    else if (cartouche_)
        cartouche_->close();
}

CDlgCartouche* CMareluneApp::cartouche() const
{
    return cartouche_;
}

bool CMareluneApp::isCartoucheShown() const
{
    // A panel closed is hidden at once and deleted a moment later.
    return cartouche_ && !cartouche_->isHidden();
}

void CMareluneApp::setPlanFont(const std::string& face, int pointSize)
{
    planFontFace_ = face;
    planFontPointSize_ = pointSize;
}

QPrinter* CMareluneApp::printer()
{
    // Made on first use and kept for the application's life, so choices made in Printer setup stay
    // on the same QPrinter that later calls receive.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return printer_.get();
}

bool CMareluneApp::onCommand(CommandId id)
{
    // True means the command was handled here; false leaves it unhandled by the application.
    switch (id) {
    case CommandId::FileNew:
        OnFileNew();
        return true;
    case CommandId::FileOpen:
        OnFileOpen();
        return true;
    case CommandId::FilePrintSetup: {
        QPageSetupDialog dialog(printer(), mainFrame_);
        dialog.exec();
        return true;
    }
    case CommandId::TipOfTheDay: {
        CDlgAstuces tips(*settings_, tipCounter_, mainFrame_);
        tips.exec();
        return true;
    }
    case CommandId::AppAbout: {
        CAboutDlg about(mainFrame_);
        about.exec();
        return true;
    }
    case CommandId::CompareWith:
        // The compare commands count as handled even with no active board, doing nothing then.
        if (CMareluneDoc* doc = activeDocument()) {
            const QString path = prompts_.openFileName(mainFrame_, tr("Compare with"), openFilter());
            if (!path.isEmpty())
                doc->compareWith(path, mainFrame_);
        }
        return true;
    case CommandId::CompareWithSaved:
        if (CMareluneDoc* doc = activeDocument())
            doc->compareWithSaved(mainFrame_);
        return true;
    case CommandId::StopComparing:
        if (CMareluneDoc* doc = activeDocument())
            doc->stopComparing();
        return true;
    default:
        return false;
    }
}

bool CMareluneApp::onUpdateCommand(CommandId id, CommandState& state)
{
    // The board of the active view decides the compare commands: comparing with the saved version
    // needs a file, so untitled and imported boards have it disabled, and Stop needs a board being
    // compared.
    const CMareluneDoc* doc = activeDocument();
    switch (id) {
    case CommandId::CompareWith:
        state.enabled = doc != nullptr;
        return true;
    case CommandId::CompareWithSaved:
        state.enabled = doc && !doc->path().isEmpty();
        return true;
    case CommandId::StopComparing:
        state.enabled = doc && doc->comparedBoard();
        return true;
    default:
        // The other commands onCommand handles are claimed without touching state, leaving it as
        // the caller set it; anything else returns false.
        return id == CommandId::FileNew || id == CommandId::FileOpen || id == CommandId::FilePrintSetup ||
               id == CommandId::TipOfTheDay || id == CommandId::AppAbout;
    }
}

CMareluneDoc* CMareluneApp::activeDocument() const
{
    // None when the main window is gone or no view window is active.
    const CChildFrame* frame = mainFrame_ ? mainFrame_->activeChildFrame() : nullptr;
    return frame ? frame->document() : nullptr;
}

}  // namespace marelune
