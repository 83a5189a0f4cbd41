#pragma once

// What the Game Analysis dialog shows and how it steps through the games and tables, on the
// analysis machine: the list of games that can be analysed, whether a table has stored results,
// the report of those results (or of the table's pay lines when it has none), the tables before
// and after it, and the texts of the Create Analysis Files dialog.

#include <string>
#include <vector>

#include "play/machine.h"
#include "play/poker_game.h"

namespace quintor {

inline constexpr int kRunAnalysisBase = 100;  // the dialog's result: 100 + the table to analyse

// The built-in games 300..398 that have a name, in that order, then the user games (slots 1..10)
// whose first table has pay lines.
std::vector<std::string> AnalysisGameList(const PokerGame& game);

// Whether section "%s(%i)" of the shown game and table has ER at the game's bet (ResultKey) in
// the results file. Sets ident.gameId from the name.
bool TableAnalysed(Machine& machine);

// Loads the shown game and table (ident.gameName, ident.activeTable) and builds its report at the
// game's bet: the stored results when the table has been analysed at that bet, otherwise its pay
// lines with a hint. Below five coins a "Bet" line names the bet. The bonus rounds of the table,
// which the figures leave out, follow the variance (BonusRoundValues), after the variances of
// rounds of 3, 5, 10, 50 and 100 hands from one hold when the run stored them for that variance
// (ReadRoundsSection). Lines end with "\r\n".
std::string GameAnalysisReport(Machine& machine);

// A bonus round of a table, which the whole-game figures leave out. Spin and Target start on a
// draw of the machine's own after every hand, whatever was held, and their prizes do not depend on
// the cards: their value is counted exactly, the chance of the start times the mean prize.
struct BonusRoundValue {
    std::string name;
    bool counted = false;
    double returnPct = 0.0;      // percent of the bet added per hand
    double startsOneIn = 0.0;    // hands
    double meanPrizeBets = 0.0;  // the mean prize of a round, in bets
    std::string why;             // why a round is not counted
};
std::vector<BonusRoundValue> BonusRoundValues(const PayTable& table);

// Whether the shown table has a next table (NextIndex other than -1), or a previous one (index
// at least 1 and PrevIndex other than -1), in the settings file.
bool HasNextTable(const PokerGame& game);
bool HasPrevTable(const PokerGame& game);
// Moves to that table (only the analysis machine's activeTable; not the game file's "ActiveTbl");
// false when there is none.
bool StepTable(Machine& machine, bool next);

// A game picked in the list: its name, and its active table from the game file's "ActiveTbl"
// (0 when absent). False, changing nothing, for Sneak Peak Poker, which cannot be analysed.
bool PickAnalysisGame(Machine& machine, const std::string& name);

// Analyze > Game's refusals for the play game: Sneak Peak Poker cannot be analysed, and a game
// whose first table has no pay lines has nothing to analyse. True, with the message and its
// title, when the command must stop.
bool AnalyzeGameRefused(const PokerGame& play, std::string& text, std::string& title);

// Puts the play game's game, active table, bet and coin on the analysis machine and loads them,
// as Analyze > Game starts; the report and the analysis are those of that bet and coin.
void ShowGameForAnalysis(Machine& analysis, const PokerGame& play);
// Loads table `table` of the shown game for a run of the whole-game analysis.
void SelectTableForAnalysis(Machine& analysis, int table);

// The explanations of the Create Analysis Files dialog, naming the export files of the shown game
// and table in the data directory.
std::string SummaryFileExplanation(const PokerGame& game);
std::string DetailFileExplanation(const PokerGame& game);

}  // namespace quintor
