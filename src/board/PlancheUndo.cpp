// The design editor's undo history. Every change of a control point pushes a record holding the
// point as it was; a drag pushes one record per mouse move, and all but the first are dropped, so
// that one undo takes the whole drag back. The history has no size limit and lives as long as
// the board. What undo takes back waits on the redo stack until the next edit.
#include "board/Planche.h"

#include "board/Annulation.h"
#include "geometry/CourbeBezier.h"

namespace marelune {

void Planche::pushUndo(std::unique_ptr<Annulation> record)
{
    if (!record)
        return;
    redoStack.clear();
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

namespace {

// The record that takes back what reverting `record` is about to do, taken from the curve as it
// stands before the revert: a point put back in place is moved again, a removed insertion is
// inserted again, a restored removal is removed again.
std::unique_ptr<Annulation> inverseOf(const Annulation& record)
{
    CourbeBezier* curve = record.curve;
    if (!curve)
        return nullptr;
    const int n = curve->pointCount();
    switch (record.kind) {
    case Annulation::Kind::PointInserted:
        if (record.index < 0 || record.index >= n)
            return nullptr;
        return Annulation::ofPoint(Annulation::Kind::PointRemoved, record.changes, *curve, record.index);
    case Annulation::Kind::PointRemoved:
        if (record.index < 0 || record.index > n)
            return nullptr;
        return std::make_unique<Annulation>(Annulation::Kind::PointInserted, record.changes, curve, record.index);
    default:
        if (record.index < 0 || record.index >= n)
            return nullptr;
        return Annulation::ofPoint(record.kind, record.changes, *curve, record.index);
    }
}

}  // namespace

// Takes `record` back and returns the record that would take the revert back in turn.
// A point inserted, removed or retyped may no longer be the point the selection names, so those
// reverts leave nothing selected.
std::unique_ptr<Annulation> Planche::revertRecord(const Annulation& record)
{
    std::unique_ptr<Annulation> inverse = inverseOf(record);
    record.revert();
    if (record.kind == Annulation::Kind::TypeChanged || record.kind == Annulation::Kind::PointInserted ||
        record.kind == Annulation::Kind::PointRemoved)
        clearSelection();
    modified = true;
    changed(record.changes);
    return inverse;
}

void Planche::undo()
{
    if (undoStack.empty())
        return;
    const std::unique_ptr<Annulation> record = std::move(undoStack.back());
    undoStack.pop_back();
    if (auto inverse = revertRecord(*record))
        redoStack.push_back(std::move(inverse));
}

void Planche::redo()
{
    if (redoStack.empty())
        return;
    const std::unique_ptr<Annulation> record = std::move(redoStack.back());
    redoStack.pop_back();
    if (auto inverse = revertRecord(*record))
        undoStack.push_back(std::move(inverse));
}

}  // namespace marelune
