// Closed-form counts of single lines, against figures worked out by hand.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quintor
