// One row of a cell of the smoothed solid at a time: the colour is worked out at every pixel of
// the row, or every few pixels where the row is long and the pixels between are blended from
// them. The colours are asked for a few pixels at once, as the cell shader works out several side
// by side.
#pragma once

#include "render/CellShader.h"
#include "render/PixelCanvas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace marelune {

class RowPainter {
public:
    static constexpr int kLanes = CellShader::kLanes;
    using Pixels = std::array<int, kLanes>;

    // One per worker: it keeps its working list from row to row.
    explicit RowPainter(PixelCanvas& canvas) : canvas_(canvas) {}

    // Pixels `from` to `to` of a row, coloured by coloursAt(at, count), the colours of pixels
    // at[0 .. count - 1] (none: the pixel is left as it is). The colour is worked out every
    // `stride` pixels and at `to`; where two neighbours of that grid are close in colour, the
    // pixels between are blended from them, as the lighting changes smoothly across a cell;
    // elsewhere the pixel half-way is worked out and each half is done the same way, down to
    // single pixels where the colour turns quickly.
    template <typename ColoursAt>
    void paint(int row, int from, int to, int stride, const ColoursAt& coloursAt)
    {
        int next = from;  // the next pixel on the grid
        Gap last{from, std::nullopt, from, std::nullopt};
        while (next <= to) {
            Pixels at{};
            int count = 0;
            for (; count < kLanes && next <= to; ++count) {
                at[std::size_t(count)] = next;
                next = next < to ? std::min(next + stride, to) : to + 1;
            }
            const CellShader::Colours colours = coloursAt(at, count);
            for (std::size_t k = 0; k < std::size_t(count); ++k) {
                set(at[k], row, colours[k]);
                last = {last.to, last.toColour, at[k], colours[k]};
                fillOrKeep(last, row);
            }
            while (open_.size() >= std::size_t(kLanes))
                splitOpenGaps(row, coloursAt);
        }
        while (!open_.empty())
            splitOpenGaps(row, coloursAt);
    }

private:
    // A stretch of the row whose two end pixels have their colours; those between are to paint.
    struct Gap {
        int from;
        std::optional<Colour> fromColour;
        int to;
        std::optional<Colour> toColour;
    };

    void set(int px, int row, const std::optional<Colour>& colour)
    {
        if (colour)
            canvas_.set(px, row, *colour);
    }

    // Blends the gap's pixels from its ends when they are close in colour, or keeps the gap for
    // its pixel half-way to be worked out; a gap with no pixel between is done.
    void fillOrKeep(const Gap& gap, int row);

    // Works out the pixels half-way along up to kLanes open gaps at once and splits each there.
    template <typename ColoursAt>
    void splitOpenGaps(int row, const ColoursAt& coloursAt)
    {
        std::array<Gap, kLanes> gaps{};
        Pixels middles{};
        const int count = int(std::min(open_.size(), std::size_t(kLanes)));
        for (std::size_t k = 0; k < std::size_t(count); ++k) {
            gaps[k] = open_.back();
            open_.pop_back();
            middles[k] = gaps[k].from + (gaps[k].to - gaps[k].from) / 2;
        }
        const CellShader::Colours colours = coloursAt(middles, count);
        for (std::size_t k = 0; k < std::size_t(count); ++k) {
            set(middles[k], row, colours[k]);
            fillOrKeep({gaps[k].from, gaps[k].fromColour, middles[k], colours[k]}, row);
            fillOrKeep({middles[k], colours[k], gaps[k].to, gaps[k].toColour}, row);
        }
    }

    PixelCanvas& canvas_;
    std::vector<Gap> open_;  // gaps whose middle pixel is still to work out
};

}  // namespace marelune
