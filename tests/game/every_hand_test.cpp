// The evaluator over every hand of whole decks: the standard count of every rank on a 52-card deck,
// and the naive classifier's line on every hand of a deuces-wild and a one-joker deck (seconds
// under the sanitizers; every built-in game's deck is in the sweeps,
// tests/sweeps/every_hand_sweep_test.cpp).
#include <gtest/gtest.h>

#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"
#include "tests/support/every_hand.h"

namespace quintor {
namespace {

using testing_support::EveryHandTally;
using testing_support::LoadBuiltInGame;
using testing_support::TallyEveryHand;

std::string Disagreements(const EveryHandTally& t) {
    std::string text = std::to_string(t.disagreements) + " hands:";
    for (const std::string& d : t.firstDisagreements) text += "\n  " + d;
    return text;
}

TEST(EveryHand, A52CardDeckHasTheStandardCountOfEveryRank) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    // Jacks or Better's nine lines, from the royal flush to one pair, with every pair paid.
    EditPayTable(game, [](PayTable& t) { t.minPair = 2; });
    ASSERT_EQ(game.rules->LineCount(), 9);
    const EveryHandTally t = TallyEveryHand(*game.rules);
    EXPECT_EQ(t.hands, 2'598'960);
    const std::array<long, 9> standard{4,      36,     624,     3'744,    5'108,
                                       10'200, 54'912, 123'552, 1'098'240};
    for (int l = 0; l < 9; ++l) {
        EXPECT_EQ(t.lines[l], standard[l]) << game.rules->payTable.lines[l].descr;
    }
    EXPECT_EQ(t.losers, 1'302'540);
    EXPECT_EQ(t.disagreements, 0) << Disagreements(t);
}

class WildDeckSample : public ::testing::TestWithParam<int> {};

TEST_P(WildDeckSample, TheEvaluatorAndTheNaiveClassifierPayTheSameLine) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, GetParam()));
    const EveryHandTally t = TallyEveryHand(*game.rules, 7);
    EXPECT_EQ(t.hands, game.rules->DeckSize() == 52 ? 371'280 : 409'955);
    EXPECT_EQ(t.disagreements, 0) << Disagreements(t);
}

// Deuces Wild, Joker Poker - Kings or Better.
INSTANTIATE_TEST_SUITE_P(WildDecks, WildDeckSample, ::testing::Values(330, 340));

}  // namespace
}  // namespace quintor
