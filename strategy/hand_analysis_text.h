#pragma once

// The hand analysis table: every hold of the analysed hand, best first, with its value, draws,
// winners, losers and the draws ending on each pay line (lowest line first), as tab-separated
// lines ended by "\r\n". Shared by the Hand Analysis dialog and the command line.

#include <string>

#include "game/poker_game.h"

namespace quintor {

enum class AnalysisView { kHands, kOdds, kReturn };

// The 32 hold masks ordered by value, highest first, by the exchange rule of the table (equal
// values are not swapped).
std::array<int, 32> HoldsByValue(const PokerGame& game);

// The table text for the results in game.holds (AnalyzeHand must have run on the game).
std::string HandAnalysisTable(const PokerGame& game, AnalysisView view);

}  // namespace quintor
