// Writes JSON tokens with the commas and quoting in the right places.
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace marelune::cli {

// Decides what goes before a token: nothing right after a key, whose colon is already written; a
// comma before every element of a container but its first; nothing at top level, where the stack
// is empty.
void JsonWriter::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInContainer_.empty()) {
        if (!firstInContainer_.back())
            out_ << ',';
        firstInContainer_.back() = false;
    }
}

void JsonWriter::beginObject()
{
    separate();
    out_ << '{';
    firstInContainer_.push_back(true);
}

void JsonWriter::endObject()
{
    // Each end must pair with an earlier begin of the same kind, since it pops that container's
    // first-element flag.
    firstInContainer_.pop_back();
    out_ << '}';
}

void JsonWriter::beginArray()
{
    separate();
    out_ << '[';
    firstInContainer_.push_back(true);
}

void JsonWriter::endArray()
{
    firstInContainer_.pop_back();
    out_ << ']';
}

void JsonWriter::key(std::string_view name)
{
    // The key is written as a string value, so it gets the comma and escaping of any element;
    // afterKey_ then keeps the value that follows from adding a comma.
    value(name);
    out_ << ':';
    afterKey_ = true;
}

void JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {  // JSON has no NaN or infinity
        out_ << "null";
        return;
    }
    char buffer[32];
    // Without a format, to_chars gives the shortest text that reads back to the same double, so
    // 0.1 is written as 0.1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.write(buffer, result.ptr - buffer);
}

void JsonWriter::value(int number)
{
    separate();
    out_ << number;
}

void JsonWriter::value(std::string_view text)
{
    separate();
    out_ << '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ << '\\' << c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out_ << escaped;
        } else {
            out_ << c;
        }
    }
    out_ << '"';
}

void JsonWriter::numbers(std::span<const double> values)
{
    beginArray();
    for (const double v : values)
        value(v);
    endArray();
}

}  // namespace marelune::cli
