#pragma once

// The candidate rules of a strategy card: for every exact hold description ("fine") of a table,
// its exact rule and the rules that generalise it (an open rank range, any kickers, any windows,
// more wild cards...), and which fines each rule fits. Rules that fit the same fines of the table
// play alike, so only the one that says least is offered to the search.

#include <cstdint>
#include <vector>

#include "game_analysis/strategy_ranking.h"
#include "strategy/hold_rule.h"

namespace quintor {

// The fines each rule fits (ascending per rule). Rules and fines meet only with equal kind, wild
// cards and natural cards (and made rules with rank groups).
ranking::RuleSet FitsOf(const std::vector<HoldRule>& defs, const std::vector<HoldFacts>& fineFacts);

// The rules the tiers are chosen from, in the order they were first offered (the fines' order):
// every fine's generalisations (and in Pick 'Em the last rule, "Either pile", which no fine
// offers), of the rules that fit the same fines the most open one, rules that fit none left out.
std::vector<HoldRule> CandidateRules(const std::vector<HoldFacts>& fineFacts,
                                     const RuleContext& context);

// The rules of the lists narrowed to the fines they fit on this table (NarrowedRule: they fit
// the same ones, so they play alike): the card states no count that cannot occur.
void NarrowListedRules(const std::vector<std::vector<int>>& lists, const ranking::RuleSet& rules,
                       const std::vector<HoldFacts>& fineFacts, std::vector<HoldRule>& defs);

}  // namespace quintor
