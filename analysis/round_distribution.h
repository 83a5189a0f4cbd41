#pragma once

// A round of hands played from one hold: one hand is dealt, the player holds once, and every hand
// of the round draws its replacements from its own copy of the deck without the dealt cards. Its
// net is the sum of the hands' pays less the round's bet; its distribution mixes, over the deals,
// the distribution of one draw of the deal's best hold convolved once per hand.

#include <array>
#include <string>
#include <vector>

#include "analysis/hand_distribution.h"
#include "game/pay_table.h"

namespace quintor {

// The draws of a best hold that many deals share: lineCounts[l] of its draws end on line l,
// losers pay nothing; weight is the number of deals (in walk weights) whose best hold draws so.
struct DealDraws {
    double weight = 0.0;
    std::array<long, kMaxPayLines> lineCounts{};
    long losers = 0;
};

inline constexpr int kMaxHandsPerRound = 100;

// How a round distribution was made: exactly but for the chances dropped as negligible on the way
// (each under 1e-30; `dropped` is their sum, a bound on the error of every chance).
struct RoundMethod {
    int hands = 1;
    double dropped = 0.0;
    // The trip's grid in credits (PlanGrid) and the variance it added to a round (credits^2), 0
    // for the exact nets.
    long grid = 0;
    bool coarsened = false;
    double addedVariance = 0.0;
};

// The distribution of one round's net in credits at `bet` coins of `coin` dollars a hand (pays as
// the machine pays them: MaxPayout at five coins, else Payout x bet), as a HandDistribution whose
// bet is the round's (hands x bet): the trip planner plans rounds with it as it plans hands. Its
// top-line outcomes are the rounds with at least one hand on the table's first line. False with a
// message for a hand count out of 1..kMaxHandsPerRound or no deals.
bool MakeRoundDistribution(const PayTable& table, int bet, double coin,
                           const std::vector<DealDraws>& deals, int hands, HandDistribution& out,
                           RoundMethod& method, std::string& error);

// The trip planner's work is about rounds x (outcomes of a round) x (credits the trip spans), both
// counted in the unit every net is a multiple of; many hands a round make both large (a hundred
// hands a round: a hundred thousand outcomes). Above this many steps the round's nets are put on
// a coarser grid (CoarsenToGrid).
inline constexpr double kMaxPlanWork = 1.2e11;

// The planner's work for a trip of `rounds` rounds from `bankroll` credits with the round's nets
// on a grid of `grid` credits (a multiple of the unit of its nets).
double PlanWork(const HandDistribution& round, long bankroll, int rounds, long grid);

// The finest grid for the trip within kMaxPlanWork: the unit of the round's nets (exact) when the
// work allows, else the least multiple of it that divides the round's bet and brings the work
// under the limit (the round's bet at most).
long PlanGrid(const HandDistribution& round, long bankroll, int rounds);

// Moves every net onto the grid of `grid` credits counted from the loss of the whole bet (grid
// dividing the round's bet): a net between two grid points has its chance split between them in
// the proportion that keeps its mean, so the round's mean stays exact and its variance grows by
// at most grid^2 / 4 (the exact growth is returned in addedVariance, credits^2). The top-line
// rounds stay apart. False when grid is not a positive divisor of the bet.
bool CoarsenToGrid(HandDistribution& round, long grid, double& addedVariance);

// The round's distribution for a trip of `rounds` rounds from `bankroll` credits: exact when the
// plan's work allows, else on PlanGrid's grid (method says which). False with a message, besides
// MakeRoundDistribution's, for a trip too long to plan even on the coarsest grid (over four times
// kMaxPlanWork).
bool MakeRoundForTrip(const PayTable& table, int bet, double coin,
                      const std::vector<DealDraws>& deals, int hands, long bankroll, int rounds,
                      HandDistribution& out, RoundMethod& method, std::string& error);

// How the round was made, as a sentence for the planner's figures.
std::string RoundMethodText(const RoundMethod& method, const HandDistribution& round);

}  // namespace quintor
