#pragma once

// The strategy card generator: for the analysis game's table it values every hold of every
// starting-hand class (the walk of the whole-game analysis), ranks the hold rules so that the full
// list plays as close to optimally as the rules allow, and chooses the tiers of at most 15, 30 and
// 60 rules that lose the least. Everything it reports is summed over every starting hand, weighted
// by the real deals each class stands for.
//
// Its parts, each readable alone: the walk (strategy_walk.h: every hold of every starting hand
// valued and described), rule generalisation (rule_generalisation.h: the candidate rules and the
// holds each fits), the search (strategy_search.h over the ranking of strategy_ranking.h: the
// list of each tier), tier filling (tier_filling.h: a list's figures and exceptions) and the cache
// (strategy_cache.h).

#include <string>
#include <vector>

#include "analysis/progress_sink.h"
#include "game_analysis/game_analysis.h"
#include "game_analysis/strategy_cache.h"
#include "strategy/strategy_card.h"

namespace quintor {

// Whether the generator can describe this game's holds by rules; when not, why (a sentence for the
// player). Sneak Peak (a known sixth card) is refused. The four aces in order pay by the cards'
// positions: their card is played over every order of every dealt hand (each order a deal of its
// own), its holds valued by the closed form, and the full list's exceptions are where the order
// matters. Pick 'Em's card ranks the two piles' holds (see hold_rule.h), valued by the closed form,
// and ends in "Either pile". In the double draw games a hold of two aces or more is valued with its
// second draw at the hand analysis's best threshold, and each rule says on which line (or worse)
// its holds draw again.
bool StrategySupported(const GameAnalysisInput& game, std::string& why);

struct StrategyOptions {
    int threads = 0;  // worker threads; 0 uses every core
};

// Builds the card of the game's current table (game.rules->payTable at game.bet) on worker
// threads, each with its own placed hand and engine scratch, showing progress and stopping at
// Cancel (status kCancelled). An unsupported game answers kUnsupported at once. The result does not
// depend on the number of threads.
StrategyCard GenerateStrategyCard(const GameAnalysisInput& game, int tableIndex,
                                  ProgressSink& progress, const StrategyOptions& options = {});

// What a ranked list of rules of one's own returns on the game's current table: its figures as a
// tier's (use and cost per rule; the card's last rule, "Discard everything" or "Either pile", is
// added at the end when missing). False with the reason when the game is not supported or the
// walk was cancelled.
bool EvaluateRuleList(const GameAnalysisInput& game, const std::vector<HoldRule>& rules,
                      ProgressSink& progress, const StrategyOptions& options, CardTierResult& out,
                      std::string& reason);

// The cached card when it fits the table, else a generated one, cached when it is complete.
StrategyCard StrategyCardFor(const GameAnalysisInput& game, int tableIndex, ProgressSink& progress,
                             const StrategyOptions& options = {});

}  // namespace quintor
