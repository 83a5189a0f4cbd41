#pragma once

// Best play: the hold with the highest expected value, with the rules for equal values.

#include <array>
#include <cstdint>

#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/rules.h"

namespace quintor {

// A hold's winning fraction: (draws - losers) / draws.
double WinningFraction(const HoldResults& h, HoldMask hold);

// Standard rule, applied to the masks in increasing order after holdValue[mask] is known: a
// greater value wins; an equal value wins for mask 31, or when its winning fraction is strictly
// greater than the current best's. Updates h.bestValue and bestHold.
void UpdateBestHold(HoldResults& h, HoldMask& bestHold, HoldMask mask);

// Double-draw games, one hold with two aces or more: the pay lines a second draw is valued on
// (lines of pairs that the hold reaches, a four-of-a-kind bonus only when it lists the ace) and
// the hold's own line, the worst first result a threshold may draw again on.
struct DrawAgainLines {
    int lines = 0;  // the table's lines, at most kMaxPayLines
    int top = 0;    // the line the held cards make (the last line when none)
    std::array<bool, kMaxPayLines> reachable{};
};
DrawAgainLines LinesToDrawAgainOn(const Rules& rules, const HoldResults& h, HoldMask hold);

// Double-draw games: revalues the holds of `hand` with two or more aces by the best draw-again
// threshold and compares every mask again (a greater value, or an equal one for mask 31, becomes
// best). Values in dollars at `bet` coins of coinValue.
void DoubleDrawPass(const Rules& rules, const HandCards& hand, int bet, double coinValue,
                    HandStatsWork& work, HoldResults& h, HoldMask& bestHold);

}  // namespace quintor
