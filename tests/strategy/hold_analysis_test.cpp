// The hold expected-value engine and best play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/game_catalogue.h"
#include "game/hand_evaluator.h"
#include "play/hand_analysis.h"
#include "strategy/best_play.h"
#include "strategy/combination_counting.h"
#include "strategy/hold_analysis.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/builtin_games.h"
#include "tests/support/draw_oracle.h"
#include "tests/support/edit_rules.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

using testing_support::CompareWithOracle;
using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

class Analysis : public ::testing::Test {
  protected:
    void Load(int id) { ASSERT_TRUE(LoadBuiltInGame(game, store, id)); }
    void Analyze(const char* hand, const char* draws = "") {
        ASSERT_TRUE(SetHandText(game, hand, draws)) << hand;
        AnalyzeHand(game, false);
    }
    const HoldResults& H() const { return game.holds; }

    ProfileFile store;
    PokerGame game;
};

TEST_F(Analysis, HoldAllAndDiscardAll) {
    Load(300);
    Analyze("2S 5H 8C JD KS");
    EXPECT_EQ(H().holdDraws[31], 1);
    EXPECT_EQ(H().holdLosers[31], 1);
    EXPECT_EQ(H().holdValue[31], 0.0);
    EXPECT_EQ(H().holdDraws[0], 1533939);
    EXPECT_EQ(H().holdCardsDrawn[0], 5);
    EXPECT_EQ(H().holdDraws[16 | 8], 16215);

    Analyze("TH JH QH KH AH");
    EXPECT_EQ(H().holdDraws[31], 1);
    EXPECT_EQ(H().holdLosers[31], 0);
    EXPECT_EQ(H().holdLineCounts[31][0], 1);
    EXPECT_DOUBLE_EQ(H().holdValue[31], 4000.0);
    EXPECT_EQ(game.cards.bestHold.Bits(), 31);

    Load(340);  // one joker in the deck
    Analyze("2S 5H 8C JD KS");
    EXPECT_EQ(H().holdDraws[0], 1712304);
    Load(316);  // drawn cards' order counts
    Analyze("2S 5H 8C JD KS");
    EXPECT_EQ(H().holdDraws[16 | 8], 97290);
}

TEST_F(Analysis, FourToARoyalByHand) {
    Load(300);
    // Royal 4000 (one ten of hearts), flush 30 (8 other hearts), straight 20 (3 other tens),
    // jacks or better 5 (12 cards pair J, Q, K or A), at five coins of one dollar.
    Analyze("AH KH QH JH 2C");
    EXPECT_DOUBLE_EQ(H().holdValue[30], (4000.0 + 8 * 30 + 3 * 20 + 12 * 5) / 47.0);
    EXPECT_EQ(H().holdLineCounts[30][0], 1);
    EXPECT_EQ(H().holdLosers[30], 47 - 1 - 8 - 3 - 12);
    EXPECT_EQ(game.cards.bestHold.Bits(), 30);
    // Quarter coins make every value a quarter; four coins pay Payout x 4 (royal 1000, not 4000
    // x 4 / 5).
    game.settings.coinValue = 0.25;
    AnalyzeHand(game, false);
    EXPECT_DOUBLE_EQ(H().holdValue[30], (4000.0 + 8 * 30 + 3 * 20 + 12 * 5) / 47.0 / 4);
    game.settings.coinValue = 1.0;
    game.settings.bet = 4;
    AnalyzeHand(game, false);
    EXPECT_DOUBLE_EQ(H().holdValue[30], (1000.0 + 8 * 24 + 3 * 16 + 12 * 4) / 47.0);
    // The ten of hearts discarded as the fifth card: no royal left to draw.
    game.settings.bet = 5;
    Analyze("AH KH QH JH TH");
    EXPECT_EQ(H().holdLineCounts[30][0], 0);
}

