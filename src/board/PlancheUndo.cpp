// The design editor's undo history. Every change of a control point pushes a record holding the
// point as it was; a drag pushes one record per mouse move, and all but the first are dropped, so
// that one undo takes the whole drag back. The history has no size limit and lives as long as
// the board.
#include "board/Planche.h"

#include "board/Annulation.h"

namespace marelune {

void Planche::pushUndo(std::unique_ptr<Annulation> record)
{
    if (!record)
        return;
    if (!undoStack.empty() && undoStack.back()->continuedBy(*record))
        return;
    undoStack.push_back(std::move(record));
}

Annulation* Planche::lastUndo()
{
    return undoStack.empty() ? nullptr : undoStack.back().get();
}

void Planche::popUndo()
{
    if (!undoStack.empty())
        undoStack.pop_back();
}

// A point inserted, removed or retyped may no longer be the point the selection names, so those
// undos leave nothing selected.
void Planche::undo()
{
    if (undoStack.empty())
        return;
    const std::unique_ptr<Annulation> record = std::move(undoStack.back());
    undoStack.pop_back();
    record->revert();
    if (record->kind == Annulation::TypeChanged || record->kind == Annulation::PointInserted ||
        record->kind == Annulation::PointRemoved)
        clearSelection();
    modified = true;
    changed(record->flags);
}

}  // namespace marelune
