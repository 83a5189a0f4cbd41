#pragma once

// A tier's figures: a ranked list of rules played over every walked hand, per rule the share of
// deals it decides and what it loses there against best play (and in the double draw games on
// which lines its holds draw again), the list's return, and for the full list its exceptions, the
// hands on which the first fitting rule is not best play.

#include <vector>

#include "game_analysis/card_hands.h"
#include "game_analysis/strategy_ranking.h"
#include "strategy/hold_rule.h"
#include "strategy/strategy_card.h"

namespace quintor {

// Fills `tier` (whose tier field is set) from the list `order` of rules `defs` (fitting as
// `rules` says) played over the hands; the card gives the context and line names of the rules'
// names. A sum of weighted values over `denominator` is a return; `deals` are all deals walked.
void FillTier(const CardHands& c, const ranking::RuleSet& rules, const std::vector<HoldRule>& defs,
              const std::vector<int>& order, const StrategyCard& card, double denominator,
              double deals, CardTierResult& tier);

}  // namespace quintor
