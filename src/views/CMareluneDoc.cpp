// The document's file handling: open, new from the template, save, save as, and the question
// before a modified board closes.
#include "views/CMareluneDoc.h"

#include "views/UserPrompts.h"
#include "board/BoardContents.h"
#include "board/PlancheStd.h"
#include "io/AtomicFile.h"
#include "io/BoardExport.h"
#include "io/BoardFile.h"
#include "io/BrdFile.h"
#include "plans/ShapeStation.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "qt/QtImageDecoder.h"
#include "units/SystemeMesure.h"

#include <QFileInfo>

#include <exception>
#include <sstream>

namespace marelune {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString tableText(int id, const QString& argument)
{
    return QString::fromStdString(formatString(id, {argument.toStdString()}));
}

// A VRML model rather than a board file: the three characters after the name's last dot are
// "wrl", in lower case, as the board's own saveAs tells them apart.
bool isVrmlName(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot + 1, 3) == QLatin1String("wrl");
}

}  // namespace

CMareluneDoc::CMareluneDoc(ViewHost& host, QObject* parent)
    : QObject(parent), host_(host),
      board_(std::make_unique<PlancheStd>(conversionSystem(systemeCourant()) == SystemeMesure::PiedsPouces))
{
}

CMareluneDoc::~CMareluneDoc() = default;

QString CMareluneDoc::title() const
{
    // The framework's word, in the user's language when Qt's translations have it.
    return path().isEmpty() ? tr("Untitled") : QFileInfo(path()).fileName();
}

void CMareluneDoc::OnBoardChanged(ChangeMask mask)
{
    board_->changed(mask);
    notifyChanged(mask);
}

void CMareluneDoc::beginEdit(EditKind kind, BoardSession::Join join)
{
    session_.beginEdit(kind, join);
}

void CMareluneDoc::endEdit(ChangeMask mask)
{
    session_.endEdit(mask);
    notifyChanged(mask);
}

void CMareluneDoc::takeScaledShape(const BoardContents& contents)
{
    beginEdit(EditKind::Scale);
    board_->replaceContents(contents);
    endEdit(ChangeMask::everything());
}

void CMareluneDoc::undo()
{
    if (session_.undo())
        notifyChanged(ChangeMask::everything());
}

void CMareluneDoc::redo()
{
    if (session_.redo())
        notifyChanged(ChangeMask::everything());
}

void CMareluneDoc::notifyChanged(ChangeMask mask)
{
    host_.RefreshCartouche(*board_);
    emit boardChanged(mask);
    emit titleChanged();
}

bool CMareluneDoc::OnNewDocument(const QString& templatePath)
{
    if (!OnOpenDocument(templatePath))
        return false;
    board_->setFilePath({});
    pictures_.setBoardPath(path(), false);
    return true;
}

bool CMareluneDoc::OnOpenDocument(const QString& path)
{
    QWidget* const owner = nullptr;  // no view of the board exists yet
    try {
        const auto warnings = BoardFile::load(path.toStdString(), *board_, scene_);
        for (const std::string& warning : warnings)
            prompts().message(owner, UserPrompts::Icon::Information, QString::fromStdString(warning.substr(1)));
    } catch (const UserError& error) {
        prompts().message(owner, UserPrompts::Icon::Error, text(error.what()));
        return false;
    }
    pictures_.setBoardPath(path, false);
    loaded();
    return true;
}

bool CMareluneDoc::OnImportDocument(const QString& path)
{
    try {
        BrdFile::load(path.toStdString(), *board_);
    } catch (const UserError& error) {
        prompts().message(nullptr, UserPrompts::Icon::Error, text(error.what()));
        return false;
    }
    loaded();
    return true;
}

bool CMareluneDoc::OnRecoverDocument(const QString& copy, const QString& original)
{
    if (!OnOpenDocument(copy))
        return false;
    board_->recoveredFrom(original.toStdString());
    pictures_.setBoardPath(original, false);
    return true;
}

