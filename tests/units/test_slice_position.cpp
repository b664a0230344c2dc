// The station typed for a new slice must fall strictly inside the board.
#include <cmath>
#include <string>
#include <vector>

#include "UnitsTest.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/SlicePosition.h"

namespace marelune::test {
namespace {

using S = SystemeMesure;

// Empty fixture, so each test gets only the set-up that UnitsTest itself gives.
class SlicePositionTest : public UnitsTest {};

TEST_F(SlicePositionTest, TakesAStationInsideTheBoard)
{
    // The board is 250 cm long, and results come back in centimetres whatever the system of the
    // text, so "2499" in millimetres reads as 249.9.
    EXPECT_DOUBLE_EQ(readSlicePosition("100", 250, S::Cm), 100);
    EXPECT_DOUBLE_EQ(readSlicePosition("0.1", 250, S::Cm), 0.1);
    EXPECT_DOUBLE_EQ(readSlicePosition("2499", 250, S::Mm), 249.9);
    // 8'2" is 98 inches, and 98 × 2.54 = 248.92 cm; that product is not exact in binary, so the
    // check uses a tolerance.
    EXPECT_NEAR(readSlicePosition("8'2\"", 250, S::PiedsPouces), 248.92, 1e-9);
    // The largest double below 250 is accepted, so only the board's end itself is excluded.
    EXPECT_NO_THROW(checkSlicePosition(std::nextafter(250.0, 0.0), 250, S::Cm));
}

TEST_F(SlicePositionTest, RefusesTheEndsAndBeyondWithBothBoundsInTheSystem)
{
    struct Case {
        S system;
        const char* text;
        const char* message;
    };
    // Each message gives both bounds in the case's own system: 250 cm is 2500 mm, and 250 / 2.54 =
    // 98.425 inches, shown as 8'2.4".
    const std::vector<Case> cases = {
        {S::Cm, "0", "The value must be between 0.0 and 250.0"},
        {S::Cm, "250", "The value must be between 0.0 and 250.0"},
        {S::Cm, "-5", "The value must be between 0.0 and 250.0"},
        {S::Cm, "300", "The value must be between 0.0 and 250.0"},
        {S::Mm, "2600", "The value must be between 0 and 2500"},
        {S::PiedsPouces, "8'3\"", "The value must be between 0.0\" and 8'2.4\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << int(c.system) << ", text [" << c.text << "]");
        try {
            readSlicePosition(c.text, 250, c.system);
            // Reached only when no UserError was thrown; any other exception type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(SlicePositionTest, MalformedTextFailsWithTheParserMessage)
{
    try {
        // A comma is not taken as a decimal separator, so the text fails in parsing before any
        // range check.
        readSlicePosition("12,5", 250, S::Cm);
        ADD_FAILURE() << "accepted";
    } catch (const UserError& error) {
        EXPECT_EQ(error.what(), std::string(loadString(Str::NumberFormatError)));
    }
}

}  // namespace
}  // namespace marelune::test
