// The table engine against the closed form and the oracle: every hold's draws, losers, line counts
// and pay sum as integers, its value and the best hold, on one game of every deck size and kind of
// wild card the tables serve, at five coins (MaxPayout) and at one coin (Payout) bet.
//
// Building a table pays every final hand once (millions under the sanitizers), so the suite builds
// one table per game below; the sweep in bench/ (strategy_oracle_sweep) compares every game on a
// thousand hands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/hand_evaluator.h"
#include "play/hand_analysis.h"
#include "play/hold_tables.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/builtin_games.h"
#include "tests/support/draw_oracle.h"
#include "tests/support/edit_rules.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

using testing_support::CompareTablesWithClosedForm;
using testing_support::DealSeeded;
using testing_support::EnumerateDraws;
using testing_support::HandText;
using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

// A hand whose cards the game's deck lacks (jokers, the Ace of Stars) is skipped.
const char* const kHands[] = {
    "TH JH QH KH AH", "AS AH AC AD 3S", "2S 2H 2C 2D AS", "KS KH KC 4D 4S", "9S TH JC QD KS",
    "AH KH QH JH 2C", "5H 6H 8H 9H KC", "AS 2S 3S 9D 9H", "3S 3H 3C AD 7S", "2S 2H 9C JD KS",
    "2S TH JH QH KH", "7S 7H 5D 6D 8D", "JS TH QH KH AH", "JS JH 5C 6C 7C", "W 5H 9C JD KS",
    "W TH JH QH KH",  "W W 9C JD KS",   "W W W JD KS",    "W W W W KS",     "W W W W W",
    "A$ AS AH AC KD", "A$ KD QD JD TD", "AS 8D 5C 4H 2S",
};

std::string Describe(const PokerGame& game, const std::vector<testing_support::HoldMismatch>& m) {
    std::string text = HandText(game) + " bet " + std::to_string(game.settings.bet) + ":";
    for (std::size_t i = 0; i < m.size() && i < 6; ++i)
        text += " [mask " + std::to_string(m[i].mask) + " " + m[i].what + "]";
    return text;
}

// The tables of the game's rules, deck and bet on the game, as the machine keeps them.
void BuildTables(PokerGame& game) {
    game.holdTables =
        TablesFor(*game.rules, game.deck.CardsInUse(), game.settings.bet, game.holdTables);
}

bool TablesFit(const PokerGame& game) {
    return game.holdTables->Fits(*game.rules, game.deck.CardsInUse(), game.settings.bet);
}

// The engine on its own, with its own work area and results, gives what the machine got from it
// for the same hand (game.holds, game.cards.bestHold), and allocates nothing doing so.
void ExpectTheEngineAloneGivesTheSame(const PokerGame& game) {
    const HoldInput input = HoldInputOf(game, false);
    auto work = std::make_unique<HandStatsWork>();
    auto out = std::make_unique<HoldResults>();
    const long before = testing_support::AllocationCount();
    const std::optional<HoldChoice> choice =
        AnalyzeHandByTables(*game.holdTables, *game.rules, input, *work, *out, false);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0) << HandText(game);
    ASSERT_TRUE(choice.has_value()) << HandText(game);
    EXPECT_EQ(choice->bestHold.Bits(), game.cards.bestHold.Bits()) << HandText(game);
    EXPECT_EQ(out->holdValue, game.holds.holdValue) << HandText(game);
    EXPECT_EQ(out->holdLosers, game.holds.holdLosers) << HandText(game);
    EXPECT_EQ(out->holdDraws, game.holds.holdDraws) << HandText(game);
    EXPECT_EQ(work->deckLeft, game.eval.deckLeft) << HandText(game);

    // With the best holds' line counts (whole-game analysis) too.
    const long beforeLines = testing_support::AllocationCount();
    EXPECT_TRUE(
        AnalyzeHandByTables(*game.holdTables, *game.rules, input, *work, *out, true).has_value());
    EXPECT_EQ(testing_support::AllocationCount() - beforeLines, 0) << HandText(game);

    // With every hold's line counts (play) in one pass: the same values and choice, and each
    // hold's counts as the hold alone gives them.
    auto every = std::make_unique<HoldResults>();
    const std::optional<HoldChoice> all =
        AnalyzeHandByTables(*game.holdTables, *game.rules, input, *work, *every, false, true);
    ASSERT_TRUE(all.has_value()) << HandText(game);
    EXPECT_EQ(all->bestHold.Bits(), game.cards.bestHold.Bits()) << HandText(game);
    EXPECT_EQ(every->holdValue, game.holds.holdValue) << HandText(game);
    EXPECT_EQ(every->holdLosers, game.holds.holdLosers) << HandText(game);
    EXPECT_EQ(every->holdDraws, game.holds.holdDraws) << HandText(game);
    for (int m = 0; m < kHoldMasks; ++m) {
        std::array<int, kMaxPayLines> counts{};
        game.holdTables->LineCounts(game.cards.hand, HoldMask(m), counts);
        EXPECT_EQ(every->holdLineCounts[m], counts) << HandText(game) << " mask " << m;
    }
}