void CMareluneDoc::loaded()
{
    session_.opened();
    // A missing image was reported with the file's warnings; one that is there but cannot be
    // used is reported now. The board is usable without its picture either way.
    if (const auto error = QtImageDecoder::loadDecorationOf(*board_))
        prompts().message(nullptr, UserPrompts::Icon::Error, text(error->c_str()));
    host_.RefreshCartouche(*board_);
    viewKind = ViewKind::View3d;
    // Views already showing the document (a board read again into it) build what they show.
    emit boardChanged(ChangeMask::everything());
}

bool CMareluneDoc::save(QWidget* owner)
{
    if (path().isEmpty())
        return saveAs(owner);
    return writeTo(path(), owner, UserPrompts::Icon::Plain);
}

bool CMareluneDoc::saveAs(QWidget* owner)
{
    const QString proposed = path().isEmpty() ? QString() : QFileInfo(path()).completeBaseName();
    const QString chosen = prompts().saveFileName(
        owner, proposed, QString::fromUtf8(loadString(Str::FilterBoardOrVrml)));
    if (chosen.isEmpty())
        return false;
    return saveUnder(chosen, owner, UserPrompts::Icon::Plain);
}

bool CMareluneDoc::saveUnder(const QString& target, QWidget* owner, UserPrompts::Icon icon)
{
    const QString before = path();
    if (!writeTo(target, owner, icon))
        return false;
    // A VRML export leaves the document as it was; any other name now holds the board (the
    // board took it as it was saved).
    if (path() != before) {
        pictures_.setBoardPath(path(), true);
        emit pathChanged();
        emit titleChanged();
    }
    return true;
}

bool CMareluneDoc::SaveModified(QWidget* owner)
{
    if (!isModified())
        return true;
    const QString name = path().isEmpty() ? title() : path();
    switch (prompts().askYesNoCancel(owner, tableText(Str::AskSaveChanges, name))) {
    case UserPrompts::Answer::Cancel:
        return false;
    case UserPrompts::Answer::No:
        return true;
    case UserPrompts::Answer::Yes:
        break;
    }
    QString target = path();
    if (target.isEmpty()) {
        target = prompts().saveFileName(owner, QString(), QString::fromUtf8(loadString(Str::FilterBoard)));
        if (target.isEmpty())
            return false;
    }
    if (!saveUnder(target, owner, UserPrompts::Icon::Error))
        return false;
    // A name ending in ".wrl" wrote a VRML model, which cannot be opened again as a board: the
    // board is still unsaved, so it stays open rather than being lost.
    return !isModified();
}

bool CMareluneDoc::writeTo(const QString& target, QWidget* owner, UserPrompts::Icon icon)
{
    const std::string path = target.toStdString();
    try {
        if (isVrmlName(target)) {
            // The export goes through the same safe replacement as a board file.
            std::ostringstream model;
            exportBoard(*board_, ExportFormat::Vrml, {}, model);
            AtomicFile::replace(path, model.str());
        } else {
            // Saved into another folder, a relative image name is rewritten to still find the
            // image; a failed save leaves the name as it was.
            const std::string imageName = board_->keepDecorationFoundFrom(path);
            try {
                BoardFile::save(path, *board_, scene_);
                session_.saved();
            } catch (...) {
                board_->setDecorationFile(imageName);
                throw;
            }
        }
    } catch (const std::exception& error) {
        // Whatever stopped the write (a full disk, a format this build cannot write yet), the
        // board stays as it is, unsaved and open, and the shaper is told why.
        prompts().message(owner, icon, text(error.what()));
        return false;
    }
    emit titleChanged();
    return true;
}

double CMareluneDoc::shapeStationOnBoard() const
{
    return shapeStationOn(shapeStation_, board_->getLongueur());
}

QString CMareluneDoc::path() const
{
    return QString::fromStdString(board_->getFilePath());
}

void CMareluneDoc::addView(QWidget* view)
{
    views_ << QPointer<QWidget>(view);
}

QList<QWidget*> CMareluneDoc::views() const
{
    QList<QWidget*> live;
    for (const QPointer<QWidget>& view : views_)
        if (view)
            live << view.data();
    return live;
}

}  // namespace marelune
