// One step of the design editor's undo history: which control point of which curve was moved,
// inserted, removed or had its tangent type changed, and what it was before.
//
// A record keeps the whole control point (position, both handles and tangent type) as it stood
// before the change, or as it was when removed, so that undoing puts it back exactly, handles and
// all, rather than replaying a move that the tangent rules and rounding would bend.
#pragma once

#include "board/ChangeMask.h"
#include "geometry/CourbeBezier.h"
#include "geometry/Point3d.h"

#include <memory>

namespace marelune {

struct Annulation {
    enum class Kind { PointMoved, Handle1Moved, Handle2Moved, TypeChanged, PointInserted, PointRemoved };

    ChangeMask changes;             // what taking it back changes, told to `changed`
    Kind kind = Kind::PointMoved;
    CourbeBezier* curve = nullptr;  // the curve changed; owned by the board
    int index = 0;                  // control point index
    // The point as it stood before a move or type change, as inserted, or as removed: its
    // position, handles and tangent type (the last three unused for an insertion).
    Point3d position;
    Point3d handle1;
    Point3d handle2;
    TangentType oldType{};

    Annulation() = default;
    Annulation(Kind kind_, ChangeMask changes_, CourbeBezier* curve_, int index_)
        : changes(changes_), kind(kind_), curve(curve_), index(index_) {}
    virtual ~Annulation() = default;

    // A record of `kind` holding control point i (0 <= i < point count) of `curve` as it stands.
    static std::unique_ptr<Annulation> ofPoint(Kind kind, ChangeMask changes, CourbeBezier& curve, int i);

    // Whether `newer`, pushed right after this record, continues the same change (the next step of
    // a drag, a second type change of the same point) so that this record already holds the state
    // to go back to. Insertions and removals never merge: each one shifts the points after it.
    bool continuedBy(const Annulation& newer) const;

    // Takes the change back on the curve: a moved or retyped point gets its recorded state, an
    // inserted point is removed, a removed point is inserted again with its handles and type. A
    // point of a slice keeps to the slice's present station, wherever the slice has moved since.
    // Nothing happens for a record without a curve or whose index no longer fits it.
    void revert() const;
};

}  // namespace marelune
