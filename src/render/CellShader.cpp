// Per-pixel lighting of a cell with its constant parts worked out once.
#include "render/CellShader.h"

#include "render/MailleDrawing.h"
#include "render/Scene.h"

#include <array>
#include <cmath>

namespace marelune {

namespace {
constexpr double kNear = 0.0001;  // cm, as in shadeAt (render/MailleDrawing.h)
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
        EdgePair& e = edges_[std::size_t(i / 2)];
        const int lane = i % 2;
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

inline CellShader::PairBlend CellShader::blend(const EdgePair& edge, const Point3d& q)
{
    const Lanes zero = {};
    const Lanes one = zero + 1;
    const Lanes near = zero + kNear;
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
    const Lanes distance = {std::sqrt(squared[0]), std::sqrt(squared[1])};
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

std::optional<Colour> CellShader::shade(const Point3d& q, Colour base) const
{
    // Each edge's normal is its corner normals blended by where the foot of q falls between
    // them, weighted by the inverse of q's distance from the edge; when q lies on an edge (or
    // two), those edges alone decide. Edge i's term is (startWeight·n0 + endWeight·n1) / scale_i
    // with scale_i = (startWeight + endWeight)·distance. Only the blended normal's direction
    // matters, so the sum is taken times the four scales: each term is multiplied by the other
    // three scales instead of divided by its own, which needs no division at all.
    const PairBlend blends[] = {blend(edges_[0], q), blend(edges_[1], q)};
    const auto term = [&](int i) {
        const PairBlend& b = blends[i / 2];
        return Point3d{b.termX[i % 2], b.termY[i % 2], b.termZ[i % 2]};
    };
    const auto distanceOf = [&](int i) { return blends[i / 2].distance[i % 2]; };
    const Lanes near = Lanes{} + kNear;
    const auto offEdges = (blends[0].distance > near) & (blends[1].distance > near);
    const bool onAnEdge = !(offEdges[0] && offEdges[1]);
    Point3d onEdges;
    for (int i = 0; onAnEdge && i < 4; ++i) {
        if (!(distanceOf(i) > kNear))
            onEdges += term(i) / blends[i / 2].scale[i % 2];
    }
    // The products of the other three scales, for edges 0 and 1 (s1·s2·s3, s0·s2·s3) and for
    // edges 2 and 3 (s0·s1·s3, s0·s1·s2), each in the order the plain sum of terms multiplies them.
    const Lanes& first = blends[0].scale;
    const Lanes& second = blends[1].scale;
    const Lanes others01 = Lanes{first[1], first[0]} * second[0] * second[1];
    const Lanes others23 = first[0] * first[1] * Lanes{second[1], second[0]};
    const auto blended = [&](const Lanes& terms01, const Lanes& terms23) {
        const Lanes a = terms01 * others01;
        const Lanes b = terms23 * others23;
        return a[0] + a[1] + b[0] + b[1];
    };
    const Point3d n = onAnEdge ? onEdges
                               : Point3d{blended(blends[0].termX, blends[1].termX),
                                         blended(blends[0].termY, blends[1].termY),
                                         blended(blends[0].termZ, blends[1].termZ)};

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
    const Lanes products = {nn * ll, ll * dot(e, e)};
    const Lanes roots = {std::sqrt(products[0]), std::sqrt(products[1])};
    const Lanes cosines = products == 0 ? Lanes{} + 1 : Lanes{nl, re} / roots;
    const double diffuse = (cosines[0] + 1) / 2;
    const double reflectedCos = light_.reflexion > 0 ? cosines[1] : 0;
    return litColour(diffuse, reflectedCos, base, light_);
}

}  // namespace marelune
