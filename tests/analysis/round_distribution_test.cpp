#include "analysis/round_distribution.h"

#include <gtest/gtest.h>

#include <map>

namespace quintor {
namespace {

// Three lines: a top line of 800 a coin (4,000 at five coins), then 50 and 1 a coin.
PayTable ThreeLines() {
    PayTable table;
    table.lines.resize(3);
    table.payLineCount = 3;
    const int payouts[] = {800, 50, 1};
    for (int line = 0; line < 3; ++line) {
        table.lines[line].payout = payouts[line];
        table.lines[line].maxPayout = payouts[line] * 5;
    }
    table.lines[0].maxPayout = 4000;
    return table;
}

// Deals as few as can be enumerated: one that may draw the top line, one that cannot, a pat hand
// on the middle line (one draw, always the same) and a pat hand on the top line.
std::vector<DealDraws> FewDeals() {
    std::vector<DealDraws> deals(4);
    deals[0] = {3.0, {1, 2, 10}, 34};
    deals[1] = {5.0, {0, 1, 6}, 9};
    deals[2] = {1.0, {0, 1, 0}, 0};
    deals[3] = {0.5, {1, 0, 0}, 0};
    return deals;
}

// Every round of every deal, hand by hand: the chance of each (net, top-line hit) pair.
std::map<std::pair<long, bool>, double> EveryRound(const PayTable& table,
                                                   const std::vector<DealDraws>& deals, int bet,
                                                   int hands) {
    double weights = 0.0;
    for (const DealDraws& d : deals) weights += d.weight;
    std::map<std::pair<long, bool>, double> chance;
    for (const DealDraws& d : deals) {
        std::vector<std::pair<long, double>> draws;  // (pay, count); index 0..2 are the lines
        double count = static_cast<double>(d.losers);
        for (int line = 0; line < 3; ++line) {
            const PayLine& l = table.lines[line];
            draws.push_back(
                {bet == 5 ? l.maxPayout : l.payout * bet, static_cast<double>(d.lineCounts[line])});
            count += static_cast<double>(d.lineCounts[line]);
        }
        draws.push_back({0, static_cast<double>(d.losers)});
        int rounds = 1;
        for (int h = 0; h < hands; ++h) rounds *= 4;
        for (int r = 0; r < rounds; ++r) {
            long pay = 0;
            bool top = false;
            double p = d.weight / weights;
            for (int h = 0, digits = r; h < hands; ++h, digits /= 4) {
                const auto& [linePay, lineCount] = draws[digits % 4];
                pay += linePay;
                top = top || digits % 4 == 0;
                p *= lineCount / count;
            }
            if (p > 0.0) chance[{pay - static_cast<long>(hands) * bet, top}] += p;
        }
    }
    return chance;
}

// The round's distribution equals every round of the deals enumerated hand by hand, outcome by
// outcome with its top-line mark, at five coins (MaxPayout) and below (Payout x bet).
TEST(RoundDistribution, EqualsEveryRoundOfAFewDeals) {
    const PayTable table = ThreeLines();
    const std::vector<DealDraws> deals = FewDeals();
    for (const int bet : {5, 2}) {
        for (const int hands : {1, 2, 3, 5}) {
            SCOPED_TRACE(::testing::Message() << bet << " coins, " << hands << " hands");
            HandDistribution round;
            RoundMethod method;
            std::string error;
            ASSERT_TRUE(MakeRoundDistribution(table, bet, 0.25, deals, hands, round, method, error))
                << error;
            EXPECT_EQ(round.bet, hands * bet);
            EXPECT_EQ(method.dropped, 0.0);
            std::map<std::pair<long, bool>, double> made;
            for (const HandOutcome& o : round.outcomes) made[{o.net, o.topLine}] += o.probability;
            const std::map<std::pair<long, bool>, double> every =
                EveryRound(table, deals, bet, hands);
            ASSERT_EQ(made.size(), every.size());
            for (const auto& [outcome, p] : every) {
                EXPECT_NEAR(made[outcome], p, 1e-14)
                    << outcome.first << (outcome.second ? " top" : "");
            }
        }
    }
}

TEST(RoundDistribution, RefusesHandCountsOutOfRangeAndNoDeals) {
    const PayTable table = ThreeLines();
    HandDistribution round;
    RoundMethod method;
    std::string error;
    for (const int hands : {0, kMaxHandsPerRound + 1}) {
        EXPECT_FALSE(
            MakeRoundDistribution(table, 5, 0.25, FewDeals(), hands, round, method, error));
        EXPECT_NE(error.find("from 1 to 100"), std::string::npos) << error;
    }
    EXPECT_FALSE(MakeRoundDistribution(table, 5, 0.25, {}, 3, round, method, error));
    EXPECT_NE(error.find("no analysed deals"), std::string::npos) << error;
}

// The grid keeps the mean exactly, adds the variance it reports and no more than grid^2 / 4, keeps
// the top-line rounds apart, and refuses a grid that does not divide the round's bet.
TEST(RoundDistribution, TheGridKeepsTheMeanAndBoundsTheVarianceItAdds) {
    HandDistribution round;
    RoundMethod method;
    std::string error;
    ASSERT_TRUE(MakeRoundDistribution(ThreeLines(), 5, 0.25, FewDeals(), 5, round, method, error));
    const double mean = round.MeanNet(), variance = round.VarianceNet();
    const double top = round.TopLineProbability();
    for (const long grid : {5L, 25L}) {
        SCOPED_TRACE(grid);
        HandDistribution coarse = round;
        double added = -1.0;
        ASSERT_TRUE(CoarsenToGrid(coarse, grid, added));
        EXPECT_NEAR(coarse.MeanNet(), mean, 1e-9);
        EXPECT_NEAR(coarse.VarianceNet(), variance + added, 1e-9 * variance);
        EXPECT_LE(added, grid * grid / 4.0);
        EXPECT_NEAR(coarse.TopLineProbability(), top, 1e-15);
        for (const HandOutcome& o : coarse.outcomes) EXPECT_EQ((o.net + 25) % grid, 0) << o.net;
        if (grid == 5) EXPECT_EQ(added, 0.0);  // every net is a multiple of five already
        if (grid == 25) EXPECT_GT(added, 0.0);
    }
    double added = 0.0;
    EXPECT_FALSE(CoarsenToGrid(round, 7, added));
}

}  // namespace
}  // namespace quintor
