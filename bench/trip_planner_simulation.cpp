// The trip planner against a seeded simulation of a million trips, for the games named on the
// command line (default Jacks or Better and Deuces Wild): each exact figure beside the share of
// simulated trips, with the simulation's standard error and the distance in standard errors.
//
//   trip_planner_simulation [trips] [hands] [bankroll credits] [seed] [game id ...]
//
// Rounds of several hands from one hold, simulated as the machine plays them (a random deal, its
// best hold, then every hand drawing from its own shuffled deck without the dealt cards, paid by
// the evaluator), against the planner's figures of the round distribution it is given (exact, or
// on a grid for long trips of many hands), and the round's simulated mean and variance against
// the distribution's:
//
//   trip_planner_simulation rounds HANDS [trips] [rounds] [bankroll credits] [seed] [game id]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "analysis/hand_distribution.h"
#include "analysis/round_distribution.h"
#include "analysis/trip_planner.h"
#include "game/game_catalogue.h"
#include "game/hand_evaluator.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/hand_analysis.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

// Fills hand with the stored distribution of the game for five coins at 0.25 and returns true; on
// false the reason is in error and main gives up. The store and the game live only for this call,
// just long enough to find the game's name and pay table.
bool ShippedDistribution(int id, HandDistribution& hand, std::string& error) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    const BuiltInGame* g = FindBuiltInGame(id);
    if (g == nullptr) {
        error = "no built-in game " + std::to_string(id);
        return false;
    }
    SelectGame(game, id, g->name, 0);
    return ReadHandDistribution(store, QUINTOR_SHIPPED_ANALYSES, game.ident.gameName, 0,
                                game.rules->payTable, 5, 0.25, hand, error);
}

// The distance z is (simulated - exact) / se, with se = sqrt(p(1 - p) / trips) taken from the
// exact chance, not the sampled one. For an exact 0.2 over 10,000 trips se is 0.004, so 2,080
// counted trips (0.208) print z +2.00.
void Compare(const char* what, double exact, long count, long trips) {
    const double seen = static_cast<double>(count) / static_cast<double>(trips);
    // The floor keeps se above zero when the exact chance is 0 or 1. Without it a count that
    // agrees perfectly would divide zero by zero; with it that count gives z 0, and a single
    // contrary trip gives a huge z.
    const double se =
        std::sqrt(std::max(exact * (1.0 - exact), 1e-300) / static_cast<double>(trips));
    std::printf("  %-22s exact %.6f  simulated %.6f  se %.6f  z %+.2f\n", what, exact, seen, se,
                (seen - exact) / se);
}

// The exact chance of ending at or below a credit amount, from the final distribution.
double AtMost(const TripFigures& f, long credits) {
    double mass = 0.0;
    for (std::size_t k = 0; k < f.finalMass.size(); ++k) {
        // Entry k stands for firstCredits + step * k credits, rising with k, so the first one
        // above the limit ends the sum. With firstCredits 0, step 5 and a limit of 12, the entries
        // for 0, 5 and 10 are added and 15 stops the loop.
        if (f.firstCredits + f.step * static_cast<long>(k) > credits) break;
        mass += f.finalMass[k];
    }
    return mass;
}

