// The board part of a board file, read and written through the file format's own reader and
// writer; the document adds the scene block and the safe replacement of the file.
#include "board/PlancheStd.h"

#include "io/BoardFileReader.h"
#include "io/BoardFileWriter.h"

namespace marelune {

int PlancheStd::read(std::istream& file) { return BoardFileReader::read(file, *this); }

void PlancheStd::write(std::ostream& file) { BoardFileWriter::write(file, *this); }

}  // namespace marelune