TEST_F(Analysis, BestPlayTies) {
    Load(300);
    auto set = [&](int mask, double value, int draws, int losers) {
        game.holds.holdValue[mask] = value;
        game.holds.holdDraws[mask] = draws;
        game.holds.holdLosers[mask] = losers;
    };
    game.holds = HoldResults{};
    set(0, 1.0, 10, 5);
    game.holds.bestValue = 1.0;
    HoldMask bestHold;
    set(3, 1.0, 10, 5);  // equal value, equal winning fraction: the earlier stays
    UpdateBestHold(game.holds, bestHold, HoldMask(3));
    EXPECT_EQ(bestHold.Bits(), 0);
    set(5, 1.0, 10, 4);  // equal value, wins more often: the later takes it
    UpdateBestHold(game.holds, bestHold, HoldMask(5));
    EXPECT_EQ(bestHold.Bits(), 5);
    set(7, 0.5, 10, 0);  // worth less
    UpdateBestHold(game.holds, bestHold, HoldMask(7));
    EXPECT_EQ(bestHold.Bits(), 5);
    set(31, 1.0, 1, 1);  // standing pat wins every tie
    UpdateBestHold(game.holds, bestHold, HoldMask(31));
    EXPECT_EQ(bestHold.Bits(), 31);

    // A pat straight flush stays best play; a hand worth nothing held is best discarded whole
    // when mask 0 is worth strictly more than anything else.
    Analyze("5H 6H 7H 8H 9H");
    EXPECT_EQ(game.cards.bestHold.Bits(), 31);
    Analyze("2S 3H 7C 8D TS");
    double best = -1;
    int arg = -1;
    for (int m = 0; m < kHoldMasks; ++m) {
        if (H().holdValue[m] > best) {
            best = H().holdValue[m];
            arg = m;
        }
    }
    EXPECT_EQ(game.cards.bestHold.Bits(), arg);
    EXPECT_DOUBLE_EQ(H().bestValue, best);
}

TEST_F(Analysis, EveryHoldWorthTheSameMakesStandingPatBest) {
    Load(300);
    EditPayTable(game, [](PayTable& t) {
        for (PayLine& line : t.lines) {
            line.payout = 0;
            line.maxPayout = 0;
        }
    });
    Analyze("AH KH QH JH 2C");
    EXPECT_EQ(game.cards.bestHold.Bits(), 31);
    EXPECT_EQ(H().bestValue, 0.0);
}

TEST_F(Analysis, PickEmValuesTwoPiles) {
    Load(350);
    Analyze("9S 9H 4C 5D 6S", "9C");
    for (int m = 0; m < kHoldMasks; ++m) {
        if (m != 28 && m != 25) {
            EXPECT_EQ(H().holdValue[m], 0.0) << m;
        }
    }
    EXPECT_EQ(H().holdDraws[28], 1128);  // C(48, 2)
    EXPECT_EQ(H().holdDraws[25], 1128);
    EXPECT_GT(H().holdValue[25], H().holdValue[28]);  // the second pile shows a third nine
    EXPECT_EQ(game.cards.bestHold.Bits(), 25);
    EXPECT_TRUE(CompareWithOracle(game).empty());
    // The hand arrays come back as dealt.
    EXPECT_EQ(game.cards.faces.rank[4], 6);

    // A given hand (whole-game analysis): the piles show positions 3 and 4.
    game.cards.faces.rank = {9, 9, 0, 4, 9};
    game.cards.faces.suit = {1, 2, 0, 3, 3};
    game.cards.faces.wild = {};
    AnalyzeHand(game, true);
    for (int m = 0; m < kHoldMasks; ++m) {
        if (m != 26 && m != 25) {
            EXPECT_EQ(H().holdValue[m], 0.0) << m;
        }
    }
    EXPECT_EQ(game.cards.bestHold.Bits(), 25);
}

