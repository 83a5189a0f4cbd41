#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

struct BreakEvenOptions {
    std::string game;
    int table = 0;
    double coin = 0.25;
    int threads = 0;  // 0: every core
    bool allSteps = false;
};

// The break-even meter of a progressive royal on one pay table at five coins: the least meter (in
// dollars at the coin) at which best play, re-optimised at the meter, returns at least 100%,
// beside the one keeping the fixed table's strategy, then the strategy's steps from the table's
// own royal up (the first few dozen; with allSteps every step up to twice the break-even, with the
// return at each). Writes no file. Returns 0, or 1 for an unknown game or table, a bad setting or
// a table whose break-even cannot be computed (BreakEvenAnalysis::Refusal).
int RunBreakEvenCommand(const std::string& settingsFile, const BreakEvenOptions& options,
                        std::ostream& out, std::ostream& err);

}  // namespace quintor::cli
