#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "cards/clock.h"
#include "cards/deck.h"
#include "game/hand_stats.h"
#include "game/hold_input.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/pay_table.h"
#include "game/rules.h"
#include "play/credit_meter.h"
#include "play/drill_schedule.h"
#include "play/machine_phase.h"
#include "play/machine_stages.h"
#include "play/progressive_meter.h"
#include "play/round_hands.h"
#include "play/skill_record.h"

namespace quintor {

class ProfileFile;
class HoldTables;

// Play modes as stored in the game file. Fixed Hand is not a mode: it is flow.dealPresetCards.
// Drill deals the hands its schedule chooses, without credits, as Error Log mode deals the log's.
enum PlayMode : int {
    kModeCasino = 1,
    kModeWarning = 2,
    kModeAutoHold = 3,
    kModeErrorLog = 4,
    kModeDrill = 5
};

// What the player's machine does at its save points (the end of a hand, money in, Cash Out, a
// double-up result, a bonus paid): the document saves the money and the statistics there, so a
// killed program loses at most the hand in progress. Only the play game has one; a copy of a
// machine never takes it along (copying leaves the copy's own, empty or not), so a copy never
// writes the player's file.
class SavePointHook {
  public:
    SavePointHook() = default;
    SavePointHook(const SavePointHook&) {}
    SavePointHook& operator=(const SavePointHook&) { return *this; }
    void Set(std::function<void()> save) { save_ = std::move(save); }
    void operator()() const {
        if (save_) save_();
    }

