/*
 * Pins down the arithmetic and the text forms of a decimal number that keeps nine places and up to
 * eighteen digits before the point. The tests parse texts into numbers, work on them and compare
 * either the value or its printed form. Where a result cannot be held, parsing returns no value
 * while the operators throw.
 */
#include "store/decimal.h"
#include "store/error.h"
#include "support/printing.h"

namespace store {
namespace {

Decimal number(std::string_view text)
{
    return Decimal::parse(text).value();
}

TEST(Decimal, ReadsPlainNumbersOnly)
{
    EXPECT_EQ(number(" -12.50 ").toString(), "-12.5");
    EXPECT_EQ(number("-.25").toString(), "-0.25");
    EXPECT_EQ(number("+7.").toString(), "7");
    EXPECT_EQ(number("-999999999999999999.999999999").toString(), "-999999999999999999.999999999");
    for (const std::string_view text :
         {"", " ", "-", ".", "1,000", "1.2.3", "1 2", "1e3", "1000000000000000000"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
}

TEST(Decimal, RoundsHalvesUpwardSoThatPayingTheShownAmountLeavesNothing)
{
    for (const auto &[exact, shown] : {std::pair{"502.5", "503"},
                                       {"502.499", "502"},
                                       {"-0.5", "0"},
                                       {"-0.51", "-1"},
                                       {"-2.5", "-2"},
                                       {"999.5", "1000"}}) {
        // A half goes towards positive infinity, not away from zero: 502.5 shows as 503, and the
        // remainder of -0.5 rounds to 0. Were it rounded to -1, a balance would stay open after
        // the shown amount is paid.
        EXPECT_EQ(number(exact).toString(0), shown);
        EXPECT_EQ((number(exact) - number(shown)).rounded(), 0) << exact;
    }
    EXPECT_EQ(number("1.005").toString(2), "1.01");
}

TEST(Decimal, GroupsThousands)
{
    EXPECT_EQ(number("-123456").toGroupedString(), "-123,456");
    EXPECT_EQ(number("999.5").toGroupedString(), "1,000");
    EXPECT_EQ(number("1234567.8").toGroupedString(2), "1,234,567.80");
}

TEST(Decimal, CalculatesExactly)
{
    EXPECT_EQ(number("0.1") + number("0.2"), number("0.3"));
    EXPECT_EQ(number("999.9") * 99'999 * number("0.99") * 24, number("2375738642.376"));
    EXPECT_EQ(number("-1.5") * number("-0.25"), number("0.375"));
    EXPECT_EQ(number("-2399736002.4") * number("0.05"), number("-119986800.12"));
    EXPECT_EQ(1050 / number("1.05"), 1000);
    EXPECT_EQ(Decimal(-1) / 8, number("-0.125"));
    // Digits after the ninth place are dropped towards negative infinity, so 2 / 3 ends in 6 but 2
    // / -3 ends in 7.
    EXPECT_EQ(Decimal(2) / 3, number("0.666666666"));
    EXPECT_EQ(Decimal(2) / -3, number("-0.666666667"));
    EXPECT_LT(number("-1.5"), number("-1.25"));
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    // Eighteen digits still fit, but the doubled value of 1.8 × 10^18 needs nineteen.
    const Decimal huge = 900'000'000'000'000'000;
    EXPECT_THROW(huge + huge, Error);
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge / number("0.001"), Error);
    EXPECT_THROW(Decimal(1) / 0, Error);
}

} // namespace
} // namespace store
