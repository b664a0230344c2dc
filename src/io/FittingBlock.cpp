// The four lines of a fitting block:
//   Pied_de_mat :
//   Position :  130.000   -1.500   10.000
//   Dimensions :  27.000    3.00    3.00 Angle :    0.00
//   Couleur : 8421504 Coef réflexion : 12 Paire : 0
#include "io/FittingBlock.h"

#include "io/FileText.h"
#include "io/LineReader.h"

namespace marelune {

namespace {

// Every byte at or below the blank is refused, whether a space or a control character. Bytes above
// 0x7F, such as those of an accented letter in UTF-8, are accepted. Without this check, the
// written name would not read back as the single word that read() expects.
bool isOneWord(const std::string& name)
{
    if (name.empty() || name.size() > FittingBlock::kMaxNameLength)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    return true;
}

}  // namespace

Boitier::Description FittingBlock::read(LineReader& lines)
{
    Boitier::Description d;
    // The four records are read strictly in the order write() produces them.
    lines.record([&](LineScanner& s) { s.word(d.nom, kMaxNameLength).expect(":"); });
    lines.record([&](LineScanner& s) {
        s.expect("Position :").real(d.position.x).real(d.position.y).real(d.position.z);
    });
    lines.record([&](LineScanner& s) {
        s.expect("Dimensions :").real(d.longueur).real(d.largeur).real(d.hauteur).expect("Angle :").real(d.angle);
    });
    int paire = 0;
    lines.record([&](LineScanner& s) {
        // The bounds 0–40 and 0–1 are handed to the scanner with each integer.
        s.expect("Couleur :").decimalColour(d.colour).expect("Coef réflexion :").integer(d.reflexion, 0, 40)
            .expect("Paire :").integer(paire, 0, 1);
    });
    // Only the value 1 marks a pair.
    d.paire = paire == 1;
    return d;
}

void FittingBlock::write(FileText& out, const Boitier::Description& fitting, const char* defaultName)
{
    // The name is followed by " : ", so the reader finds the word and then the colon. defaultName
    // is used for an empty name, a name longer than 63 bytes, or a name containing a blank.
    out.newLine().text(isOneWord(fitting.nom) ? fitting.nom : defaultName).text(" : ");
    out.newLine().text("Position : ").fixed(fitting.position.x, 8, 3).text(" ").fixed(fitting.position.y, 8, 3)
        .text(" ").fixed(fitting.position.z, 8, 3);
    // The length has three decimals, while the width, height and angle have two. For example, 27.0
    // is written " 27.000" and 3.0 is written "   3.00".
    out.newLine().text("Dimensions : ").fixed(fitting.longueur, 7, 3).text(" ").fixed(fitting.largeur, 7, 2)
        .text(" ").fixed(fitting.hauteur, 7, 2).text(" Angle : ").fixed(fitting.angle, 7, 2);
    out.newLine().text("Couleur : ").integer(fitting.colour).text(" Coef réflexion : ").integer(fitting.reflexion)
        .text(" Paire : ").integer(fitting.paire ? 1 : 0);
}

}  // namespace marelune
