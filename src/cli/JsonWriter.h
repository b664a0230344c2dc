// A small streaming JSON writer for the command-line program's machine-readable output.
// Numbers are written in the "C" convention with enough digits to read back the same double.
#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace marelune::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void value(double number);
    void value(int number);
    void value(std::string_view text);
    void numbers(std::span<const double> values);  // an array of numbers

    template <typename T> void field(std::string_view name, const T& v)
    {
        key(name);
        value(v);
    }

private:
    void separate();  // the comma before any element but the first of its container

    std::ostream& out_;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
};

}  // namespace marelune::cli
