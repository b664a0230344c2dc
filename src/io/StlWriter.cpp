// STL has no unit field; the header's text says it ("units=mm"), as the usual readers show it.
#include "io/StlWriter.h"

#include "io/SurfaceMesh.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

namespace marelune {

namespace {

static_assert(std::endian::native == std::endian::little, "STL numbers are written as the machine holds them");

using Corner = std::array<float, 3>;

Corner toFloats(const Point3d& p, double scale)
{
    return {float(p.x * scale), float(p.y * scale), float(p.z * scale)};
}

// The normal of the corners as written, so that a reader that checks it against its own
// computation finds it agrees.
Corner normalOf(const std::array<Corner, 3>& c)
{
    const Point3d a{c[0][0], c[0][1], c[0][2]};
    const Point3d n = cross(Point3d{c[1][0], c[1][1], c[1][2]} - a, Point3d{c[2][0], c[2][1], c[2][2]} - a);
    const double length = std::sqrt(dot(n, n));
    return length > 0 ? toFloats(n, 1 / length) : Corner{};
}

void put(std::string& out, const Corner& c)
{
    char bytes[12];
    std::memcpy(bytes, c.data(), 12);
    out.append(bytes, 12);
}

}  // namespace

void StlWriter::write(std::ostream& file, const SurfaceMesh& mesh, ExportUnits units)
{
    std::string out = "Marelune board, units=" + std::string(unitName(units));
    out.resize(80, ' ');
    const auto count = static_cast<std::uint32_t>(mesh.triangles().size());
    char countBytes[4];
    std::memcpy(countBytes, &count, 4);
    out.append(countBytes, 4);
    const double scale = perCentimetre(units);
    for (std::size_t t = 0; t < mesh.triangles().size(); ++t) {
        std::array<Corner, 3> corners;
        for (int i = 0; i < 3; ++i)
            corners[std::size_t(i)] = toFloats(mesh.vertices()[std::size_t(mesh.triangles()[t][std::size_t(i)])], scale);
        put(out, normalOf(corners));
        for (const Corner& c : corners)
            put(out, c);
        out.append(2, '\0');
    }
    file.write(out.data(), std::streamsize(out.size()));
}

}  // namespace marelune
