/*
 * Checks the path from stored analysis results to trip figures: ReadStoredLineCounts reads the
 * counts, MakeHandDistribution turns them into the chances of each net result, and PlanTrip and
 * ComputeLongRunRuin work out what a bankroll can expect. ReadHandDistribution joins the first two
 * steps. The distributions are compared with the returns stated in the shipped results, and
 * damaged input must be refused with its reason. The trip figures are checked by methods that
 * share no code with the planner: a recursion over every outcome, a seeded simulation and closed
 * forms for long-run ruin.
 */
#include "analysis/trip_planner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <utility>

#include "analysis/analysis_files.h"
#include "analysis/hand_distribution.h"
#include "game/game_catalogue.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

constexpr int kJacksOrBetter = 300;
constexpr int kDeucesWild = 330;
constexpr int kSneakPeakPoker = 351;

std::string ShippedAnalyses() {
    return std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114";
}

// The checks here are EXPECT because a fatal gtest assertion cannot be used in a function that
// returns a value. After a failed read the caller still gets a distribution, possibly an empty
// one, so test for that before using front() or back().
HandDistribution ShippedDistribution(int gameId, int bet) {
    ProfileFile store;
    PokerGame game;
    EXPECT_TRUE(testing_support::LoadBuiltInGame(game, store, gameId));
    HandDistribution hand;
    std::string error;
    EXPECT_TRUE(ReadHandDistribution(store, ShippedAnalyses(), game.ident.gameName, 0,
                                     game.rules->payTable, bet, 0.25, hand, error))
        << error;
    return hand;
}

// The shipped five-coin chances with the pays of `bet`: no plan the planner makes (the analysis
// at that bet is), but a distribution whose arithmetic an independent count can check.
HandDistribution FiveCoinChancesAtBet(int gameId, int bet) {
    ProfileFile store;
    PokerGame game;
    EXPECT_TRUE(testing_support::LoadBuiltInGame(game, store, gameId));
    const PayTable& table = game.rules->payTable;
    StoredLineCounts counts;
    std::string error;
    EXPECT_TRUE(ReadStoredLineCounts(store, ShippedAnalyses(), game.ident.gameName + "(0)",
                                     ResultLineCount(table), counts, error))
        << error;
    // The stored pays are per coin at five coins, and MakeHandDistribution refuses counts whose
    // pays differ from the table's. They are therefore replaced by the pays at this bet: at one
    // coin the royal becomes 250 instead of 800. The counts stay as they are.
    for (size_t line = 0; line < counts.pays.size(); ++line) {
        counts.pays[line] = PayColumn(table.lines[line], bet);
    }
    HandDistribution hand;
    EXPECT_TRUE(MakeHandDistribution(table, counts, bet, 0.25, hand, error)) << error;
    return hand;
}

