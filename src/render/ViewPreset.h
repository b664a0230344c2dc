// The six standard ways of looking at a board: an oblique overall view, from above, from below,
// from the side, from the nose and from the tail.
#pragma once

namespace marelune {

enum class ViewPreset : int {
    Perspective = 0,
    Top = 1,
    Bottom = 2,
    Side = 3,
    Front = 4,
    Rear = 5,
};

}  // namespace marelune
