// Saying where two board files differ: each changed field once, in its block, with the largest
// difference of its numbers, or as text that differs.
#include "IoTestSupport.h"

#include "io/BoardFileComparison.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marelune {
namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(BoardFileComparison, NamesTheBlockTheFieldAndTheLargestDifference)
{
    const std::string saved = test::readBytes(test::dataPath("windsurf_v4.mrl"));
    std::string changed = replaced(saved, "\"Freeride 250\"", "\"Freeride 251\"");
    changed = replaced(changed, "Largeur :  64.00", "Largeur :  64.02");
    // Handle 1 of the hull: two values moved, the larger by 0.25.
    changed = replaced(changed, "     Z :    3.15    0.00    1.68    9.24", "     Z :    3.20    0.00    1.68    9.49");
    changed = replaced(changed, "Sandwich : 0.350000", "Sandwich : 0.300000");
    changed = replaced(changed, "Position :   14.000   -1.500    3.000", "Position :   14.000   -1.000    3.000");
    changed = replaced(changed, "Grille :  10.0000", "Grille :  10.0000\r\nGrille :  10.0000");

    struct Expected {
        const char* block;
        const char* field;
        double largest;  // NaN: the text differs
    };
    const double text = std::nan("");
    const Expected expected[] = {
        {"board", "Nom", text},
        {"board", "Largeur", 0.02},
        {"Profile dessous", "handle 1 Z", 0.25},
        {"board", "Sandwich", 0.05},
        {"Aileron", "Position", 0.5},
        {"Sc\xe8ne", "number of lines", text},
    };
    const auto found = BoardFileComparison::compare(saved, changed);
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].block, expected[i].block) << i;
        EXPECT_EQ(found[i].field, expected[i].field) << i;
        if (std::isnan(expected[i].largest))
            EXPECT_TRUE(std::isnan(found[i].largest)) << i;
        else
            EXPECT_NEAR(found[i].largest, expected[i].largest, 1e-9) << i;
    }
    EXPECT_TRUE(BoardFileComparison::compare(saved, saved).empty());
}

}  // namespace
}  // namespace marelune
