// One open board: the document that owns the board and the scene it is shown with, and that
// knows the file it came from. It opens a board file (or the template for a new board), saves
// it as a board file or as a VRML model, asks before a modified board is closed, and tells its
// views and the summary panel whenever the board changes. It also keeps what the views show
// beside the board: another board to compare it with, and the pictures the shaper traces. It
// lives in a host, the program around it, which its views reach through it and whose prompts
// put its questions and messages.
#pragma once

#include "views/UserPrompts.h"
#include "board/ChangeMask.h"
#include "board/EditKind.h"
#include "io/BoardSession.h"
#include "render/DrawingMode.h"
#include "render/Scene.h"
#include "units/SystemeMesure.h"
#include "views/BackgroundPictures.h"
#include "views/ViewHost.h"
#include "views/ViewKind.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace marelune {

class Camera;
class PlancheStd;
class Progress;
struct BoardContents;
struct Point2d;

class CMareluneDoc : public QObject {
    Q_OBJECT
public:
    explicit CMareluneDoc(ViewHost& host, QObject* parent = nullptr);
    ~CMareluneDoc() override;

    ViewHost& host() const { return host_; }
    UserPrompts& prompts() const { return host_.prompts(); }

    const PlancheStd& board() const { return *board_; }
    // The board for the few that change it (the design view, the point dialog, the properties
    // sheet, the export's mesh level), inside an edit of this document so that it is settled,
    // marked and undoable.
    PlancheStd& editedBoard() { return *board_; }
    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }

    // Full path of the board file; empty while the board has never been saved. The board keeps
    // it (its decoration's file may be named relative to it).
    QString path() const;
    // What window titles show: the file name, or "Untitled" (in the user's language) for a new board.
    QString title() const;

    // Kind of the view last activated. Each view sets it on activation.
    ViewKind viewKind = ViewKind::View3d;

    // The board changed in the middle of an edit (a drag followed move by move): `mask` names
    // what. The board drops what depends on it, the summary panel is refreshed, then
    // boardChanged is emitted so that the views repaint.
    void OnBoardChanged(ChangeMask mask);
    // Every change of the board is one edit, opened before its first change and closed after its
    // last; closing it settles the board, makes it one step of the history and tells the panel
    // and the views (see BoardSession).
    void beginEdit(EditKind kind, BoardSession::Join join = BoardSession::Join::New);
    void endEdit(ChangeMask mask);
    // The edits a view asks for by name, each one step of the history when it changes what is saved:
    // the hull rested on z = 0 ("wedge"); the reference distances snapped to whole steps of
    // `systeme` (10 cm, or a foot), as the Unit commands leave them.
    void restHullOnZero();
    void snapReferenceDistances(SystemeMesure systeme);

    // --- what the views need of the board that is not an edit of what is saved ---
    // Builds the derived data (sections, meshes, measurements) that drawing `mode` shows, as the
    // board stands; with `progress`, the long builds report to it. Nothing saved changes.
    void ensureDerived(DrawingMode mode, Progress& progress);
    void ensureDerived(DrawingMode mode);
    // The board's extent through `view` in `mode` (PlancheStd::viewExtent), building the
    // sections it is measured on when they are out of date.
    void viewExtent(const Camera& view, Point2d& min, Point2d& max, DrawingMode mode, double sectionStation = -1);
    // Drops the design editor's selection, which is not saved (a new camera preset).
    void clearSelection();

    // The history of edits, and undo and redo of it, followed by the panel and the views.
    const BoardSession& session() const { return session_; }
    // The board or the scene it is shown with changed since the board was opened or saved.
    bool isModified() const { return session_.modified(); }
    // The slice station (cm from the tail) the plans show, chosen once for all the board's
    // sheets; negative until one is chosen (mid-length).
    double shapeStation() const { return shapeStation_; }
    // That station on the board as it stands: the chosen one, or mid-length.
    double shapeStationOnBoard() const;
    void setShapeStation(double cm) { shapeStation_ = cm; }
    // The board takes `contents`, its own shape scaled (Board > Scale), as one edit.
    void takeScaledShape(const BoardContents& contents);
    void undo();
    void redo();

    // Fills the document from the template board at `templatePath` (installed with the program)
    // and forgets that path. False (after showing why) when the template cannot be read.
    bool OnNewDocument(const QString& templatePath);
    // Reads the board file at `path` with its scene block. False after showing the error
    // message (missing file, bad line); the document is then to be discarded.
    bool OnOpenDocument(const QString& path);
    // Fills the document from the .brd board at `path`: a new, unnamed and modified board, which
    // saving asks a name for. False after showing the error message.
    bool OnImportDocument(const QString& path);
    // Fills the document from the recovery copy at `copy` of the board whose own file is
    // `original` (empty for a board never saved): the board is as it was when the copy was
    // made, still unsaved. False after showing the error message.
    bool OnRecoverDocument(const QString& copy, const QString& original);

    // The save commands; `owner` parents the dialogs. True when the board was written.
    bool save(QWidget* owner);
    bool saveAs(QWidget* owner);
    // Asked before the document closes: true when it may close (saved, not modified, or the
    // user chose not to save); false when the user cancelled or saving failed.
    bool SaveModified(QWidget* owner);

    // The views showing this document, in the order they were opened. Child frames register
    // their view when they are made and the view leaves the list when it is destroyed.
    void addView(QWidget* view);
    QList<QWidget*> views() const;

    // --- another board shown behind this one, not editable ---
    // Reads the board file (or .brd board) at `path` to compare this board with. False after
    // showing why it could not be read; the comparison shown before then stays.
    bool compareWith(const QString& path, QWidget* owner);
    // Compares with this board's own file as it was last saved; false when it was never saved.
    bool compareWithSaved(QWidget* owner);
    void stopComparing();
    // The board compared with (its sections and wire lines built), or none.
    const PlancheStd* comparedBoard() const { return compared_.get(); }
    // What the summary panel calls it: its file name.
    const QString& comparedName() const { return comparedName_; }

    // The pictures traced in the design views, kept for this board's file in the user's settings.
    const BackgroundPictures& backgroundPictures() const { return pictures_; }
    // Places `picture` in `component`, or removes the picture there for none.
    void setBackgroundPicture(Composant component, const std::optional<BackgroundPicture>& picture);

signals:
    void boardChanged(marelune::ChangeMask mask);
    // Saved under a new name: the recent-file list follows.
    void pathChanged();
    // The name or the saved state changed: window titles follow.
    void titleChanged();
    // The board compared with or a background picture changed: the views draw again.
    void overlaysChanged();

private:
    // Writes the board to `target`: a board file with the scene block, or a VRML model for a
    // ".wrl" name. On failure shows the error in a box with `icon` and returns false; the
    // previous file and the board's saved state are then as they were.
    bool writeTo(const QString& target, QWidget* owner, UserPrompts::Icon icon);
    // writeTo, after which `target` is the document's file unless it was a VRML export.
    bool saveUnder(const QString& target, QWidget* owner, UserPrompts::Icon icon);
    // The board changed and recomputed: the summary panel, the views and the titles follow.
    void notifyChanged(ChangeMask mask);
    // What follows a successful read: the surface and the summary panel brought up to date.
    void loaded();
    void comparisonChanged();

    ViewHost& host_;
    std::unique_ptr<PlancheStd> board_;
    Scene scene_;
    BoardSession session_{*board_, scene_};
    double shapeStation_ = -1;
    QList<QPointer<QWidget>> views_;
    std::unique_ptr<PlancheStd> compared_;
    QString comparedName_;
    BackgroundPictures pictures_;
};

}  // namespace marelune
