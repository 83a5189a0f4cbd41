#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

#include "analysis/hand_distribution.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/hand_analysis.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"
#include "tests/support/draw_oracle.h"
#include "tests/support/naive_classifier.h"

namespace quintor {
namespace {

// 9/6 Jacks or Better with the royal flush paying like the straight flush: the same best play
// but for the royal draws, and pays small enough for a simulation's variance to settle.
const char kLowRoyalTable[] = R"(
[Test Low Royal(0)]
Type=1
Jokers=0
UsesWilds=0
WildCard=
MinPair=11
MaxBet=5
PayLines=9
Rank0=0
Descr0=ROYAL FLUSH
Payout0=50
MaxPayout0=250
WildsOK0=0
Rank1=4
Descr1=STRAIGHT FLUSH
Payout1=50
MaxPayout1=250
WildsOK1=1
Rank2=5
Descr2=4 OF A KIND
Payout2=25
MaxPayout2=125
WildsOK2=1
Rank3=6
Descr3=FULL HOUSE
Payout3=9
MaxPayout3=45
WildsOK3=1
Rank4=7
Descr4=FLUSH
Payout4=6
MaxPayout4=30
WildsOK4=1
Rank5=8
Descr5=STRAIGHT
Payout5=4
MaxPayout5=20
WildsOK5=1
Rank6=9
Descr6=3 OF A KIND
Payout6=3
MaxPayout6=15
WildsOK6=1
Rank7=10
Descr7=2 PAIR
Payout7=2
MaxPayout7=10
WildsOK7=1
Rank8=11
Descr8=JACKS OR BETTER
Payout8=1
MaxPayout8=5
WildsOK8=1
)";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RoundMoments : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_ = dir_.File("Quintor.ini",
                              ReadFile(testing_files::ShippedSettingsFile()) + kLowRoyalTable);
        dir_.File("Game Analyses.ini", "");
    }

    void Load(PokerGame& game, int id, const std::string& name) {
        game.files.store = &store_;
        game.files.settingsFile = settings_;
        SelectGame(game, id, name, 0);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
    }

    testing_files::TempDir dir_;
    std::string settings_;
    ProfileFile store_;
};

// Cards as "AS KH 2C": rank then suit letter; the deck index of each.
std::array<int, 5> Hand(const PokerGame& game, const std::string& text) {
    std::array<int, 5> hand{};
    std::istringstream in(text);
    std::string card;
    for (int& index : hand) {
        in >> card;
        const int rank = std::string("A23456789TJQK").find(card[0]) + 1;
        const int suit = std::string("SHCD").find(card[1]) + 1;
        index = game.deck.FindCard(rank, suit);
    }
    return hand;
}