TEST(HandDistributionTest, ShippedAnalysesGiveTheStoredReturnAndLineOdds) {
    struct Case {
        int game, bet;
        double returnRatio;  // the stored Payout% (its pays are the five-coin pays)
        double topOdds;      // 1 in this many final hands (the stored odds of line 0)
        size_t outcomes;
    };
    // The two zeros in the Deuces Wild row are not compared; the loop checks the odds and the
    // number of outcomes for Jacks or Better alone.
    const Case cases[] = {
        {kJacksOrBetter, 5, 0.995439, 40390.55, 10},  // nothing, push, 7 paying nets, the royal
        {kDeucesWild, 5, 1.007620, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const HandDistribution hand = ShippedDistribution(c.game, c.bet);
        double sum = 0.0;
        for (const HandOutcome& o : hand.outcomes) sum += o.probability;
        EXPECT_NEAR(sum, 1.0, 1e-14);
        // The stored percentage has four decimals, so it may be off by 0.00005, which is 5e-7 as a
        // ratio.
        EXPECT_NEAR(hand.ReturnRatio(), c.returnRatio, 5e-7);
        // Outcomes are in ascending order of net result: a lost bet comes first and the royal,
        // 4000 - 5 = 3995, last.
        EXPECT_EQ(hand.outcomes.front().net, -c.bet);
        if (c.game == kJacksOrBetter) {
            EXPECT_EQ(hand.outcomes.size(), c.outcomes);
            EXPECT_NEAR(1.0 / hand.TopLineProbability(), c.topOdds, 0.01);
            EXPECT_EQ(hand.outcomes.back().net, 3995);
            EXPECT_TRUE(hand.outcomes.back().topLine);
        }
    }
}

// Below five coins best play differs (the royal pays 250 a coin), so the shipped five-coin results
// make no plan at one to four coins: the planner names the analysis to run, and once it has run
// plans with its figures (98.3735% for 9/6 Jacks or Better), the five-coin plan unchanged.
TEST(HandDistributionTest, APlanAtABetNeedsTheAnalysisAtThatBet) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    // The analysis below writes its results beside the settings file, so both files are copied and
    // the shipped ones stay unchanged. The results take the name that is looked up in that
    // directory.
    std::filesystem::copy_file(testing_files::ShippedSettingsFile(), settings);
    std::filesystem::copy_file(ShippedAnalyses(), dir.Path("Game Analyses.ini"));
    const std::string results = dir.Path("Game Analyses.ini");
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = settings;
    SelectGame(game, kJacksOrBetter, "Jacks or Better", 0);
    const PayTable& table = game.rules->payTable;
    // The store and the table are captured by reference, so the same call sees the new results
    // once the analysis has run.
    const auto plan = [&](int bet, HandDistribution& hand, std::string& error) {
        return ReadHandDistribution(store, results, "Jacks or Better", 0, table, bet, 0.25, hand,
                                    error);
    };
    HandDistribution hand;
    std::string error;
    // One and four are the ends of the range below five coins, and they cover both the singular
    // and the plural in the message.
    for (const int bet : {1, 4}) {
        SCOPED_TRACE(bet);
        EXPECT_FALSE(plan(bet, hand, error));
        const std::string coins = std::to_string(bet) + (bet == 1 ? " coin " : " coins ");
        EXPECT_NE(error.find("No stored analysis for Jacks or Better(0) at " + coins),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find("analyze-game --bet " + std::to_string(bet)), std::string::npos)
            << error;
    }

    game.settings.bet = 1;
    game.settings.coinValue = 0.25;
    GameAnalysis analysis;
    analysis.threads = 2;
    struct Quiet final : ProgressSink {
        void Show(const std::string&, int) override {}
    } progress;
    analysis.Run(AnalysisInputOf(game), progress, 0);
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(plan(1, hand, error)) << error;
    EXPECT_NEAR(hand.ReturnRatio(), 0.983735, 5e-7);
    // One coin on the royal pays 250, and the coin bet comes off.
    EXPECT_EQ(hand.outcomes.back().net, 249);
    EXPECT_FALSE(plan(4, hand, error));  // one to four coins: each its own analysis
    // The five-coin figures are still there, so the one-coin run was stored apart from them.
    ASSERT_TRUE(plan(5, hand, error)) << error;
    EXPECT_NEAR(hand.ReturnRatio(), 0.995439, 5e-7);
    EXPECT_EQ(hand.outcomes.back().net, 3995);
}

// Every analysed built-in game plans with the return its analysis states, the double-draw games
// with their second draw counted (Dbl Draw Bonus: 101.6210%, not the first draw's 99.1503%).
TEST(HandDistributionTest, EveryAnalysableBuiltInGameHasAShippedDistribution) {
    ProfileFile store;
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.id == kSneakPeakPoker) continue;  // never analysed
        SCOPED_TRACE(g.name);
        const HandDistribution hand = ShippedDistribution(g.id, 5);
        // This must stop the test for this game, as front() on an empty vector is undefined.
        ASSERT_FALSE(hand.outcomes.empty());
        const std::string stated =
            store.GetString(std::string(g.name) + "(0)", "Payout%", "", 40, ShippedAnalyses());
        EXPECT_NEAR(hand.ReturnRatio() * 100.0, std::stod(stated), 5e-5) << stated;
        EXPECT_GE(hand.outcomes.front().net, -5);
    }
}

