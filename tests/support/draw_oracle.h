#pragma once

// The oracle: counts a hold by dealing out every possible draw and finding each final hand's pay
// line with the naive classifier (naive_classifier.h), not with the evaluator the closed form
// builds on. Slow and plain on purpose; the closed-form counts must equal it exactly.

#include <array>
#include <vector>

#include "play/poker_game.h"

namespace quintor::testing_support {

struct OracleCounts {
    long draws = 0;
    long losers = 0;
    std::array<long, kMaxPayLines> lineCounts{};
};

// Every draw of the hold `mask` from the deck cards not in `outCards` (deck indices), placed into
// the discarded positions in order. In Type 5 games the order of the drawn cards counts: a draw
// that could show the four aces in order (only a 4 ACE$ BONUS line reads positions) is placed in
// every order, any other draw counts drawCount! times. Works on a copy of the game.
OracleCounts EnumerateDraws(const PokerGame& game, int mask, const std::vector<int>& outCards);

// The same with the five hand cards out.
OracleCounts EnumerateDraws(const PokerGame& game, int mask);

}  // namespace quintor::testing_support
