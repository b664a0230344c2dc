// Line reading straight from the stream buffer: the stream's own state flags stay untouched, so
// the document can go on reading the scene block from the same stream after the board part.
#include "io/LineReader.h"

#include "io/Cp1252.h"

#include <cassert>

namespace marelune {

namespace {

bool isBlank(const std::string& s)
{
    return s.find_first_not_of(" \t\r\f\v") == std::string::npos;
}

}  // namespace

LineReader::LineReader(std::istream& file, int linesBefore) : buffer_(file.rdbuf()), line_(linesBefore)
{
}

bool LineReader::readRaw(std::string& raw)
{
    raw.clear();
    int c = buffer_->sbumpc();
    if (c == std::char_traits<char>::eof())
        return false;
    ++line_;
    while (c != std::char_traits<char>::eof() && c != '\n') {
        if (raw.size() >= kMaxLineLength)
            fail();
        raw += char(c);
        c = buffer_->sbumpc();
    }
    if (!raw.empty() && raw.back() == '\r')
        raw.pop_back();
    return true;
}

bool LineReader::next(std::string& line)
{
    before_ = buffer_->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    lineBefore_ = line_;
    std::string raw;
    while (readRaw(raw)) {
        if (!isBlank(raw)) {
            line = cp1252ToUtf8(raw);
            return true;
        }
    }
    return false;
}

std::string LineReader::require()
{
    std::string line;
    if (!next(line))
        throw Failure{line_ + 1};
    return line;
}

void LineReader::unread()
{
    assert(before_ != std::streampos(-1) && "board files are read from seekable streams");
    buffer_->pubseekpos(before_, std::ios_base::in);
    line_ = lineBefore_;
}

}  // namespace marelune
