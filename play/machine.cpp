#include "play/machine.h"

#include <algorithm>

#include "play/game_settings.h"
#include "play/play_sequence.h"

namespace quintor {

void Machine::HoldNothing() {
    quintor::HoldNothing(game_);
}

void Machine::ShowCardBacks() {
    quintor::ShowCardBacks(game_);
}

void Machine::RaiseBet() {
    quintor::RaiseBet(game_);
}

void Machine::SetMaxBet() {
    quintor::SetMaxBet(game_);
}

void Machine::SeedBonusDraws(std::uint32_t seed) {
    quintor::SeedBonusDraws(game_, seed);
}

void Machine::ScriptBonusDraws(BonusRandom scripted) {
    quintor::ScriptBonusDraws(game_, std::move(scripted));
}

bool Machine::ChangeCoin(double newValue) {
    return ConvertCoin(game_, newValue);
}

void Machine::StartNewGameFile() {
    game_.settings.mode = kModeWarning;
    game_.settings.bet = std::min(5, game_.rules->payTable.maxBet);
    game_.flow.dealPresetCards = false;
    EmptyForNewGameFile(game_);
    quintor::ResetStatistics(game_, false);
}

void Machine::SetIdentity(int id, const std::string& name, int table) {
    game_.ident.gameId = id;
    game_.ident.gameName = name;
    game_.ident.activeTable = table;
}

void Machine::SetGameName(const std::string& name) {
    game_.ident.gameName = name;
}

void Machine::SetGameId(int id) {
    game_.ident.gameId = id;
}

void Machine::SetActiveTable(int table) {
    game_.ident.activeTable = table;
}

void Machine::SetMode(PlayMode mode) {
    game_.settings.mode = mode;
    game_.flow.dealPresetCards = false;
}

void Machine::EnterErrorLogMode() {
    game_.flow.dealPresetCards = true;
    game_.settings.mode = kModeErrorLog;
    game_.errorLog.replayError = 0;
}

void Machine::SetPresetPlay(bool on) {
    game_.flow.dealPresetCards = on;
}

void Machine::ToggleSounds() {
    game_.settings.sounds = game_.settings.sounds == 1 ? 0 : 1;
}

void Machine::ToggleDoubleUp() {
    game_.settings.doubleUpEnabled = game_.settings.doubleUpEnabled != 0 ? 0 : 1;
}

void Machine::ToggleShowDollar() {
    game_.settings.showDollar = game_.settings.showDollar != 0 ? 0 : 1;
}

void Machine::ToggleShowCash() {
    quintor::ToggleShowCash(game_);
}

void Machine::SetSpeed(int speed) {
    ApplySpeed(game_, speed);
}

void Machine::SetBetAndCoin(int bet, double coin, int maxBet) {
    game_.settings.bet = bet >= 1 && bet <= maxBet ? bet : maxBet;
    game_.settings.coinValue = coin;
}

void Machine::ResetStatistics(bool save) {
    quintor::ResetStatistics(game_, save);
}

bool Machine::ClearErrorLog() {
    return quintor::ClearErrorLog(game_);
}

}  // namespace quintor
