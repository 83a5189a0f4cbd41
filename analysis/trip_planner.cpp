#include "analysis/trip_planner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/number_text.h"

namespace quintor {

namespace {

// Chances under this are dropped from the arrays (their sum is kept in TripFigures::dropped):
// far below the 1e-12 the figures are good to, and it lets the paths without a top-line hit,
// whose upper tail thins out quickly, keep a short array.
constexpr double kNegligible = 1e-30;

struct Step {
    long d = 0;  // the net in units of g
    double p = 0.0;
    bool top = false;
};

// The smallest credits at which the running total of the final distribution reaches `level`.
TripPoint PointAt(const TripFigures& f, double level) {
    double cumulative = 0.0;
    for (size_t k = 0; k < f.finalMass.size(); ++k) {
        cumulative += f.finalMass[k];
        if (cumulative >= level) return {f.firstCredits + f.step * static_cast<long>(k), true};
    }
    return {f.exactLimit, false};
}

// Backward pass: after it, chance[k] is the chance of going broke within `hands` hands from
// bet + g k credits (credits bet + g k + j with 0 <= j < g go broke at the same hands). With r
// hands left a bankroll of (r + 1) bets or more cannot go broke, so only k < r bet / g are kept.
std::vector<double> BrokeChanceByBankroll(const std::vector<Step>& steps, long betUnits,
                                          int hands) {
    const long size = static_cast<long>(hands) * betUnits;
    std::vector<double> chance(size, 0.0), next(size, 0.0);
    long active = 0;  // chance[k] is 0 from here on
    for (int r = 1; r <= hands; ++r) {
        const long newActive = static_cast<long>(r) * betUnits;
        std::fill(next.begin(), next.begin() + newActive, 0.0);
        for (const Step& s : steps) {
            // Target j = k + d: broke below 0, chance[j] below `active`, safe above.
            const long brokeEnd = std::clamp(-s.d, 0L, newActive);
            for (long k = 0; k < brokeEnd; ++k) next[k] += s.p;
            const long from = brokeEnd;
            const long to = std::min(newActive, active - s.d);
            for (long k = from; k < to; ++k) next[k] += s.p * chance[k + s.d];
        }
        chance.swap(next);
        active = newActive;
    }
    return chance;
}

long LeastBankroll(const std::vector<double>& chance, long bet, long g, double level) {
    for (size_t k = 0; k < chance.size(); ++k) {
        if (chance[k] < level) return bet + g * static_cast<long>(k);
    }
    return bet + g * static_cast<long>(chance.size());
}

}  // namespace

bool PlanTrip(const HandDistribution& hand, long bankroll, int hands, TripFigures& f,
              std::string& error) {
    if (hands < 1 || hands > kMaxTripHands) {
        // Worded as the trip planner's window says it.
        error = "The number of hands must be a whole number from 1 to " + CountText(kMaxTripHands) +
                ".";
        return false;
    }
    if (bankroll < 0 || bankroll > kMaxTripBankroll) {
        error = "The bankroll must be from 0 to " + CountText(kMaxTripBankroll) + " credits.";
        return false;
    }
    if (hand.outcomes.empty() || hand.bet < 1) {
        error = "The game has no hand distribution.";
        return false;
    }
    const long bet = hand.bet;
    long g = bet;
    for (const HandOutcome& o : hand.outcomes) g = std::gcd(g, std::labs(o.net));
    std::vector<Step> steps;
    long maxUp = 0;
    for (const HandOutcome& o : hand.outcomes) {
        if (o.net < -bet) {
            error = "A hand cannot lose more than its bet.";
            return false;
        }
        steps.push_back({o.net / g, o.probability, o.topLine});
        maxUp = std::max(maxUp, o.net / g);
    }
    const double pTop = hand.TopLineProbability();
    const long betUnits = bet / g;

    f = TripFigures{};
    f.bankroll = bankroll;
    f.hands = hands;
    f.bet = bet;
    f.step = g;
    const long r0 = bankroll % g;
    f.firstCredits = r0;
    // The exact part of the final distribution reaches an eighth of a bet per hand above the
    // start, and at least two top prizes: beyond the 95% point of any trip but one that wins
    // well over 12% of its bets 5% of the time.
    const long tripBets = static_cast<long>(hands) * bet;
    const long margin = std::min(tripBets, std::max(tripBets / 8, 2 * maxUp * g));
    f.exactLimit = bankroll + std::max(margin, 1L);
    // With r hands left, credits of exactLimit + r bets or more can neither go broke nor end
    // below exactLimit: they move to the `above` bin.
    const auto limitIndex = [&](long r) { return (f.exactLimit + r * bet - r0 + g - 1) / g; };
    const long size = limitIndex(hands);

    // No top-line hit in the r hands still to play, for mass that can no longer go broke.
    std::vector<double> noTopAfter(hands + 1, 1.0);
    for (int r = 1; r <= hands; ++r) noTopAfter[r] = noTopAfter[r - 1] * (1.0 - pTop);

    // all: every path; noTop: the paths without a top-line hit so far.
    std::vector<double> allNow(size, 0.0), allNext(size, 0.0), noTopNow(size, 0.0),
        noTopNext(size, 0.0);
    double above = 0.0, noTopAbove = 0.0;
    const long start = bankroll / g;
    allNow[start] = noTopNow[start] = 1.0;
    long hi = start;       // no mass above this index
    long hiNoTop = start;  // nor of the paths without a top-line hit, which climb more slowly
    long maxUpNoTop = 0;
    for (const Step& s : steps) {
        if (!s.top) maxUpNoTop = std::max(maxUpNoTop, s.d);
    }
    f.brokeByHand.assign(hands + 1, 0.0);
    f.brokeByHand[0] = bankroll < bet ? 1.0 : 0.0;
    for (int n = 1; n <= hands; ++n) {
        const long limit = limitIndex(hands - n);
        const long newHi = std::min(limit - 1, hi + maxUp);
        const long newHiNoTop = std::min(limit - 1, hiNoTop + maxUpNoTop);
        const double* __restrict all = allNow.data();
        const double* __restrict noTop = noTopNow.data();
        double* __restrict next = allNext.data();
        double* __restrict noTopTo = noTopNext.data();
        // The broke zone is always cleared: size >= betUnits.
        std::fill(next, next + std::max(newHi + 1, betUnits), 0.0);
        std::fill(noTopTo, noTopTo + std::max(newHiNoTop + 1, betUnits), 0.0);
        for (long k = 0; k < std::min(betUnits, hi + 1); ++k) next[k] = all[k];
        for (long k = 0; k < std::min(betUnits, hiNoTop + 1); ++k) noTopTo[k] = noTop[k];
        const double survive = noTopAfter[hands - n];
        for (const Step& s : steps) {
            const long last = std::min(hi, limit - 1 - s.d);  // the last k whose target is kept
            const long d = s.d;
            const double p = s.p;
            for (long k = betUnits; k <= last; ++k) next[k + d] += p * all[k];
            for (long k = std::max(betUnits, last + 1); k <= hi; ++k) above += p * all[k];
            if (s.top) continue;
            const long lastNoTop = std::min(hiNoTop, limit - 1 - s.d);
            for (long k = betUnits; k <= lastNoTop; ++k) noTopTo[k + d] += p * noTop[k];
            for (long k = std::max(betUnits, lastNoTop + 1); k <= hiNoTop; ++k) {
                noTopAbove += p * noTop[k] * survive;
            }
        }
        for (long k = betUnits; k <= newHi; ++k) {
            if (next[k] < kNegligible) {
                f.dropped += next[k];
                next[k] = 0.0;
            }
        }
        for (long k = betUnits; k <= newHiNoTop; ++k) {
            if (noTopTo[k] < kNegligible) noTopTo[k] = 0.0;
        }
        allNow.swap(allNext);
        noTopNow.swap(noTopNext);
        hi = newHi;
        hiNoTop = newHiNoTop;
        while (hi >= betUnits && allNow[hi] == 0.0) --hi;
        while (hiNoTop >= betUnits && noTopNow[hiNoTop] == 0.0) --hiNoTop;
        double broke = 0.0;
        for (long k = 0; k < std::min(betUnits, hi + 1); ++k) broke += allNow[k];
        f.brokeByHand[n] = broke;
    }

    f.brokeChance = f.brokeByHand[hands];
    double ahead = above, noTopTotal = noTopAbove;
    for (long k = 0; k <= hi; ++k) {
        if (r0 + g * k > bankroll) ahead += allNow[k];
    }
    for (long k = 0; k <= hiNoTop; ++k) noTopTotal += noTopNow[k];
    f.aheadChance = ahead;
    f.topLineChance = 1.0 - noTopTotal;
    // Above hi the buffers may still hold the chances of an earlier hand.
    f.finalMass.assign(allNow.begin(), allNow.begin() + hi + 1);
    f.finalMass.resize(limitIndex(0), 0.0);
    f.massAbove = above;
    f.low5 = PointAt(f, 0.05);
    f.median = PointAt(f, 0.5);
    f.high95 = PointAt(f, 0.95);

    const std::vector<double> byBankroll = BrokeChanceByBankroll(steps, betUnits, hands);
    f.bankrollFor5 = LeastBankroll(byBankroll, bet, g, 0.05);
    f.bankrollFor1 = LeastBankroll(byBankroll, bet, g, 0.01);
    return true;
}

LongRunRuin ComputeLongRunRuin(const HandDistribution& hand, long bankroll) {
    LongRunRuin result;
    if (hand.outcomes.empty() || hand.bet < 1 || hand.MeanNet() <= 0.0) return result;
    // Every hand loses at most one bet, so the credits can only step down one bet at a time: to
    // go broke from m bets the player must first lose one bet more than he has won, then another,
    // m times over, each with the same chance rho. Conditioning on the first hand (net x bets)
    // gives rho = sum p(x) rho^(x + 1), that is f(rho) = sum p(x) rho^x - 1 = 0: f is convex,
    // f(1) = 0 and f'(1) = the mean net > 0, f -> infinity at 0, so the root we want is the one
    // in (0, 1), found by bisection. Exact when every net is a whole number of bets.
    const double bet = hand.bet;
    const auto f = [&](double rho) {
        double sum = -1.0;
        for (const HandOutcome& o : hand.outcomes) {
            sum += o.probability * std::pow(rho, static_cast<double>(o.net) / bet);
        }
        return sum;
    };
    double delta = 1e-3;
    while (delta > 1e-15 && f(1.0 - delta) >= 0.0) delta /= 2.0;
    if (f(1.0 - delta) >= 0.0) return result;  // an edge too small to tell from an even game
    double lo = 1e-12, hi = 1.0 - delta;
    for (int i = 0; i < 200 && hi - lo > 1e-17; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0.0 ? lo : hi) = mid;
    }
    result.certain = false;
    result.ratio = 0.5 * (lo + hi);
    for (const HandOutcome& o : hand.outcomes) {
        if (o.net % hand.bet != 0) result.exact = false;
    }
    const long bets = bankroll / hand.bet;
    result.chance = std::pow(result.ratio, static_cast<double>(bets));
    const auto least = [&](double level) {
        return hand.bet * static_cast<long>(std::ceil(std::log(level) / std::log(result.ratio)));
    };
    result.bankrollFor5 = least(0.05);
    result.bankrollFor1 = least(0.01);
    return result;
}

}  // namespace quintor