// Plans first and simulates second, because the trips are counted against credit points the plan
// produces. The word "rounds" sits in argv[1], so the numbers start at argv[2].
int SimulateRounds(int argc, char** argv) {
    const int perRound = argc > 2 ? std::atoi(argv[2]) : 10;
    const long trips = argc > 3 ? std::atol(argv[3]) : 10'000;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 100;
    const long bankroll = argc > 5 ? std::atol(argv[5]) : 4000;
    const unsigned long seed = argc > 6 ? std::strtoul(argv[6], nullptr, 10) : 20270103;
    const int id = argc > 7 ? std::atoi(argv[7]) : 300;
    const BuiltInGame* g = FindBuiltInGame(id);
    if (g == nullptr) {
        std::fprintf(stderr, "no built-in game %d\n", id);
        return 1;
    }
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, g->name, 0);
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    std::vector<DealDraws> deals;
    HandDistribution round;
    RoundMethod method;
    TripFigures f;
    std::string error;
    SilentProgress progress;
    // The order matters: the deals feed the round distribution, which feeds the plan. The first
    // step that fails skips the rest and leaves its message in error. The 5 and 0.25 must match
    // the bet and coin value set on the game above.
    if (!CollectRoundDeals(AnalysisInputOf(game), progress, deals, error) ||
        !MakeRoundForTrip(game.rules->payTable, 5, 0.25, deals, perRound, bankroll, rounds, round,
                          method, error) ||
        !PlanTrip(round, bankroll, rounds, f, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const Rules& rules = *game.rules;
    const std::span<const Card> cards = game.deck.CardsInUse();
    const int deckSize = static_cast<int>(cards.size());
    // Holds card numbers, not cards: the hand takes the numbers, and the evaluator gets them
    // together with the span of cards they index.
    std::vector<int> deck(deckSize);
    std::mt19937_64 random(seed);
    HandStatsWork work;
    const long roundBet = round.bet;
    long broke = 0, ahead = 0, top = 0, atMostLow = 0, atMostMedian = 0, atMostHigh = 0;
    // The variance is estimated about the exact mean.
    const double exactMean = round.MeanNet();
    double played = 0.0, mean = 0.0, squares = 0.0;
    for (long trip = 0; trip < trips; ++trip) {
        long credits = bankroll;
        bool hit = false;
        // A trip ends early once the credits no longer cover a whole round, so broke means below
        // roundBet, not zero: with a round bet of 50, a trip left with 49 is broke.
        for (int r = 0; r < rounds && credits >= roundBet; ++r) {
            for (int i = 0; i < deckSize; ++i) deck[i] = i;
            // Shuffles only the five slots needed, each swap choosing among the slots not yet
            // fixed, so every deal is equally likely. The dealt cards end in slots 0 to 4 and the
            // rest of the deck in slots 5 and up.
            for (int i = 0; i < 5; ++i) {
                std::swap(deck[i],
                          deck[std::uniform_int_distribution<int>(i, deckSize - 1)(random)]);
                game.cards.hand[i] = deck[i];
            }
            // Sets bestHold from the hand just dealt, so it has to run before the hold is read.
            // That one hold serves every hand of the round, which is why the hands of a round are
            // not independent of each other.
            AnalyzeHand(game, false);
            const HoldMask hold = game.cards.bestHold;
            long pay = 0;
            for (int h = 0; h < perRound; ++h) {
                std::array<int, 5> final{};
                // Each hand starts again at slot 5 without restoring the deck: a fresh partial
                // shuffle is uniform from whatever order the last hand left. Swaps never reach
                // below slot 5, so the dealt cards stay in place and cannot be drawn.
                int next = 5;
                for (int i = 0; i < 5; ++i) {
                    if (hold.Holds(i)) {
                        final[i] = deck[i];
                        continue;
                    }
                    std::swap(deck[next],
                              deck[std::uniform_int_distribution<int>(next, deckSize - 1)(random)]);
                    // A drawn card takes the place of the discarded one, so held cards keep their
                    // positions. Holding places 0 and 1 fills places 2, 3 and 4 from slots 5, 6
                    // and 7.
                    final[i] = deck[next++];
                }
                const int line = FindPayLine(rules, HandCardsOf(cards, final), work);
                if (line >= 0) pay += rules.payTable.lines[line].maxPayout;
                hit = hit || line == 0;
            }
            const double net = static_cast<double>(pay - roundBet);
            credits += pay - roundBet;
            played += 1.0;
            // Running mean, with no large total to keep: nets of 10 and then -5 give 10, then 10 +
            // (-15) / 2 = 2.5.
            mean += (net - mean) / played;
            squares += (net - exactMean) * (net - exactMean);
        }
        // Each comparison adds 0 or 1, so a trip counts at most once in each figure but may count
        // in several.
        broke += credits < roundBet;
        ahead += credits > bankroll;
        top += hit;
        atMostLow += credits <= f.low5.credits;
        atMostMedian += credits <= f.median.credits;
        atMostHigh += credits <= f.high95.credits;
    }
    std::printf(
        "%s: %ld trips of %d rounds of %d hands from %ld credits, bet %ld a round, seed "
        "%lu, %.0f rounds played\n",
        g->name, trips, rounds, perRound, bankroll, roundBet, seed, played);
    std::printf("  round distribution: %s\n", RoundMethodText(method, round).c_str());
    const double meanSe = std::sqrt(round.VarianceNet() / played);
    std::printf("  round net mean      exact %.4f  simulated %.4f  se %.4f  z %+.2f\n",
                round.MeanNet(), mean, meanSe, (mean - round.MeanNet()) / meanSe);
    // Under the exact distribution the estimate's standard error is sqrt((mu4 - sigma^4) / n); the
    // sample's own fourth moment would understate it badly when a rare top prize dominates.
    double mu2 = 0.0, mu4 = 0.0;
    // Second and fourth moments about the exact mean; mu2 is the exact variance printed below.
    // Nets of -1 (chance 0.9) and 9 (0.1) have mean 0, mu2 9 and mu4 657, so over 10,000 rounds
    // the standard error is sqrt((657 - 81) / 10,000) = 0.24.
    for (const HandOutcome& o : round.outcomes) {
        const double d2 =
            (static_cast<double>(o.net) - exactMean) * (static_cast<double>(o.net) - exactMean);
        mu2 += o.probability * d2;
        mu4 += o.probability * d2 * d2;
    }
    // Divides by the full count, not one less, because the squares are taken about the known mean
    // and not the sample's own.
    const double v = squares / played;
    const double vse = std::sqrt(std::max(mu4 - mu2 * mu2, 0.0) / played);
    std::printf("  round net variance  exact %.1f  simulated %.1f  se %.1f  z %+.2f\n", mu2, v, vse,
                (v - mu2) / vse);
    std::printf("  bankroll for under 5%% broke %ld credits, under 1%% %ld\n", f.bankrollFor5,
                f.bankrollFor1);
    Compare("broke", f.brokeChance, broke, trips);
    Compare("ahead", f.aheadChance, ahead, trips);
    Compare("top line", f.topLineChance, top, trips);
    // The exact side is the mass at or below the point, not a flat 0.05: credits move in steps, so
    // the mass there need not be exactly 5%. The same holds for the median and the 95% point.
    Compare("at most the 5% point", AtMost(f, f.low5.credits), atMostLow, trips);
    Compare("at most the median", AtMost(f, f.median.credits), atMostMedian, trips);
    Compare("at most the 95% point", AtMost(f, f.high95.credits), atMostHigh, trips);
    return 0;
}

}  // namespace

