#pragma once

// Compares the closed-form analysis of the current hand with the oracle, hold by hold.

#include <string>
#include <vector>

#include "play/poker_game.h"

namespace quintor::testing_support {

struct HoldMismatch {
    int mask = 0;
    std::string what;  // "draws", "losers" or "line N", with both figures
};

// Runs AnalyzeHand(game, false) and the oracle on every hold whose mask is in `masks` (all 32
// when empty), in a standard game. Returns the mismatches found.
std::vector<HoldMismatch> CompareWithOracle(PokerGame& game, const std::vector<int>& masks = {});

// Runs AnalyzeHand(game, false) and compares every hold's integers with the tables in
// game.holdTables (which must fit the game): draws, draws that pay, the draws of every line and the
// pay summed over the draws (the closed form's line counts times the line pays); then the values
// and the best hold the tables give (a different hold of the same value counts as the same). Leaves
// the tables' analysis in game.holds.
std::vector<HoldMismatch> CompareTablesWithClosedForm(PokerGame& game);

// A one-line description of the hand ("AH KH QH JH TH").
std::string HandText(const PokerGame& game);

}  // namespace quintor::testing_support
