#pragma once

// The last step of a tier's choice: local changes to its ranked list at its number of rules (or
// fewer), each kept only when the list then returns more. Two kinds, in rounds until neither
// gains: a swap of two neighbouring rules, and a split of a rule into two, a narrower rule that
// fits some of its holds put in its place and the rule itself moved to its best place below or
// above (the list's cheapest rule taken off again when that would pass the limit). The greedy
// searches never take a split whose first half gains nothing on its own.

#include <atomic>
#include <vector>

#include "analysis/progress_sink.h"
#include "game_analysis/strategy_ranking.h"

namespace quintor::ranking {

// Improves `order` (ending with a rule fitting every hand, kept last) at most `limit` rules
// long; never returns a list that returns less. The narrower rules of a split are those whose
// fits are a strict part of the rule's.
std::vector<int> ImproveList(const HandSet& hands, const RuleSet& rules, const Index& index,
                             std::vector<int> order, int limit, const std::atomic<bool>& stop);

// Improves the lists of the limited tiers (the first `limits.size()` of `lists`, at most
// limits[t] rules each) at once, one thread per tier, this thread keeping the progress sink
// pumped; then a longer tier takes a shorter tier's list when that returns more. False when
// cancelled (the lists are then as they were).
bool ImproveTierLists(const HandSet& hands, const RuleSet& rules, const std::vector<int>& limits,
                      ProgressSink& progress, std::vector<std::vector<int>>& lists);

}  // namespace quintor::ranking
