// The fitting blocks written under the outline and profile marks: where the shaper sets the fin
// box, the mast foot and each footstrap on the blank, and the size of each. The fin box heads the
// first column and the back footstraps follow it, the mast foot heads the second column and the
// front footstraps follow it, so that both columns read from the tail forward.
#pragma once

#include "platform/DeviceContext.h"

#include <string>
#include <vector>

namespace marelune {

class PlancheStd;

// One fitting's lines: its title, the distance of its tail end from the tail, the distance of its
// reference corner from the axis when it lies off the axis, and its width, length and height, in
// the current measurement system.
using FittingBlock = std::vector<std::string>;

struct FittingColumns {
    std::vector<FittingBlock> tailSide;     // the fin box, then the back footstraps from # 1
    std::vector<FittingBlock> forwardSide;  // the mast foot, then the front footstraps from # 1
};

FittingColumns fittingBlocks(const PlancheStd& board);

// Writes the blocks with the top of the first ones at `top`, the first column from `left`, one
// line of the current font apart and a blank line between blocks. A board without fittings
// writes nothing.
void drawFittingBlocks(DeviceContext& dc, const PlancheStd& board, int left, int top);

}  // namespace marelune
