#pragma once

// The result of one hand at best play, as a distribution of the net change of the credits: each pay
// line's chance (from the stored whole-game analysis, "Game Analyses.ini") with its pay at the bet
// less the bet, and the loss of the bet otherwise. The line counts come from the analysis at the
// same bet (best play differs between five coins and fewer), and in double-draw games they count
// the second draw, so that the distribution returns what the analysis states.

#include <string>
#include <vector>

#include "analysis/analysis_totals.h"
#include "game/pay_table.h"

namespace quintor {

class ProfileFile;

// The final-hand counts of one stored analysis: "Total All Possible" of every line, of the hands
// paying nothing, and of all final hands.
struct StoredLineCounts {
    std::vector<double> lines;
    std::vector<int> pays;  // the pay column of each line as stored
    double nothing = 0.0;
    double total = 0.0;
};

// Reads the results at `bet` coins (ResultKey) of section `section` ("%s(%i)": game name, table
// index) of the results file; with secondDraw (double-draw games) the counts are those of the
// hand as played, second draw included (key SecondDraw). False, with a message naming the section
// (and the analysis to run), when the section holds no analysis at that bet (no ER key), when it
// has fewer lines than `lineCount`, lacks the second-draw counts, or when a count is unreadable,
// negative, a pay is out of range or the counts do not add up to the total.
bool ReadStoredLineCounts(ProfileFile& store, const std::string& resultsFile,
                          const std::string& section, int lineCount, StoredLineCounts& counts,
                          std::string& error, int bet = 5, bool secondDraw = false);

struct HandOutcome {
    long net = 0;  // credits won less the bet
    double probability = 0.0;
    bool topLine = false;  // the table's first line (the royal flush in most games)
};

struct HandDistribution {
    int bet = 5;
    double coin = 0.25;
    // Outcomes with their chances, adding up to 1. Lines of equal net are merged, except the top
    // line, which stays apart so that its hits can be counted.
    std::vector<HandOutcome> outcomes;

    double MeanNet() const;
    double VarianceNet() const;
    // Credits returned per credit bet (1 is an even game).
    double ReturnRatio() const { return 1.0 + MeanNet() / bet; }
    double TopLineProbability() const;
};

// The distribution at `bet` coins (pays as the machine pays them: MaxPayout at five coins, else
// Payout x bet). False with a message when the stored pays are not the table's (the table was
// changed after the analysis) or the counts are empty.
bool MakeHandDistribution(const PayTable& table, const StoredLineCounts& counts, int bet,
                          double coin, HandDistribution& out, std::string& error);

// Both steps for table `tableIndex` of `gameName`, whose pay table is `table`: reads the results
// at `bet` of section "%s(%i)" of the results file and makes the distribution at `bet` and `coin`.
bool ReadHandDistribution(ProfileFile& store, const std::string& resultsFile,
                          const std::string& gameName, int tableIndex, const PayTable& table,
                          int bet, double coin, HandDistribution& out, std::string& error);

// The same from the totals of a run just made (a run at a progressive meter, which stores none):
// the final hands of best play per line, the second draw's chances in double-draw games.
bool HandDistributionOfTotals(const PayTable& table, const AnalysisTotals& totals, int bet,
                              double coin, HandDistribution& out, std::string& error);

}  // namespace quintor
