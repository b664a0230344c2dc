// Writing the VRML model. Each record after the header starts with its own line break, so the
// file has one empty line after the header and ends on "}". Every strip's points are written
// twice, as they are and then backwards with y negated (the other half), so that the faces of
// the mirrored half, taken three points at a time, turn the same way as those of the first.
#include "io/VrmlWriter.h"

#include "board/PlancheStd.h"
#include "geometry/Facettes.h"
#include "io/FixedNumber.h"

#include <array>
#include <charconv>
#include <ostream>
#include <string>

namespace marelune {

namespace {

constexpr double kByteToUnit = 0.00392156862745098;  // 1/255

// The model's text, built as printf's "%f", "%.3f" and "%d" would write it in the "C"
// convention: std::to_chars never looks at the user's locale.
class VrmlText {
public:
    VrmlText& line(std::string_view s)  // a record: a line break, then its text
    {
        text_ += "\r\n";
        text_ += s;
        return *this;
    }
    VrmlText& text(std::string_view s)
    {
        text_ += s;
        return *this;
    }
    VrmlText& fixed(double v, int precision)
    {
        appendFixed(text_, v, precision);
        return *this;
    }
    VrmlText& integer(long long v)
    {
        std::array<char, 24> buffer{};
        text_.append(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr);
        return *this;
    }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

void writePoint(VrmlText& out, const Point3d& p, double ySign)
{
    out.line("\t\t").fixed(p.x, 3).text(" ").fixed(ySign * p.y, 3).text(" ").fixed(p.z, 3).text(",");
}

}  // namespace

void VrmlWriter::write(std::ostream& file, const PlancheStd& board)
{
    VrmlText out;
    out.text("#VRML V1.0 ascii\r\n#Inventor V2.0 ascii\r\n");
    out.line("DEF Planche Separator {");
    out.line("\tMaterial {");

    const Colour c = board.getCouleur();
    out.line("\t\tdiffuseColor        ");
    out.fixed((c & 0xff) * kByteToUnit, 6).text(" ");
    out.fixed(((c >> 8) & 0xff) * kByteToUnit, 6).text(" ");
    out.fixed(((c >> 16) & 0xff) * kByteToUnit, 6);
    out.line("\t\tspecularColor\t\t0.8 0.8 0.8");
    out.line("     ambientColor        1.0 1.0 1.0");
    out.line("     shininess\t\t\t0.8");
    out.line("\t}");

    out.line("\tCoordinate3\t{").line("\t\tpoint[");
    for (const auto& strip : board.getMeshStrips()) {
        for (int j = 0; j < strip->count(); ++j)
            writePoint(out, (*strip)[j], 1);
        for (int j = strip->count() - 1; j >= 0; --j)
            writePoint(out, (*strip)[j], -1);
    }
    out.line("\t\t]").line("\t}");

    // Triangles of consecutive points over the whole list: a strip of n points has 2n of them
    // in the list, so 2n / 3 triangles.
    out.line("\tIndexedFaceSet\t{").line("\t\tcoordIndex [");
    long long b = 0;
    for (const auto& strip : board.getMeshStrips()) {
        for (int t = 0; t < 2 * strip->count(); t += 3, b += 3)
            out.line("\t\t").integer(b).text(", ").integer(b + 1).text(", ").integer(b + 2).text(", -1,");
    }
    out.line("\t\t]").line("\t}").line("}");

    file.write(out.str().data(), std::streamsize(out.str().size()));
}

}  // namespace marelune