TEST_F(Analysis, SneakPeakFilesThePeekPosition) {
    Load(351);
    Analyze("AS KD 7C 4H 9S", "AH");
    // Discarding positions 2 and 4: the known card goes to the later one.
    EXPECT_EQ(H().peekPosition[16 | 8 | 2], 1);
    EXPECT_EQ(H().holdDraws[16 | 8 | 2], 46);  // one card from 46
    EXPECT_EQ(H().peekPosition[31], 0);
    EXPECT_EQ(H().holdValue[31], 0.0);
    EXPECT_TRUE(CompareWithOracle(game, {0, 1, 16, 24, 26, 27, 30}).empty());
    // Keeping the ace of spades and taking the known ace: a pair of aces at least.
    EXPECT_EQ(H().holdLosers[16], 0);

    Analyze("TS TH TC TD 9S", "AH");  // a pat four of a kind: hold-all is its payout
    EXPECT_DOUBLE_EQ(H().holdValue[31], 100.0);
    EXPECT_EQ(H().holdDraws[31], 1);
    EXPECT_EQ(game.cards.bestHold.Bits(), 31);
}

TEST_F(Analysis, DoubleDrawThresholdByHand) {
    Load(318);  // Dbl Draw Bonus: 4 aces 400, full house 40, three of a kind 15, two pair 10, JoB 5
    Analyze("AS AH 2C 7D 9S");
    const int m = 16 | 8;
    EXPECT_EQ(H().heldAces[m], 2);
    EXPECT_EQ(H().heldAces[16], 1);
    // Without two aces the ordinary value stands.
    const double q = 1.0 / H().holdDraws[m];
    auto p = [&](int line) { return H().holdLineCounts[m][line] * q; };
    // Lines: 2 4 aces, 5 full house, 8 three of a kind, 9 two pair, 10 jacks or better.
    const double pay[11] = {4000, 250, 400, 200, 125, 40, 25, 20, 15, 10, 5};
    double again = 0;
    for (int l : {2, 5, 8, 9, 10}) again += pay[l] * p(l);
    // Keeping everything better than a pair and drawing again on the pair of aces, or drawing
    // again on two pair as well: the threshold with the larger value wins.
    const double t10 =
        pay[2] * p(2) + pay[5] * p(5) + pay[8] * p(8) + pay[9] * p(9) + p(10) * again;
    const double t9 = pay[2] * p(2) + pay[5] * p(5) + pay[8] * p(8) + (p(9) + p(10)) * again;
    const double t8 = pay[2] * p(2) + pay[5] * p(5) + (p(8) + p(9) + p(10)) * again;
    const double best = std::max({t10, t9, t8});
    EXPECT_NEAR(H().holdValue[m], best, 1e-9);
    EXPECT_EQ(H().drawAgainLine[m], best == t10 ? 10 : (best == t9 ? 9 : 8));
    EXPECT_EQ(H().heldPayLine[m], 10);
    double total = 0;
    for (int l = 0; l < 11; ++l) total += H().drawAgainLineValue[m][l];
    EXPECT_NEAR(total, H().holdValue[m], 1e-9);
    EXPECT_EQ(game.cards.bestHold.Bits(), m);
}

