// The lighting of one cell of the smoothed solid, worked out pixel after pixel along the rows the
// cell covers. It gives the colours of render/MailleDrawing.h's shadeAt (corner normals blended by
// the inverse distances to the cell's edges, then the spot-light formula) with everything that
// stays the same over a cell worked out once: the edges' directions and lengths, the plane the
// pixels land on and the light's inputs. Along a row the point under the pixel moves by a fixed
// step, so a pixel costs a few products and square roots instead of an unprojection and four line
// feet, and four pixels are worked out side by side. Only the rounding differs from shadeAt.
#pragma once

#include "geometry/Maille.h"
#include "geometry/Shading.h"

#include <array>
#include <optional>

namespace marelune {

struct Scene;

class CellShader {
public:
    // How many points are shaded side by side.
    static constexpr int kLanes = 4;
    using Offsets = std::array<int, kLanes>;
    using Colours = std::array<std::optional<Colour>, kLanes>;

    // `cell` must outlive the shader; the scene's camera gives the eye and the view plane.
    CellShader(const Maille& cell, const Scene& scene);

    // The point of the cell's plane seen at the view-plane point (x, y) (cm, target-relative).
    Point3d pointAt(double x, double y) const { return origin_ + stepX_ * x + stepY_ * y; }
    // How far that point moves for one cm to the right on the view plane.
    const Point3d& stepX() const { return stepX_; }

    // The colours of the points start + step·k (cm, on the cell's plane) for the offsets k, each
    // on its base colour, or none where the blended normal faces away from the eye. Each point is
    // worked out on its own, with the same operations in the same order, and comes out as
    // start + step * k would alone.
    Colours shade(const Point3d& start, const Point3d& step, Offsets offsets,
                  const std::array<Colour, kLanes>& base) const;

private:
    struct Edge {
        Point3d start;      // corner i
        Point3d direction;  // unit, towards corner i + 1; zero for a collapsed edge
        double length = 0;
        Point3d startNormal;  // the corner normals at its two ends
        Point3d endNormal;
    };

    std::array<Edge, 4> edges_;
    ShadingInputs light_;
    Point3d origin_;
    Point3d stepX_;
    Point3d stepY_;
};

}  // namespace marelune
