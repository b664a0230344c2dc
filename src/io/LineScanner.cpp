// Matching of one record, a small relative of scanf restricted to a single line (a record never
// runs onto the next line, so a short row fails on its own line and not on the one after).
#include "io/LineScanner.h"

#include <charconv>
#include <cmath>

namespace marelune {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\n';
}

}  // namespace

void LineScanner::skipBlanks()
{
    while (pos_ < line_.size() && isBlank(line_[pos_]))
        ++pos_;
}

LineScanner& LineScanner::expect(std::string_view words)
{
    if (!ok_)
        return *this;
    skipBlanks();
    for (const char c : words) {
        if (isBlank(c)) {
            skipBlanks();
        } else if (pos_ < line_.size() && line_[pos_] == c) {
            ++pos_;
        } else {
            ok_ = false;
            break;
        }
    }
    return *this;
}

const char* LineScanner::numberStart()
{
    skipBlanks();
    if (pos_ + 1 < line_.size() && line_[pos_] == '+' && line_[pos_ + 1] != '-')
        ++pos_;
    return line_.data() + pos_;
}

const char* LineScanner::readReal(double& v)
{
    if (!ok_)
        return nullptr;
    const char* first = numberStart();
    const char* last = line_.data() + line_.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    ok_ = result.ec == std::errc() && std::isfinite(value) && std::fabs(value) <= kMaxMagnitude;
    if (!ok_)
        return nullptr;
    v = value;
    pos_ = std::size_t(result.ptr - line_.data());
    return first;
}

LineScanner& LineScanner::real(double& v)
{
    readReal(v);
    return *this;
}

LineScanner& LineScanner::single(double& v)
{
    double wide = 0;
    const char* first = readReal(wide);
    if (!first)
        return *this;
    // The decimals rounded once, straight to the nearest float. A value too small for a float's
    // range (which from_chars refuses) is the float nearest to it, as scanf gives.
    float narrow = 0;
    const auto result = std::from_chars(first, line_.data() + pos_, narrow);
    v = result.ec == std::errc() ? narrow : float(wide);
    return *this;
}

LineScanner& LineScanner::integer(int& v, int low, int high)
{
    if (!ok_)
        return *this;
    const char* first = numberStart();
    int value = 0;
    const auto result = std::from_chars(first, line_.data() + line_.size(), value);
    ok_ = result.ec == std::errc() && value >= low && value <= high;
    if (ok_) {
        v = value;
        pos_ = std::size_t(result.ptr - line_.data());
    }
    return *this;
}

LineScanner& LineScanner::decimalColour(std::uint32_t& v)
{
    if (!ok_)
        return *this;
    const char* first = numberStart();
    long long value = 0;
    const auto result = std::from_chars(first, line_.data() + line_.size(), value);
    ok_ = result.ec == std::errc() && value >= INT32_MIN && value <= UINT32_MAX;
    if (ok_) {
        v = std::uint32_t(value);  // a negative value wraps to its 32-bit two's complement
        pos_ = std::size_t(result.ptr - line_.data());
    }
    return *this;
}

LineScanner& LineScanner::hex(std::uint32_t& v)
{
    if (!ok_)
        return *this;
    skipBlanks();
    if (pos_ + 1 < line_.size() && line_[pos_] == '0' && (line_[pos_ + 1] == 'x' || line_[pos_ + 1] == 'X'))
        pos_ += 2;
    unsigned long long value = 0;
    const auto result = std::from_chars(line_.data() + pos_, line_.data() + line_.size(), value, 16);
    ok_ = result.ec == std::errc() && (value <= UINT32_MAX || value == ~0ull);
    if (ok_) {
        v = std::uint32_t(value);
        pos_ = std::size_t(result.ptr - line_.data());
    }
    return *this;
}

LineScanner& LineScanner::word(std::string& w, std::size_t maxLength)
{
    if (!ok_)
        return *this;
    skipBlanks();
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_]))
        ++pos_;
    ok_ = pos_ > start && pos_ - start <= maxLength;
    if (ok_)
        w.assign(line_.substr(start, pos_ - start));
    return *this;
}

std::string_view LineScanner::takeRest()
{
    if (!ok_)
        return {};
    const std::string_view rest = line_.substr(pos_);
    pos_ = line_.size();
    return rest;
}

bool LineScanner::atEnd()
{
    if (ok_)
        skipBlanks();
    return ok_ && pos_ == line_.size();
}

}  // namespace marelune
