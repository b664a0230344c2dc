// The decoration records:
//   Décoration : logo.bmp            (or "Décoration : aucune")
//   Dimensions:  30.00  20.00 Transparence : FFFFFFFF
//   Position :   60.000   -10.000    0.000
// The file name is the rest of its line, blanks inside it included.
#include "io/DecorationBlock.h"

#include "io/FileText.h"
#include "io/LineReader.h"
#include "io/LineScanner.h"

#include <cstdint>
#include <string>

namespace marelune {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void DecorationBlock::read(LineReader& lines, Decoration& decoration, Point3d& position)
{
    decoration = Decoration();
    position = Point3d();
    std::string line;
    if (lines.next(line)) {
        LineScanner s(line);
        std::string_view name = s.expect("Décoration :").takeRest();
        if (!s.ok()) {
            lines.unread();
        } else {
            if (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);  // the blank the writer puts after the colon
            const std::string_view word = trimmed(name);
            Decoration named;
            named.fileName = name;
            std::uint32_t transparent = 0;
            if (!word.empty() && word != kNone && lines.optionalRecord([&](LineScanner& size) {
                    size.expect("Dimensions :").real(named.width).real(named.height).expect("Transparence :")
                        .hex(transparent);
                })) {
                // The colour is a 32-bit long in the file: all ones is -1, "nothing is transparent".
                named.transparentColour = long(std::int32_t(transparent));
                decoration = named;
            }
        }
    }
    Point3d p;
    if (lines.optionalRecord([&](LineScanner& s) { s.expect("Position :").real(p.x).real(p.y).real(p.z); }))
        position = p;
}

void DecorationBlock::write(FileText& out, const Decoration& decoration, const Point3d& position)
{
    out.newLine().text("Décoration : ");
    if (trimmed(decoration.fileName).empty()) {
        out.text(kNone);
    } else {
        out.field(decoration.fileName);
        out.newLine().text("Dimensions: ").fixed(decoration.width, 6, 2).text(" ").fixed(decoration.height, 6, 2)
            .text(" Transparence : ").hex(std::uint32_t(decoration.transparentColour));
    }
    out.newLine().text("Position : ").fixed(position.x, 8, 3).text(" ").fixed(position.y, 8, 3).text(" ")
        .fixed(position.z, 8, 3);
}

}  // namespace marelune
