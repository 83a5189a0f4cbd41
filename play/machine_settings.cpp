/*
 * Plain setters on the machine's state for its identity, files, modes, options, bet and placed
 * hands. They write fields and load or save nothing themselves, so a new game name or file path
 * takes effect when other code next reads it. Preset play is a flag apart from the play mode, and
 * the mode setters here keep the two in step.
 */
#include "play/machine_settings.h"

#include <algorithm>

#include "play/game_settings.h"
#include "play/money.h"

namespace quintor {

void SetGameIdentity(PokerGame& game, int id, const std::string& name, int table) {
    game.ident.gameId = id;
    game.ident.gameName = name;
    game.ident.activeTable = table;
}

void SetGameName(PokerGame& game, const std::string& name) {
    game.ident.gameName = name;
}

void SetGameId(PokerGame& game, int id) {
    game.ident.gameId = id;
}

void SetActiveTable(PokerGame& game, int table) {
    game.ident.activeTable = table;
}

void UseGameFiles(PokerGame& game, ProfileFile* store, const std::string& settingsFile,
                  const std::string& gameFile) {
    game.files.store = store;
    game.files.settingsFile = settingsFile;
    game.files.gameFile = gameFile;
}

void SetGameFile(PokerGame& game, const std::string& path) {
    game.files.gameFile = path;
}

void SetAnalysisFiles(PokerGame& game, bool summary, bool detail) {
    game.writeSummaryFile = summary;
    game.writeDetailFile = detail;
}

void SetPlayMode(PokerGame& game, PlayMode mode) {
    game.settings.mode = mode;
    game.flow.dealPresetCards = false;
}

// Sets the flag and the mode itself, since SetPlayMode would switch preset play off.
void EnterErrorLogMode(PokerGame& game) {
    game.flow.dealPresetCards = true;
    game.settings.mode = kModeErrorLog;
    game.errorLog.replayError = 0;
}

void SetPresetPlay(PokerGame& game, bool on) {
    game.flow.dealPresetCards = on;
}

void ToggleSounds(PokerGame& game) {
    // Any value other than 1 becomes 1, while the two toggles below turn any value other than 0
    // into 0.
    game.settings.sounds = game.settings.sounds == 1 ? 0 : 1;
}

bool SetRetireErrors(PokerGame& game, int after) {
    if (after < 0 || after > kMaxRetireErrorAfter) return false;
    game.errorLog.retireAfter = after;
    return true;
}

void ToggleDoubleUp(PokerGame& game) {
    game.settings.doubleUpEnabled = game.settings.doubleUpEnabled != 0 ? 0 : 1;
}

void ToggleShowDollar(PokerGame& game) {
    game.settings.showDollar = game.settings.showDollar != 0 ? 0 : 1;
}

void SetBetAndCoin(PokerGame& game, int bet, double coin, int maxBet) {
    // With maxBet 5, a bet of 3 stays 3, but 0 and 7 both become 5. The meter sync comes last so
    // that it runs with the new bet and coin in place.
    game.settings.bet = bet >= 1 && bet <= maxBet ? bet : maxBet;
    game.settings.coinValue = coin;
    SyncRulesToMeter(game);
}

void StartNewGameFile(PokerGame& game) {
    game.settings.mode = kModeWarning;
    // A table whose most is below 5 starts at its own most, so the rules must be loaded first.
    game.settings.bet = std::min(5, game.rules->payTable.maxBet);
    game.flow.dealPresetCards = false;
    EmptyForNewGameFile(game);
    ResetStatistics(game, false);
}

void PlaceHand(PokerGame& game, const std::array<int, 5>& hand, const std::array<int, 5>& draws) {
    game.cards.hand = hand;
    game.cards.drawCards = draws;
    game.cards.dealtHand = hand;
}

}  // namespace quintor