class TableEngine : public ::testing::TestWithParam<int> {};

TEST_P(TableEngine, EveryHoldEqualsTheClosedFormAndTheOracle) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, GetParam()));
    game.settings.bet = 5;
    BuildTables(game);
    ASSERT_NE(game.holdTables, nullptr);
    const auto built = game.holdTables;
    for (const int bet : {5, 1}) {
        game.settings.bet = bet;
        BuildTables(game);
        ASSERT_TRUE(TablesFit(game));
        int hands = 0;
        for (const char* text : kHands) {
            if (!SetHandText(game, text)) continue;
            const auto mismatches = CompareTablesWithClosedForm(game);
            EXPECT_TRUE(mismatches.empty()) << Describe(game, mismatches);
            ++hands;
        }
        std::mt19937 random(4000u + static_cast<unsigned>(GetParam()));
        for (int i = 0; i < 8; ++i) {
            DealSeeded(game, random);
            const auto mismatches = CompareTablesWithClosedForm(game);
            EXPECT_TRUE(mismatches.empty()) << Describe(game, mismatches);
            ++hands;
        }
        EXPECT_GE(hands, 20);
        ExpectTheEngineAloneGivesTheSame(game);
    }
    // Another bet reprices the same counts; no hand is paid again.
    EXPECT_NE(game.holdTables, built);

    // The oracle itself on the holds drawing at most two cards of a few dealt hands.
    std::mt19937 random(77u);
    for (int i = 0; i < 3; ++i) {
        DealSeeded(game, random);
        for (int m = 0; m < kHoldMasks; ++m) {
            if (__builtin_popcount(static_cast<unsigned>(m)) < 3) continue;
            const testing_support::OracleCounts o = EnumerateDraws(game, m);
            std::array<int, kMaxPayLines> counts{};
            game.holdTables->LineCounts(game.cards.hand, HoldMask(m), counts);
            long losers = o.draws;
            for (int l = 0; l < kMaxPayLines; ++l) {
                EXPECT_EQ(counts[l], o.lineCounts[l]) << HandText(game) << " mask " << m;
                losers -= counts[l];
            }
            EXPECT_EQ(losers, o.losers) << HandText(game) << " mask " << m;
        }
    }
}

// Jacks or Better and Deuces Wild (52 cards, wild ranks), One-Eyed Jacks (wild by suit), 5 Aces
// Bonus Poker (53), Joker Poker (53), 2 Joker Poker (54) and 5 Joker Poker (57).
INSTANTIATE_TEST_SUITE_P(Games, TableEngine, ::testing::Values(300, 330, 317, 313, 340, 344, 346));

// The suit-symmetric build pays each canonical hand when a thread first meets it: on one thread and
// on several it gives the same tables (Jacks or Better; 5 Joker Poker, whose jokers no renaming
// moves).
TEST(TableEngineThreads, OneThreadAndSeveralBuildTheSameTables) {
    for (const int id : {300, 346}) {
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, id));
        const auto one = HoldTables::Build(*game.rules, game.deck.CardsInUse(), 5, 1);
        const auto several = HoldTables::Build(*game.rules, game.deck.CardsInUse(), 5, 4);
        ASSERT_NE(one, nullptr);
        ASSERT_NE(several, nullptr);
        std::mt19937 random(2027u + static_cast<unsigned>(id));
        for (int i = 0; i < 2000; ++i) {
            DealSeeded(game, random);
            const TableHand hand = HoldTables::HandOf(game.cards.hand);
            HoldSums a;
            HoldSums b;
            auto countsA = std::make_unique<LineCountsByHold>();
            auto countsB = std::make_unique<LineCountsByHold>();
            one->AllLineCounts(hand, a, *countsA);
            several->AllLineCounts(hand, b, *countsB);
            ASSERT_EQ(a.pay, b.pay) << id << " " << HandText(game);
            ASSERT_EQ(a.winners, b.winners) << id << " " << HandText(game);
            ASSERT_EQ(*countsA, *countsB) << id << " " << HandText(game);
            ASSERT_EQ(one->FinalLine(hand), several->FinalLine(hand))
                << id << " " << HandText(game);
        }
    }
}

