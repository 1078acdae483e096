// Tests of the number formats and the strict integer and real parsers.
#include "toolbox/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tvl {
namespace {

struct IntegerFormatCase {
    std::int32_t value;
    const char* text;
};

TEST(FormatInteger, FiveDigitsFixedThenExponentForm) {
    // Up to 99999 either side of zero the digits are written as they are. Beyond that five
    // significant digits are kept and trailing zeros dropped, so 1200000 gives 1.2E6, and 999999
    // rounds up into the next power, 1E6. The smallest value has no positive counterpart in 32
    // bits, so it cannot simply be negated first.
    const IntegerFormatCase cases[] = {
        {0, "0"},
        {-7, "-7"},
        {99999, "99999"},
        {-99999, "-99999"},
        {100000, "1E5"},
        {123456, "1.2346E5"},
        {123455, "1.2346E5"},  // exact tie rounds away from zero
        {-123455, "-1.2346E5"},
        {123454, "1.2345E5"},
        {999999, "1E6"},
        {1200000, "1.2E6"},
        {std::numeric_limits<std::int32_t>::max(), "2.1475E9"},
        {std::numeric_limits<std::int32_t>::min(), "-2.1475E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatInteger(c.value), c.text) << c.value;
}

TEST(FormatDecimal, KeepsEveryDigit) {
    EXPECT_EQ(FormatDecimal(123456), "123456");
    // The smallest 32-bit value is the edge case here too, because its magnitude does not fit the
    // type.
    EXPECT_EQ(FormatDecimal(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FormatFixed, ExactDecimalsAtMostSevenSignificantDigits) {
    // The value is first cut to seven significant digits, then rounded to the decimals and padded
    // with zeros: a third with 10 decimals gives 0.3333333000. This is why 1.005 gives 1.01,
    // although the stored double lies slightly below it. 9999999.6 becomes 10000000 at seven
    // digits, which is too long for the fixed form, so it is written 1E7.
    const FixedCase cases[] = {
        {0.0625, 4, "0.0625"},
        {0.0625, 0, "0"},
        {0.0625, 2, "0.06"},
        {0.0625, 3, "0.063"},  // exact tie, away from zero
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {0.03125, 4, "0.0313"},
        {1.0 / 3.0, 10, "0.3333333000"},
        {2.0 / 3.0, 6, "0.666667"},
        {1.005, 2, "1.01"},  // rounds the number as written, not its binary neighbour
        {0.0, 3, "0.000"},
        {-0.0, 1, "0.0"},
        {-0.001, 2, "0.00"},  // rounds to zero: no minus sign
        {0.9999, 2, "1.00"},
        {123.456789, 6, "123.456800"},
        {9999999.0, 1, "9999999.0"},
        {9999999.6, 0, "1E7"},
        {123456789.0, 2, "1.234568E8"},
        {-123456789.0, 0, "-1.234568E8"},
        {1e20, 2, "1E20"},
        {12.5, -3, "13"},  // a negative decimal count writes none
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, DecimalsAreBoundedByTheTextSlot) {
    // The decimal count is limited to 255, and the "0." in front adds two characters.
    EXPECT_EQ(FormatFixed(0.5, 100000).size(), 2u + 255u);
}

struct TwoSignificantCase {
    double value;
    const char* text;
};

TEST(FormatTwoSignificant, GeneralFormWithTwoDigits) {
    // The form is chosen after rounding to two digits: 99.5 becomes 100 and is written 1E2, and
    // 0.000099999 becomes 0.0001 and stays fixed, while 0.000099 needs 9.9E-5. Ties go away from
    // zero, so 1250 gives 1.3E3.
    const TwoSignificantCase cases[] = {
        {0.0625, "0.063"},   {0.125, "0.13"},      {0.5, "0.5"},
        {0.01, "0.01"},      {0.25, "0.25"},       {1.0, "1"},
        {12.0, "12"},        {99.0, "99"},         {99.5, "1E2"},
        {1234.0, "1.2E3"},   {1250.0, "1.3E3"},    {0.00005, "5E-5"},
        {0.0001, "0.0001"},  {0.000099, "9.9E-5"}, {0.000099999, "0.0001"},
        {0.0, "0"},          {-0.001, "-0.001"},   {-0.0625, "-0.063"},
        {1.0 / 3.0, "0.33"}, {1e300, "1E300"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTwoSignificant(c.value), c.text) << c.value;
}

TEST(FormatReal, NonFiniteValuesGiveAWordNotGarbage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The square root of a negative number may give a NaN with its sign bit set, and it must still
    // be written without a minus. Infinity does keep its sign.
    EXPECT_EQ(FormatTwoSignificant(std::sqrt(-1.0)), "NAN");
    EXPECT_EQ(FormatFixed(nan, 2), "NAN");
    EXPECT_EQ(FormatFixed(inf, 2), "INF");
    EXPECT_EQ(FormatTwoSignificant(-inf), "-INF");
}

struct IntegerParseCase {
    const char* text;
    // Empty means that the whole text was refused; a number at its start is not returned.
    std::optional<std::int32_t> value;
};

TEST(ParseInteger, StrictSyntax) {
    // Leading blanks, one sign and then an optional hexadecimal prefix are accepted in that order,
    // so "-$10" gives -16. The range applies to the signed result: -2147483648 fits, but
    // 2147483648 does not, and $80000000 is refused instead of wrapping to a negative number.
    const IntegerParseCase cases[] = {
        {"12", 12},
        {"42", 42},
        {" 12", 12},
        {"   -7", -7},
        {"+5", 5},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"-$10", -16},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"$7FFFFFFF", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12 ", std::nullopt},  // a trailing blank is not accepted
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"2x", std::nullopt},
        {"1,000", std::nullopt},
        {"- 5", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1F", std::nullopt},
        {"$G", std::nullopt},
        {"\t5", std::nullopt},
        {"+-5", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

struct RealParseCase {
    const char* text;
    std::optional<double> value;
};

TEST(ParseReal, StrictDecimalSyntax) {
    // Blanks are allowed at both ends, unlike for integers. At least one digit must stand beside
    // the point and one after the E. Words such as "inf" and "nan" and hexadecimal forms are
    // refused although the C library's strtod takes them.
    const RealParseCase cases[] = {
        {"0.25", 0.25},
        {" 0.25 ", 0.25},
        {"  -0.5", -0.5},
        {"+2", 2.0},
        {"1E-2", 0.01},
        {"1e-2", 0.01},
        {"1.2E3", 1200.0},
        {"2.5E+1", 25.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0.1", 0.1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1/4", std::nullopt},
        {"0,25", std::nullopt},
        {"1,000.5", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"E5", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"1e400", std::nullopt},  // does not fit a double
    };
    // The comparison is exact, so "0.1" must give the same double as the literal 0.1 and not just
    // a close one.
    for (const auto& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tvl
