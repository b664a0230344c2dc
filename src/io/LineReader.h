// Reads a board file line by line and keeps count, so that a bad value can be reported with the
// number of the line that holds it ("File %s : line %d not valid"), lines counted from 1 at the
// first line of the file. Lines come back as UTF-8 without their line break (LF or CR LF).
// Blank lines are counted and passed over. A line can be put back, for the optional blocks at
// the end of the file, which are recognised by trying them.
#pragma once

#include "io/LineScanner.h"

#include <istream>
#include <string>

namespace marelune {

class LineReader {
public:
    // Thrown by the readers of the file's records: the line `line` is not valid.
    struct Failure {
        int line;
    };

    // The longest line taken, in bytes. Rows of the longest curves stay far below it; a longer
    // line is not a board file's and is refused rather than held in memory.
    static constexpr std::size_t kMaxLineLength = 65536;

    // `linesBefore`: lines of the same file already read by another reader (the board part
    // before the scene block), so that numbers go on counting from there.
    explicit LineReader(std::istream& file, int linesBefore = 0);

    // The next non-blank line; false at the end of the file.
    bool next(std::string& line);
    // The next non-blank line; at the end of the file the line that should have been there fails.
    std::string require();
    // Puts back the line last returned by next or require (one line only).
    void unread();
    // Number of the last line returned.
    int lineNumber() const { return line_; }
    [[noreturn]] void fail() const { throw Failure{line_}; }

    // Reads the next line as one record: `match` takes it apart through a LineScanner, and the
    // record must match to the end of its line, or that line fails.
    template <typename Match>
    void record(Match&& match)
    {
        const std::string line = require();
        LineScanner s(line);
        match(s);
        if (!s.atEnd())
            fail();
    }

    // The same for a record that may be absent: false, and the line put back, when it does not
    // match (or the file has ended).
    template <typename Match>
    bool optionalRecord(Match&& match)
    {
        std::string line;
        if (!next(line))
            return false;
        LineScanner s(line);
        match(s);
        if (s.atEnd())
            return true;
        unread();
        return false;
    }

private:
    // Reads one line into `raw`; false at the end of the file. Fails on an over-long line.
    bool readRaw(std::string& raw);

    std::streambuf* buffer_;
    int line_;
    std::streampos before_ = -1;  // where the line last returned began, blank lines before it included
    int lineBefore_ = 0;
};

}  // namespace marelune
