#pragma once

// The video poker machine as one object: its state is private, the player's actions are its
// methods, each returning what the window shows and autoplay counts, and View() is what the window
// draws from. The methods run the machine's own sequences (play/hand_sequence.h, play/stages.h,
// play/money.h, play/game_switch.h) on the state they keep.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "play/autoplay.h"
#include "play/double_up.h"
#include "play/fixed_hand.h"
#include "play/game_analysis_input.h"
#include "play/game_switch.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "play/play_sequence.h"
#include "play/poker_game.h"
#include "play/stages.h"

namespace quintor {

class Machine {
  public:
    Machine() = default;

    // What the window draws from and the menus read.
    const PokerGame& View() const { return game_; }

    // The whole state, writable: for tests that set a machine up field by field. The program
    // changes a machine only through the methods below.
    PokerGame& State() { return game_; }

    // A hand. Each returns what its sequence returns (play/hand_sequence.h).
    bool Deal(HandDriver& driver) { return DealStandardHand(game_, driver); }
    bool Draw(Prompter& checks, HandDriver& driver) {
        return DrawStandardHand(game_, checks, driver);
    }
    bool DealPreset(Prompter& checks, HandDriver& driver) {
        return DealPresetHand(game_, checks, driver);
    }
    bool DealPresetPickEm(std::optional<bool> firstPile, Prompter& checks, HandDriver& driver) {
        return quintor::DealPresetPickEm(game_, firstPile, checks, driver);
    }
    bool DealPickEm(HandDriver& driver) { return quintor::DealPickEm(game_, driver); }
    bool PickPile(bool firstPile, Prompter* checks, HandDriver& driver) {
        return quintor::PickPile(game_, firstPile, checks, driver);
    }
    // Hold and release of card i; false when the machine is not holding.
    bool ToggleHold(int i) { return quintor::ToggleHold(game_, i); }
    void HoldNothing();
    void ShowCardBacks();
    // The bet: one more (wrapping to 1 past the table's most), or the most.
    void RaiseBet();
    void SetMaxBet();
    // The hands of the next rounds (1, 3, 5 or 10; play/multi_hand_round.h): false, and nothing
    // changes, for another count or while a dealt hand or a stage is in progress.
    bool SetHandsPerRound(int hands);

    // Double up and its pick, collect (play/stages.h).
    bool StartDoubleUp() { return quintor::StartDoubleUp(game_); }
    DoubleUpPick PickDoubleUp(int position) { return quintor::PickDoubleUp(game_, position); }
    long AnswerDoubleUp(bool again) { return quintor::AnswerDoubleUp(game_, again); }
    void EndDoubleUp() { quintor::EndDoubleUp(game_); }
    // Where double up takes its cards from (tests script them).
    void SetDoubleUpCards(DoubleUpStage::CardSource cards);

    // The bonus stages' actions.
    BonusStarts StartBonusStages() { return quintor::StartBonusStages(game_); }
    SpinOutcome Spin() { return quintor::Spin(game_); }
    ShotResult ShootTarget(int target) { return quintor::ShootTarget(game_, target); }
    ColourOutcome ChooseColour(int colour) { return quintor::ChooseColour(game_, colour); }
    void SeedBonusDraws(std::uint32_t seed);
    void ScriptBonusDraws(BonusRandom scripted);

    // Money: in, out, and the coin.
    bool EnterDollars(unsigned dollars) { return quintor::EnterDollars(game_, dollars); }
    CashOutResult CashOut() { return quintor::CashOut(game_); }
    // False, and nothing changes, when the credits would not fit at the new coin.
    bool ChangeCoin(double newValue);
    // The progressive meter of the loaded table (play/progressive_meter.h), kept in the game file.
    // Without keepInFile the game file is left as it is (a run of the command-line tool).
    void SetMeter(const ProgressiveMeter& meter, bool keepInFile = true);
    // A new game file: no money, the fresh settings the file starts with.
    void StartNewGameFile();