// The variance of a round of n hands from one hold, in bets of one hand, straight from every
// round of a few deals: each deal's best hold is dealt out by the oracle (every draw, paid by the
// naive classifier), and every n-tuple of those draws is one round of that deal, all deals equally
// likely. It equals what the analysis's round moments give for the same deals, for deals from a
// pat royal flush (no variance at all) to a hand that holds two cards.
TEST_F(RoundMoments, RoundVarianceEqualsEveryRoundOfAFewDeals) {
    PokerGame game;
    Load(game, 300, "Jacks or Better");
    const Rules& rules = *game.rules;
    const std::vector<double> pays = LinePaysInBets(rules, 5);
    const int lineCount = static_cast<int>(pays.size());
    const std::vector<std::string> deals = {
        "AS KS QS JS 2C", "2H 2D 7C 8S KH", "TH JH QH KH AH",
        "3C 3D 3H 3S 9D", "AH KD 9S 6C 3D", "9C TC JC QD 4S",
    };
    struct Outcome {
        double pay, p;
    };
    std::vector<std::vector<Outcome>> draws;
    AnalysisTotals totals;
    for (const std::string& deal : deals) {
        SCOPED_TRACE(deal);
        game.cards.hand = Hand(game, deal);
        AnalyzeHand(game, false);
        const int best = game.cards.bestHold.Bits();
        HandRecord record;
        record.weight = 1.0;
        record.bestValue = game.holds.bestValue;
        record.lineCounts = game.holds.holdLineCounts[best];
        record.losers = game.holds.holdLosers[best];
        record.drawn = static_cast<std::int8_t>(game.holds.holdCardsDrawn[best]);
        AddToTotals(totals, record, lineCount);
        AddToRoundMoments(totals, record, pays);

        const testing_support::OracleCounts counts = testing_support::EnumerateDraws(game, best);
        std::vector<Outcome> outcomes{{0.0, static_cast<double>(counts.losers) / counts.draws}};
        for (int line = 0; line < lineCount; ++line) {
            EXPECT_EQ(counts.lineCounts[line], record.lineCounts[line]) << "line " << line;
            outcomes.push_back({pays[line], static_cast<double>(counts.lineCounts[line]) /
                                                static_cast<double>(counts.draws)});
        }
        std::erase_if(outcomes, [](const Outcome& o) { return o.p == 0.0; });
        draws.push_back(outcomes);
    }
    const AnalysisFigures figures = ComputeSummaryFigures(rules, 5, 0.25, totals);
    ASSERT_TRUE(figures.rounds);
    const double d = static_cast<double>(deals.size());
    for (const int hands : {1, 2, 3, 5}) {
        SCOPED_TRACE(hands);
        double sum = 0.0, squares = 0.0;
        for (const std::vector<Outcome>& outcomes : draws) {
            // Every round: the n hands' outcomes as the digits of a number in base outcomes.size().
            const std::size_t base = outcomes.size();
            std::size_t rounds = 1;
            for (int h = 0; h < hands; ++h) rounds *= base;
            for (std::size_t r = 0; r < rounds; ++r) {
                double total = 0.0, p = 1.0 / d;
                for (std::size_t digits = r, h = 0; h < static_cast<std::size_t>(hands); ++h) {
                    const Outcome& o = outcomes[digits % base];
                    digits /= base;
                    total += o.pay;
                    p *= o.p;
                }
                sum += p * total;
                squares += p * total * total;
            }
        }
        const double direct = squares - sum * sum;
        EXPECT_NEAR(RoundVariance(figures, hands), direct, 1e-9 * direct);
    }
}

// The whole game's round variance against a seeded simulation of rounds as the machine plays
// them: a random deal, its best hold, then every hand drawing from its own shuffled copy of the
// deck without the dealt cards, paid by the naive classifier. The simulated mean and variance of
// a round's pay agree with the analysis within four of their standard errors; the round variance
// is far from the hands x single-hand variance the shared hold rules out.
TEST_F(RoundMoments, SimulatedRoundsAgreeWithTheWholeGameFigures) {
    PokerGame game;
    Load(game, 9001, "Test Low Royal");
    GameAnalysis analysis;
    SilentProgress progress;
    analysis.Run(AnalysisInputOf(game), progress, 0);
    ASSERT_FALSE(analysis.cancelled);
    ASSERT_TRUE(analysis.figures.rounds);
    const Rules& rules = *game.rules;
    const std::vector<double> pays = LinePaysInBets(rules, 5);
    const double payout = analysis.totals.payoutPct / 100.0;
    EXPECT_NEAR(analysis.figures.drawVariance + analysis.figures.dealVariance,
                analysis.figures.variance, 1e-9 * analysis.figures.variance);
    // The run keeps the parts beside its results, for the report.
    AnalysisFigures stored;
    ASSERT_TRUE(
        ReadRoundsSection(store_, dir_.Path("Game Analyses.ini"), "Test Low Royal(0)", 5, stored));
    EXPECT_NEAR(stored.drawVariance, analysis.figures.drawVariance, 1e-8);
    EXPECT_NEAR(stored.dealVariance, analysis.figures.dealVariance, 1e-8);

    constexpr int kHands = 5;
    constexpr int kRounds = 20000;
    std::mt19937_64 random(20270103);
    const int deckSize = static_cast<int>(game.deck.CardsInUse().size());
    std::vector<int> deck(deckSize);
    double n = 0.0, mean = 0.0, m2 = 0.0;
    std::vector<double> totals;
    for (int round = 0; round < kRounds; ++round) {
        std::iota(deck.begin(), deck.end(), 0);
        for (int i = 0; i < 5; ++i) {
            std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, deckSize - 1)(random)]);
            game.cards.hand[i] = deck[i];
        }
        AnalyzeHand(game, false);
        const int hold = game.cards.bestHold.Bits();
        double total = 0.0;
        for (int h = 0; h < kHands; ++h) {
            std::array<int, 5> ranks{}, suits{};
            int next = 5;
            for (int i = 0; i < 5; ++i) {
                int card = deck[i];
                if (((hold >> (4 - i)) & 1) == 0) {
                    std::swap(deck[next],
                              deck[std::uniform_int_distribution<int>(next, deckSize - 1)(random)]);
                    card = deck[next++];
                }
                ranks[i] = game.deck.CardsInUse()[card].rank;
                suits[i] = game.deck.CardsInUse()[card].suit;
            }
            const int line = testing_support::NaivePayLine(rules, ranks, suits);
            if (line >= 0) total += pays[line];
        }
        totals.push_back(total);
        n += 1.0;
        const double delta = total - mean;
        mean += delta / n;
        m2 += delta * (total - mean);
    }
    const double variance = m2 / (n - 1.0);
    double m4 = 0.0;
    for (const double t : totals) m4 += std::pow(t - mean, 4);
    m4 /= n;
    const double exact = RoundVariance(analysis.figures, kHands);
    EXPECT_NEAR(mean, kHands * payout, 4.0 * std::sqrt(exact / n));
    EXPECT_NEAR(variance, exact, 4.0 * std::sqrt((m4 - variance * variance) / n));
    EXPECT_GT(exact, 1.2 * kHands * analysis.figures.variance);
}

