#pragma once

// Best play: the hold with the highest expected value, with the rules for equal values.

#include "game/poker_game.h"

namespace quintor {

// A hold's winning fraction: (draws - losers) / draws.
double WinningFraction(const PokerGame& game, int mask);

// Standard rule, applied to the masks in increasing order after holdValue[mask] is known: a
// greater value wins; an equal value wins for mask 31, or when its winning fraction is strictly
// greater than the current best's. Updates holds.bestValue and cards.bestHold.
void UpdateBestHold(PokerGame& game, int mask);

// Double-draw games: revalues the holds with two or more aces by the best draw-again threshold
// and compares every mask again (a greater value, or an equal one for mask 31, becomes best).
void DoubleDrawPass(PokerGame& game);

}  // namespace quintor
