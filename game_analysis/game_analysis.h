#pragma once

// Whole-game analysis: the long-run figures of one pay table under perfect play. Every starting
// hand is valued by the hold engine (best hold and its value), weighted by the real deals it stands
// for, and added up into the run's totals; the payout percentage, the odds and return share of
// every pay line and the variance follow. Results go to the results file and, when the game's file
// flags ask for them, to the Summary and Detail files.
//
// The walk runs on worker threads, each with its own placed hand, engine scratch and results; one
// merger adds the evaluated hands up in walk order, so every total and every file is the same byte
// for byte whatever the number of threads.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_files.h"
#include "analysis/analysis_totals.h"
#include "analysis/progress_sink.h"
#include "analysis/round_distribution.h"
#include "cards/card.h"
#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/rules.h"
#include "game_analysis/hand_walk.h"

namespace quintor {

class HoldTables;
class ProfileFile;

// What a run reads of the game it analyses.
struct GameAnalysisInput {
    std::shared_ptr<const Rules> rules;
    std::span<const Card> deck;  // the deck's cards in use
    int bet = 5;
    double coinValue = 1.0;
    // The game's hold tables, used again when they fit the rules, deck and bet.
    std::shared_ptr<const HoldTables> tables;
    int gameId = 300;
    std::string gameName;
    std::string settingsFile;      // the results and export files go beside it
    ProfileFile* store = nullptr;  // null: the results file is left alone
    bool writeSummaryFile = false;
    bool writeDetailFile = false;
    // The royal's pay at five coins when the rules carry a progressive meter's (play/
    // progressive_meter.h), 0 for the table's own royal: cards made at a meter are kept apart.
    std::int64_t meterRoyal = 0;
    // Keep the best hold's draws of every evaluated hand, grouped (GameAnalysis::deals), for the
    // distribution of a round of hands.
    bool collectDeals = false;
};

// What a run leaves for the game it analysed: the hold tables it used (null when none fit; the
// game's own for a table the walk does not value by tables, such as the double draw's), and
// the last hand evaluated, for the game to show as after a walk on its own hand.
struct GameAnalysisOutcome {
    std::shared_ptr<const HoldTables> tables;
    bool handEvaluated = false;
    HandCards lastHand;
};

// What one thread of the walk works on: the hand the walk places and the hold engines' scratch and
// results for it.
struct WalkWorker {
    WalkWorker(const GameAnalysisInput& input, const HoldTables* tables);

    PlacedHand placed;
    const HoldTables* tables = nullptr;  // null when they do not fit: the closed-form engine
    int bet = 5;
    double coinValue = 1.0;
    HandStatsWork work;
    HoldResults holds;
    HoldMask bestHold;
};

// What the totals need of one evaluated hand: its best hold's value, cards drawn, losers and line
// counts, with the weight it was evaluated with and the hand itself.
struct HandRecord {
    double weight = 0.0;
    double bestValue = 0.0;
    std::array<int, kMaxPayLines> lineCounts{};
    int losers = 0;
    std::int8_t drawn = 0;
    bool endsStep = false;  // the last evaluation of a rank pattern (of a hand in the card walk)
    // Double-draw games: the best hold may draw again after a winning first draw. drawAgainFrom
    // is its threshold line (a first result on it or below draws again; -1: no second draw) and
    // bit l of drawAgainLines is set for the lines the second draw is valued on.
    bool doubleDrawGame = false;
    std::int8_t drawAgainFrom = -1;
    std::uint16_t drawAgainLines = 0;
    HandCards cards;
};

// Runs the hold engine on the worker's placed hand, keeps its results and best hold in the worker
// and returns what the totals need of it.
HandRecord EvaluatePlacedHand(WalkWorker& worker, long weight);
// Adds one evaluated hand, weight times, to the totals.
void AddToTotals(AnalysisTotals& totals, const HandRecord& record, int lineCount);

// Whether a round of several hands from one hold has figures: the tables the machine plays such
// rounds on, whose hand is one hold and one draw (standard, wild and joker tables, five aces,
// one-eyed jacks) and which have no bonus round and no Sneak Peak preview.
bool RoundFiguresApply(const Rules& rules);
// The pay of each result line in bets of one hand at `bet` coins, as the machine pays it.
std::vector<double> LinePaysInBets(const Rules& rules, int bet);
// Adds one evaluated hand's round moments, weight times (AnalysisTotals::dealMean...).
void AddToRoundMoments(AnalysisTotals& totals, const HandRecord& record,
                       std::span<const double> pays);

// The summary figures from the totals at `bet` coins (the cost, the payout percentage and the
// variance are those of that bet): sets totals.payoutPct and the All Possible counts.
AnalysisFigures ComputeSummaryFigures(const Rules& rules, int bet, double coinValue,
                                      AnalysisTotals& totals);

// Why the whole-game walk cannot analyse the rules' table, or "" when it can: Sneak Peak Poker
// shows a card the walk cannot.
std::string WholeGameAnalysisRefusal(const Rules& rules);

// The best-hold draws of every deal of the input's game, grouped (GameAnalysis::deals), from a
// walk that writes no file: for the distribution of a round of hands. False with a message for a
// game without round figures (RoundFiguresApply) or a cancelled walk.
bool CollectRoundDeals(const GameAnalysisInput& input, ProgressSink& progress,
                       std::vector<DealDraws>& deals, std::string& error);

class GameAnalysis {
  public:
    // Worker threads; 0 uses every core.
    int threads = 0;

    // The whole run on the game and pay table, bet and coin of the input. Writes section "%s(%i)"
    // (game name, tableIndex) of the results file beside the settings file, at the input's bet
    // (ResultKey), and the export files there when asked. A cancelled run leaves the results file
    // and the Summary file as they were, so complete results are never replaced by partial ones;
    // its figures (of the hands evaluated so far, with the cost of the whole game) stay in the
    // members below, and the Detail file holds the lines of those hands. A table the walk cannot
    // analyse (WholeGameAnalysisRefusal) is not run: `refusal` tells why and nothing is written.
    GameAnalysisOutcome Run(const GameAnalysisInput& input, ProgressSink& progress, int tableIndex);

    // What the last run left, for callers that show it.
    AnalysisTotals totals;
    AnalysisFigures figures;
    ResultTexts texts;
    std::vector<std::string> summaryLines;
    // With input.collectDeals: the best hold's draws of the hands evaluated, grouped, in the
    // order each group was first met.
    std::vector<DealDraws> deals;
    bool cancelled = false;
    std::string refusal;
    long evaluations = 0;
    // The files the run could not write (the results file, a Summary or Detail file), each named
    // once; empty when everything asked for was written. failedReason says why the results file
    // was refused when the store would not rewrite it (ProfileFile::FailedReason).
    std::vector<std::string> failedFiles;
    std::string failedReason;
    int threadsUsed = 0;
};

}  // namespace quintor
