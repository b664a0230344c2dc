// Per-pixel lighting of a cell with its constant parts worked out once.
#include "render/CellShader.h"

#include "render/Scene.h"

#include <array>
#include <cmath>

namespace marelune {

CellShader::CellShader(const Maille& cell, const Scene& scene)
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Edge& edge = edges_[std::size_t(i)];
        edge.start = cell[i];
        edge.length = norm(cell[j] - cell[i]);
        if (edge.length > 0)
            edge.direction = (cell[j] - cell[i]) / edge.length;
        edge.startNormal = cell.vertexNormals[std::size_t(i)];
        edge.endNormal = cell.vertexNormals[std::size_t(j)];
    }

    const Eclairage& light = scene.eclairage;
    light_ = {.light = light.position,
              .red = light.red,
              .green = light.green,
              .blue = light.blue,
              .intensity = light.intensity,
              .eye = scene.camera.eye,
              .reflexion = cell.reflexion,
              .norm = cell.highlightNorm};

    // The view-plane point (x, y) is the line target + R·x + U·y + t·D, D the unit view
    // direction; it meets the plane through c0 with the cell's normal n at
    // t = n·(c0 - target - R·x - U·y) / n·D, which is affine in x and y (line-plane intersection).
    const Camera& camera = scene.camera;
    const Point3d right = camera.rightAxis();
    const Point3d up = camera.upAxis();
    const Point3d toEye = camera.eye - camera.target;
    const double eyeDistance = norm(toEye);
    const Point3d view = eyeDistance > 0 ? toEye / eyeDistance : Point3d{};
    const double along = dot(cell.normal, view);
    origin_ = camera.target;
    stepX_ = right;
    stepY_ = up;
    if (along != 0) {  // else the line runs in the plane's direction and its own point is taken
        origin_ += view * (dot(cell.normal, cell[0] - camera.target) / along);
        stepX_ -= view * (dot(cell.normal, right) / along);
        stepY_ -= view * (dot(cell.normal, up) / along);
    }
}

std::optional<Colour> CellShader::shade(const Point3d& q, Colour base) const
{
    constexpr double kNear = 0.0001;  // cm, as in Maille::shadeAt

    // Each edge's normal is its corner normals blended by where the foot of q falls between
    // them, weighted by the inverse of q's distance from the edge; when q lies on an edge (or
    // two), those edges alone decide. Edge i's term is (startWeight·n0 + endWeight·n1) / scale_i
    // with scale_i = (startWeight + endWeight)·distance. Only the blended normal's direction
    // matters, so the sum is taken times the four scales: each term is multiplied by the other
    // three scales instead of divided by its own, which needs no division at all.
    std::array<Point3d, 4> term;
    std::array<double, 4> scale{};
    Point3d onEdges;
    bool onAnEdge = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Edge& edge = edges_[i];
        const Point3d p = q - edge.start;
        const double s = dot(p, edge.direction);  // the foot, measured from the edge's start
        const double fromStart = std::fabs(s);
        const double fromEnd = std::fabs(edge.length - s);
        const double distance = norm(p - edge.direction * s);
        // The inverse-distance weights of the foot between the two corners, not divided by
        // their sum.
        double startWeight = 1;
        double endWeight = 0;
        if (fromStart > kNear && fromEnd <= kNear) {
            startWeight = 0;
            endWeight = 1;
        } else if (fromStart > kNear) {
            startWeight = fromEnd;
            endWeight = fromStart;
        }
        term[i] = edge.startNormal * startWeight + edge.endNormal * endWeight;
        scale[i] = startWeight + endWeight;
        if (distance > kNear) {
            scale[i] *= distance;
        } else {
            onEdges += term[i] / scale[i];
            onAnEdge = true;
        }
    }
    const Point3d n = onAnEdge ? onEdges
                               : term[0] * (scale[1] * scale[2] * scale[3]) + term[1] * (scale[0] * scale[2] * scale[3]) +
                                     term[2] * (scale[0] * scale[1] * scale[3]) +
                                     term[3] * (scale[0] * scale[1] * scale[2]);

    // The lighting formula with the cosines from dot products: r, the light mirrored about the
    // normal's line, has the light vector's length.
    const Point3d e = light_.eye - q;
    const double ne = dot(n, e);
    if (ne < 0)
        return std::nullopt;  // the surface faces away from the viewer
    const Point3d l = light_.light - q;
    const double nn = dot(n, n);
    const double ll = dot(l, l);
    const double nl = dot(n, l);
    const double nl2 = nn * ll;
    const double diffuse = ((nl2 == 0 ? 1.0 : nl / std::sqrt(nl2)) + 1) / 2;
    double reflectedCos = 0;
    if (light_.reflexion > 0) {
        const double ee = dot(e, e);
        const double re = (nn > 0 ? 2 * nl * ne / nn : 0) - dot(l, e);  // r·e with r = 2(l·n̂)n̂ - l
        const double le2 = ll * ee;
        reflectedCos = le2 == 0 ? 1.0 : re / std::sqrt(le2);
    }
    return litColour(diffuse, reflectedCos, base, light_);
}

}  // namespace marelune
