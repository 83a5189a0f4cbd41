#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

struct BankrollOptions {
    std::string game;
    int table = 0;
    double bankroll = 0.0;  // dollars
    int hands = 0;
    int bet = 0;  // 0: the table's most coins
    double coin = 0.25;
    double royal = -1.0;  // a progressive royal meter in dollars; below 0: the table's own royal
    int threads = 0;      // of the analysis a meter needs; 0: every core
};

// The trip planner's figures for a bankroll and a number of hands at best play, from the stored
// analysis of the game's table ("Game Analyses.ini" in the data directory, else the shipped
// "Game Analyses.114" beside it, which is only read) at the bet of the options, and a line saying
// that the table's bonus rounds are not in the figures. Returns the exit status: 0 done, 1 an
// unknown game, a bad setting or a table without a usable stored analysis at that bet.
int RunBankrollCommand(const std::string& settingsFile, const BankrollOptions& options,
                       std::ostream& out, std::ostream& err);

}  // namespace quintor::cli
