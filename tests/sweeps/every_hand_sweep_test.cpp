// Every five-card hand of the deck of every built-in game (table 0) is paid on the same line by the
// evaluator and by the naive classifier the oracle pays its draws with.
#include <gtest/gtest.h>

#include <vector>

#include "game/game_catalogue.h"
#include "tests/support/builtin_games.h"
#include "tests/support/every_hand.h"

namespace quintor {
namespace {

class EveryHandSweep : public ::testing::TestWithParam<int> {};

TEST_P(EveryHandSweep, TheEvaluatorAndTheNaiveClassifierPayTheSameLine) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, GetParam()));
    const testing_support::EveryHandTally t = testing_support::TallyEveryHand(*game.rules);
    EXPECT_GE(t.hands, 2'598'960);
    std::string text;
    for (const std::string& d : t.firstDisagreements) text += "\n  " + d;
    EXPECT_EQ(t.disagreements, 0) << text;
}

std::vector<int> AllGames() {
    std::vector<int> ids;
    for (const BuiltInGame& g : kBuiltInGames) ids.push_back(g.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(BuiltInGames, EveryHandSweep, ::testing::ValuesIn(AllGames()));

}  // namespace
}  // namespace quintor
