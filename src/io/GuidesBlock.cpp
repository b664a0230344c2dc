// The guides records:
//   Nombre de repères : 2
//   Style : 0
//   Element  : 2
//   Position :   91.400   12.000    0.000
#include "io/GuidesBlock.h"

#include "io/FileText.h"
#include "io/LineReader.h"

#include <algorithm>
#include <string>

namespace marelune {

namespace {

// Reads one guide's three records into a local copy and copies it into `guide` only when all three
// match, so a half-read guide leaves the slot as it was; records already matched before a failing
// one stay consumed, and only the failing line is put back.
bool readGuide(LineReader& lines, Repere& guide)
{
    Repere r;
    int style = 0;
    int element = 0;
    const bool ok =
        lines.optionalRecord([&](LineScanner& s) {
            // A style outside Croix..Vertical does not match, so the line is put back rather than
            // failing the board.
            s.expect("Style :").integer(style, int(StyleRepere::Croix), int(StyleRepere::Vertical));
        }) &&
        lines.optionalRecord([&](LineScanner& s) { s.expect("Element :").integer(element); }) &&
        lines.optionalRecord([&](LineScanner& s) {
            s.expect("Position :").real(r.position.x).real(r.position.y).real(r.position.z);
        });
    r.style = StyleRepere(style);
    r.element = DisplayFlags::fromBits(element);
    if (ok)
        guide = r;
    return ok;
}

}  // namespace

int GuidesBlock::read(LineReader& lines, std::array<Repere, kMaxGuides>& guides)
{
    // Clearing first means slots past a stopped or short block hold default guides.
    guides.fill(Repere());
    int count = 0;
    if (!lines.optionalRecord([&](LineScanner& s) { s.expect("Nombre de repères :").integer(count); }))
        return 0;
    if (count < 0 || count > kMaxGuides)
        lines.fail();
    // The declared count is returned even when a guide stops the loop: declared 3 with the second
    // failing gives 3, with slots 1 and 2 left default.
    for (int i = 0; i < count; ++i)
        if (!readGuide(lines, guides[std::size_t(i)]))
            break;
    return count;
}

void GuidesBlock::write(FileText& out, const std::array<Repere, kMaxGuides>& guides, int count)
{
    // Keeps the written count equal to the guides written: 25 writes 20, -1 writes 0.
    count = std::clamp(count, 0, kMaxGuides);
    out.newLine().text("Nombre de repères : ").integer(count);
    for (int i = 0; i < count; ++i) {
        const Repere& r = guides[std::size_t(i)];
        out.newLine().text("Style : ").integer(int(r.style));
        out.newLine().text("Element  : ").integer(r.element.bits());
        out.newLine().text("Position : ").fixed(r.position.x, 8, 3).text(" ").fixed(r.position.y, 8, 3).text(" ")
            .fixed(r.position.z, 8, 3);
    }
}

}  // namespace marelune