  private:
    std::function<void()> save_;
};

// The files and clock a machine works with. The store is the program's one file store, owned by the
// application; the game only refers to it.
struct GameFiles {
    ProfileFile* store = nullptr;
    std::string settingsFile;  // "Quintor.ini": pay tables and user games
    std::string gameFile;      // the current "*.qgm": money, settings, statistics, error log
    const Clock* clock = &SystemClock();
    SavePointHook savePoint;
};

struct GameIdentity {
    int gameId = 300;
    std::string gameName = "Jacks or Better";
    int activeTable = 0;
    std::string statsSection;  // "%s(%i)" of gameName and activeTable
};

// The cards on the table. Card values are deck indices, -1 for none.
struct HandState {
    std::array<int, 5> hand{-1, -1, -1, -1, -1};
    std::array<int, 5> drawCards{-1, -1, -1, -1, -1};
    // The cards of `hand` and of `drawCards` as the evaluator and the engines read them
    // (HandCardsOf the deck's cards; LoadHandFromDeck).
    HandCards faces;
    HandCards drawFaces;
    std::array<std::uint8_t, 5> held{};
    HoldMask holdMask;  // the hold the last draw kept
    HoldMask bestHold;
    std::array<int, 5> dealtHand{-1, -1, -1, -1, -1};
    std::array<int, 5> setCards{0, 1, 2, 3, 4};
    std::array<int, 5> setDraws{0, 1, 2, 3, 4};
    int dealtPayLine = -1;
    int finalPayLine = -1;
    int lastWin = 0;
    // What the evaluator found in the hand it valued last (play/match_pay_line.h).
    bool lineMatched = false;
    bool finalWin = false;
    bool charlie21 = false;
    bool charlie21Dealt = false;
};

// Settings and money, stored in section "main" of the game file.
struct PlayerSettings {
    PlayMode mode = kModeCasino;
    int bet = 5;
    double coinValue = 1.0;
    // The credits, and the part of the money a coin change could not turn into whole credits (in
    // cents, always less than one coin: the player's, given back as credits when a change of coin
    // makes one again and paid out by Cash Out). Changed only through the meter's own methods.
    CreditMeter credits;
    long creditsEntered = 0;
    long dollarIn = 100;
    int doubleUpEnabled = 1;
    int showDollar = 1;
    int sounds = 1;
    int speed = 2;
    int delayLong = 250;
    int delayShort = 100;
    // Hands a round deals (1, 3, 5 or 10; play/multi_hand_round.h), each at the bet.
    int handsPerRound = 1;
};

struct Counters {
    long creditsWon = 0;
    long handsWon = 0;
    long creditsPlayed = 0;
    long handsPlayed = 0;
    long dblUpCredits = 0;
    long bonusCredits = 0;
    long dblUpTrys = 0;
    long bonusTrys = 0;
    long dblUpCreditsLost = 0;
    long dblUpsLost = 0;
    long dblUpsTied = 0;
    long playErrors = 0;
    // Deals drawn: one per round, however many hands it had (handsPlayed counts every hand).
    long roundsPlayed = 0;
};

struct Statistics {
    Counters game;     // of this game and table, kept in the game file
    Counters session;  // since the session started, never stored
    double bestER = 0.0;
    double errCost = 0.0;
    double sessionBestER = 0.0;
    double sessionErrCost = 0.0;
    double elapsedHours = 0.0;
    double sessionHours = 0.0;
    std::int64_t sessionStart = 0;  // whole seconds
    long sessionCreditsEntered = 0;
    long bonusWon = 0;  // amount of the current bonus or double-up stage
    // The coin, in cents, the credit counters (won, played, double-up and bonus credits, of the
    // game and the session) are counted in, as the table's statistics section says (StatsCoin);
    // 0 when it does not say (files from before the key), which means the machine's coin.
    // CountStatisticsAtCoin brings them to the machine's coin.
    int countedCoinCents = 0;
    // Hands won on each pay line of this game and table (kept in the game file) and this session.
    std::array<long, kMaxPayLines> lineWins{};
    std::array<long, kMaxPayLines> lineSessionWins{};
};

inline constexpr int kErrorLogSize = 100;
inline constexpr int kRetireErrorAfter = 3;
inline constexpr int kMaxRetireErrorAfter = 99;

struct ErrorLogState {
    int nextError = 0;    // slot of the next entry written
    int replayError = 0;  // next entry replayed in Error Log mode
    int errorLogSize = kErrorLogSize;
    // The slot of the entry the last Error Log deal replayed; -1 before one.
    int replayedSlot = -1;
    // Error Log mode leaves out an entry whose replay was held right this many times (the entry
    // stays in the log); 0 replays every entry for good.
    int retireAfter = kRetireErrorAfter;
};

// The whole state of one video poker machine. The program has two: the play game on the screen and
// the analysis game. A copy is an independent machine: the deck keeps its own copy of the deck
// rules, and the shared Rules never change.
struct PokerGame {
    GameFiles files;
    // The game and table selected; LoadGame builds rules from it.
    GameIdentity ident;
    // The rules of the loaded game and table, shared with the copies of the machine; replaced,
    // never changed, when another game or table is loaded.
    std::shared_ptr<const Rules> rules = EmptyRules();
    // The table's progressive meter; while it is on, `rules` are the table's with the royal paying
    // the meter (play/progressive_meter.h).
    ProgressiveState progressive;
    Deck deck;
    HandState cards;
    // The round's hands beside the dealt one (play/multi_hand_round.h).
    RoundHands round;
    // Where the machine is: its phase (changed only by the transitions of play/machine_phase.h)
    // and the switches beside it.
    MachineFlow flow;
    // Double up and the bonus stages (play/stages.h plays them).
    MachineStages stages;
    PlayerSettings settings;
    Statistics stats;
    ErrorLogState errorLog;
    // The player's hands graded against the strategy card, and luck against skill.
    SkillRecords skill;
    // What Drill mode deals next, and the drill in progress.
    DrillSchedule drill;
    HandStatsWork eval;
    HoldResults holds;
    // The table engine's tables for this table, deck and bet (strategy/table_engine.h); shared,
    // never changed, by the copies of the game.
    std::shared_ptr<const HoldTables> holdTables;
    // Tables being built on a worker thread (StartHoldTables), taken by the next deal.
    std::shared_future<std::shared_ptr<const HoldTables>> pendingTables;
    bool writeSummaryFile = false;
    bool writeDetailFile = false;
};

// A save point of the machine: its money and statistics reach the game file when it is the
// player's (GameFiles::savePoint); nothing happens on any other machine.
inline void SavePoint(const PokerGame& game) {
    game.files.savePoint();
}

// Credits line `line` pays at the machine's bet.
inline int LinePay(const PokerGame& game, int line) {
    return game.rules->LinePay(line, game.settings.bet);
}

// The hold engines' input from the machine's hand (cards.faces, cards.drawFaces), bet and coin.
HoldInput HoldInputOf(const PokerGame& game, bool placed);

// Books an engine's choice on the machine as AnalyzeHand(game, handIsSet) does (play/
// hand_analysis.h): cards.bestHold, cards.lineMatched and, on a fresh deal, cards.dealtPayLine
// (reset first for a placed hand).
void TakeHoldChoice(PokerGame& game, bool handIsSet, const HoldChoice& choice);

// Loads the pay table of ident.gameName and ident.activeTable, rebuilds the deck and reads the
// table's statistics from the game file.
void LoadGame(PokerGame& game);
// Reads the line win counters of the loaded table from the game file and clears the session's.
void ReadLineWins(PokerGame& game);
// Sets the identity, reading the active table from the game file's "ActiveTbl", and loads.
void SelectGame(PokerGame& game, int id, const std::string& name);
void SelectGame(PokerGame& game, int id, const std::string& name, int table);
// A card index at a random position of the order that equals none of the six given.
int TakeRandomCard(PokerGame& game, int c0, int c1, int c2, int c3, int c4, int x);

}  // namespace quintor