    // The game and table.
    SwitchResult SwitchGame(int id, ScreenSink& screen) {
        return quintor::SwitchGame(game_, id, screen);
    }
    void GameOver(ScreenSink& screen) { quintor::GameOver(game_, screen); }
    // Names the game and table to load next (LoadGame, SelectGame); loads nothing.
    void SetIdentity(int id, const std::string& name, int table);
    void SetGameName(const std::string& name);
    void SetGameId(int id);
    void SetActiveTable(int table);

    // Modes and options.
    void SetMode(PlayMode mode);
    // Error Log mode: the next deal replays the log from its first entry.
    void EnterErrorLogMode();
    // Drill mode: the next deal is the first of a drill (play/drill_play.h).
    void EnterDrillMode();
    // Preset play (Fixed Hand or the error log) from the next deal on, or not.
    void SetPresetPlay(bool on);
    // Assign Fixed Hand: the choice's cards become the preset hand, dealt from the next deal on.
    void AssignFixedHand(const FixedHandChoice& choice);
    void ToggleSounds();
    void ToggleDoubleUp();
    void ToggleShowDollar();
    void ToggleShowCash();
    // After how many right replays Error Log mode retires an entry (0: never); saved with the
    // settings. False, nothing changed, for a count it cannot hold.
    bool SetRetireErrors(int after);
    void SetSpeed(int speed);
    // The bet and coin of an analysis (the bet limited to 1..maxBet, maxBet when outside).
    void SetBetAndCoin(int bet, double coin, int maxBet);

    // Hand analysis (the analysis game): takes the game, table, bet, coin and last dealt hand of
    // the source machine (play/hand_analysis_setup.h); TakeFixedHand the preset hand when every
    // position has a card (false, nothing changed, when not); AnalyzeHand values the hand.
    void PrepareHandAnalysis(const PokerGame& source);
    bool TakeFixedHand();
    void AnalyzeHand(bool handIsSet);
    // A hand to value and its replacement cards (deck indices), as if dealt.
    void PlaceHand(const std::array<int, 5>& hand, const std::array<int, 5>& draws);

    // Autoplay on this machine (play/autoplay.h).
    AutoplayResult Autoplay(const AutoplayOptions& options, ProgressSink& progress);

    // Whole-game analysis: which export files the next run writes, and what a run found.
    void SetAnalysisFiles(bool summary, bool detail);
    void TakeAnalysisOutcome(const GameAnalysisOutcome& outcome);

    // Its files. The store and the settings file it reads its games from; the game file it keeps
    // its money, settings and statistics in; what it does at its save points (play/poker_game.h).
    void UseStore(ProfileFile* store, const std::string& settingsFile);
    void UseFiles(ProfileFile* store, const std::string& settingsFile, const std::string& gameFile);
    void SetGameFile(const std::string& path);
    void SetSavePoint(std::function<void()> save);
    // Loads the identity's game and table (LoadGame), or names and loads one (SelectGame).
    void Load();
    void SelectGame(int id, const std::string& name, int table);
    // Reads the settings and money from the game file (LoadSettings).
    void LoadSettings();
    // The deck follows the loaded table's deck rules.
    void BindDeckToTable();
    // Reads the loaded table's pay table again (edited in the pay table manager) and its line
    // win counters; between hands the deck is built again for it.
    void ReloadPayTable();
    void UpdateSessionTime(bool newSession);

    // Idle work between hands: a pass of the shuffle (not in preset play, not during a hand),
    // and the hold tables of the loaded table built ahead (play/hold_tables.h).
    void ShuffleWhileIdle();
    void StartHoldTables();

    // Records.
    void ResetStatistics(bool save);
    // Saves the settings and statistics into the game file (play/game_settings.h SaveSettings).
    bool SaveSettings(bool newSession);
    bool ClearErrorLog();

  private:
    PokerGame game_;
};

}  // namespace quintor
