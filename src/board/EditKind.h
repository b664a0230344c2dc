// The changes a shaper makes to a board, one per gesture or command: each is one step of the
// edit history, and the Edit menu names the step that Undo takes back by its kind.
#pragma once

namespace marelune {

enum class EditKind {
    MovePoint,       // a drag or a run of arrow presses on a control point
    MoveHandle,      // the same on one of its handles
    ModifyPoint,     // the point dialog: coordinates and tangent type
    InsertPoint,
    DeletePoint,
    MoveFitting,
    MoveDecoration,
    MoveGuide,
    AddGuide,
    ModifyGuide,
    DeleteGuide,
    AddSlice,
    MoveSlice,
    DeleteSlice,
    RockHull,        // the hull turned about its zero point by a drag
    Wedge,           // the hull set back on z = 0
    Properties,      // what the properties sheet applied
    Scale,           // the whole shape scaled
};

}  // namespace marelune
