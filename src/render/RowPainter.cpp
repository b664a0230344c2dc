// Blending the pixels between two whose colours are close.
#include "render/RowPainter.h"

#include <cstdlib>

namespace marelune {

namespace {

// Whether no channel of a and b differs by more than `levels`.
bool closeColours(Colour a, Colour b, int levels)
{
    return std::abs(redOf(a) - redOf(b)) <= levels && std::abs(greenOf(a) - greenOf(b)) <= levels &&
           std::abs(blueOf(a) - blueOf(b)) <= levels;
}

// The pixels strictly between x0 and x0 + n, from colour a at x0 to colour b at x0 + n in a
// straight line per channel (in 16.16 fixed point, rounded to the nearest level).
void paintBetween(int x0, int n, int row, Colour a, Colour b, PixelCanvas& canvas)
{
    struct Ramp {
        int start;
        int step;
        int at(int i) const { return (start + step * i) >> 16; }
    };
    const auto ramp = [n](int from, int to) { return Ramp{(from << 16) + 0x8000, ((to - from) << 16) / n}; };
    const Ramp red = ramp(redOf(a), redOf(b));
    const Ramp green = ramp(greenOf(a), greenOf(b));
    const Ramp blue = ramp(blueOf(a), blueOf(b));
    canvas.setEach(x0 + 1, x0 + n - 1, row, [&](int px) {
        const int i = px - x0;
        return rgb(red.at(i), green.at(i), blue.at(i));
    });
}

}  // namespace

void RowPainter::fillOrKeep(const Gap& gap, int row)
{
    constexpr int kCloseLevels = 2;
    if (gap.to - gap.from < 2)
        return;
    if (gap.fromColour && gap.toColour && closeColours(*gap.fromColour, *gap.toColour, kCloseLevels))
        paintBetween(gap.from, gap.to - gap.from, row, *gap.fromColour, *gap.toColour, canvas_);
    else
        open_.push_back(gap);
}

}  // namespace marelune
