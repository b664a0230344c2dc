// Where two board files differ, told the way a shaper finds it in the file: the block (the
// dimensions line, "Profile dessous", "Couples 3", a fitting...), the field in it (a keyword, or
// a row of a curve block such as "handle 1 X") and the largest difference of its numbers. Used
// to say what changed when a saved board does not read back as it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marelune {

class BoardFileComparison {
public:
    struct Difference {
        std::string block;
        std::string field;
        // Largest difference of the field's numbers (cm for lengths); NaN when text or the
        // number of values differs.
        double largest = 0;
    };

    // The differences between two board file texts, one per field, in file order.
    static std::vector<Difference> compare(std::string_view saved, std::string_view readBack);
};

}  // namespace marelune
