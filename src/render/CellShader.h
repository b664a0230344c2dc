// The lighting of one cell of the smoothed solid, worked out pixel after pixel along the rows the
// cell covers. It gives the colours of render/MailleDrawing.h's shadeAt (corner normals blended by
// the inverse distances to the cell's edges, then the spot-light formula) with everything that
// stays the same over a cell worked out once: the edges' directions and lengths, the plane the
// pixels land on and the light's inputs. Along a row the point under the pixel moves by a fixed step, so a
// pixel costs a few products and square roots instead of an unprojection and four line feet.
// Only the rounding differs from shadeAt.
#pragma once

#include "geometry/Maille.h"
#include "geometry/Shading.h"

#include <optional>

namespace marelune {

struct Scene;

class CellShader {
public:
    // `cell` must outlive the shader; the scene's camera gives the eye and the view plane.
    CellShader(const Maille& cell, const Scene& scene);

    // The point of the cell's plane seen at the view-plane point (x, y) (cm, target-relative).
    Point3d pointAt(double x, double y) const { return origin_ + stepX_ * x + stepY_ * y; }
    // How far that point moves for one cm to the right on the view plane.
    const Point3d& stepX() const { return stepX_; }

    // The colour of point q (cm, on the cell's plane) on `base`, or none where the blended
    // normal faces away from the eye.
    std::optional<Colour> shade(const Point3d& q, Colour base) const;

private:
    // Four numbers, one per edge, worked on side by side (the compiler's vector extension: the
    // machine's vector instructions where it has them, plain code elsewhere).
    using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
    // The four edges coordinate by coordinate, edge i in lane i. Aligned for the widest vector
    // instructions even where the code is built without them, as the shader is built both ways.
    struct alignas(sizeof(Lanes)) Edges {
        Lanes startX, startY, startZ;  // corner i
        Lanes dirX, dirY, dirZ;        // unit, towards corner i + 1; zero for a collapsed edge
        Lanes length;
        Lanes startNormalX, startNormalY, startNormalZ;  // the corner normals at its two ends
        Lanes endNormalX, endNormalY, endNormalZ;
    };
    // What the edges give a point: each edge's blended corner normal (times the weights' sum),
    // its scale and the point's distance from it.
    struct Blend {
        Lanes termX, termY, termZ;
        Lanes scale;
        Lanes distance;
    };
    Blend blend(const Point3d& q) const;

    Edges edges_{};
    ShadingInputs light_;
    Point3d origin_;
    Point3d stepX_;
    Point3d stepY_;
};

}  // namespace marelune
