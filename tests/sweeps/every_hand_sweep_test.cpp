// Every five-card hand of a deck is paid on the same line by the evaluator and by the naive
// classifier the oracle pays its draws with: the deck of every built-in game (table 0), and tables
// only a player makes (lines no built-in table has, a joker that is not wild, wild cards no line
// takes).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/combinatorics.h"
#include "game/game_catalogue.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"
#include "tests/support/every_hand.h"

namespace quintor {
namespace {

// Gives the full count of disagreements but lists just the examples the tally kept.
std::string Disagreements(const testing_support::EveryHandTally& t) {
    std::string text = std::to_string(t.disagreements) + " hands:";
    for (const std::string& d : t.firstDisagreements) text += "\n  " + d;
    return text;
}

class EveryHandSweep : public ::testing::TestWithParam<int> {};

TEST_P(EveryHandSweep, TheEvaluatorAndTheNaiveClassifierPayTheSameLine) {
    ProfileFile store;
    PokerGame game;
    // A failed load has to end the test here, because the tally below dereferences game.rules.
    ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, GetParam()));
    const testing_support::EveryHandTally t = testing_support::TallyEveryHand(*game.rules);
    // This is the number of five-card hands in 52 cards. It is a lower bound because decks with
    // extra cards have more: 53 cards give 2,869,685.
    EXPECT_GE(t.hands, 2'598'960);
    EXPECT_EQ(t.disagreements, 0) << Disagreements(t);
}

std::vector<int> AllGames() {
    std::vector<int> ids;
    for (const BuiltInGame& g : kBuiltInGames) ids.push_back(g.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(BuiltInGames, EveryHandSweep, ::testing::ValuesIn(AllGames()));

// A line of the catalogue's rank `rank`, as the pay table manager makes it.
PayLine CatalogueLine(int rank) {
    // The rank doubles as the index into kHandRanks, so it must be a valid row of that table.
    const HandRank& shape = kHandRanks[static_cast<std::size_t>(rank)];
    PayLine line;
    line.rank = rank;
    line.descr = shape.name;
    line.pairMatches = shape.pairMatches;
    line.straightLinks = shape.straightLinks;
    line.suitMatches = shape.suitMatches;
    line.royalCards = shape.royalCards;
    line.wildsNeeded = shape.wildsNeeded;
    line.wildsOk = 1;
    line.payout = 1;
    line.maxPayout = 5;
    return line;
}

// Inserting moves the later lines down one place; if the table then exceeds kMaxPayLines, the
// lines at the end are dropped. payLineCount is set again from the vector so that the two agree.
void InsertLine(PayTable& t, int at, int rank) {
    t.lines.insert(t.lines.begin() + at, CatalogueLine(rank));
    t.lines.resize(std::min<std::size_t>(t.lines.size(), kMaxPayLines));
    t.payLineCount = static_cast<int>(t.lines.size());
}

TEST(EveryHandSweep, TablesOnlyAPlayerMakes) {
    struct Case {
        const char* what;
        int game;
        std::function<void(PayTable&)> edit;
    };
    const Case cases[] = {
        {"all red or black on top and 5 card charlie third", 300,
         [](PayTable& t) {
             // The order of the two calls matters, since each position refers to the table as it
             // then stands. After the insertion at 0, position 3 lies just ahead of the line that
             // was at index 2.
             InsertLine(t, 0, kAllRedBlack);
             InsertLine(t, 3, kFiveCardCharlie);
         }},
        {"the same with a joker", 340,
         [](PayTable& t) {
             InsertLine(t, 0, kAllRedBlack);
             InsertLine(t, 3, kFiveCardCharlie);
         }},
        {"the same with deuces", 330,
         [](PayTable& t) {
             InsertLine(t, 0, kAllRedBlack);
             InsertLine(t, 3, kFiveCardCharlie);
         }},
        {"five of a kind with one wild among two jokers", 344,
         [](PayTable& t) { InsertLine(t, 2, kFiveOfAKindOneWild); }},
        {"a joker that is not wild", 300,
         [](PayTable& t) {
             // The joker count and the deck size are changed together, and no line is altered to
             // make use of the joker.
             t.jokers = 1;
             t.deckSize = 53;
         }},
        {"a joker no line takes", 340,
         [](PayTable& t) {
             for (PayLine& l : t.lines) l.wildsOk = 0;
         }},
        {"deuces only the four deuces take", 330,
         [](PayTable& t) {
             for (PayLine& l : t.lines) {
                 // Every line except the four wilds loses its permission to use wild cards, so the
                 // deuces stay in the deck but help only that line.
                 if (l.rank != kFourWilds) l.wildsOk = 0;
             }
         }},
    };
    for (const Case& c : cases) {
        ProfileFile store;
        PokerGame game;
        // Each case loads its game afresh, so one case's edits cannot reach the next.
        ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, c.game));
        EditPayTable(game, c.edit);
        const testing_support::EveryHandTally t = testing_support::TallyEveryHand(*game.rules);
        // The count is exact here, taken from the deck size after the edit, so a skipped or
        // repeated hand shows even when the classifiers agree. These checks do not stop the loop,
        // and the case's description tells which table failed.
        EXPECT_EQ(t.hands, Binomial(game.rules->DeckSize(), 5)) << c.what;
        EXPECT_EQ(t.disagreements, 0) << c.what << ": " << Disagreements(t);
    }
}

}  // namespace
}  // namespace quintor
