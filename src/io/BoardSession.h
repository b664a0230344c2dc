// One board open for editing, with the scene it is shown with: what a document of the desktop
// program holds, without its windows.
//
// The board the shaper sees is always the board its file gives back. Once a file is read, and
// once every edit is over, the board settles: it is written to text and read back, as a save and
// an open would, until the text no longer changes. Saving then writes exactly what is on screen,
// and opening that file again shows the same board, number for number.
//
// Every edit is one step of the history, which Undo takes back and Redo makes again. A step keeps
// the file text from the other side of the change, so that undoing puts back exactly the board
// there was, however the surface had been refitted since.
#pragma once

#include "board/ChangeMask.h"
#include "board/EditKind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace marelune {

class PlancheStd;
struct Scene;

class BoardSession {
public:
    BoardSession(PlancheStd& board, Scene& scene) : board_(board), scene_(scene) {}

    // After the board and its scene were read from a file: the surface is built, the board
    // settles, and the history starts empty.
    void opened();

    // How an edit stands to the step before it.
    enum class Join {
        New,       // a step of its own
        WithLast,  // continues the newest step when it is of the same kind and nothing was
                   // edited, undone or redone since (a run of arrow presses)
    };
    // Opens an edit of `kind`, before its first change of the board. An edit opened while one is
    // open is part of the open one.
    void beginEdit(EditKind kind, Join join = Join::New);
    // Closes the edit: the board is told what the edit changed (`changes`, as the views name
    // what they edit) and settles. When its file text differs from before the edit, the step
    // goes on the history and what could be redone is dropped. Returns whether the board or its
    // scene changed.
    bool endEdit(ChangeMask changes);
    bool editing() const { return depth_ > 0; }

    // Whether the board or the scene it is shown with changed since it was opened or saved: the
    // board keeps its own mark, the session the scene's (its lights, colours and grid are
    // saved with the board).
    bool modified() const;
    // The board and its scene were just written to the board's file.
    void saved() { sceneModified_ = false; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoDepth() const { return undo_.size(); }
    // The kind of the step Undo (or Redo) would take; none when there is nothing to take.
    std::optional<EditKind> undoKind() const;
    std::optional<EditKind> redoKind() const;
    // The board and scene put back as they were before the newest step (after the step last
    // undone, for redo), the board modified; false when there was nothing to take.
    bool undo();
    bool redo();

private:
    struct Step {
        EditKind kind;
        std::string text;  // the board file's text on the other side of the step
    };

    std::string text() const;
    std::string sceneText() const;
    // Builds the surface and brings the board to a text that reads back to itself.
    void settle();
    // How a reloaded text stands to the board: the same board settling, or another state of it
    // that a step puts back (and so a change).
    enum class Reload { Settling, Restoring };
    // The board and scene as `text` gives them back, surface built; false (and nothing changed)
    // for a text that does not read.
    bool reload(const std::string& text, Reload how = Reload::Settling);
    // Moves the newest step of `from` onto `to` as the board stands, and goes back to it.
    bool travel(std::vector<Step>& from, std::vector<Step>& to);

    PlancheStd& board_;
    Scene& scene_;
    std::vector<Step> undo_;  // oldest first
    std::vector<Step> redo_;  // the step undone last at the back
    std::optional<Step> open_;   // the edit under way, with the text from before it
    std::string sceneBeforeEdit_;  // the scene's text from before it
    int depth_ = 0;              // edits opened and not yet closed
    bool joining_ = false;       // the open edit continues the newest step
    bool lastJoinable_ = false;  // the newest step may be continued
    bool sceneModified_ = false;  // the scene changed since it was opened or saved
};

}  // namespace marelune