TEST_F(Analysis, ClosedFormBoundary) {
    // Every built-in table is counted in closed form.
    for (const BuiltInGame& g : kBuiltInGames) {
        Load(g.id);
        EXPECT_TRUE(ClosedFormTrusted(game.rules->payTable)) << g.name;
    }
    // Deuces Deluxe with its natural flush below the wild one, or with a joker as well: the
    // natural lines' rules no longer hold.
    Load(332);
    PayTable natural = game.rules->payTable;
    std::swap(natural.lines[9], natural.lines[10]);
    EXPECT_FALSE(ClosedFormTrusted(natural));
    natural = game.rules->payTable;
    natural.jokers = 1;
    EXPECT_FALSE(ClosedFormTrusted(natural));
    // Two lines of a kind: only the kinds whose rules subtract their own kind may repeat.
    Load(300);
    PayTable twice = game.rules->payTable;
    twice.lines.insert(twice.lines.begin() + 3, twice.lines[3]);  // a second full house
    twice.payLineCount = static_cast<int>(twice.lines.size());
    EXPECT_FALSE(ClosedFormTrusted(twice));
    twice = game.rules->payTable;
    twice.lines.insert(twice.lines.begin() + 4, twice.lines[4]);  // a second flush
    twice.payLineCount = static_cast<int>(twice.lines.size());
    EXPECT_TRUE(ClosedFormTrusted(twice));
    SetPayTable(game, twice);
    Analyze("5H 6H 7H 8H KC");
    EXPECT_EQ(H().holdLineCounts[30][5], 0);  // the first flush line took them all
    EXPECT_TRUE(CompareWithOracle(game, {30, 31, 28, 29}).empty());

    // Bonus quads lines add up only when each rank's kicker lines stand above its plain line and no
    // rank and kicker repeat: a damaged Double Double Bonus table that broke both once gave line
    // counts that did not share the draws with the losers.
    Load(303);
    ASSERT_EQ(game.rules->payTable.lines[1].descr, "4 ACES W/2-4");
    ASSERT_EQ(game.rules->payTable.lines[3].descr, "4 ACES");
    PayTable quads = game.rules->payTable;
    std::swap(quads.lines[1], quads.lines[3]);  // four aces without kicker above the kicker line
    EXPECT_FALSE(ClosedFormTrusted(quads));
    quads = game.rules->payTable;
    quads.lines.insert(quads.lines.begin() + 2, quads.lines[1]);  // four aces with 2-4 twice
    quads.payLineCount = static_cast<int>(quads.lines.size());
    EXPECT_FALSE(ClosedFormTrusted(quads));
    quads = game.rules->payTable;
    quads.lines.insert(quads.lines.begin() + 4, quads.lines[3]);  // plain four aces twice: the
    quads.payLineCount = static_cast<int>(quads.lines.size());    // second takes nothing
    EXPECT_TRUE(ClosedFormTrusted(quads));
    quads = game.rules->payTable;
    std::swap(quads.lines[1], quads.lines[3]);
    SetPayTable(game, quads);
    Analyze("AS AH AC AD 3S");
    EXPECT_TRUE(H().exactEnumeration);
    EXPECT_TRUE(CompareWithOracle(game, {31, 30, 15}).empty());

    Load(300);
    PayTable swapped = game.rules->payTable;
    std::swap(swapped.lines[2], swapped.lines[3]);  // four of a kind and full house: no overlap
    EXPECT_TRUE(ClosedFormTrusted(swapped));
    std::swap(swapped.lines[1], swapped.lines[4]);  // flush above straight flush
    EXPECT_FALSE(ClosedFormTrusted(swapped));

    // Such a table is counted by dealing out the draws, and still matches the oracle.
    SetPayTable(game, swapped);
    Analyze("5H 6H 7H 8H KC");
    EXPECT_TRUE(H().exactEnumeration);
    EXPECT_EQ(H().holdLineCounts[30][1], 9);  // flushes now take the straight flushes too
    EXPECT_TRUE(CompareWithOracle(game, {30, 31, 28, 29, 14, 6}).empty());
}

TEST_F(Analysis, CountingPrimitives) {
    EXPECT_EQ(Choose(5, 0), 0);
    EXPECT_EQ(Choose(0, 0), 1);
    EXPECT_EQ(Choose(47, 5), 1533939);
    EXPECT_EQ(Choose(3, 5), 0);
    EXPECT_EQ(Choose(13, 5), 1287);
    Load(313);  // five aces deck
    game.eval.rankHistogram = {0, 0, 0, 0, 4, 1};
    RebuildPatternCounts(game.eval);
    EXPECT_EQ(PatternCount(game.eval, 410), 148);
    EXPECT_EQ(PatternCount(game.eval, 100), 21);
}

TEST_F(Analysis, ValuingAHandAllocatesNothing) {
    for (const int id : {300, 303, 313, 316, 317, 318, 330, 332, 340, 346, 350, 351}) {
        Load(id);
        ASSERT_TRUE(SetHandText(game, "AS 2H 7C JD KS", "QH"));
        const long before = testing_support::AllocationCount();
        AnalyzeHand(game, false);
        EXPECT_EQ(testing_support::AllocationCount() - before, 0) << id;
    }
}

}  // namespace
}  // namespace quintor