TEST(HandDistributionTest, AbsentOrDamagedAnalysesAreRefusedWithTheirReason) {
    // The weighted count is the eighth field of Final and the ninth of the other rows, which start
    // with the pay. Here 10 + 290 + 700 = 1,000, so the rows add up to Final. The comma in 1,000
    // also shows that grouped numbers are read.
    const std::string good =
        "[T(0)]\nER=1\nFinal=0;0;0;0;0;0;0;1,000\nPayline0=800;0;0;0;0;0;0;0;10;1:100.00;0;0\n"
        "Payline1=1;0;0;0;0;0;0;0;290;1:1;0;0\nNothing=0;0;0;0;0;0;0;0;700;1:1;0;0\n";
    struct Case {
        std::string text;
        const char* says;
    };
    // Each text has one fault that decides the message. Where Payline1 is left out, Nothing is
    // raised to 990 so that 10 + 990 still makes 1,000 and the absent row is what gets reported.
    // With Nothing at 600 every row can be read, but the sum is 900. The pay 2147483648 is one
    // more than a 32-bit int can hold.
    const Case cases[] = {
        {"[T(1)]\nER=1\n", "No stored analysis for T(0)"},
        {"[T(0)]\nFinal=0;0;0;0;0;0;0;1000\n", "No stored analysis for T(0)"},
        {"[T(0)]\nER=1\nFinal=0;0;0\n", "damaged (Final)"},
        {good.substr(0, good.find("Payline1")) + "Nothing=0;0;0;0;0;0;0;0;990;1:1;0;0\n",
         "damaged (Payline1)"},
        {"[T(0)]\nER=1\nFinal=0;0;0;0;0;0;0;1000\nPayline0=800;0;0;0;0;0;0;0;-10;1:1;0;0\n",
         "damaged (Payline0)"},
        {good.substr(0, good.find("Nothing")) + "Nothing=0;0;0;0;0;0;0;0;x;1:1;0;0\n",
         "damaged (Nothing)"},
        {good.substr(0, good.find("Nothing")) + "Nothing=0;0;0;0;0;0;0;0;600;1:1;0;0\n",
         "do not add up"},
        // A pay no int holds: refused before it is converted.
        {"[T(0)]\nER=1\nFinal=0;0;0;0;0;0;0;1000\nPayline0=1e20;0;0;0;0;0;0;0;10;1:1;0;0\n",
         "damaged (Payline0)"},
        {"[T(0)]\nER=1\nFinal=0;0;0;0;0;0;0;1000\nPayline0=2147483648;0;0;0;0;0;0;0;10;1:1;0;0\n",
         "damaged (Payline0)"},
    };
    testing_files::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case rewrites the same bad.ini, so it gets a new store that cannot answer with what
        // it read for the case before.
        ProfileFile store;
        const std::string file = dir.File("bad.ini", c.text);
        StoredLineCounts counts;
        std::string error;
        EXPECT_FALSE(ReadStoredLineCounts(store, file, "T(0)", 2, counts, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    ProfileFile store;
    const std::string file = dir.File("good.ini", good);
    StoredLineCounts counts;
    std::string error;
    ASSERT_TRUE(ReadStoredLineCounts(store, file, "T(0)", 2, counts, error)) << error;
    // These lines match the stored pays: 4000 / 5 = 800 and 5 / 5 = 1. The pays must agree before
    // the counts are accepted.
    PayTable table;
    table.lines.resize(2);
    table.lines[0].payout = 250;
    table.lines[0].maxPayout = 4000;
    table.lines[1].payout = 1;
    table.lines[1].maxPayout = 5;
    HandDistribution hand;
    ASSERT_TRUE(MakeHandDistribution(table, counts, 5, 0.25, hand, error)) << error;
    EXPECT_DOUBLE_EQ(hand.TopLineProbability(), 0.01);
    // A table whose pays were changed after the analysis is refused.
    table.lines[0].maxPayout = 4700;
    // The royal now pays 4700 / 5 = 940 a coin, while the counts were stored with 800.
    EXPECT_FALSE(MakeHandDistribution(table, counts, 5, 0.25, hand, error));
    EXPECT_NE(error.find("changed after its analysis"), std::string::npos);

    // Double draw: the chances of the hand as played come from SecondDraw, which must be there.
    const struct {
        std::string row;
        const char* says;  // "" when read
    } secondDraw[] = {
        {"", "does not count the second draw"},
        {"SecondDraw=20;280\n", "damaged (SecondDraw)"},
        {"SecondDraw=20;280;x\n", "damaged (SecondDraw)"},
        {"SecondDraw=20;280;500\n", "do not add up"},
        {"SecondDraw=20;280;700\n", ""},
    };
    // A SecondDraw row has one count for each line and then the losing hands. 20 + 280 + 700
    // matches the 1,000 of Final, while 20 + 280 + 500 does not. The rows of the good text stay
    // complete throughout, so a refusal can only come from SecondDraw.
    for (const auto& c : secondDraw) {
        SCOPED_TRACE(c.row);
        const std::string path = dir.File("draw.ini", good + c.row);
        ProfileFile reader;
        const bool read = ReadStoredLineCounts(reader, path, "T(0)", 2, counts, error, 5, true);
        EXPECT_EQ(read, *c.says == '\0');
        if (read) {
            // The counts after the second draw take the place of the 10 and 290 in the Payline
            // rows.
            EXPECT_EQ(counts.lines, (std::vector<double>{20, 280}));
            EXPECT_EQ(counts.nothing, 700);
        } else {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

// An independent count: a plain recursion over every outcome of every hand, on exact credits,
// memoised on (hands left, credits). A bankroll of more than one bet per hand left cannot go
// broke, and one that stays above x even losing every hand cannot end at x or less.
class BruteForce {
  public:
    // Only a reference is kept, so the distribution must outlive this object.
    explicit BruteForce(const HandDistribution& hand) : hand_(hand) {}

    double Broke(int h, long c) {
        // This comes before the check for no hands left, so a trip that goes broke on its very
        // last hand still counts as broke.
        if (c < hand_.bet) return 1.0;
        // With 3 hands left at 5 coins, 20 credits are enough: three losses leave 5, which is
        // still one bet. The cut relies on no outcome losing more than the bet.
        if (h == 0 || c >= (h + 1L) * hand_.bet) return 0.0;
        return Memo(broke_, h, c, [&](const HandOutcome& o) { return Broke(h - 1, c + o.net); });
    }
    double NoTop(int h, long c) {
        // Play has ended, so no top line can follow. This is the chance that none was hit, and
        // callers subtract it from 1.
        if (c < hand_.bet || h == 0) return 1.0;
        return Memo(noTop_, h, c, [&](const HandOutcome& o) {
            return o.topLine ? 0.0 : NoTop(h - 1, c + o.net);
        });
    }
    // P(final <= x).
    double AtMost(int h, long c, long x) {
        if (c < hand_.bet || h == 0) return c <= x ? 1.0 : 0.0;
        // With 100 credits, 10 hands left at 5 coins and x = 40, even ten losses leave 50, so the
        // chance is 0. This keeps the recursion small.
        if (c - h * static_cast<long>(hand_.bet) > x) return 0.0;
        // The table key holds only hands and credits, so each limit x needs a table of its own;
        // sharing one would mix the answers for different limits.
        auto& memo = atMost_[x];
        return Memo(memo, h, c, [&](const HandOutcome& o) { return AtMost(h - 1, c + o.net, x); });
    }

  private:
    using Table = std::map<std::pair<int, long>, double>;
    template <class F>
    double Memo(Table& table, int h, long c, F next) {
        const auto key = std::make_pair(h, c);
        if (const auto it = table.find(key); it != table.end()) return it->second;
        double sum = 0.0;
        for (const HandOutcome& o : hand_.outcomes) sum += o.probability * next(o);
        // The entry is looked up again here because the recursion above has added others to the
        // same table.
        table[key] = sum;
        return sum;
    }

    const HandDistribution& hand_;
    Table broke_, noTop_;
    std::map<long, Table> atMost_;
};

TEST(TripPlannerTest, SmallTripsEqualABruteForceCountOfEveryOutcome) {
    struct Case {
        int bet;
        long bankroll;
        int hands;
    };
    // The cases include a bankroll that is no multiple of the bet (23 at 5 coins) and one below a
    // single bet (3 at 5 coins), which is broke before any hand.
    const Case cases[] = {{5, 20, 50}, {1, 20, 50}, {5, 23, 50}, {5, 3, 10}, {2, 40, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.bet << " coins, " << c.bankroll << " credits, " << c.hands << " hands");
        const HandDistribution hand = FiveCoinChancesAtBet(kJacksOrBetter, c.bet);
        TripFigures f;
        std::string error;
        ASSERT_TRUE(PlanTrip(hand, c.bankroll, c.hands, f, error)) << error;
        BruteForce brute(hand);
        EXPECT_NEAR(f.brokeChance, brute.Broke(c.hands, c.bankroll), 1e-12);
        // Entry n is the chance of being broke within the first n hands, so entry 0 covers the
        // bankroll before play.
        for (int n = 0; n <= c.hands; n += 7) {
            EXPECT_NEAR(f.brokeByHand[n], brute.Broke(n, c.bankroll), 1e-12) << n << " hands";
        }
        // Ahead means strictly more than the starting bankroll; ending level does not count.
        EXPECT_NEAR(f.aheadChance, 1.0 - brute.AtMost(c.hands, c.bankroll, c.bankroll), 1e-12);
        EXPECT_NEAR(f.topLineChance, 1.0 - brute.NoTop(c.hands, c.bankroll), 1e-12);
        // The whole final distribution below its exact limit.
        double cumulative = 0.0;
        for (size_t k = 0; k < f.finalMass.size(); ++k) {
            cumulative += f.finalMass[k];
            // Entry k holds the chance of ending with exactly this many credits, so the running
            // sum is the chance of ending at x or less.
            const long x = f.firstCredits + f.step * static_cast<long>(k);
            ASSERT_NEAR(cumulative, brute.AtMost(c.hands, c.bankroll, x), 1e-12) << x;
        }
        for (const TripPoint* point : {&f.low5, &f.median, &f.high95}) {
            ASSERT_TRUE(point->exact);
        }
        // A point is the smallest x whose chance of ending at x or less reaches the level. The
        // second half of the test fails if one credit less would already do.
        const auto isPoint = [&](long x, double level) {
            return brute.AtMost(c.hands, c.bankroll, x) >= level &&
                   brute.AtMost(c.hands, c.bankroll, x - 1) < level;
        };
        EXPECT_TRUE(isPoint(f.low5.credits, 0.05)) << f.low5.credits;
        EXPECT_TRUE(isPoint(f.median.credits, 0.5)) << f.median.credits;
        EXPECT_TRUE(isPoint(f.high95.credits, 0.95)) << f.high95.credits;
        // Each figure is the least bankroll with a risk of going broke below its level, so one
        // credit less must be at or above it.
        for (const auto& [least, level] :
             {std::pair{f.bankrollFor5, 0.05}, std::pair{f.bankrollFor1, 0.01}}) {
            EXPECT_LT(brute.Broke(c.hands, least), level) << least;
            EXPECT_GE(brute.Broke(c.hands, least - 1), level) << least;
        }
    }
}

TEST(TripPlannerTest, ALargeTripAgreesWithASeededSimulation) {
    const HandDistribution hand = ShippedDistribution(kDeucesWild, 5);
    constexpr long kBankroll = 100;
    constexpr int kHands = 200;
    constexpr int kTrips = 20'000;
    TripFigures f;
    std::string error;
    ASSERT_TRUE(PlanTrip(hand, kBankroll, kHands, f, error)) << error;

    std::vector<double> cumulative;
    double sum = 0.0;
    for (const HandOutcome& o : hand.outcomes) cumulative.push_back(sum += o.probability);
    // The fixed seed gives the same engine sequence in each run. How a real number is made from it
    // is left to the standard library, so the counts are compared within a tolerance and not as
    // exact values.
    std::mt19937_64 random(20261218);
    // The upper end is the actual sum of the chances, which rounding may leave slightly off 1.
    std::uniform_real_distribution<double> uniform(0.0, sum);
    int broke = 0, ahead = 0, top = 0, atMostMedian = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        long credits = kBankroll;
        bool hit = false;
        // A trip ends early once the credits no longer cover a bet, and what is left is its final
        // result.
        for (int n = 0; n < kHands && credits >= hand.bet; ++n) {
            const double u = uniform(random);
            size_t i = 0;
            while (i + 1 < cumulative.size() && u >= cumulative[i]) ++i;
            credits += hand.outcomes[i].net;
            hit = hit || hand.outcomes[i].topLine;
        }
        broke += credits < hand.bet;
        ahead += credits > kBankroll;
        top += hit;
        atMostMedian += credits <= f.median.credits;
    }
    // The tolerance is four standard errors: for a chance of 0.5 over 20,000 trips one is about
    // 0.0035, so 0.014 is allowed. The small constant matters when the exact chance is 0 or 1 and
    // the standard error is zero.
    const auto agrees = [&](double exact, int count) {
        const double seen = static_cast<double>(count) / kTrips;
        const double se = std::sqrt(exact * (1.0 - exact) / kTrips);
        EXPECT_NEAR(seen, exact, 4.0 * se + 1e-9) << "standard error " << se;
    };
    agrees(f.brokeChance, broke);
    agrees(f.aheadChance, ahead);
    agrees(f.topLineChance, top);
    // Credits move in steps, so the chance of ending at or below the median is usually more than
    // one half. The simulation is compared with the planner's own sum up to that point.
    double medianMass = 0.0;
    for (size_t k = 0; f.firstCredits + f.step * static_cast<long>(k) <= f.median.credits; ++k) {
        medianMass += f.finalMass[k];
    }
    agrees(medianMass, atMostMedian);
    EXPECT_LT(f.dropped, 1e-20);
    EXPECT_GT(f.brokeChance, 0.1);  // a trip where the figures are not all 0 or 1
    EXPECT_GT(f.aheadChance, 0.1);
}

TEST(TripPlannerTest, LongRunRuinSolvesTheWalksEquation) {
    struct Case {
        std::vector<HandOutcome> outcomes;
        double ratio;  // the closed form
    };
    // The ratio r is the chance of ever falling one credit, so it solves r = sum of p x r^(net +
    // 1). For the second case r = 0.5 + 0.5 r^3, whose root below 1 is 0.618. In the third case
    // the mean is -0.2 a hand and ruin is certain.
    const Case cases[] = {
        {{{-1, 0.4, false}, {1, 0.6, false}}, 0.4 / 0.6},                   // gambler's ruin q/p
        {{{-1, 0.5, false}, {2, 0.5, false}}, (std::sqrt(5.0) - 1.0) / 2},  // rho^3 - 2 rho + 1
        {{{-1, 0.5, false}, {0, 0.2, false}, {1, 0.3, false}}, 1.0},        // return under 100%
    };
    for (const Case& c : cases) {
        HandDistribution hand;
        hand.bet = 1;
        hand.outcomes = c.outcomes;
        const LongRunRuin ruin = ComputeLongRunRuin(hand, 7);
        EXPECT_NEAR(ruin.ratio, c.ratio, 1e-12);
        // Going broke from 7 credits means falling one credit seven times, so the chance is the
        // ratio to the seventh power: (2/3)^7 = 0.0585 in the first case.
        EXPECT_NEAR(ruin.chance, std::pow(c.ratio, 7), 1e-12);
        EXPECT_EQ(ruin.certain, c.ratio == 1.0);
        // With a ratio of 1 no bankroll brings the risk below 5%, so the checks below have nothing
        // to find.
        if (ruin.certain) continue;
        // A long trip approaches the long run.
        TripFigures f;
        std::string error;
        ASSERT_TRUE(PlanTrip(hand, 7, 4000, f, error)) << error;
        EXPECT_NEAR(f.brokeChance, ruin.chance, 1e-9);
        // For a ratio of 2/3 the least bankroll is 8 credits: seven give 0.0585 and eight give
        // 0.0390.
        EXPECT_LT(std::pow(c.ratio, ruin.bankrollFor5), 0.05);
        EXPECT_GE(std::pow(c.ratio, ruin.bankrollFor5 - 1), 0.05);
    }
    // Deuces Wild returns more than 100%: a finite long-run risk, exact in whole bets.
    const LongRunRuin deuces = ComputeLongRunRuin(ShippedDistribution(kDeucesWild, 5), 4000);
    EXPECT_FALSE(deuces.certain);
    EXPECT_TRUE(deuces.exact);
    EXPECT_GT(deuces.chance, 0.0);
    EXPECT_LT(deuces.chance, 1.0);
    EXPECT_TRUE(ComputeLongRunRuin(ShippedDistribution(kJacksOrBetter, 5), 4000).certain);
}

TEST(TripPlannerTest, OutOfRangeRequestsAreRefused) {
    const HandDistribution hand = ShippedDistribution(kJacksOrBetter, 5);
    TripFigures f;
    std::string error;
    // Zero and one more than the maximum are the nearest refused values on either side of the
    // range.
    EXPECT_FALSE(PlanTrip(hand, 100, 0, f, error));
    EXPECT_FALSE(PlanTrip(hand, 100, kMaxTripHands + 1, f, error));
    EXPECT_EQ(error, "The number of hands must be a whole number from 1 to 100,000.");
    EXPECT_FALSE(PlanTrip(hand, -1, 10, f, error));
    // A default distribution has no outcomes to play with.
    EXPECT_FALSE(PlanTrip(HandDistribution{}, 100, 10, f, error));
    // Less than one bet is broke before the first hand.
    ASSERT_TRUE(PlanTrip(hand, 4, 10, f, error));
    // No hand is played, so the 4 credits are also the final result.
    EXPECT_EQ(f.brokeChance, 1.0);
    EXPECT_EQ(f.median.credits, 4);
}

}  // namespace
}  // namespace quintor
