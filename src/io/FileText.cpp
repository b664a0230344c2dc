// Writing records in the board file's number convention. std::to_chars never consults the
// locale, unlike printf and iostreams, which is why it does the work here.
#include "io/FileText.h"

#include "io/Cp1252.h"

#include <array>
#include <charconv>

namespace marelune {

namespace {

void padLeft(std::string& out, std::string_view s, int width)
{
    if (int(s.size()) < width)
        out.append(std::size_t(width) - s.size(), ' ');
    out += s;
}

}  // namespace

FileText& FileText::newLine()
{
    text_ += "\r\n";
    return *this;
}

FileText& FileText::text(std::string_view s)
{
    text_ += s;
    return *this;
}

FileText& FileText::field(std::string_view s)
{
    for (const char c : s)
        text_ += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    return *this;
}

FileText& FileText::fixed(double v, int width, int precision)
{
    // Room for the largest double in fixed notation (309 digits) and the decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed,
                                      precision);
    std::string_view digits(buffer.data(), std::size_t(result.ptr - buffer.data()));
    // A tiny negative value that rounds to zero is written "0.00", not "-0.00": the sign of a
    // rounding residue would otherwise flip between saves of the same board.
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == std::string_view::npos)
        digits.remove_prefix(1);
    padLeft(text_, digits, width);
    return *this;
}

FileText& FileText::integer(long long v)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    text_.append(buffer.data(), result.ptr);
    return *this;
}

FileText& FileText::hex(std::uint32_t v)
{
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, 16);
    for (const char* p = buffer.data(); p != result.ptr; ++p)
        text_ += *p >= 'a' ? char(*p - 'a' + 'A') : *p;
    return *this;
}

std::string FileText::bytes() const
{
    return utf8ToCp1252(text_);
}

}  // namespace marelune
