/*
 * Gathers an analysis run's input from the game's fields, and afterwards puts the run's tables and
 * last hand back into the game.
 */
#include "play/game_analysis_input.h"

#include "strategy/hold_analysis.h"

namespace quintor {

GameAnalysisInput AnalysisInputOf(const PokerGame& game) {
    GameAnalysisInput input;
    input.rules = game.rules;
    input.deck = game.deck.CardsInUse();
    input.bet = game.settings.bet;
    input.coinValue = game.settings.coinValue;
    input.tables = game.holdTables;
    input.gameId = game.ident.gameId;
    input.gameName = game.ident.gameName;
    input.settingsFile = game.files.settingsFile;
    input.store = game.files.store;
    input.writeSummaryFile = game.writeSummaryFile;
    input.writeDetailFile = game.writeDetailFile;
    input.meterRoyal = MeterRoyalOf(game);
    return input;
}

GameAnalysisInput UnsavedAnalysisInputOf(const PokerGame& game) {
    GameAnalysisInput input = AnalysisInputOf(game);
    // Only the copy is altered, so the game keeps its own store and file flags.
    input.store = nullptr;
    input.writeSummaryFile = false;
    input.writeDetailFile = false;
    return input;
}

void TakeAnalysisOutcome(PokerGame& game, const GameAnalysisOutcome& outcome) {
    // The tables are taken even when no hand was evaluated; faces and holds then stay as they
    // were.
    game.holdTables = outcome.tables;
    if (!outcome.handEvaluated) return;
    // The faces are set first, so HoldInputOf below is given a game that already has them.
    game.cards.faces = outcome.lastHand;
    TakeHoldChoice(game, true,
                   AnalyzeHand(*game.rules, HoldInputOf(game, true), game.eval, game.holds));
}

bool RoundDealsOf(const PokerGame& game, std::vector<DealDraws>& deals, std::string& error) {
    SilentProgress progress;
    return CollectRoundDeals(AnalysisInputOf(game), progress, deals, error);
}

}  // namespace quintor
