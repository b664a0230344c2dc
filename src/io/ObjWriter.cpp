// OBJ has no unit field; the opening comment names it.
#include "io/ObjWriter.h"

#include "io/FixedNumber.h"
#include "io/SurfaceMesh.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace marelune {

namespace {

void putTriple(std::string& out, const char* tag, const Point3d& p, int precision)
{
    out += tag;
    for (double v : {p.x, p.y, p.z}) {
        out += ' ';
        appendFixed(out, v, precision);
    }
    out += '\n';
}

}  // namespace

void ObjWriter::write(std::ostream& file, const SurfaceMesh& mesh, ExportUnits units)
{
    // The cross product's length is twice the triangle's area: summing unnormalised products
    // weighs each triangle by its area.
    std::vector<Point3d> normals(mesh.vertices().size());
    for (const auto& t : mesh.triangles()) {
        const auto& v = mesh.vertices();
        const Point3d n = cross(v[std::size_t(t[1])] - v[std::size_t(t[0])], v[std::size_t(t[2])] - v[std::size_t(t[0])]);
        for (int corner : t)
            normals[std::size_t(corner)] += n;
    }

    std::string out = "# Marelune board, units=" + std::string(unitName(units)) + "\n";
    const double scale = perCentimetre(units);
    for (const Point3d& p : mesh.vertices())
        putTriple(out, "v", p * scale, 4);
    for (const Point3d& n : normals) {
        const double length = std::sqrt(dot(n, n));
        putTriple(out, "vn", length > 0 ? n / length : n, 6);
    }
    for (const auto& t : mesh.triangles()) {
        out += 'f';
        for (int corner : t) {
            const std::string i = std::to_string(corner + 1);
            out += ' ' + i + "//" + i;
        }
        out += '\n';
    }
    file.write(out.data(), std::streamsize(out.size()));
}

}  // namespace marelune
