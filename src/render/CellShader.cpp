// Per-pixel lighting of a cell with its constant parts worked out once.
#include "render/CellShader.h"

#include "geometry/Tolerances.h"
#include "render/MailleDrawing.h"
#include "render/Scene.h"

#include <cmath>

namespace marelune {

namespace {

// kLanes numbers, one per point (the compiler's vector extension: the machine's vector
// instructions where it has them, plain code elsewhere).
using Lanes = double __attribute__((vector_size(CellShader::kLanes * sizeof(double))));
// A comparison's result, lane by lane: all bits set where it holds.
using Mask = decltype(Lanes{} < Lanes{});

// Each lane's square root, in place (inline, so that each build of the shader has it in its own
// instructions; a vector passed by value would not be passed alike by both builds).
[[gnu::always_inline]] inline void takeSquareRoots(Lanes& v)
{
    for (int i = 0; i < CellShader::kLanes; ++i)
        v[i] = std::sqrt(v[i]);
}

}  // namespace

CellShader::CellShader(const Maille& cell, const Scene& scene)
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Edge& edge = edges_[std::size_t(i)];
        edge.start = cell[i];
        edge.length = norm(cell[j] - edge.start);
        edge.direction = edge.length > 0 ? (cell[j] - edge.start) / edge.length : Point3d{};
        edge.startNormal = cell.vertexNormals[std::size_t(i)];
        edge.endNormal = cell.vertexNormals[std::size_t(j)];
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

// Built twice, for machines with wide vector instructions and for the others, and picked when
// the program starts: the four points then go through one instruction at a time.
__attribute__((target_clones("avx2", "default"))) CellShader::Colours
CellShader::shade(const Point3d& start, const Point3d& step, Offsets offsets,
                  const std::array<Colour, kLanes>& base) const
{
    const Lanes zero = {};
    const Lanes one = zero + 1;
    const Lanes near = zero + kSamePoint;

    // The points are worked out here rather than handed in, so that they never pass between the
    // two builds of the code in vector registers of different widths.
    Lanes k;
    for (std::size_t i = 0; i < std::size_t(kLanes); ++i)
        k[i] = offsets[i];
    const struct {
        Lanes x, y, z;
    } q = {start.x + step.x * k, start.y + step.y * k, start.z + step.z * k};

    // For each edge, its corner normals blended by where the foot of q falls between them,
    // weighted by the inverse of q's distance from the edge; when q lies on an edge (or two),
    // those edges alone decide. Edge i's term is (startWeight·n0 + endWeight·n1) / scale_i with
    // scale_i = (startWeight + endWeight)·distance.
    std::array<std::array<Lanes, 4>, 3> term;  // by coordinate, then edge
    std::array<Lanes, 4> scale;
    std::array<Mask, 4> away;  // q off the edge
    for (std::size_t i = 0; i < 4; ++i) {
        const Edge& edge = edges_[i];
        const Lanes px = q.x - edge.start.x;  // q from the edge's start
        const Lanes py = q.y - edge.start.y;
        const Lanes pz = q.z - edge.start.z;
        const Lanes s = px * edge.direction.x + py * edge.direction.y + pz * edge.direction.z;  // the foot
        const Lanes fromStart = s < zero ? -s : s;
        const Lanes fromEndSigned = edge.length - s;
        const Lanes fromEnd = fromEndSigned < zero ? -fromEndSigned : fromEndSigned;
        const Lanes rx = px - edge.direction.x * s;  // q from its foot
        const Lanes ry = py - edge.direction.y * s;
        const Lanes rz = pz - edge.direction.z * s;
        Lanes distance = rx * rx + ry * ry + rz * rz;
        takeSquareRoots(distance);
        // The inverse-distance weights of the foot between the two corners, not divided by their sum.
        const Lanes startWeight = fromStart > near ? (fromEnd <= near ? zero : fromEnd) : one;
        const Lanes endWeight = fromStart > near ? (fromEnd <= near ? one : fromStart) : zero;
        const Lanes sum = startWeight + endWeight;
        term[0][i] = edge.startNormal.x * startWeight + edge.endNormal.x * endWeight;
        term[1][i] = edge.startNormal.y * startWeight + edge.endNormal.y * endWeight;
        term[2][i] = edge.startNormal.z * startWeight + edge.endNormal.z * endWeight;
        away[i] = distance > near;
        scale[i] = away[i] ? sum * distance : sum;
    }
    const Mask onAnEdge = ~(away[0] & away[1] & away[2] & away[3]);
    // The sum of the terms of the edges q lies on, where it lies on one (seldom: the divisions
    // are only made then).
    std::array<Lanes, 3> onEdges = {zero, zero, zero};
    if (onAnEdge[0] || onAnEdge[1] || onAnEdge[2] || onAnEdge[3])
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t axis = 0; axis < 3; ++axis)
                onEdges[axis] = away[i] ? onEdges[axis] : onEdges[axis] + term[axis][i] / scale[i];
    // Off the edges only the blended normal's direction matters, so the sum of the terms is taken
    // times the four scales: each term is multiplied by the other three scales instead of divided
    // by its own, which needs no division at all.
    const std::array<Lanes, 4> others = {scale[1] * scale[2] * scale[3], scale[0] * scale[2] * scale[3],
                                         scale[0] * scale[1] * scale[3], scale[0] * scale[1] * scale[2]};
    std::array<Lanes, 3> n;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::array<Lanes, 4>& t = term[axis];
        n[axis] = onAnEdge ? onEdges[axis]
                           : t[0] * others[0] + t[1] * others[1] + t[2] * others[2] + t[3] * others[3];
    }
    const Lanes &nx = n[0], &ny = n[1], &nz = n[2];

    // The lighting formula with the cosines from dot products: r, the light mirrored about the
    // normal's line, has the light vector's length.
    const Lanes ex = light_.eye.x - q.x;
    const Lanes ey = light_.eye.y - q.y;
    const Lanes ez = light_.eye.z - q.z;
    const Lanes lx = light_.light.x - q.x;
    const Lanes ly = light_.light.y - q.y;
    const Lanes lz = light_.light.z - q.z;
    const Lanes ne = nx * ex + ny * ey + nz * ez;
    const Lanes nn = nx * nx + ny * ny + nz * nz;
    const Lanes ll = lx * lx + ly * ly + lz * lz;
    const Lanes nl = nx * lx + ny * ly + nz * lz;
    const Lanes re = (nn > zero ? 2 * nl * ne / nn : zero) - (lx * ex + ly * ey + lz * ez);  // r·e, r = 2(l·n̂)n̂ - l
    // The two cosines (n, l) and (r, e); a zero vector counts as cosine 1.
    const Lanes lightProduct = nn * ll;
    const Lanes eyeProduct = ll * (ex * ex + ey * ey + ez * ez);
    Lanes lightRoot = lightProduct;
    Lanes eyeRoot = eyeProduct;
    takeSquareRoots(lightRoot);
    takeSquareRoots(eyeRoot);
    const Lanes lightCos = lightProduct == zero ? one : nl / lightRoot;
    const Lanes eyeCos = eyeProduct == zero ? one : re / eyeRoot;
    const Lanes diffuse = (lightCos + 1) / 2;
    const Lanes reflectedCos = light_.reflexion > 0 ? eyeCos : zero;

    Levels<Lanes> baseLevels;
    for (std::size_t i = 0; i < std::size_t(kLanes); ++i) {
        baseLevels.red[i] = redOf(base[i]);
        baseLevels.green[i] = greenOf(base[i]);
        baseLevels.blue[i] = blueOf(base[i]);
    }
    Levels<Lanes> levels;
    litLevels(diffuse, reflectedCos, baseLevels, light_, levels);
    Colours colours;
    for (std::size_t i = 0; i < std::size_t(kLanes); ++i)
        if (!(ne[i] < 0))  // else the surface faces away from the viewer
            colours[i] = rgb(int(levels.red[i]), int(levels.green[i]), int(levels.blue[i]));
    return colours;
}

}  // namespace marelune
