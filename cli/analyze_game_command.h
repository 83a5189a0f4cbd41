#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

struct AnalyzeGameOptions {
    std::string game;
    int table = 0;
    int bet = 0;  // 0: the table's most coins
    double coin = 0.25;
    int threads = 0;  // 0: every core
    bool summary = false;
    bool detail = false;
    double royal = -1.0;    // a progressive royal meter in dollars; below 0: the table's own royal
    int handsPerRound = 1;  // above 1: also the variance of a round of that many hands
};

// Analyses one pay table of a game over every starting hand, holding the data directory's lock
// (refused while the desktop program runs there): shows the percentage on `progress`
// when it is a terminal (progressIsTerminal), writes section "%s(%i)" of "Game Analyses.ini" in
// the data directory (started from the shipped "Game Analyses.114" when it does not exist yet),
// the Summary and Detail files there when asked, and prints the Summary lines to `out`, then
// what the table's bonus rounds add (BonusRoundValues), which the figures leave out. The results
// are those of the bet of the options, kept apart from those of other bets. Ctrl-C stops the run:
// its partial totals are printed, the stored results and the Summary file are left as they were.
// Returns the exit status: 0 done, 1 an unknown game, a table without lines, a game or table that
// cannot be analysed (WholeGameAnalysisRefusal), a bad setting, the lock held by another copy or
// the results file not written, 130 cancelled.
// With a royal meter (options.royal) the royal flush pays, at five coins, the meter's whole
// credits at the coin (a meter of M dollars: M / coin credits, a part of a credit left out); such a
// run prints its Summary lines and writes no file, so the table's stored results stay those of its
// own royal. It is refused with a bet other than five coins, --summary or --detail, and on a table
// without a royal flush line.
// With handsPerRound above 1 a line after the Summary lines gives the variance of a round of that
// many hands played from one hold (RoundVariance); it is refused for a game whose hand is not one
// hold and one draw (RoundFiguresApply). One hand prints what a run without it prints.
int RunAnalyzeGameCommand(const std::string& settingsFile, const AnalyzeGameOptions& options,
                          std::ostream& out, std::ostream& err, std::ostream& progress,
                          bool progressIsTerminal);

}  // namespace quintor::cli
