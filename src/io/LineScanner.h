// Takes one line of a board file apart the way the file's records are laid out: keywords,
// numbers, a word. Keywords match whatever the spacing around them ("avants: 2" and
// "avants : 2" alike, as older files have both), numbers are read in the "C" convention
// whatever the user's locale, and every number is checked before anyone uses it: a count against
// its range, a real against being finite and of a size a board can have. The first mismatch
// sticks: later calls do nothing and ok() turns false, so a record reads as one chain.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace marelune {

class LineScanner {
public:
    // The largest magnitude of any real in a board file: 100 000 cm. Lengths, coordinates and
    // angles beyond it cannot belong to a board, and keeping them out keeps every later
    // computation (squares of lengths, sample counts) finite.
    static constexpr double kMaxMagnitude = 1e5;

    explicit LineScanner(std::string_view line) : line_(line) {}

    // Keywords. A blank in `words` matches any run of blanks, even none; blanks before are skipped.
    LineScanner& expect(std::string_view words);
    // A real of a "%lf" field; fails when not finite or beyond kMaxMagnitude.
    LineScanner& real(double& v);
    // A real of a "%f" field: read as single precision, as boards have always been read there,
    // and widened. Fails like real().
    LineScanner& single(double& v);
    // A whole number within [low, high].
    LineScanner& integer(int& v, int low = INT_MIN, int high = INT_MAX);
    // A colour written in decimal ("%ld"): 0 .. 0xFFFFFFFF, or a negative 32-bit value taken as its
    // two's complement, as a 32-bit long holds it.
    LineScanner& decimalColour(std::uint32_t& v);
    // A hexadecimal value ("%lX"), 32 bits; the 64-bit all-ones value reads as 0xFFFFFFFF too.
    LineScanner& hex(std::uint32_t& v);
    // A word: the characters up to the next blank, at least one and at most maxLength bytes.
    LineScanner& word(std::string& w, std::size_t maxLength);

    // The rest of the line, from the current place, untouched; the line is then read to its end.
    std::string_view takeRest();
    // True when everything matched and only blanks are left.
    bool atEnd();
    bool ok() const { return ok_; }

private:
    void skipBlanks();
    // Start of a number after blanks, a leading "+" dropped as scanf drops it.
    const char* numberStart();
    // Reads a real as real() does; returns where its text starts, or null when it failed.
    const char* readReal(double& v);

    std::string_view line_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace marelune
