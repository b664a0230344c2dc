// Per-pixel lighting of a cell with its constant parts worked out once.
#include "render/CellShader.h"

#include "geometry/Tolerances.h"
#include "render/MailleDrawing.h"
#include "render/Scene.h"

#include <cmath>

namespace marelune {

namespace {
// Two numbers worked on side by side.
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
}  // namespace

CellShader::CellShader(const Maille& cell, const Scene& scene)
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const Point3d start = cell[i];
        const double length = norm(cell[j] - start);
        const Point3d direction = length > 0 ? (cell[j] - start) / length : Point3d{};
        const Point3d& startNormal = cell.vertexNormals[std::size_t(i)];
        const Point3d& endNormal = cell.vertexNormals[std::size_t(j)];
        Edges& e = edges_;
        const int lane = i;
        e.startX[lane] = start.x, e.startY[lane] = start.y, e.startZ[lane] = start.z;
        e.dirX[lane] = direction.x, e.dirY[lane] = direction.y, e.dirZ[lane] = direction.z;
        e.length[lane] = length;
        e.startNormalX[lane] = startNormal.x, e.startNormalY[lane] = startNormal.y;
        e.startNormalZ[lane] = startNormal.z;
        e.endNormalX[lane] = endNormal.x, e.endNormalY[lane] = endNormal.y, e.endNormalZ[lane] = endNormal.z;
    }

    light_ = shadingInputs(scene, cell);

    // The view-plane point (x, y) is the line target + R·x + U·y + t·D, D the unit view
    // direction; it meets the plane through c0 with the cell's normal n at
    // t = n·(c0 - target - R·x - U·y) / n·D, which is affine in x and y (line-plane intersection).
    const Camera& camera = scene.camera;
    const Point3d right = camera.rightAxis();
    const Point3d up = camera.upAxis();
    const Point3d toEye = camera.eye - camera.target;
    const double eyeDistance = norm(toEye);
    const Point3d view = eyeDistance > 0 ? toEye / eyeDistance : Point3d{};
    const double along = dot(cell.normal(), view);
    origin_ = camera.target;
    stepX_ = right;
    stepY_ = up;
    if (along != 0) {  // else the line runs in the plane's direction and its own point is taken
        origin_ += view * (dot(cell.normal(), cell[0] - camera.target) / along);
        stepX_ -= view * (dot(cell.normal(), right) / along);
        stepY_ -= view * (dot(cell.normal(), up) / along);
    }
}

inline CellShader::Blend CellShader::blend(const Point3d& q) const
{
    const Edges& edge = edges_;
    const Lanes zero = {};
    const Lanes one = zero + 1;
    const Lanes near = zero + kSamePoint;
    const Lanes px = q.x - edge.startX;  // q from each edge's start
    const Lanes py = q.y - edge.startY;
    const Lanes pz = q.z - edge.startZ;
    const Lanes s = px * edge.dirX + py * edge.dirY + pz * edge.dirZ;  // the foot, from the start
    const Lanes fromStart = s < zero ? -s : s;
    const Lanes fromEndSigned = edge.length - s;
    const Lanes fromEnd = fromEndSigned < zero ? -fromEndSigned : fromEndSigned;
    const Lanes rx = px - edge.dirX * s;  // q from its foot
    const Lanes ry = py - edge.dirY * s;
    const Lanes rz = pz - edge.dirZ * s;
    const Lanes squared = rx * rx + ry * ry + rz * rz;
    const Lanes distance = {std::sqrt(squared[0]), std::sqrt(squared[1]), std::sqrt(squared[2]),
                            std::sqrt(squared[3])};
    // The inverse-distance weights of the foot between the two corners, not divided by their sum.
    const Lanes startWeight = fromStart > near ? (fromEnd <= near ? zero : fromEnd) : one;
    const Lanes endWeight = fromStart > near ? (fromEnd <= near ? one : fromStart) : zero;
    const Lanes sum = startWeight + endWeight;
    return {.termX = edge.startNormalX * startWeight + edge.endNormalX * endWeight,
            .termY = edge.startNormalY * startWeight + edge.endNormalY * endWeight,
            .termZ = edge.startNormalZ * startWeight + edge.endNormalZ * endWeight,
            .scale = distance > near ? sum * distance : sum,
            .distance = distance};
}

// Built twice, for machines with wide vector instructions and for the others, and picked when
// the program starts: the four edges then go through one instruction at a time.
__attribute__((target_clones("avx2", "default"))) std::optional<Colour> CellShader::shade(const Point3d& q,
                                                                                        Colour base) const
{
    // Each edge's normal is its corner normals blended by where the foot of q falls between
    // them, weighted by the inverse of q's distance from the edge; when q lies on an edge (or
    // two), those edges alone decide. Edge i's term is (startWeight·n0 + endWeight·n1) / scale_i
    // with scale_i = (startWeight + endWeight)·distance. Only the blended normal's direction
    // matters, so the sum is taken times the four scales: each term is multiplied by the other
    // three scales instead of divided by its own, which needs no division at all.
    const Blend b = blend(q);
    Point3d n;
    bool onAnEdge = false;
    for (int i = 0; i < 4; ++i) {
        if (!(b.distance[i] > kSamePoint)) {
            n += Point3d{b.termX[i], b.termY[i], b.termZ[i]} / b.scale[i];
            onAnEdge = true;
        }
    }
    if (!onAnEdge) {
        // The products of the other three scales, edge by edge (s1·s2·s3, s0·s2·s3, s0·s1·s3,
        // s0·s1·s2), each in the order the plain sum of terms multiplies them.
        const Lanes& s = b.scale;
        const Lanes others = Lanes{s[1], s[0], s[0], s[0]} * Lanes{s[2], s[2], s[1], s[1]} *
                             Lanes{s[3], s[3], s[3], s[2]};
        const auto blended = [&](const Lanes& terms) {
            const Lanes t = terms * others;
            return t[0] + t[1] + t[2] + t[3];
        };
        n = {blended(b.termX), blended(b.termY), blended(b.termZ)};
    }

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
    const double re = (nn > 0 ? 2 * nl * ne / nn : 0) - dot(l, e);  // r·e with r = 2(l·n̂)n̂ - l
    // The two cosines (n, l) and (r, e) side by side; a zero vector counts as cosine 1.
    const Pair products = {nn * ll, ll * dot(e, e)};
    const Pair roots = {std::sqrt(products[0]), std::sqrt(products[1])};
    const Pair cosines = products == 0 ? Pair{} + 1 : Pair{nl, re} / roots;
    const double diffuse = (cosines[0] + 1) / 2;
    const double reflectedCos = light_.reflexion > 0 ? cosines[1] : 0;
    return litColour(diffuse, reflectedCos, base, light_);
}

}  // namespace marelune
