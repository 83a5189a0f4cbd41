#pragma once

// The search for the strategy card's lists: for each tier (at most 15, 30 and 60 rules, and the
// full list of at most kFullListCap) the ranked list of rules that returns the most among those
// the searches find. Two starts: the greedy list grown from the last rule alone, and the list
// built from the top; each trimmed to every shorter length, the shortest tier searched wider
// (strategy_ranking.h says how each search goes).

#include <vector>

#include "analysis/progress_sink.h"
#include "game_analysis/strategy_ranking.h"

namespace quintor {

inline constexpr int kFullListCap = 120;

// The lists of the four tiers, shortest first, each ending with lastRule (which fits every hand),
// searched on `threads` threads over the hands (merged: ranking::MergeAlike) and the rules.
// Shows progress from 50 to 99 percent on this thread, which also keeps the progress sink pumped
// while it waits for the other threads. False when cancelled.
bool SearchTierLists(const ranking::HandSet& hands, const ranking::RuleSet& rules, int lastRule,
                     int threads, ProgressSink& progress, std::vector<std::vector<int>>& lists);

}  // namespace quintor
