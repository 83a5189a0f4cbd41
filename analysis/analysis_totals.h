#pragma once

#include <array>

#include "game/pay_table.h"

namespace quintor {

// The accumulators of one whole-game analysis, cleared at the start of every run. D = 0..5 is the
// number of cards the best hold of a starting hand draws, L a pay-line index. Every figure is a
// double: weighted counts of final hands reach about 2e13. Weights are the number of real deals an
// evaluated hand stands for.
struct AnalysisTotals {
    double totalReturn = 0.0;  // sum of weight x bestValue, dollars (the "ER" figure)
    double payoutPct = 0.0;    // totalReturn / cost x 100, set after the walk
    // [D]: weight of the starting hands whose best hold draws D cards; [6]: all of them.
    std::array<double, 7> initHands{};
    // [D][L]: weight x draws of the best hold that end on line L.
    std::array<std::array<double, kMaxPayLines>, 6> lineHits{};
    std::array<double, kMaxPayLines> lineTotal{};        // lineHits summed over D
    std::array<double, kMaxPayLines> lineAllPossible{};  // normalised over all starting hands
    std::array<double, 6> nothingHits{};                 // the same for final hands paying nothing
    double nothingTotal = 0.0;
    double nothingAllPossible = 0.0;
    std::array<double, 6> finalHands{};  // [D]: weight x all draws of the best hold
    double finalTotal = 0.0;
    double finalAllPossible = 0.0;
    // Double-draw games: weight x the chance that best play, second draw included, ends on line
    // L (or pays nothing).
    std::array<double, kMaxPayLines> secondDrawChance{};
    double secondDrawNothingChance = 0.0;
    // Games of one hold and one draw: the moments of a round of hands played from one hold, each
    // hand drawing from its own copy of the deck. Per evaluated hand, m is the mean pay of its best
    // hold's draws and s their mean squared pay, in bets of one hand; the sums are weighted like
    // initHands[6]. Var(round of n) = n E[s - m^2] + n^2 Var(m): the hands of a round share the
    // deal, so their pays are correlated through m.
    double dealMean = 0.0;        // sum of weight x m
    double dealMeanSquare = 0.0;  // sum of weight x m^2
    double drawSquare = 0.0;      // sum of weight x s
};

}  // namespace quintor
