// Page counts, tile offsets and the marks of a tiled page.
#include "plans/PageTiling.h"

#include <string>

namespace marelune {

namespace {
constexpr int kCornerStroke = 50;  // 5 mm
}

PageGrid pageGrid(double widthCm, double heightCm, double pageWidthMm, double pageHeightMm)
{
    return {1 + int(widthCm * 10 / pageWidthMm), 1 + int(heightCm * 10 / pageHeightMm)};
}

LogicalPoint pageOffset(const PageGrid& grid, int page, const LogicalSize& pageSize)
{
    const int c = (page - 1) % grid.columns;
    const int r = (page - 1) / grid.columns;
    return {-c * pageSize.cx, r * pageSize.cy};
}

void drawPageMarks(DeviceContext& dc, int page, int count, const LogicalSize& pageSize)
{
    const int w = pageSize.cx;
    const int h = pageSize.cy;
    dc.setTextAlign(AlignCentre | AlignBottom);
    dc.textOut(w / 2, -h, std::to_string(page) + "/" + std::to_string(count));
    dc.setTextAlign(AlignLeft | AlignTop);
    const LogicalPoint topLeft[]{{kCornerStroke, 0}, {0, 0}, {0, -kCornerStroke}};
    const LogicalPoint topRight[]{{w - 1 - kCornerStroke, 0}, {w - 1, 0}, {w - 1, -kCornerStroke}};
    const LogicalPoint bottomRight[]{{w - 1, kCornerStroke + 1 - h}, {w - 1, 1 - h}, {w - 1 - kCornerStroke, 1 - h}};
    const LogicalPoint bottomLeft[]{{0, kCornerStroke + 1 - h}, {0, 1 - h}, {kCornerStroke, 1 - h}};
    for (const auto& corner : {topLeft, topRight, bottomRight, bottomLeft})
        dc.polyline(std::span<const LogicalPoint>(corner, 3));
}

}  // namespace marelune
