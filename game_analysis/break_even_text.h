#pragma once

// The break-even meter's report as the command-line tool prints it and the Game Analysis window
// shows it: the table's own royal and its return, the two break-even meters in dollars at the
// coin, then the strategy's steps above the fixed royal.

#include <string>

#include "game_analysis/break_even.h"

namespace quintor {

// A line each. Without allSteps the first few dozen steps; with it every step up to twice the
// break-even, with the return just past each.
std::string BreakEvenText(const BreakEvenAnalysis& analysis, const std::string& gameName, int table,
                          double coin, bool allSteps);

}  // namespace quintor
