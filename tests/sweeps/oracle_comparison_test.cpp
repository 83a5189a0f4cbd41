// The closed-form counts of every hold against the oracle that deals out every draw, on table 0 of
// every built-in game: hands chosen to stress the rules, and hands dealt from a fixed seed.
//
// The oracle pays up to 1.5 million final hands for one hold, so the suite (a sweep, run on the
// optimised build) compares all 32 holds on one hand per game and the holds drawing few cards on
// the rest; the sweep in bench/ compares all 32 holds on a thousand hands per game.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/game_catalogue.h"
#include "strategy/hold_analysis.h"
#include "tests/support/builtin_games.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

using testing_support::CompareWithOracle;
using testing_support::DealSeeded;
using testing_support::HandText;
using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

// Hands by theme; a hand whose cards the game's deck lacks (jokers, the Ace of Stars) is skipped.
const char* const kStressHands[] = {
    // pat paying hands of every kind
    "TH JH QH KH AH",
    "5C 6C 7C 8C 9C",
    "AS AH AC AD 3S",
    "AS AH AC AD KS",
    "2S 2H 2C 2D AS",
    "2S 2H 2C 2D 9S",
    "JS JH JC JD AS",
    "5S 5H 5C 5D 2S",
    "KS KH KC 4D 4S",
    "2D 7D 9D JD KD",
    "9S TH JC QD KS",
    "7S 7H 7C 2D KS",
    "QS QH 5C 5D 8S",
    "AS AH 6C 8D TS",
    "9S 9H 3C 5D KS",
    // four and three to a royal or a straight flush
    "AH KH QH JH 2C",
    "AH KH QH JH TC",
    "5H 6H 7H 8H KC",
    "5H 6H 8H 9H KC",
    "AH 2H 3H 4H KC",
    "9H TH JH QH 3C",
    "5H 6H 8H KC 2S",
    "AS 2S 3S 9D 9H",
    // three of a bonus rank with and without a kicker
    "AS AH AC 3D 9S",
    "AS AH AC 2D KS",
    "3S 3H 3C AD 7S",
    // wild cards: deuces, sevens and one-eyed jacks are wild in their games
    "2S 5H 9C JD KS",
    "2S 2H 9C JD KS",
    "2S 2H 2C JD KS",
    "2S TH JH QH KH",
    "2S 3H 4H 5H 6H",
    "7S 7H 5D 6D 8D",
    "JS TH QH KH AH",
    "JS JH 5C 6C 7C",
    // jokers
    "W 5H 9C JD KS",
    "W KH KC 4D 9S",
    "W TH JH QH KH",
    "W W 9C JD KS",
    "W W W JD KS",
    "W W W W KS",
    "W W W W W",
    "W AH 2H 3H 4H",
    // the Ace of Stars
    "A$ AS AH AC KD",
    "A$ AS AH AC AD",
    "A$ KD QD JD TD",
    // the four aces in order for the ACE$ bonus, and out of order
    "AS AH AC AD KD",
    "KD AS AH AC AD",
    "AH AS AC AD KD",
    "AS AH AC KD AD",
};

class OracleComparison : public ::testing::TestWithParam<int> {};

std::string Describe(const PokerGame& game, const std::vector<testing_support::HoldMismatch>& m) {
    std::string text = HandText(game) + ":";
    for (std::size_t i = 0; i < m.size() && i < 6; ++i) {
        text += " [mask " + std::to_string(m[i].mask) + " " + m[i].what + "]";
    }
    return text;
}

// Holds drawing at most `draws` cards.
std::vector<int> MasksDrawingAtMost(int draws) {
    std::vector<int> masks;
    for (int m = 0; m < kHoldMasks; ++m) {
        if (5 - __builtin_popcount(static_cast<unsigned>(m)) <= draws) masks.push_back(m);
    }
    return masks;
}

bool HoldsAWildCard(const PokerGame& game) {
    for (const auto w : game.cards.faces.wild) {
        if (w != 0) return true;
    }
    return false;
}

TEST_P(OracleComparison, ClosedFormEqualsEveryDrawDealtOut) {
    const int id = GetParam();
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, id));
    const std::vector<int> all;  // empty: every hold
    const std::vector<int> upToThree = MasksDrawingAtMost(3);
    const std::vector<int> upToTwo = MasksDrawingAtMost(2);
    int hands = 0;
    bool fullDone = false;
    for (const char* text : kStressHands) {
        if (!SetHandText(game, text)) continue;
        // Every hold of one hand the game is about (wild cards, or four to a royal); the holds
        // drawing three cards or fewer of the hands with wild cards; two or fewer of the others.
        const bool wild = HoldsAWildCard(game);
        const bool full = !fullDone && (wild || (game.rules->payTable.usesWilds == 0 &&
                                                 std::string(text) == "AH KH QH JH 2C"));
        fullDone = fullDone || full;
        const auto mismatches = CompareWithOracle(game, full ? all : (wild ? upToThree : upToTwo));
        EXPECT_TRUE(mismatches.empty()) << Describe(game, mismatches);
        ++hands;
    }
    std::mt19937 random(1000u + static_cast<unsigned>(id));
    for (int i = 0; i < 12; ++i) {
        DealSeeded(game, random);
        const auto mismatches = CompareWithOracle(game, i < 4 ? upToThree : upToTwo);
        EXPECT_TRUE(mismatches.empty()) << Describe(game, mismatches);
        ++hands;
    }
    EXPECT_GE(hands, 40);
}

std::vector<int> AllGames() {
    std::vector<int> ids;
    for (const BuiltInGame& g : kBuiltInGames) ids.push_back(g.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(BuiltInGames, OracleComparison, ::testing::ValuesIn(AllGames()));

}  // namespace
}  // namespace quintor
