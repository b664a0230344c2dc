// A sheet a customer can read that sets two boards against each other: the names and volumes of
// both, their two outlines seen from above, their two profiles seen from the side (the heights
// drawn larger than the lengths, as the sheet says, so that rocker and thickness read), and a
// graph of how much wider, higher and thicker the first board is than the second along their
// common length. The first board is drawn solid in black, the second dashed in the comparison colour.
#pragma once

#include "platform/DeviceContext.h"
#include "plans/BoardComparison.h"

#include <span>
#include <string>

namespace marelune {

class PlancheStd;

struct ComparedBoards {
    const PlancheStd& a;
    const PlancheStd& b;
    std::string nameA;  // what the legend calls each board (its file name)
    std::string nameB;
    std::span<const ComparedStation> stations;  // compareStations(a, b, ...)
};

// Lays the sheet out in `page` (logical units of 0.1 mm, y up), in the plan font chosen by the
// caller; lengths are written in the current measurement system.
void drawComparisonSheet(DeviceContext& dc, const ComparedBoards& boards, const LogicalRect& page);

}  // namespace marelune
