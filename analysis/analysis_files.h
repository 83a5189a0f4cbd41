#pragma once

// The three places a whole-game analysis leaves its figures: the results file "Game Analyses.ini"
// (one section "%s(%i)" per game and pay table, written through the file store), the Summary file
// (the same figures, semicolon-delimited) and the Detail file (one line per evaluated hand). Every
// figure is a printf text passed through the thousands-separated number text.
//
// A section keeps the results of every bet apart: the five-coin results under the plain keys
// ("ER", "Payline0", ...), as every results file has held them, and those of another bet under the
// same keys with "Bet%i" in front ("Bet1ER"), so that a run at one bet never overwrites another's
// and deleting or renaming the section takes them all along.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_totals.h"
#include "game/hand_stats.h"
#include "game/hold_mask.h"
#include "game/hold_results.h"
#include "game/pay_table.h"
#include "game/rules.h"

namespace quintor {

class ProfileFile;

// Figures derived from the totals after the walk (never stored in the game).
struct LineFigures {
    double odds = 0.0;          // final hands per hand on the line, 0 when it never occurs
    double share = 0.0;         // percent of the return (0 for the nothing row)
    double varianceTerm = 0.0;  // P(line) x (pay per coin - payout)^2
};

struct AnalysisFigures {
    double cost = 0.0;  // dollars bet over every starting hand at the run's bet
    double variance = 0.0;
    std::array<LineFigures, kMaxPayLines> lines{};
    LineFigures nothing;
    // Double-draw games: the final hands of best play with the second draw counted, normalised
    // like the All Possible counts (the line counts above are those of the first draw).
    bool secondDraw = false;
    std::array<double, kMaxPayLines> secondDrawAllPossible{};
    double secondDrawNothing = 0.0;
    // Games of one hold and one draw: the two parts of a round's variance, in bets of one hand
    // (RoundVariance). drawVariance + dealVariance is the variance of one hand.
    bool rounds = false;
    double drawVariance = 0.0;  // the mean over deals of the variance of one draw of the best hold
    double dealVariance = 0.0;  // the variance over deals of the best hold's mean pay
};

// The variance of the total pay of a round of `hands` hands played from one hold, in bets of one
// hand: hands x drawVariance + hands^2 x dealVariance.
double RoundVariance(const AnalysisFigures& figures, int hands);

// The number texts of one result, each formatted once and written to both the Summary file and the
// results file.
struct ResultTexts {
    int bet = 5;
    std::string coin, er, cost, payout, variance, initHands, final;
    std::vector<std::string> paylines;  // one row per pay line
    std::string nothing;
    // Double-draw games only: the second-draw counts of every line, then of the hands paying
    // nothing (key "SecondDraw"); empty for other games.
    std::string secondDraw;
};

// Pay lines the results cover: the table's lines, at most kMaxPayLines.
int ResultLineCount(const PayTable& table);

// The pay column of a line at `bet` coins, per coin: at five coins MaxPayout / 5 when MaxPayout is
// greater than Payout, else Payout; at any other bet Payout.
int PayColumn(const PayLine& line, int bet = 5);

// The key of the results at `bet` coins: `key` itself at five coins, else "Bet%i" and `key`.
std::string ResultKey(int bet, std::string_view key);

// Number forms.
std::string CoinText(double value);     // "%5.2f"
std::string MoneyText(double value);    // "%19.4lf"
std::string CountFigure(double value);  // "%19.0lf"
std::string OddsText(double value);     // "%.2f"

// The texts of the results of `table` analysed at `bet` coins of `coinValue` dollars.
ResultTexts FormatResults(const PayTable& table, int bet, double coinValue,
                          const AnalysisTotals& totals, const AnalysisFigures& figures);

// Writes the keys of section "%s(%i)" at the texts' bet (ResultKey) in order: Coin, ER, Cost,
// Payout%, Var, InitHands, Final, Payline0.., Nothing, and SecondDraw in double-draw games.
void WriteResultsSection(ProfileFile& store, const std::string& resultsFile,
                         const std::string& section, const ResultTexts& texts);

// The section of the round figures of results section `section`: kept apart from it, so that the
// single-hand results stay as they are. It holds, at each bet (ResultKey), "Var" (the text of
// the single-hand variance it goes with), "DrawVar" and "DealVar".
std::string RoundsSectionOf(const std::string& section);
void WriteRoundsSection(ProfileFile& store, const std::string& resultsFile,
                        const std::string& section, int bet, const AnalysisFigures& figures,
                        const std::string& varianceText);
// The round figures stored for results section `section` at `bet`, when they belong to the
// single-hand variance stored there (the same "Var" text): false when there are none or they
// are stale.
bool ReadRoundsSection(ProfileFile& store, const std::string& resultsFile,
                       const std::string& section, int bet, AnalysisFigures& figures);

// The Summary file's lines, without line ends. Below five coins a line "Bet;" and the bet follows
// the coin.
std::vector<std::string> SummaryLines(const PayTable& table, const ResultTexts& texts);

// The Detail file: its header, and the line of the hand just analysed (`holds` and `bestHold` are
// its results by `rules`), evaluated with `weight`. Both without line end.
std::string DetailHeader(const PayTable& table);
void AppendDetailLine(std::string& out, const Rules& rules, const HandCards& hand,
                      HoldMask bestHold, const HoldResults& holds, long weight);

// Lines joined with CR LF, each line ended.
std::string WithLineEnds(const std::vector<std::string>& lines);

// The folder of the program's files: the folder of the settings file (its path).
std::string DataDirectoryOf(std::string_view settingsFile);
// "Game Analyses.ini" in that folder.
std::string ResultsFileOf(std::string_view settingsFile);
// "%s(%i) Summary.txt" and "%s(%i) Detail.txt" of the game name and table index, as a bare file
// name: path separators and characters a file name cannot hold become "_", so that any game name
// stays inside the data directory.
std::string ExportFileName(std::string_view gameName, int tableIndex, std::string_view kind);
// The kind of an analysis export at `bet` coins: `kind` itself at five coins, else the coins before
// it ("1 coin Summary"), so that the exports of each bet stay apart like its results.
std::string ExportKind(int bet, std::string_view kind);

}  // namespace quintor
