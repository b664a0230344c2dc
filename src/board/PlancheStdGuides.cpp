// The guide lines a shaper leaves in the design view: at most twenty, kept in a small table.
// Only the guide being picked carries the selected mark, so that the drawing shows one red guide
// at most. Guides are stored with the board, so every change of one marks it modified.
#include "board/PlancheStd.h"

namespace marelune {

void PlancheStd::setRepere(int i, const Repere& r)
{
    if (i < 0 || i >= repereCount)
        return;
    reperes[std::size_t(i)] = r;
    modified = true;
}

const Repere& PlancheStd::getRepere(int i) const
{
    return reperes[std::size_t(i)];
}

bool PlancheStd::addRepere(const Repere& r)
{
    if (repereCount >= kMaxReperes)
        return false;
    Repere& slot = reperes[std::size_t(repereCount++)];
    slot = r;
    slot.selected = 0;
    modified = true;
    return true;
}

// The guides after i move down a place; since copying a guide leaves its selected mark behind,
// every mark is cleared with the selection.
void PlancheStd::deleteRepere(int i)
{
    if (i < 0 || i >= repereCount)
        return;
    for (int k = i; k + 1 < repereCount; ++k)
        reperes[std::size_t(k)] = reperes[std::size_t(k + 1)];
    --repereCount;
    for (Repere& r : reperes)
        r.selected = 0;
    selection.repere = -1;
    modified = true;
}

}  // namespace marelune
