// How reading a part of a board file went: read through a line, refused at a bad line, or not a
// board file at all. Line numbers count from 1 at the file's first line.
#pragma once

namespace marelune {

class ReadResult {
public:
    enum class Status { Read, BadLine, NotABoardFile };

    static ReadResult readThrough(int line) { return {Status::Read, line}; }
    static ReadResult badLine(int line) { return {Status::BadLine, line}; }
    static ReadResult notABoardFile() { return {Status::NotABoardFile, 0}; }

    Status status() const { return status_; }
    bool ok() const { return status_ == Status::Read; }
    // Read: the last line read; BadLine: the line that did not read; NotABoardFile: 0.
    int line() const { return line_; }

private:
    ReadResult(Status status, int line) : status_(status), line_(line) {}

    Status status_;
    int line_;
};

}  // namespace marelune
