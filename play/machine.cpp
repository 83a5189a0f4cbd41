/*
 * Gives callers one object through which to change the machine state held in game_. Most methods
 * hand game_ straight to the free function that does the work and return its result unchanged, so
 * the rules on arguments and failures are kept there. The exceptions work on game_ directly: they
 * bind the deck, reload the pay table, shuffle between hands or install a callback. The store and
 * paths kept in game_.files are what ReloadPayTable later reads from.
 */
#include "play/machine.h"

#include <utility>

#include "game/pay_table.h"
#include "game/rules.h"

#include "play/drill_play.h"
#include "play/game_settings.h"
#include "play/hand_analysis.h"
#include "play/hand_analysis_setup.h"
#include "play/hold_tables.h"
#include "play/machine_settings.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"

namespace quintor {

// The quintor:: qualifier is needed here and in the methods like it: inside the class the plain
// name finds the member, which hides the free function.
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

bool Machine::SetHandsPerRound(int hands) {
    return quintor::SetHandsPerRound(game_, hands);
}

void Machine::SeedBonusDraws(std::uint32_t seed) {
    quintor::SeedBonusDraws(game_, seed);
}

void Machine::ScriptBonusDraws(BonusRandom scripted) {
    quintor::ScriptBonusDraws(game_, std::move(scripted));
}

void Machine::SetDoubleUpCards(DoubleUpStage::CardSource cards) {
    game_.stages.doubleUp.cards = std::move(cards);
}

void Machine::SetMeter(const ProgressiveMeter& meter, bool keepInFile) {
    quintor::SetMeter(game_, meter, keepInFile);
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

void Machine::EnterDrillMode() {
    quintor::EnterDrillMode(game_);
}

void Machine::SetPresetPlay(bool on) {
    quintor::SetPresetPlay(game_, on);
}

// Here the argument does the work: the choice stores itself into game_.
void Machine::AssignFixedHand(const FixedHandChoice& choice) {
    choice.Store(game_);
}

void Machine::ToggleSounds() {
    quintor::ToggleSounds(game_);
}

bool Machine::SetRetireErrors(int after) {
    return quintor::SetRetireErrors(game_, after);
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

void Machine::PrepareHandAnalysis(const PokerGame& source) {
    quintor::PrepareHandAnalysis(game_, source);
}

bool Machine::TakeFixedHand() {
    return quintor::TakeFixedHand(game_);
}

// With false the faces are read from the deck by index, so the hand must be complete first; with
// true the faces already in game_.cards are valued as they stand.
void Machine::AnalyzeHand(bool handIsSet) {
    quintor::AnalyzeHand(game_, handIsSet);
}

AutoplayResult Machine::Autoplay(const AutoplayOptions& options, ProgressSink& progress) {
    return quintor::Autoplay(game_, options, progress);
}

void Machine::SetAnalysisFiles(bool summary, bool detail) {
    quintor::SetAnalysisFiles(game_, summary, detail);
}

void Machine::TakeAnalysisOutcome(const GameAnalysisOutcome& outcome) {
    quintor::TakeAnalysisOutcome(game_, outcome);
}

void Machine::PlaceHand(const std::array<int, 5>& hand, const std::array<int, 5>& draws) {
    quintor::PlaceHand(game_, hand, draws);
}

// Passes the current game file back in, so that only the store and the settings file change.
void Machine::UseStore(ProfileFile* store, const std::string& settingsFile) {
    UseGameFiles(game_, store, settingsFile, game_.files.gameFile);
}

void Machine::UseFiles(ProfileFile* store, const std::string& settingsFile,
                       const std::string& gameFile) {
    UseGameFiles(game_, store, settingsFile, gameFile);
}

void Machine::SetGameFile(const std::string& path) {
    quintor::SetGameFile(game_, path);
}

void Machine::SetSavePoint(std::function<void()> save) {
    game_.files.savePoint.Set(std::move(save));
}

void Machine::Load() {
    LoadGame(game_);
}

void Machine::SelectGame(int id, const std::string& name, int table) {
    quintor::SelectGame(game_, id, name, table);
}

void Machine::LoadSettings() {
    quintor::LoadSettings(game_);
}

void Machine::BindDeckToTable() {
    game_.deck.Bind(game_.rules->payTable.Rules());
}

void Machine::ReloadPayTable() {
    PayTable table;
    table.Load(PayTableSource{game_.files.store, game_.files.settingsFile, game_.files.gameFile},
               game_.ident.gameName, game_.ident.activeTable);
    // The rules pointer is replaced rather than the rules edited in place, because a hold table
    // build still running on its worker thread shares the old rules and goes on reading them.
    game_.rules = WithPayTable(TableRulesOf(game_), std::move(table));
    SyncRulesToMeter(game_);
    ReadLineWins(game_);
    // The cards of a hand are kept as indices into the deck, so binding and building wait until
    // the hand is over. A reload in the middle of a hand changes the pay table and leaves the deck
    // as it is.
    if (game_.flow.HandOver()) {
        game_.deck.Bind(game_.rules->Deck());
        game_.deck.Build(game_.rules->payTable.jokers);
    }
}

void Machine::UpdateSessionTime(bool newSession) {
    quintor::UpdateSessionTime(game_, newSession);
}

void Machine::ShuffleWhileIdle() {
    // Preset cards are chosen by index rather than drawn from a shuffled deck, so the shuffle is
    // skipped while they are what the machine deals.
    if (!game_.flow.Busy() && !game_.flow.dealPresetCards) game_.deck.Shuffle(1);
}

// Worth calling again later: a finished build reaches game_.holdTables only on a further call, or
// when the analysis of a dealt hand needs tables and waits for it.
void Machine::StartHoldTables() {
    quintor::StartHoldTables(game_);
}

bool Machine::SaveSettings(bool newSession) {
    return quintor::SaveSettings(game_, newSession);
}

bool Machine::ClearErrorLog() {
    return quintor::ClearErrorLog(game_);
}

}  // namespace quintor