// A table the closed form does not trust (the flush line above the straight flush line, so a
// straight flush pays as a flush) is valued by the tables too, and they equal the oracle.
TEST(TableEngineHostile, FlushAboveStraightFlushEqualsTheOracle) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    PayTable table = game.rules->payTable;
    std::vector<PayLine>& lines = table.lines;
    int flush = -1;
    int straightFlush = -1;
    for (int l = 0; l < game.rules->payTable.payLineCount; ++l) {
        if (lines[l].rank == kFlush) flush = l;
        if (lines[l].rank == kStraightFlush) straightFlush = l;
    }
    ASSERT_TRUE(flush > straightFlush && straightFlush >= 0);
    std::swap(lines[flush], lines[straightFlush]);
    SetPayTable(game, table);
    ASSERT_FALSE(ClosedFormTrusted(game.rules->payTable));
    BuildTables(game);
    ASSERT_NE(game.holdTables, nullptr);
    std::mt19937 random(91u);
    for (const char* text : {"5H 6H 7H 8H 9H", "5H 6H 7H 8H KC", "AH KH QH JH 2C", "", ""}) {
        if (text[0] != 0)
            ASSERT_TRUE(SetHandText(game, text));
        else
            DealSeeded(game, random);
        ASSERT_TRUE(AnalyzeHandByTables(game, false, false));
        for (int m = 0; m < kHoldMasks; ++m) {
            if (__builtin_popcount(static_cast<unsigned>(m)) < 3) continue;
            const testing_support::OracleCounts o = EnumerateDraws(game, m);
            std::array<int, kMaxPayLines> counts{};
            game.holdTables->LineCounts(game.cards.hand, HoldMask(m), counts);
            long pay = 0;
            for (int l = 0; l < kMaxPayLines; ++l) {
                EXPECT_EQ(counts[l], o.lineCounts[l]) << HandText(game) << " mask " << m;
                if (l < game.rules->payTable.payLineCount)
                    pay += LinePay(game, l) * o.lineCounts[l];
            }
            EXPECT_EQ(game.holds.holdDraws[m], o.draws) << HandText(game) << " mask " << m;
            EXPECT_EQ(game.holds.holdLosers[m], o.losers) << HandText(game) << " mask " << m;
            EXPECT_DOUBLE_EQ(game.holds.holdValue[m] * o.draws, pay * game.settings.coinValue)
                << HandText(game) << " mask " << m;
        }
    }
}

// A double-draw table and an aces bonus table the closed form does not trust, and a Jacks or
// Better table given a line for the four aces in order, are valued in play by the tables, not by
// dealing out every draw: each hold's counts, draws and losers equal every draw dealt out (in
// every order for the aces bonus, in deck order for the other; the four aces in order read the
// places), and so do the values, but for the double draw's holds of two aces, which its pass
// revalues (the pass has run: it books the aces each hold keeps).
TEST(TableEngineHostile, UntrustedDoubleDrawAndAcesInOrderAreValuedInPlayByTheTables) {
    for (const int id : {318, 316, 300}) {
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, id));
        PayTable table = game.rules->payTable;
        if (id == 300) {
            // The four aces in order, paid above everything.
            PayLine aces = table.lines[0];
            aces.rank = kFourAcesBonus;
            table.lines.insert(table.lines.begin(), aces);
            ++table.payLineCount;
        } else {
            int flush = -1;
            int straightFlush = -1;
            for (int l = 0; l < table.payLineCount; ++l) {
                if (table.lines[l].rank == kFlush) flush = l;
                if (table.lines[l].rank == kStraightFlush) straightFlush = l;
            }
            ASSERT_TRUE(flush > straightFlush && straightFlush >= 0) << id;
            std::swap(table.lines[flush], table.lines[straightFlush]);
        }
        SetPayTable(game, table);
        ASSERT_FALSE(ClosedFormTrusted(game.rules->payTable)) << id;
        ASSERT_FALSE(HoldTables::Applies(*game.rules)) << id;
        ASSERT_TRUE(HoldTables::ServesPlay(*game.rules)) << id;
        const bool doubleDraw = game.rules->variant.doubleDraw;
        std::mt19937 random(static_cast<unsigned>(id));
        for (const char* text :
             {"5H 6H 7H 8H KC", "AS AH 7C 8D 2S", "AS AH AC 5D KS", "AD 9H AC 4S AH", "", ""}) {
            if (text[0] != 0)
                ASSERT_TRUE(SetHandText(game, text));
            else
                DealSeeded(game, random);
            AnalyzeDealtHand(game);
            ASSERT_NE(game.holdTables, nullptr);
            const HoldResults play = game.holds;
            EXPECT_FALSE(play.exactEnumeration) << HandText(game);
            const HoldInput input = HoldInputOf(game, false);
            auto work = std::make_unique<HandStatsWork>();
            auto exact = std::make_unique<HoldResults>();
            SetUpDeckLeft(*game.rules, input.hand, *work);
            exact->exactEnumeration = true;
            for (int m = 0; m < kHoldMasks; ++m) {
                const std::string where =
                    std::to_string(id) + " " + HandText(game) + " mask " + std::to_string(m);
                if (doubleDraw) {
                    int aces = 0;
                    for (int p = 0; p < 5; ++p)
                        aces += (m & HoldBit(p)) != 0 && game.cards.faces.rank[p] == kAce ? 1 : 0;
                    EXPECT_EQ(play.heldAces[m], aces) << where;
                }
                if (__builtin_popcount(static_cast<unsigned>(m)) < 3) continue;
                const double value =
                    HoldValue(*game.rules, input, input.hand, HoldMask(m), 5, *work, *exact);
                EXPECT_EQ(play.holdLineCounts[m], exact->holdLineCounts[m]) << where;
                EXPECT_EQ(play.holdDraws[m], exact->holdDraws[m]) << where;
                EXPECT_EQ(play.holdLosers[m], exact->holdLosers[m]) << where;
                if (!doubleDraw || play.heldAces[m] < 2) {
                    EXPECT_NEAR(play.holdValue[m], value, 1e-12 * std::max(1.0, value)) << where;
                }
            }
        }
    }
}

