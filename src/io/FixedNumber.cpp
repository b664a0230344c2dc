// std::to_chars never looks at the locale, unlike printf and streams.
#include "io/FixedNumber.h"

#include <array>
#include <cassert>
#include <charconv>

namespace marelune {

void appendFixed(std::string& text, double v, int precision)
{
    // Room for the largest double in fixed notation and its decimals. + 0.0 turns -0 into 0
    // (a centre-line point's mirror image); a small negative value still writes "-0.000".
    std::array<char, 400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v + 0.0,
                                   std::chars_format::fixed, precision).ptr;
    text.append(buffer.data(), end);
}

void appendDecimal(std::string& text, double v, int precision)
{
    assert(precision >= 1);
    std::string number;
    appendFixed(number, v, precision);
    while (number.ends_with('0') && number[number.size() - 2] != '.')
        number.pop_back();
    text += number == "-0.0" ? "0.0" : number;
}

}  // namespace marelune
