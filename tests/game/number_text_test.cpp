/*
 * Checks how numbers become text: commas in the whole part, an optional dollar sign, and a decimal
 * point whatever the locale.
 */
#include "game/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace quintor {
namespace {

TEST(NumberText, GroupsTheWholePartAndKeepsTheDecimals) {
    EXPECT_EQ(CountText(1234567), "1,234,567");
    // The sign is not a digit, so three digits after it get no comma.
    EXPECT_EQ(CountText(-123), "-123");
    EXPECT_EQ(CountText(-123456), "-123,456");
    EXPECT_EQ(CountText(-1234), "-1,234");
    EXPECT_EQ(CountText(999), "999");
    EXPECT_EQ(CountText(1000), "1,000");
    EXPECT_EQ(CountText(0), "0");
    EXPECT_EQ(NumberText("%14.2f", 1234.5, true), "$1,234.50");
    EXPECT_EQ(NumberText("%14.2f", 0.0, true), "$0.00");
    // Padding on the left is dropped, but the two blanks that fill the width of 12 on the right
    // stay.
    EXPECT_EQ(NumberText("%-12.4f", 98765.4321), "98,765.4321  ");  // decimals kept as they are
    EXPECT_EQ(NumberText("%6.2f", -0.5), "-0.50");
    EXPECT_EQ(GroupThousands(".25"), "0.25");
    EXPECT_EQ(GroupThousands("   12345"), "12,345");
    EXPECT_EQ(CountText(9223372036854775807L), "9,223,372,036,854,775,807");
    // 23 digits and seven commas would need 30 characters; the text stops at 25, just enough for
    // the 19 digits and six commas above.
    EXPECT_EQ(GroupThousands("12345678901234567890123").size(), 25u);
}

TEST(NumberText, UsesThePointInAnyLocale) {
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string it returned.
    const std::string previous = had != nullptr ? had : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(NumberText("%.2f", 1234.5), "1,234.50");
    EXPECT_EQ(CFormat("%.4f", 0.875), "0.8750");
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
}  // namespace quintor
