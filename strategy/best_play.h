#pragma once

// Best play: the hold with the highest expected value, with the rules for equal values.

#include <cstdint>

#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/rules.h"

namespace quintor {

// A hold's winning fraction: (draws - losers) / draws.
double WinningFraction(const HoldResults& h, int mask);

// Standard rule, applied to the masks in increasing order after holdValue[mask] is known: a
// greater value wins; an equal value wins for mask 31, or when its winning fraction is strictly
// greater than the current best's. Updates h.bestValue and bestHold.
void UpdateBestHold(HoldResults& h, HoldMask& bestHold, HoldMask mask);

// Double-draw games: revalues the holds of `hand` with two or more aces by the best draw-again
// threshold and compares every mask again (a greater value, or an equal one for mask 31, becomes
// best). Values in dollars at `bet` coins of coinValue.
void DoubleDrawPass(const Rules& rules, const HandCards& hand, int bet, double coinValue,
                    HandStatsWork& work, HoldResults& h, HoldMask& bestHold);

}  // namespace quintor
