// The text of a board file as it is being written, one record after the other. Numbers are
// always written with a decimal point, whatever language the user runs the program in (a
// French desktop must never write "182,88"), in the widths the file has always used, so that
// the columns of the rows line up when a shaper opens the file in an editor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace marelune {

class FileText {
public:
    // Starts a new line: every record after the first begins with a line break (CR LF).
    FileText& newLine();
    // Text as it stands, UTF-8.
    FileText& text(std::string_view s);
    // Text the user typed (a name, a file name), kept on its one line: a line break or any other
    // control character in it would cut the record in two, so it is written as a blank.
    FileText& field(std::string_view s);
    // A real as printf's "%<width>.<precision>f" writes it in the "C" convention, except that a
    // value rounding to zero is written without a minus sign.
    FileText& fixed(double v, int width, int precision);
    // A whole number as "%d" / "%ld" write it.
    FileText& integer(long long v);
    // An unsigned value as "%lX" writes it, upper-case hexadecimal without a prefix.
    FileText& hex(std::uint32_t v);

    const std::string& utf8() const { return text_; }
    // The text as the file holds it: Windows-1252 bytes.
    std::string bytes() const;

private:
    std::string text_;
};

}  // namespace marelune
