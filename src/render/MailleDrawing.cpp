// A surface cell under the scene's light: whether it faces the eye, and the smooth shading of a
// point from its corner normals.
#include "render/MailleDrawing.h"

#include "geometry/Maille.h"
#include "geometry/Segment3d.h"
#include "geometry/Shading.h"
#include "geometry/Tolerances.h"
#include "render/Camera.h"
#include "render/Scene.h"

#include <array>
#include <limits>

namespace marelune {

bool facesEye(const Camera& camera, const Maille& cell)
{
    const Point3d middle = (cell[0] + cell[1] + cell[2] + cell[3]) / 4;
    return cosAngle(cell.normal(), camera.eye - middle) >= 0;
}

std::optional<Colour> shadeAt(const Scene& scene, const Maille& cell, const Point3d& q,
                             std::optional<Colour> baseColour)
{
    // On an edge, or at a corner, that edge alone decides: half the largest double, so that two
    // such weights still add up without overflow.
    constexpr double kOnEdge = std::numeric_limits<double>::max() / 2;

    // For each edge, the corner normals blended by where the foot of q falls between its ends,
    // and the edge's weight, the inverse of its distance from q.
    std::array<Point3d, 4> edgeNormal;
    std::array<double, 4> weight{};
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const Point3d& ci = cell[i];
        const Point3d& cj = cell[j];
        const Point3d foot = footOnLine(Segment3d(ci, cj), q);
        const double a = norm(foot - cj);
        const double b = norm(foot - ci);
        const double e = norm(foot - q);
        double wi = 0, wj = 0;
        if (b <= kSamePoint)
            wi = 1;
        else if (a <= kSamePoint)
            wj = 1;
        else {
            const double sum = 1 / b + 1 / a;
            wi = (1 / b) / sum;
            wj = (1 / a) / sum;
        }
        edgeNormal[std::size_t(i)] = cell.vertexNormals[std::size_t(i)] * wi + cell.vertexNormals[std::size_t(j)] * wj;
        weight[std::size_t(i)] = e > kSamePoint ? 1 / e : kOnEdge;
        total += weight[std::size_t(i)];
    }
    Point3d blended;  // not normalised: only its direction matters to the formula
    for (int i = 0; i < 4; ++i)
        blended += edgeNormal[std::size_t(i)] * (weight[std::size_t(i)] / total);

    return shade(q, blended, baseColour.value_or(cell.colour), shadingInputs(scene, cell));
}

ShadingInputs shadingInputs(const Scene& scene, const Maille& cell)
{
    const Eclairage& light = scene.eclairage;
    return {.light = light.position,
            .red = light.red,
            .green = light.green,
            .blue = light.blue,
            .intensity = light.intensity,
            .eye = scene.camera.eye,
            .reflexion = cell.reflexion(),
            .norm = cell.highlightNorm()};
}

}  // namespace marelune
