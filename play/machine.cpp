#include "play/machine.h"

#include "play/game_settings.h"
#include "play/machine_settings.h"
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
    quintor::StartNewGameFile(game_);
}

void Machine::SetIdentity(int id, const std::string& name, int table) {
    SetGameIdentity(game_, id, name, table);
}

void Machine::SetGameName(const std::string& name) {
    quintor::SetGameName(game_, name);
}

void Machine::SetGameId(int id) {
    quintor::SetGameId(game_, id);
}

void Machine::SetActiveTable(int table) {
    quintor::SetActiveTable(game_, table);
}

void Machine::SetMode(PlayMode mode) {
    SetPlayMode(game_, mode);
}

void Machine::EnterErrorLogMode() {
    quintor::EnterErrorLogMode(game_);
}

void Machine::SetPresetPlay(bool on) {
    quintor::SetPresetPlay(game_, on);
}

void Machine::ToggleSounds() {
    quintor::ToggleSounds(game_);
}

void Machine::ToggleDoubleUp() {
    quintor::ToggleDoubleUp(game_);
}

void Machine::ToggleShowDollar() {
    quintor::ToggleShowDollar(game_);
}

void Machine::ToggleShowCash() {
    quintor::ToggleShowCash(game_);
}

void Machine::SetSpeed(int speed) {
    ApplySpeed(game_, speed);
}

void Machine::SetBetAndCoin(int bet, double coin, int maxBet) {
    quintor::SetBetAndCoin(game_, bet, coin, maxBet);
}

void Machine::ResetStatistics(bool save) {
    quintor::ResetStatistics(game_, save);
}

bool Machine::ClearErrorLog() {
    return quintor::ClearErrorLog(game_);
}

}  // namespace quintor
