// The box the 3D view fits the board into. A box fitted to the board as each camera shows it
// would make an end view (the board seen from the nose or the tail, a few centimetres high and
// half a metre wide) fill the window as if the camera stood a hand's breadth from the board, and
// would let a board fitted from one side leave the window once turned. This box is a square
// twice the board's reach from the camera's target, which no turn changes, centred on the board
// as the camera shows it: every preset shows the board at one size, as a camera at one distance
// would, and turning it about the target keeps it in the window.
#pragma once

#include "geometry/Point2d.h"
#include "geometry/Point3d.h"

namespace marelune {

class PlancheStd;

// Widens [min, max], the board's extent through a 3D camera looking at `target` (view-plane cm,
// relative to the target), to that square.
void widenToTurningBox(const PlancheStd& board, const Point3d& target, Point2d& min, Point2d& max);

}  // namespace marelune
