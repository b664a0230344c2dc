// The scene records:
//   Scène :
//   Couleur fond : C0A080
//   Eclairage :
//   Couleur : FFFFFF Intensite :   0.5000
//   Position :   91.440    0.000  150.000
//   Grille :  10.0000
// The block is recognised by its first word alone; once recognised, each record must be right.
#include "io/SceneBlock.h"

#include "io/FileText.h"
#include "io/LineReader.h"
#include "render/Scene.h"

#include <algorithm>
#include <string>

namespace marelune {

namespace {

// The design view steps its grid lines by the grid value (cm): none, or a negative one, would
// never end. The smallest step is the smallest the file's four decimals can hold, so that a
// saved scene always reads back.
constexpr double kMinGridStep = 0.0001;

}  // namespace

ReadResult SceneBlock::read(std::istream& file, Scene& scene, int linesBefore)
{
    LineReader lines(file, linesBefore);
    try {
        return ReadResult::readThrough(read(lines, scene));
    } catch (const LineReader::Failure& failure) {
        return ReadResult::badLine(failure.line);
    }
}

int SceneBlock::read(LineReader& lines, Scene& scene)
{
    std::string first;
    if (!lines.optionalRecord([&](LineScanner& s) { s.word(first, 64).expect(":"); }))
        return lines.lineNumber();
    if (first != "Scène") {
        lines.unread();
        return lines.lineNumber();
    }
    Colour background = 0;
    Colour light = 0;
    double intensity = 0;
    Point3d position;
    double grid = 0;
    lines.record([&](LineScanner& s) { s.expect("Couleur fond :").hex(background); });
    lines.record([&](LineScanner& s) { s.expect("Eclairage :"); });
    lines.record([&](LineScanner& s) { s.expect("Couleur :").hex(light).expect("Intensite :").real(intensity); });
    lines.record([&](LineScanner& s) { s.expect("Position :").real(position.x).real(position.y).real(position.z); });
    lines.record([&](LineScanner& s) { s.expect("Grille :").real(grid); });
    if (grid < kMinGridStep)
        lines.fail();
    scene.background = background;
    scene.eclairage.setColour(light);
    scene.eclairage.intensity = intensity;
    scene.eclairage.position = position;
    scene.camera.transform.gridStep = grid;
    return lines.lineNumber();
}

void SceneBlock::write(std::ostream& file, const Scene& scene)
{
    FileText out;
    write(out, scene);
    const std::string bytes = out.bytes();
    file.write(bytes.data(), std::streamsize(bytes.size()));
}

void SceneBlock::write(FileText& out, const Scene& scene)
{
    const Eclairage& light = scene.eclairage;
    out.newLine().text("Scène :");
    out.newLine().text("Couleur fond : ").hex(scene.background);
    out.newLine().text("Eclairage :");
    out.newLine().text("Couleur : ").hex(light.colour).text(" Intensite : ").fixed(light.intensity, 8, 4);
    out.newLine().text("Position : ").fixed(light.position.x, 8, 3).text(" ").fixed(light.position.y, 8, 3).text(" ")
        .fixed(light.position.z, 8, 3);
    out.newLine().text("Grille : ").fixed(std::max(scene.camera.transform.gridStep, kMinGridStep), 8, 4);
}

}  // namespace marelune
