#pragma once

// Whole-game analysis: the long-run figures of one pay table under perfect play. Every starting
// hand is valued by the hold engine (best hold and its value), weighted by the real deals it stands
// for, and added up into the run's totals; the payout percentage, the odds and return share of every
// pay line and the variance follow. Results go to the results file and, when the game's file flags
// ask for them, to the Summary and Detail files.
//
// The walk runs on worker threads, each with its own copy of the game; one merger adds the
// evaluated hands up in walk order, so every total and every file is the same byte for byte
// whatever the number of threads.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_files.h"
#include "analysis/analysis_totals.h"
#include "analysis/progress_sink.h"
#include "game/poker_game.h"

namespace quintor {

// What the totals need of one evaluated hand: its best hold's value, cards drawn, losers and line
// counts, with the weight it was evaluated with and the hand itself.
struct HandRecord {
    double weight = 0.0;
    double bestValue = 0.0;
    std::array<int, kMaxPayLines> lineCounts{};
    int losers = 0;
    std::int8_t drawn = 0;
    bool endsStep = false;  // the last evaluation of a rank pattern (of a hand in the card walk)
    std::array<std::int8_t, 5> rank{};
    std::array<std::int8_t, 5> suit{};
    std::array<std::uint8_t, 5> wild{};
};

// Runs the hold engine on the placed hand (cards.cardRank, cardSuit, cardWild) and returns what the
// totals need of it.
HandRecord EvaluatePlacedHand(PokerGame& game, long weight);
// Adds one evaluated hand, weight times, to the totals.
void AddToTotals(AnalysisTotals& totals, const HandRecord& record, int lineCount);
// Both on one game: evaluates the placed hand, appends its Detail line to detail when given, and
// adds it to totals.
void AccumulateHand(PokerGame& game, AnalysisTotals& totals, long weight,
                    std::string* detail = nullptr);

// The summary figures from the totals: sets totals.payoutPct and the All Possible counts.
AnalysisFigures ComputeSummaryFigures(const PokerGame& game, AnalysisTotals& totals);

class GameAnalysis {
  public:
    // Worker threads; 0 uses every core.
    int threads = 0;

    // The whole run on the analysis game, which already holds the game and pay table, the bet and
    // coin and the file flags. Writes section "%s(%i)" (game name, tableIndex) of the results file
    // beside the settings file, and the export files there when asked. A cancelled run writes the
    // totals of the hands evaluated so far, with the cost of the whole game.
    void Run(PokerGame& game, ProgressSink& progress, int tableIndex);

    // What the last run left, for callers that show it.
    AnalysisTotals totals;
    AnalysisFigures figures;
    ResultTexts texts;
    std::vector<std::string> summaryLines;
    bool cancelled = false;
    long evaluations = 0;
    int threadsUsed = 0;
};

}  // namespace quintor
