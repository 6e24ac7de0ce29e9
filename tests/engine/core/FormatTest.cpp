/*
 * Compares formatted text with literal expectations, then checks the strict number parsers and the
 * limit on padding width. The table covers default forms, standard specifiers, custom patterns and
 * composite strings. Placeholders that cannot be filled stay in the output as typed, and parsers
 * report failure through their return value.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The text is already formatted when the table is built, so a row holds only the two strings to
// compare.
struct Case {
    std::string text;
    std::string expected;
};

// Expected texts are what the C#-style runtime of the game's texts prints.
TEST(Format, SpecifierTable) {
    // Rounding works on the shortest decimal text, not the binary value: 2.675 is stored slightly
    // below that, yet F2 gives 2.68. A negative number that rounds to zero loses its sign, so
    // -0.001 becomes 0.00. A placeholder whose index has no argument, such as {2:F2} with two
    // arguments, is kept verbatim.
    const Case cases[] = {
        // Default forms: shortest round trip, .NET exponent style, plain integers, bools.
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 3.0), "3"},
        {Format("{0}", 1e-5f), "1E-05"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 1e14), "100000000000000"},
        {Format("{0}", 1.5e300), "1.5E+300"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0}", 16777216.f), "16777216"},
        {Format("{0}", -2.5f), "-2.5"},
        {Format("{0}", -0.0), "0"},
        {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
        {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Format("{0} {1}", true, false), "True False"},
        // Fixed, rounding half away from zero on the decimal digits.
        {Format("{0:F2}", 1.005f), "1.01"},
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", 2.5), "3"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F1}", 9.96), "10.0"},
        {Format("{0:F2}", -0.001), "0.00"},
        {Format("{0:F2}", 7), "7.00"},
        {Format("{0:f3}", 0.1f), "0.100"},
        {Format("{0:F}", 1.0 / 3), "0.33"},
        // Integers: padding, grouping, percent, hex.
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D3}", -5), "-005"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:n0}", 1234567.89), "1,234,568"},
        {Format("{0:N2}", -1234.5f), "-1,234.50"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:P0}", 0.256), "26%"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:x4}", 255), "00ff"},
        {Format("{0:X}", -1), "FFFFFFFF"},
        {Format("{0:E2}", 12345.0), "1.23E+004"},
        {Format("{0:G3}", 1234.0), "1.23E+03"},
        // Custom patterns.
        {Format("{0:#.##}", 0), ""},
        {Format("{0:#.##}", 0.5), ".5"},
        {Format("{0:#.##}", 1.236), "1.24"},
        {Format("{0:#.##}", 12), "12"},
        {Format("{0:0.00}", 3.14159f), "3.14"},
        {Format("{0:0.00}", 0), "0.00"},
        {Format("{0:0.#}", 2.0), "2"},
        {Format("{0:0.#}", 2.25), "2.3"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0.0}", 999.96), "1,000.0"},
        {Format("{0:0%}", 0.5), "50%"},
        {Format("{0:0.0'万'}", 12.34), "12.3万"},
        {Format("{0:+0;-0;zero}", -3), "-3"},
        {Format("{0:+0;-0;zero}", 0), "zero"},
        {Format("{0:0.0}", -0.04), "0.0"},
        // Composite formatting.
        {Format("{0} of {1:F1}", "a", 2.25), "a of 2.3"},
        {Format("{1}{0}{1}", 1, 2), "212"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("{0} {2:F2} {1}", 1, 2), "1 {2:F2} 2"},
        {Format("{x} {", 1), "{x} {"},
        {Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]"},
        {Format("{0,5:F1}", 2.0), "  2.0"},
        {Format("{0}{1}", std::string("中"), std::string_view("文")), "中文"},
        {Str("x=", 1, " y=", 0.25f, " ", true), "x=1 y=0.25 True"},
        {ToText(0.1f), "0.1"},
        {ToText(100.0), "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Format, ParseAcceptsOnlyWholeNumbers) {
    int64_t i = -1;
    EXPECT_TRUE(ParseInt(" +42\t", i));
    EXPECT_EQ(i, 42);
    // The magnitude here is one more than the largest positive int64_t, so the minimum cannot be
    // parsed as a positive number and then negated.
    EXPECT_TRUE(ParseInt("-9223372036854775808", i));
    EXPECT_EQ(i, std::numeric_limits<int64_t>::min());
    // The target's type sets the range: 2147483648 would fit 64 bits but is one too many for int.
    // None of the failures may touch the variable, so it must still hold 7.
    int small = 7;
    for (const char* bad : {"", " ", "12a", "1.5", "+-1", "++1", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(bad, small)) << bad;
    EXPECT_EQ(small, 7);

    double d = 0;
    EXPECT_TRUE(ParseDouble(" 1.5e3 ", d));
    EXPECT_EQ(d, 1500);
    // A leading plus and a missing digit before the point are both accepted.
    EXPECT_TRUE(ParseDouble("+.5", d));
    EXPECT_EQ(d, 0.5);
    EXPECT_FALSE(ParseDouble("1,5", d));  // locale-independent: a comma is no decimal point
    EXPECT_FALSE(ParseDouble("1.5x", d));
    float f = 0;
    EXPECT_TRUE(ParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    // The largest float is about 3.4e38, so this must fail instead of turning into infinity.
    EXPECT_FALSE(ParseFloat("1e60", f));
}

}  // namespace
}  // namespace engine

// Server text may carry any pattern: a padding wider than a line is left as typed, so a short
// pattern cannot ask for gigabytes.
TEST(FormatAlignment, WidePaddingIsNoPlaceholder) {
    // A positive width pads on the left and a negative one on the right: 3 adds two spaces to the
    // single digit.
    EXPECT_EQ(engine::Format("{0,3}|{0,-3}|", 7), "  7|7  |");
    // A width of 1000 is still honoured: 999 spaces and the 7.
    EXPECT_EQ(engine::Format("{0,1000}", 7).size(), 1000u);
    EXPECT_EQ(engine::Format("a{0,2000000000}b", 7), "a{0,2000000000}b");
    // The limit applies to the size of the width, whichever side is padded, so -1001 is already
    // left as typed.
    EXPECT_EQ(engine::Format("{0,-1001}", 7), "{0,-1001}");
}
