// Settling, edits and their history. A board settles in one pass when its text reads back to
// itself; one whose surface the reading refits (an old file, a curve just dragged) takes another.
#include "io/BoardSession.h"

#include "board/BoardContents.h"
#include "board/PlancheStd.h"
#include "io/BoardFile.h"
#include "io/BoardFileReader.h"
#include "io/SceneBlock.h"
#include "render/Scene.h"

#include <sstream>

namespace marelune {

namespace {

// Reading refits the curves to the board's dimensions, which moves numbers by less than the
// file's last decimal; two or three passes always settle, the bound only guards the loop.
constexpr int kMostSettlingPasses = 8;

}  // namespace

std::string BoardSession::text() const
{
    return BoardFile::text(board_, scene_);
}

std::string BoardSession::sceneText() const
{
    std::ostringstream out;
    SceneBlock::write(out, scene_);
    return out.str();
}

bool BoardSession::modified() const
{
    return board_.isModified() || sceneModified_;
}

void BoardSession::opened()
{
    undo_.clear();
    redo_.clear();
    open_.reset();
    depth_ = 0;
    lastJoinable_ = false;
    sceneModified_ = false;
    settle();
}

void BoardSession::settle()
{
    board_.recompute(Recompute::Sections);
    std::string current = text();
    for (int pass = 0; pass < kMostSettlingPasses && reload(current); ++pass) {
        std::string again = text();
        if (again == current)
            return;
        current = std::move(again);
    }
}

bool BoardSession::reload(const std::string& fileText, Reload how)
{
    std::istringstream in(fileText, std::ios::binary);
    BoardContents contents;
    const ReadResult boardPart = BoardFileReader::read(in, contents);
    Scene scene = scene_;
    if (!boardPart.ok() || !SceneBlock::read(in, scene, boardPart.line()).ok())
        return false;
    if (how == Reload::Restoring)
        board_.replaceContents(contents);
    else
        board_.reloadContents(contents);
    scene_ = scene;
    board_.recompute(Recompute::Sections);
    return true;
}

void BoardSession::beginEdit(EditKind kind, Join join)
{
    if (depth_++ > 0)
        return;
    joining_ = join == Join::WithLast && lastJoinable_ && !undo_.empty() && undo_.back().kind == kind;
    open_ = Step{kind, text()};
    sceneBeforeEdit_ = sceneText();
}

bool BoardSession::endEdit(ChangeMask changes)
{
    if (depth_ == 0 || --depth_ > 0)
        return false;
    Step before = std::move(*open_);
    open_.reset();
    board_.changed(changes);
    if (text() == before.text)
        return false;
    settle();
    if (sceneText() != sceneBeforeEdit_)
        sceneModified_ = true;
    if (!joining_)
        undo_.push_back(std::move(before));
    redo_.clear();
    lastJoinable_ = true;
    return true;
}

std::optional<EditKind> BoardSession::undoKind() const
{
    return undo_.empty() ? std::nullopt : std::optional(undo_.back().kind);
}

std::optional<EditKind> BoardSession::redoKind() const
{
    return redo_.empty() ? std::nullopt : std::optional(redo_.back().kind);
}

bool BoardSession::travel(std::vector<Step>& from, std::vector<Step>& to)
{
    if (from.empty() || editing())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    to.push_back({step.kind, text()});
    const std::string sceneBefore = sceneText();
    reload(step.text, Reload::Restoring);
    settle();
    lastJoinable_ = false;
    if (sceneText() != sceneBefore)
        sceneModified_ = true;
    return true;
}

bool BoardSession::undo()
{
    return travel(undo_, redo_);
}

bool BoardSession::redo()
{
    return travel(redo_, undo_);
}

}  // namespace marelune
