#pragma once

// The hand analysis table: every hold of the analysed hand, best first, with its value, draws,
// winners, losers and the draws ending on each pay line (lowest line first), as tab-separated
// lines ended by "\r\n". Shared by the Hand Analysis dialog and the command line.

#include <array>
#include <string>

#include "game/hold_input.h"
#include "game/hold_results.h"
#include "game/rules.h"

namespace quintor {

enum class AnalysisView { kHands, kOdds, kReturn };

// The 32 holds ordered by value, highest first, by the exchange rule of the table (equal values
// are not swapped).
std::array<HoldMask, kHoldMasks> HoldsByValue(const HoldResults& holds);

// The table text for `holds`, the results of the hold analysis of `input` by `rules`.
std::string HandAnalysisTable(const Rules& rules, const HoldInput& input, const HoldResults& holds,
                              AnalysisView view);

}  // namespace quintor
