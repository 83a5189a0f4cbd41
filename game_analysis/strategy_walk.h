#pragma once

// The strategy card's walk: every starting hand of a table valued and described. Each hold's value
// is a whole number (its pay over all its draws scaled to one common number of draws) from the
// table engine where it applies, else from the closed form (the four aces in order, Pick 'Em's
// piles) or the hand analysis (the double draw games' second draw); each hold is described by its
// facts, and the holds of a hand alike by their facts are one entry ("fine") of the hand. The
// hands are collected in walk order (card_hands.h), so the result does not depend on the
// number of threads.

#include <array>
#include <cstdint>
#include <string>

#include "analysis/progress_sink.h"
#include "game_analysis/card_hands.h"
#include "game_analysis/game_analysis.h"
#include "strategy/hold_rule.h"
#include "strategy/strategy_card.h"

namespace quintor {

// Every starting hand of a table valued and described: what the ranking and the figures start
// from.
struct WalkedTable {
    RuleContext context;
    std::array<std::string, 15> lineNames{};
    std::int64_t lcm = 1;
    CardHands collected;
    double deals = 0.0;
    double denominator = 0.0;  // deals * lcm * bet: a sum of weighted values over it is a return
};

// Walks the game's table (which StrategySupported accepts) on `threads` worker threads, showing
// progress from 0 to progressTop percent: kReady, kCancelled, or kUnsupported with the reason
// (a table whose values or sums the exact numbers cannot hold).
CardStatus WalkTable(const GameAnalysisInput& game, ProgressSink& progress, int threads,
                     int progressTop, WalkedTable& out, std::string& reason);

}  // namespace quintor
