// Writing the VRML model. Each record after the header starts with its own line break, so the
// file has one empty line after the header and ends on "}". Every strip's points are written
// twice, as they are and then backwards with y negated (the other half), so that the faces of
// the mirrored half, taken three points at a time, turn the same way as those of the first.
#include "io/VrmlWriter.h"

#include "board/PlancheStd.h"
#include "geometry/Facettes.h"
#include "io/FileText.h"

#include <ostream>

namespace marelune {

namespace {

constexpr double kByteToUnit = 0.00392156862745098;  // 1/255

// A zero is written without a sign, the centre line's mirror image included.
double unsigned0(double v)
{
    return v + 0.0;
}

void writePoint(FileText& out, const Point3d& p, double ySign)
{
    out.newLine().text("\t\t").fixed(unsigned0(p.x), 0, 3).text(" ").fixed(unsigned0(ySign * p.y), 0, 3);
    out.text(" ").fixed(unsigned0(p.z), 0, 3).text(",");
}

}  // namespace

void VrmlWriter::write(std::ostream& file, const PlancheStd& board)
{
    FileText out;
    out.text("#VRML V1.0 ascii").newLine().text("#Inventor V2.0 ascii").newLine();
    out.newLine().text("DEF Planche Separator {");
    out.newLine().text("\tMaterial {");

    const Colour c = board.couleur;
    out.newLine().text("\t\tdiffuseColor        ");
    out.fixed((c & 0xff) * kByteToUnit, 0, 6).text(" ");
    out.fixed(((c >> 8) & 0xff) * kByteToUnit, 0, 6).text(" ");
    out.fixed(((c >> 16) & 0xff) * kByteToUnit, 0, 6);
    out.newLine().text("\t\tspecularColor\t\t0.8 0.8 0.8");
    out.newLine().text("     ambientColor        1.0 1.0 1.0");
    out.newLine().text("     shininess\t\t\t0.8");
    out.newLine().text("\t}");

    out.newLine().text("\tCoordinate3\t{").newLine().text("\t\tpoint[");
    for (const auto& strip : board.meshStrips) {
        for (int j = 0; j < strip->count; ++j)
            writePoint(out, (*strip)[j], 1);
        for (int j = strip->count - 1; j >= 0; --j)
            writePoint(out, (*strip)[j], -1);
    }
    out.newLine().text("\t\t]").newLine().text("\t}");

    // Triangles of consecutive points over the whole list: a strip of n points has 2n of them
    // in the list, so 2n / 3 triangles.
    out.newLine().text("\tIndexedFaceSet\t{").newLine().text("\t\tcoordIndex [");
    long long b = 0;
    for (const auto& strip : board.meshStrips) {
        for (int t = 0; t < 2 * strip->count; t += 3, b += 3) {
            out.newLine().text("\t\t").integer(b).text(", ").integer(b + 1).text(", ").integer(b + 2);
            out.text(", -1,");
        }
    }
    out.newLine().text("\t\t]").newLine().text("\t}").newLine().text("}");

    const std::string& text = out.utf8();  // plain ASCII throughout
    file.write(text.data(), std::streamsize(text.size()));
}

}  // namespace marelune
