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
int RunAnalyzeGameCommand(const std::string& settingsFile, const AnalyzeGameOptions& options,
                          std::ostream& out, std::ostream& err, std::ostream& progress,
                          bool progressIsTerminal);

}  // namespace quintor::cli
