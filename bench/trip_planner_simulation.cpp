// The trip planner against a seeded simulation of a million trips, for the games named on the
// command line (default Jacks or Better and Deuces Wild): each exact figure beside the share of
// simulated trips, with the simulation's standard error and the distance in standard errors.
//
//   trip_planner_simulation [trips] [hands] [bankroll credits] [seed] [game id ...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "analysis/hand_distribution.h"
#include "analysis/trip_planner.h"
#include "game/game_catalogue.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

// Checks the planner's exact chances by playing the same trips with random hands. For each game it
// loads the shipped hand distribution at five coins of 0.25, plans the trip, then simulates trips
// that draw outcomes from that same distribution, so a gap points at the planner's arithmetic and
// not at the pay table. The counts from the simulation and the planner's figures meet in Compare,
// which prints one line for each.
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

// The standard error is that of a share, sqrt(p(1-p)/trips): exact 0.25 over 1,000,000 trips gives
// 0.000433, so a simulated 0.251 prints z +2.31. The 1e-300 floor keeps the division defined when
// the exact chance is 0 or 1.
void Compare(const char* what, double exact, long count, long trips) {
    const double seen = static_cast<double>(count) / static_cast<double>(trips);
    const double se =
        std::sqrt(std::max(exact * (1.0 - exact), 1e-300) / static_cast<double>(trips));
    std::printf("  %-22s exact %.6f  simulated %.6f  se %.6f  z %+.2f\n", what, exact, seen, se,
                (seen - exact) / se);
}

}  // namespace

int main(int argc, char** argv) {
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
        // The planner runs only if the distribution was read. The first failure ends the whole
        // run, leaving later games undone.
        if (!ShippedDistribution(id, hand, error) || !PlanTrip(hand, bankroll, hands, f, error)) {
            std::fprintf(stderr, "%d: %s\n", id, error.c_str());
            return 1;
        }
        std::vector<double> cumulative;
        double sum = 0.0;
        // Running totals: probabilities 0.5, 0.3, 0.2 become 0.5, 0.8, 1.0. Drawing up to sum
        // rather than 1 absorbs rounding in the total.
        for (const HandOutcome& o : hand.outcomes) cumulative.push_back(sum += o.probability);
        // Seeded afresh per game, so a game's result does not depend on which others are listed.
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> uniform(0.0, sum);
        long broke = 0, ahead = 0, top = 0, atMostLow = 0, atMostMedian = 0, atMostHigh = 0;
        for (long trip = 0; trip < trips; ++trip) {
            long credits = bankroll;
            bool hit = false;
            for (int n = 0; n < hands && credits >= hand.bet; ++n) {
                const double u = uniform(random);
                // Finds the first total above u: with the totals 0.5, 0.8, 1.0, a u of 0.6 picks
                // index 1. The clamp covers a draw that rounds up to sum itself, where the search
                // returns end.
                const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), u);
                const std::size_t i = std::min<std::size_t>(
                    static_cast<std::size_t>(at - cumulative.begin()), cumulative.size() - 1);
                // The bet is not subtracted here, so net has to be the change after paying it.
                credits += hand.outcomes[i].net;
                hit = hit || hand.outcomes[i].topLine;
            }
            // Same test as the loop's, so a trip whose last hand leaves less than a bet also
            // counts as broke.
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
                // Entry k stands for firstCredits + step * k, in rising order. From 0 in steps of
                // 5, a limit of 12 sums entries 0, 1 and 2.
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
        // Credits move in steps, so the mass at or below this point need not be exactly 0.05; the
        // summed mass is compared instead.
        Compare("at most the 5% point", atMost(f.low5.credits), atMostLow, trips);
        Compare("at most the median", atMost(f.median.credits), atMostMedian, trips);
        Compare("at most the 95% point", atMost(f.high95.credits), atMostHigh, trips);
    }
    return 0;
}