// The deals a whole-game walk keeps make rounds with the analysis's moments: the mean net is the
// hands' bets times the return less one, the variance RoundVariance in credits; one hand a round is
// the single-hand distribution the trip planner reads from the stored results.
TEST_F(RoundMoments, TheWalksDealsMakeRoundsWithTheAnalysisMoments) {
    PokerGame game;
    Load(game, 300, "Jacks or Better");
    GameAnalysisInput input = AnalysisInputOf(game);
    input.collectDeals = true;
    GameAnalysis analysis;
    SilentProgress progress;
    analysis.Run(input, progress, 0);
    ASSERT_FALSE(analysis.cancelled);
    ASSERT_FALSE(analysis.deals.empty());
    double weight = 0.0;
    for (const DealDraws& d : analysis.deals) weight += d.weight;
    EXPECT_EQ(weight, analysis.totals.initHands[6]);

    const PayTable& table = game.rules->payTable;
    HandDistribution stored;
    std::string error;
    ASSERT_TRUE(ReadHandDistribution(store_, dir_.Path("Game Analyses.ini"), "Jacks or Better", 0,
                                     table, 5, 0.25, stored, error))
        << error;
    const double payout = analysis.totals.payoutPct / 100.0;
    for (const int hands : {1, 3, 10}) {
        SCOPED_TRACE(hands);
        HandDistribution round;
        RoundMethod method;
        ASSERT_TRUE(
            MakeRoundDistribution(table, 5, 0.25, analysis.deals, hands, round, method, error))
            << error;
        EXPECT_NEAR(round.MeanNet(), hands * 5.0 * (payout - 1.0), 1e-9);
        const double variance = 25.0 * RoundVariance(analysis.figures, hands);
        EXPECT_NEAR(round.VarianceNet(), variance, 1e-9 * variance);
        EXPECT_LT(method.dropped, 1e-20);
        if (hands != 1) continue;
        ASSERT_EQ(round.outcomes.size(), stored.outcomes.size());
        for (std::size_t i = 0; i < round.outcomes.size(); ++i) {
            EXPECT_EQ(round.outcomes[i].net, stored.outcomes[i].net);
            EXPECT_EQ(round.outcomes[i].topLine, stored.outcomes[i].topLine);
            EXPECT_NEAR(round.outcomes[i].probability, stored.outcomes[i].probability, 1e-12);
        }
    }
}

}  // namespace
}  // namespace quintor