// A Sneak Peak table the closed form does not trust: play counts its options by the tables (the
// previewed card in each place), and values and chooses them as the closed form does when it deals
// out every draw.
TEST(TableEngineHostile, UntrustedSneakPeakIsValuedInPlayByTheTables) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 351));
    PayTable table = game.rules->payTable;
    int flush = -1;
    int straightFlush = -1;
    for (int l = 0; l < table.payLineCount; ++l) {
        if (table.lines[l].rank == kFlush) flush = l;
        if (table.lines[l].rank == kStraightFlush) straightFlush = l;
    }
    ASSERT_TRUE(flush > straightFlush && straightFlush >= 0);
    std::swap(table.lines[flush], table.lines[straightFlush]);
    SetPayTable(game, table);
    ASSERT_FALSE(ClosedFormTrusted(game.rules->payTable));
    ASSERT_TRUE(HoldTables::ServesPlay(*game.rules));
    ASSERT_TRUE(SetHandText(game, "5H 6H 7H 8H KC"));
    game.cards.drawCards[0] = game.deck.FindCard(9, kHearts);  // the previewed card: the 9H
    ASSERT_GE(game.cards.drawCards[0], 0);
    AnalyzeHand(game, false);  // every draw dealt out
    const HoldResults closed = game.holds;
    const int closedBest = game.cards.bestHold.Bits();
    ASSERT_TRUE(closed.exactEnumeration);
    AnalyzeDealtHand(game);
    ASSERT_NE(game.holdTables, nullptr);
    const HoldResults& play = game.holds;
    EXPECT_FALSE(play.exactEnumeration);
    EXPECT_EQ(game.cards.bestHold.Bits(), closedBest);
    for (int m = 0; m < kHoldMasks; ++m) {
        EXPECT_EQ(play.holdLineCounts[m], closed.holdLineCounts[m]) << "mask " << m;
        EXPECT_EQ(play.holdDraws[m], closed.holdDraws[m]) << "mask " << m;
        EXPECT_EQ(play.holdLosers[m], closed.holdLosers[m]) << "mask " << m;
        EXPECT_EQ(play.peekPosition[m], closed.peekPosition[m]) << "mask " << m;
        EXPECT_EQ(play.holdValue[m], closed.holdValue[m]) << "mask " << m;
    }
}

TEST(TableEngineScope, ServesTheGamesWhosePayDependsOnTheFiveCardsAlone) {
    struct Row {
        int id;
        bool applies;
    };
    const Row rows[] = {
        {300, true},  {331, true}, {345, true}, {352, true},  // standard, jokers, red/black
        {316, false},                                         // the four aces in order
        {318, false},                                         // double draw
        {350, false},                                         // Pick 'Em piles
        {351, false},                                         // Sneak Peak's known card
    };
    for (const Row& row : rows) {
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, row.id));
        EXPECT_EQ(HoldTables::Applies(*game.rules), row.applies) << row.id;
    }
    // A standard table with a line reading card positions is left to the closed form.
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    EditPayTable(game, [](PayTable& t) { t.lines[1].rank = kFourAcesBonus; });
    EXPECT_FALSE(HoldTables::Applies(*game.rules));
}

}  // namespace
}  // namespace quintor
