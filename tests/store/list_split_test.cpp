/*
 * Checks how a text is split into a fixed array of integers and how a single decimal number is
 * parsed, including empty, malformed and oversized input.
 */
#include "store/list_split.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace quintor {
namespace {

struct SplitCase {
    std::string text;
    std::vector<int> expected;
};

TEST(SplitList, SeparatorsEmptyPiecesAndTail) {
    // An empty or non-numeric piece counts as 0. The last case offers 15 numbers for 13 places:
    // the surplus is dropped and the count stays 13.
    const std::vector<SplitCase> cases = {
        {"2", {2}},
        {"2,7", {2, 7}},
        {"2, 7", {2, 0, 7}},  // the blank is a separator of its own
        {"1;2:3 4", {1, 2, 3, 4}},
        {"5,", {5, 0}},
        {",5", {0, 5}},
        {"x", {0}},
        {"13,12,11,10,9,8,7,6,5,4,3,2,1,14,14", {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const SplitCase& c : cases) {
        std::array<int, 13> out;
        // No case expects -1, so a slot that still holds it was not written.
        out.fill(-1);
        const int n = SplitList(c.text, out);
        ASSERT_EQ(n, static_cast<int>(c.expected.size())) << c.text;
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.text << " at " << i;
        for (int i = n; i < 13; ++i) EXPECT_EQ(out[i], -1) << c.text << " wrote past the count";
    }
}

TEST(ParseDecimal, SignsBlanksAndSaturation) {
    EXPECT_EQ(ParseDecimal("0042"), 42);
    EXPECT_EQ(ParseDecimal("  -7x"), -7);
    EXPECT_EQ(ParseDecimal("+3"), 3);
    EXPECT_EQ(ParseDecimal(""), 0);
    EXPECT_EQ(ParseDecimal("-"), 0);
    // Values beyond the range of int stop at its limits instead of wrapping.
    EXPECT_EQ(ParseDecimal("99999999999999999999"), INT_MAX);
    EXPECT_EQ(ParseDecimal("-99999999999999999999"), INT_MIN);
}

}  // namespace
}  // namespace quintor