// Without "rounds", no cards are dealt: each hand's result is drawn straight from the distribution
// the planner was given. This tests the planner's arithmetic, not the distribution itself.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "rounds") return SimulateRounds(argc, argv);
    const long trips = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const int hands = argc > 2 ? std::atoi(argv[2]) : 500;
    const long bankroll = argc > 3 ? std::atol(argv[3]) : 400;
    const unsigned long seed = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 20261218;
    std::vector<int> ids;
    for (int i = 5; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
    if (ids.empty()) ids = {300, 330};

    for (const int id : ids) {
        HandDistribution hand;
        std::string error;
        TripFigures f;
        // PlanTrip runs only on a distribution that was read. A failure ends the run with 1, so
        // the games after it are not tried.
        if (!ShippedDistribution(id, hand, error) || !PlanTrip(hand, bankroll, hands, f, error)) {
            std::fprintf(stderr, "%d: %s\n", id, error.c_str());
            return 1;
        }
        std::vector<double> cumulative;
        double sum = 0.0;
        // Running sums turn a uniform number into an outcome: chances 0.5, 0.3 and 0.2 give 0.5,
        // 0.8 and 1.0, and 0.6 falls to the second outcome, the first whose sum exceeds it.
        for (const HandOutcome& o : hand.outcomes) cumulative.push_back(sum += o.probability);
        // Seeded anew for each game, so a game's figures do not depend on which others are listed
        // before it.
        std::mt19937_64 random(seed);
        // Runs up to the actual sum, not 1, so rounding in the added chances leaves no gap at the
        // end.
        std::uniform_real_distribution<double> uniform(0.0, sum);
        long broke = 0, ahead = 0, top = 0, atMostLow = 0, atMostMedian = 0, atMostHigh = 0;
        for (long trip = 0; trip < trips; ++trip) {
            long credits = bankroll;
            bool hit = false;
            for (int n = 0; n < hands && credits >= hand.bet; ++n) {
                const double u = uniform(random);
                const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), u);
                // Rounding can make the draw equal the upper limit, where the search returns the
                // end; the last outcome is used then instead of reading past the list.
                const std::size_t i = std::min<std::size_t>(
                    static_cast<std::size_t>(at - cumulative.begin()), cumulative.size() - 1);
                // The net already has the bet taken off, so nothing is subtracted separately.
                credits += hand.outcomes[i].net;
                hit = hit || hand.outcomes[i].topLine;
            }
            broke += credits < hand.bet;
            ahead += credits > bankroll;
            top += hit;
            atMostLow += credits <= f.low5.credits;
            atMostMedian += credits <= f.median.credits;
            atMostHigh += credits <= f.high95.credits;
        }
        // The exact chance of ending at or below a credit amount, from the final distribution.
        const auto atMost = [&f](long credits) {
            double mass = 0.0;
            for (std::size_t k = 0; k < f.finalMass.size(); ++k) {
                if (f.firstCredits + f.step * static_cast<long>(k) > credits) break;
                mass += f.finalMass[k];
            }
            return mass;
        };
        std::printf("%s: %ld trips of %d hands from %ld credits, bet %ld, seed %lu\n",
                    FindBuiltInGame(id)->name, trips, hands, bankroll, hand.bet, seed);
        Compare("broke", f.brokeChance, broke, trips);
        Compare("ahead", f.aheadChance, ahead, trips);
        Compare("top line", f.topLineChance, top, trips);
        Compare("at most the 5% point", atMost(f.low5.credits), atMostLow, trips);
        Compare("at most the median", atMost(f.median.credits), atMostMedian, trips);
        Compare("at most the 95% point", atMost(f.high95.credits), atMostHigh, trips);
    }
    return 0;
}
