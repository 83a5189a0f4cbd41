#pragma once

// Bankroll and risk of a trip of a given number of hands at best play, computed exactly over the
// bankroll in whole credits (no simulation). Hand by hand the planner carries the distribution of
// the credits forward; a bankroll of less than one bet is broke and stays where it is.
//
// Layout: every net of a hand is a multiple of g = gcd(bet, all nets), so credit c = r + g k and
// the distribution is one dense array over k. Its support grows by the top prize every hand, so
// it ends at a cap U = bankroll + (2 hands - 1) bet: mass that reaches U cannot go broke any more
// (even losing every remaining hand leaves more than the trip's start plus a bet) and moves to
// one "above" bin, so the chance of going broke, of ending ahead and of a top-line hit (the
// remaining hands of that mass all being played) stay exact, and so does the distribution below
// bankroll + hands x bet, where every percentile point of interest lies.
//
// The bankrolls that keep the chance of going broke under 5% and 1% come from one backward pass
// over the number of hands left, which gives that chance for every starting bankroll at once.

#include <string>
#include <vector>

#include "analysis/hand_distribution.h"

namespace quintor {

inline constexpr int kMaxTripHands = 100'000;
inline constexpr long kMaxTripBankroll = 10'000'000;  // credits

// A point of the final bankroll: the smallest credits c with P(final <= c) >= the level. When the
// point lies at or beyond the exact part of the distribution, credits holds that limit and
// exact is false (the point is at least that).
struct TripPoint {
    long credits = 0;
    bool exact = true;
};

struct TripFigures {
    long bankroll = 0;  // credits
    int hands = 0;
    long bet = 0;                // credits a hand
    double brokeChance = 0.0;    // broke (less than one bet left) before the last hand is played
    double aheadChance = 0.0;    // more credits at the end than at the start
    double topLineChance = 0.0;  // at least one top-line hit
    TripPoint low5, median, high95;
    long bankrollFor5 = 0;  // the least bankroll whose chance of going broke is under 5%
    long bankrollFor1 = 0;  // ... under 1%
    // [n]: the chance of being broke after n hands, n = 0..hands.
    std::vector<double> brokeByHand;
    // The final distribution below exactLimit: finalMass[k] is the chance of ending with
    // firstCredits + step x k credits; massAbove the chance of ending at exactLimit or more.
    long firstCredits = 0;
    long step = 1;
    std::vector<double> finalMass;
    double massAbove = 0.0;
    long exactLimit = 0;
    // The chance dropped as negligible (each piece under 1e-30) on the way: a bound on the error
    // of every figure.
    double dropped = 0.0;
};

// False, with a message, for a bankroll or hand count out of range or an empty distribution.
bool PlanTrip(const HandDistribution& hand, long bankroll, int hands, TripFigures& figures,
              std::string& error);

// The chance of going broke ever, playing on without end.
struct LongRunRuin {
    bool certain = true;  // the return is at most 100%: broke sooner or later
    double ratio = 1.0;   // rho: the chance of ever losing one bet more than one has won
    double chance = 1.0;  // rho ^ (bets in the bankroll)
    bool exact = true;    // false when some net is no multiple of the bet (then an estimate)
    long bankrollFor5 = 0, bankrollFor1 = 0;  // credits, when not certain
};

LongRunRuin ComputeLongRunRuin(const HandDistribution& hand, long bankroll);

}  // namespace quintor
