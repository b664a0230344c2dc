// How the document shows its board, kept at the very end of the board file: the background
// colour, the spot light (colour, intensity, position) and the step of the design grid. An
// older file may have no scene block; the scene then keeps the values it had.
#pragma once

#include "io/ReadResult.h"

#include <istream>
#include <ostream>

namespace marelune {

class FileText;
class LineReader;
struct Scene;

class SceneBlock {
public:
    // Reads the scene block when the next line of `file` begins one. `linesBefore`: the lines the
    // board part took, so that line numbers count from the start of the file. Read through
    // linesBefore when there is no block; the scene changes only when the whole block read.
    static ReadResult read(std::istream& file, Scene& scene, int linesBefore);
    // The same from a reader already at the block; a bad line throws LineReader::Failure.
    // Returns the number of the last line read.
    static int read(LineReader& lines, Scene& scene);
    // Appends the block to a board file.
    static void write(std::ostream& file, const Scene& scene);
    static void write(FileText& out, const Scene& scene);
};

}  // namespace marelune
