#pragma once

// The machine's side of a whole-game analysis (game_analysis/game_analysis.h): what the run reads
// of the analysis game, and what the game takes back from it.

#include "game_analysis/game_analysis.h"
#include "play/poker_game.h"

namespace quintor {

// The game's rules, deck, bet and coin, hold tables, id and name, files and file flags.
GameAnalysisInput AnalysisInputOf(const PokerGame& game);

// The same for a run whose figures are used and not kept: no store, no analysis file written.
GameAnalysisInput UnsavedAnalysisInputOf(const PokerGame& game);

// The game keeps the tables the run used; its cards.faces and hold results then describe the last
// hand evaluated, as after a walk on the game itself. The dealt hand's card indices stay.
void TakeAnalysisOutcome(PokerGame& game, const GameAnalysisOutcome& outcome);

// The best-hold draws of every deal of the game's table at its bet, for the distribution of a
// round of several hands: a walk that writes no file (CollectRoundDeals). False with a message
// where the game plays one hand a round.
bool RoundDealsOf(const PokerGame& game, std::vector<DealDraws>& deals, std::string& error);

}  // namespace quintor
