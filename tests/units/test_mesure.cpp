// Lengths written and read in centimetres, millimetres and feet and inches.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "UnitsTest.h"
#include "geometry/Point3d.h"
#include "platform/StringTable.h"
#include "platform/UserError.h"
#include "units/Mesure.h"

namespace marelune::test {
namespace {

using S = SystemeMesure;
using St = StyleMesure;
// A system code with no named value; below it must format, parse and round exactly as
// S::PiedsPouces, while codes 0 and 5 are refused.
constexpr S kSettingOnlyCode{4};

class MesureTest : public UnitsTest {};

// Skipped without the locale; with it, the C library writes 1.5 as 1,5, so the dot-decimal texts
// expected below fail if Mesure writes or reads through that locale.
TEST_F(MesureTest, FrenchLocaleIsInForceWhenTheMachineHasIt)
{
    if (!frenchLocale_)
        GTEST_SKIP() << "no fr_FR.UTF-8 locale; ./test.sh generates it";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1,5");  // proof that the cases below would catch a locale-bound writer
}

// 215.5 cm is 84.8425 inches, 7 feet and 0.8425 inches; -45.72 cm is -18 inches, split as -1 foot
// and -6 inches.
TEST_F(MesureTest, BuildsMillimetresFeetAndInchesFromCentimetres)
{
    const Mesure positive(215.5);
    EXPECT_DOUBLE_EQ(positive.mm(), 2155);
    EXPECT_EQ(positive.feet(), 7);
    EXPECT_NEAR(positive.inches(), 0.84252, 1e-5);

    const Mesure negative(-45.72);  // feet and inches share the sign of the length
    EXPECT_EQ(negative.feet(), -1);
    EXPECT_NEAR(negative.inches(), -6.0, 1e-9);
}

TEST_F(MesureTest, FormatsInEverySystem)
{
    struct Case {
        double cm;
        int decimals;
        St style;
        const char* cm_;
        const char* mm;
        const char* feetInches;
    };
    // The mm column shows one decimal fewer than asked, none at 0 or 1: 215.5 cm at 2 decimals is
    // 2155.0 mm. The style changes only the feet-and-inches text, where PoucesSeuls gives inches
    // alone: -45.72 cm is -18.0" rather than -1'6.0".
    const std::vector<Case> cases = {
        {215.5, 1, St::Normal, "215.5", "2155", "7'0.8\""},
        {215.5, 2, St::Normal, "215.50", "2155.0", "7'0.84\""},
        {60.9, 1, St::Normal, "60.9", "609", "2'0.0\""},
        {150, 0, St::Normal, "150", "1500", "4'11\""},
        {25, 1, St::Normal, "25.0", "250", "9.8\""},
        {25, 1, St::PoucesSeuls, "25.0", "250", "9.8\""},
        {30.3, 1, St::Normal, "30.3", "303", "11.9\""},
        {30.3, 0, St::Normal, "30", "303", "12\""},  // no foot mark below one foot
        {0, 1, St::Normal, "0.0", "0", "0.0\""},
        {55.88, 1, St::PoucesSeuls, "55.9", "559", "22.0\""},
        {-45.72, 1, St::Normal, "-45.7", "-457", "-1'6.0\""},
        {-45.72, 1, St::PoucesSeuls, "-45.7", "-457", "-18.0\""},
        {-20, 1, St::Normal, "-20.0", "-200", "-7.9\""},
        {182.88, 2, St::Normal, "182.88", "1828.8", "6'0.00\""},
        {182.88, 3, St::Normal, "182.880", "1828.80", "6'0.000\""},
        // Inches carry into the next foot exactly when they show as 12 at the decimals asked.
        {60.8584, 2, St::Normal, "60.86", "608.6", "1'11.96\""},
        {60.8584, 1, St::Normal, "60.9", "609", "2'0.0\""},
        {59.944, 0, St::Normal, "60", "599", "2'0\""},
        {-60.9, 1, St::Normal, "-60.9", "-609", "-2'0.0\""},
        {-60.9, 1, St::PoucesSeuls, "-60.9", "-609", "-24.0\""},
    };
    // 60.9 cm is 23.976 inches, 24.0 at one decimal, so it carries to 2'0.0"; 30.3 cm at 0
    // decimals rounds to 12" but stays in inches because it is under a foot.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cm << " cm, " << c.decimals << " decimals, style " << int(c.style));
        const Mesure m(c.cm);
        EXPECT_EQ(m.format(c.decimals, c.style, S::Cm), c.cm_);
        EXPECT_EQ(m.format(c.decimals, c.style, S::Mm), c.mm);
        EXPECT_EQ(m.format(c.decimals, c.style, S::PiedsPouces), c.feetInches);
        // The setting-only code is held to the same text as S::PiedsPouces.
        EXPECT_EQ(m.format(c.decimals, c.style, kSettingOnlyCode), c.feetInches);
    }
}

// NaN and huge values still give text: 1e12 cm comes out as inches alone, and -1e300 cm in whole
// centimetres is a sign and 301 digits, 302 characters.
TEST_F(MesureTest, FormatsLengthsNoBoardHasWithoutFault)
{
    EXPECT_EQ(Mesure(std::nan("")).format(1, St::Normal, S::PiedsPouces), "nan\"");
    EXPECT_EQ(Mesure(1e12).format(1, St::Normal, S::PiedsPouces), "393700787401.6\"");
    EXPECT_EQ(Mesure(-1e300).format(0, St::Normal, S::Cm).size(), 302u);
}

// Unit suffixes are accepted in either case, surrounding spaces are ignored, and exponents, a
// leading dot or a plus sign are read. In feet and inches, 6'2.5" is 74.5 inches, 189.23 cm, and a
// number after the foot mark with no inch mark, as in 5'10, is still inches.
TEST_F(MesureTest, ParsesWhatTheShaperTypes)
{
    struct Case {
        S system;
        const char* text;
        double cm;
    };
    const std::vector<Case> cases = {
        {S::Cm, "215.5", 215.5},
        {S::Cm, "  -45.72 ", -45.72},
        {S::Cm, "+7", 7},
        {S::Cm, ".5", 0.5},
        {S::Cm, "1e2", 100},
        {S::Cm, "215.5 cm", 215.5},
        {S::Cm, "215.5CM", 215.5},
        {S::Mm, "2155", 215.5},
        {S::Mm, "-457.2", -45.72},
        {S::Mm, "2155mm", 215.5},
        {S::PiedsPouces, "6'2.5\"", 189.23},
        {S::PiedsPouces, "10.5\"", 26.67},
        {S::PiedsPouces, "5'", 152.4},
        {S::PiedsPouces, "5'10", 177.8},
        {S::PiedsPouces, " 6' 2 \" ", 187.96},
        {S::PiedsPouces, "6.5'", 198.12},
        {S::PiedsPouces, "+1'0\"", 30.48},
        {S::PiedsPouces, "0\"", 0},
        // One sign, before the feet, holds for the inches too.
        {S::PiedsPouces, "-1'6\"", -45.72},
        {S::PiedsPouces, "-0'6\"", -15.24},
        {S::PiedsPouces, "-7.9\"", -20.066},
        // A number alone is inches, as a shaper types them.
        {S::PiedsPouces, "72", 182.88},
        {S::PiedsPouces, " 11 ", 27.94},
        {S::PiedsPouces, "-3.5", -8.89},
        {kSettingOnlyCode, "6'2.5\"", 189.23},
        {kSettingOnlyCode, "72", 182.88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << int(c.system) << ", text [" << c.text << "]");
        const Mesure m = Mesure::parse(c.text, c.system);
        EXPECT_NEAR(m.cm(), c.cm, 1e-9);
        // mm() is checked too, so the parsed value agrees in both units.
        EXPECT_NEAR(m.mm(), c.cm * 10, 1e-8);
    }
}

// Every refusal throws UserError carrying a string-table message: the number message for Cm and
// Mm, the feet-and-inches message for every other code, the setting-only code included.
TEST_F(MesureTest, RefusesMalformedTextWithTheFormatMessage)
{
    const std::string number(loadString(Str::NumberFormatError));
    const std::string feetInches(loadString(Str::FeetInchesFormatError));
    // Pins the feet-and-inches message text itself.
    EXPECT_EQ(feetInches, "Format error (style : ff'ii.dd\")");
    struct Case {
        S system;
        const char* text;
    };
    // A comma decimal, nan, inf, an out-of-range 1e999 and another system's unit suffix are all
    // refused.
    const std::vector<Case> cases = {
        {S::Cm, ""}, {S::Cm, "   "}, {S::Cm, "abc"}, {S::Cm, "182,88"}, {S::Cm, "12abc"},
        {S::Cm, "nan"}, {S::Cm, "inf"}, {S::Cm, "1e999"}, {S::Cm, "--5"}, {S::Cm, "+-5"},
        {S::Cm, "5 mm"}, {S::Cm, "1e"}, {S::Cm, "."}, {S::Cm, "cm"},
        {S::Mm, "x"}, {S::Mm, "215.5 cm"},
        {S::PiedsPouces, "\"5'"}, {S::PiedsPouces, "6\"2'"},  // inch mark before foot mark
        {S::PiedsPouces, ""}, {S::PiedsPouces, "  "}, {S::PiedsPouces, "abc"}, {S::PiedsPouces, "6'-2\""},
        {S::PiedsPouces, "5'6'"}, {S::PiedsPouces, "'6\""}, {S::PiedsPouces, "6'2\"x"},
        {S::PiedsPouces, "6,5\""}, {S::PiedsPouces, "\""}, {S::PiedsPouces, "5'\""},
        {S::PiedsPouces, "nan\""}, {S::PiedsPouces, "1e307'"}, {S::PiedsPouces, "12 cm"}, {kSettingOnlyCode, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << int(c.system) << ", text [" << c.text << "]");
        try {
            Mesure::parse(c.text, c.system);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& error) {
            EXPECT_EQ(error.what(), c.system == S::Cm || c.system == S::Mm ? number : feetInches);
        }
    }
}

// What is shown reads back as the same length, to within half of the last digit shown.
TEST_F(MesureTest, FormattedLengthsParseBack)
{
    // 59.944, 60.8584 and 60.9 cm sit near two feet, where the inches may round up to 12 and
    // carry.
    const double lengths[] = {0.7,    12.34,   25,     30.3,  55.88, 59.944, 60.8584, 60.9,
                              150,    182.88,  215.5,  243.8, -3.3,  -45.72, -60.9,   -200.01};
    for (const S system : {S::Cm, S::Mm, S::PiedsPouces, kSettingOnlyCode}) {
        for (const St style : {St::Normal, St::PoucesSeuls}) {
            for (int decimals = 0; decimals <= 3; ++decimals) {
                for (const double cm : lengths) {
                    const std::string text = Mesure(cm).format(decimals, style, system);
                    SCOPED_TRACE(testing::Message() << cm << " cm shown as [" << text << "]");
                    // Half of the last digit shown, in the unit shown. For Mm, d decimals asked
                    // show d-1 in millimetres, whose half digit is the same length in cm; at 0
                    // decimals whole millimetres show, hence 0.05 cm. Feet-and-inches digits are
                    // inches, hence the factor 2.54.
                    const double halfDigit = 0.5 * std::pow(10.0, -decimals);
                    const double tolerance = system == S::Cm   ? halfDigit
                                           : system == S::Mm ? (decimals > 0 ? halfDigit : 0.05)
                                                             : halfDigit * 2.54;
                    EXPECT_NEAR(Mesure::parse(text, system).cm(), cm, tolerance + 1e-9);
                }
            }
        }
    }
}

// Cm and Mm round to whole centimetres with halves away from zero, 12.5 to 13 and -2.5 to -3; feet
// and inches round to whole inches and return centimetres.
TEST_F(MesureTest, RoundsToAWholeDisplayUnit)
{
    struct Case {
        S system;
        double cm;
        double rounded;
    };
    const std::vector<Case> cases = {
        {S::Cm, 12.4, 12}, {S::Cm, 12.5, 13}, {S::Cm, -2.2, -2}, {S::Cm, -2.5, -3}, {S::Cm, -2.7, -3},
        {S::Mm, 12.46, 12}, {S::Mm, -2.7, -3},  // whole centimetres in millimetres too
        {S::PiedsPouces, 25, 25.4},             // 9.84" -> 10"
        {S::PiedsPouces, 150, 149.86},          // 4'11.06" -> 4'11"
        {S::PiedsPouces, 60.9, 60.96},          // 1'11.98" -> 2'0"
        {S::PiedsPouces, -45.72, -45.72},
        {S::PiedsPouces, -20, -20.32},   // -7.87" -> -8"
        {S::PiedsPouces, -60.9, -60.96},
        {kSettingOnlyCode, 150, 149.86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << int(c.system) << ", " << c.cm << " cm");
        EXPECT_NEAR(Mesure(c.cm).roundToUnit(c.system), c.rounded, 1e-9);
    }
}

TEST_F(MesureTest, UnknownSystemCodeConvertsNothing)
{
    // Neither 0 nor 5 is accepted as a system: each of the four calls must throw UserError with
    // the program-error message rather than convert.
    for (const S system : {S{0}, S{5}}) {
        SCOPED_TRACE(int(system));
        const Mesure m(100);
        const auto programError = [](auto call) {
            try {
                call();
                ADD_FAILURE() << "converted";
            } catch (const UserError& error) {
                EXPECT_STREQ(error.what(), "Erreur de programme : système de mesure inconnu");
            }
        };
        programError([&] { m.format(1, St::Normal, system); });
        programError([&] { Mesure::parse("1", system); });
        programError([&] { m.roundToUnit(system); });
        programError([&] { unitLabel(system); });
    }
}

TEST_F(MesureTest, WritesAPointAndAStation)
{
    // toText separates coordinates with a space; in feet and inches y is written in inches alone,
    // so -22 inches is not written -1'10.0".
    const Point3d point{215.5, -55.88, 10};
    EXPECT_EQ(toText(point, 1, S::Cm), "215.5 -55.9 10.0");
    EXPECT_EQ(toText(point, 1, S::Mm), "2155 -559 100");
    EXPECT_EQ(toText(point, 1, S::PiedsPouces), "7'0.8\" -22.0\" 3.9\"");  // y across, in inches alone

    // A station is a whole display unit: 150 cm is 59.06 inches, shown 4'11", and the
    // feet-and-inches form takes no unit label.
    EXPECT_EQ(stationText(150, S::Cm), "150 cm");
    EXPECT_EQ(stationText(150, S::Mm), "1500 mm");
    EXPECT_EQ(stationText(150, S::PiedsPouces), "4'11\"");
    EXPECT_EQ(stationText(150, kSettingOnlyCode), "4'11\"");
}

// Whole inches keep whole feet: a multiple of a foot never shows as 11.99" or 2'12".
TEST_F(MesureTest, WholeInchesGiveExactFeetAndInches)
{
    // Inches from -1200 to 1200, 100 feet either way; C++ / and % truncate towards zero, so -16
    // inches expects -1 foot and -4 inches, the signs shared.
    for (int inches = -1200; inches <= 1200; ++inches) {
        const Mesure m = Mesure::ofInches(inches);
        SCOPED_TRACE(inches);
        EXPECT_EQ(m.feet(), inches / 12);
        EXPECT_EQ(m.inches(), inches % 12);
        EXPECT_NEAR(m.cm(), inches * 2.54, 1e-9);
    }
    // Formatting keeps the exact split: 36 inches shows 3'0" and -16 inches -1'4", or -16" under
    // PoucesSeuls.
    EXPECT_EQ(Mesure::ofInches(36).format(0, St::Normal, S::PiedsPouces), "3'0\"");
    EXPECT_EQ(Mesure::ofInches(-16).format(0, St::Normal, S::PiedsPouces), "-1'4\"");
    EXPECT_EQ(Mesure::ofInches(-16).format(0, St::PoucesSeuls, S::PiedsPouces), "-16\"");
    EXPECT_EQ(Mesure::ofInches(540).format(0, St::Normal, S::PiedsPouces), "45'0\"");
}

}  // namespace
}  // namespace marelune::test
