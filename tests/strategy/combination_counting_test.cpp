// Closed-form counts of single lines, against figures worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "play/hand_analysis.h"
#include "strategy/combination_counting.h"
#include "strategy/hold_analysis.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

class Counting : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(LoadBuiltInGame(game, store, 300)); }
    const HoldResults& Analyze(const char* hand) {
        EXPECT_TRUE(SetHandText(game, hand)) << hand;
        AnalyzeHand(game, false);
        return game.holds;
    }
    ProfileFile store;
    PokerGame game;
};

TEST_F(Counting, RoyalFlushCount) {
    // Jacks or Better lines: 0 royal, 1 straight flush, 4 flush, 5 straight, 8 jacks or better.
    EXPECT_EQ(Analyze("TH JH QH KH 3C").holdLineCounts[30][0], 1);
    EXPECT_EQ(Analyze("TH JH QH KH AH").holdLineCounts[30][0], 0);
    EXPECT_EQ(Analyze("2C 3D 4S 6H 8C").holdLineCounts[0][0], 4);
    EXPECT_EQ(Analyze("AS 3D 4S 6H 8C").holdLineCounts[0][0], 3);
}

TEST_F(Counting, PairOfKingsPaysWhenNothingElseIsMade) {
    const HoldResults& h = Analyze("KS KH 4C 7D 9S");
    // P(111): three cards of three different ranks among the twelve untouched ranks (4 left each,
    // but the discarded 4, 7 and 9 have three).
    const int untouched[12] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3};
    long p111 = 0;
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            for (int c = b + 1; c < 12; ++c) p111 += untouched[a] * untouched[b] * untouched[c];
    EXPECT_EQ(h.holdLineCounts[24][8], p111);
    EXPECT_EQ(h.holdLineCounts[24][4], 0);  // a pair makes no flush
    EXPECT_EQ(h.holdLineCounts[24][5], 0);  // nor a straight
}

TEST_F(Counting, StraightFlushWindowsInsideOpenAndAceLow) {
    // Open 5-6-7-8: the four and the nine of hearts; inside 5-6-8-9: the seven only; ace low.
    EXPECT_EQ(Analyze("5H 6H 7H 8H KC").holdLineCounts[30][1], 2);
    EXPECT_EQ(Analyze("5H 6H 8H 9H KC").holdLineCounts[30][1], 1);
    EXPECT_EQ(Analyze("AH 2H 3H 4H KC").holdLineCounts[30][1], 1);
    EXPECT_EQ(Analyze("AH 2H 3H 4H KC").holdLineCounts[30][5], 3);
    // J-Q-K-A of hearts: the ten makes a royal, never a straight flush.
    EXPECT_EQ(Analyze("JH QH KH AH 3C").holdLineCounts[30][1], 0);
    EXPECT_EQ(Analyze("9H TH JH QH 3C").holdLineCounts[30][1], 2);
}

TEST(CountCombinations, EqualsPascalsTriangleOverTheWholeTableAndRefusesBeyondIt) {
    // Pascal's triangle by addition only, independent of the factorials.
    std::array<std::array<std::int64_t, 59>, 59> pascal{};
    for (int n = 0; n <= 58; ++n) {
        pascal[n][0] = 1;
        for (int k = 1; k <= n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
    }
    for (int n = 0; n <= 57; ++n) {
        for (int k = -1; k <= n + 1; ++k) {
            std::int64_t count = -7;
            ASSERT_TRUE(CountCombinations(n, k, count)) << n << " " << k;
            // Choose's conventions: n == k gives 1 (0 and 0 too), k outside 1..n gives 0.
            const std::int64_t expected = n == k ? 1 : (k < 1 || k > n) ? 0 : pascal[n][k];
            EXPECT_EQ(count, expected) << n << " " << k;
            if (expected <= INT32_MAX) {
                EXPECT_EQ(Choose(n, k), expected) << n << " " << k;
            }
        }
    }
    std::int64_t count = -7;
    for (const auto& [n, k] : {std::pair{58, 5}, std::pair{58, 58}, std::pair{1000000, 2}}) {
        EXPECT_FALSE(CountCombinations(n, k, count)) << n;
        EXPECT_EQ(count, -7);
    }
}

}  // namespace
}  // namespace quintor
