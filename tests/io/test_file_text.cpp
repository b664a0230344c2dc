// The small pieces under the board file: numbers written as printf writes them in the "C"
// convention, numbers read back with their limits, and the Windows-1252 code page.
#include "io/Cp1252.h"
#include "io/FileText.h"
#include "io/LineScanner.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace marelune {
namespace {

// Each value is written under every width and precision and compared with snprintf's own text, so
// values such as 2.675 or 1.005, which a double cannot hold exactly, must round from the stored
// double as printf does.
TEST(FileText, RealsAreWrittenAsPrintfWritesThem)
{
    const double values[] = {0.0, 0.005, 0.015, 1.005, 2.675, -1.235, 0.125, 182.88, 49.53, -0.0051,
                             99999.995, -100000.0, 123456.789, 1e-7, 3.14159265};
    const struct {
        int width;
        int precision;
    } formats[] = {{6, 2}, {7, 4}, {7, 2}, {8, 3}, {8, 4}, {7, 3}, {0, 6}};
    for (const double v : values) {
        for (const auto& f : formats) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*.*f", f.width, f.precision, v);
            EXPECT_EQ(FileText().fixed(v, f.width, f.precision).utf8(), expected)
                << v << " as %" << f.width << "." << f.precision << "f";
        }
    }
}

TEST(FileText, AValueThatRoundsToZeroHasNoSign)
{
    // printf writes -0.0049 at two places as "-0.00"; FileText drops the minus, which is why such
    // values stay out of the printf comparison above.
    EXPECT_EQ(FileText().fixed(-0.0, 6, 2).text("|").fixed(-0.0049, 6, 2).text("|").fixed(-0.00004, 7, 4).utf8(),
              "  0.00|  0.00| 0.0000");
}

TEST(FileText, WholeAndHexadecimalNumbers)
{
    // integer takes a 64-bit value, and hex writes upper case with no prefix or padding.
    EXPECT_EQ(FileText().integer(-5).text(" ").integer(4294967295LL).utf8(), "-5 4294967295");
    EXPECT_EQ(FileText().hex(0).text(" ").hex(0xC0A080).text(" ").hex(0xFFFFFFFF).utf8(), "0 C0A080 FFFFFFFF");
    // newLine writes CRLF, while field turns each newline, carriage return and tab into one space,
    // hence the two spaces before "and".
    EXPECT_EQ(FileText().text("a").newLine().field("two\nlines\r\tand tab").utf8(), "a\r\ntwo lines  and tab");
}

TEST(LineScanner, NumbersAndTheirLimits)
{
    const struct {
        const char* text;
        bool accepted;
        double value;
    } reals[] = {
        {"182.88", true, 182.88}, {"+4.5", true, 4.5},    {"-0.00", true, 0.0},   {"1e5", true, 1e5},
        {"-1e5", true, -1e5},     {".5", true, 0.5},      {"1e6", false, 0},      {"inf", false, 0},
        {"nan", false, 0},        {"4,5", false, 0},      {"", false, 0},         {"+-1", false, 0},
        {"0x10", false, 0},       {"4.5.6", false, 0},
    };
    for (const auto& c : reals) {
        double v = -1;
        LineScanner s(c.text);
        s.real(v);
        // A refused number leaves the scanner short of its end, so atEnd tells acceptance.
        EXPECT_EQ(s.atEnd(), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }

    const struct {
        const char* text;
        bool accepted;
    } integers[] = {{"20", true}, {"0", true}, {"21", false}, {"-1", false}, {"2.0", false}, {"99999999999", false}};
    for (const auto& c : integers) {
        int v = 0;
        EXPECT_EQ(LineScanner(c.text).integer(v, 0, 20).atEnd(), c.accepted) << c.text;
    }

    std::uint32_t colour = 0;
    EXPECT_TRUE(LineScanner("FFFFFFFFFFFFFFFF").hex(colour).atEnd());
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    // A 0x prefix and lower case are accepted; 100000000 needs 33 bits and is refused.
    EXPECT_TRUE(LineScanner("0xc0a080").hex(colour).atEnd());
    EXPECT_EQ(colour, 0xC0A080u);
    EXPECT_FALSE(LineScanner("100000000").hex(colour).atEnd());
    // decimalColour reads -1 as all 32 bits set and refuses 4294967296, one past 32 bits.
    EXPECT_TRUE(LineScanner("-1").decimalColour(colour).atEnd());
    EXPECT_EQ(colour, 0xFFFFFFFFu);
    EXPECT_FALSE(LineScanner("4294967296").decimalColour(colour).atEnd());
}

TEST(LineScanner, KeywordsMatchWhateverTheSpacing)
{
    int n = 0;
    for (const char* text : {"Nb de paires de footstraps avants: 2", "Nb de paires de footstraps avants : 2",
                             "  Nb  de paires de footstraps avants:2  "}) {
        // Spaces around the words and the colon do not matter, but one missing letter fails the
        // match.
        EXPECT_TRUE(LineScanner(text).expect("Nb de paires de footstraps avants :").integer(n).atEnd()) << text;
        EXPECT_EQ(n, 2);
    }
    EXPECT_FALSE(LineScanner("Nb de paires de footstraps avant : 2").expect("Nb de paires de footstraps avants :").ok());
}

TEST(Cp1252, EveryByteComesBackAsItWas)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // All 256 byte values must survive the round trip.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, AccentsTypographyAndWhatTheCodePageLacks)
{
    EXPECT_EQ(cp1252ToUtf8("Pr\xE9" "cision \x80 \x93ok\x94"), "Pr\u00e9cision \u20ac \u201cok\u201d");
    EXPECT_EQ(utf8ToCp1252("Sc\u00e8ne \u2026 \u00ab\u00bb"), "Sc\xE8ne \x85 \xAB\xBB");
    // A character the code page lacks, even a four-byte one, becomes a single '?', as does each
    // cut-off UTF-8 sequence.
    EXPECT_EQ(utf8ToCp1252("arrow \u2192 and \U0001F30A"), "arrow ? and ?");
    EXPECT_EQ(utf8ToCp1252("broken \xC3 and \xE2\x82"), "broken ? and ?");
}

}  // namespace
}  // namespace marelune
