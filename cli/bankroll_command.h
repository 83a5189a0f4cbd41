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
    double royal = -1.0;    // a progressive royal meter in dollars; below 0: the table's own royal
    int threads = 0;        // of the analysis a meter needs; 0: every core
    int handsPerRound = 1;  // above 1: `hands` counts rounds of that many hands from one hold
};

// The trip planner's figures for a bankroll and a number of hands at best play, from the stored
// analysis of the game's table ("Game Analyses.ini" in the data directory, else the shipped
// "Game Analyses.114" beside it, which is only read) at the bet of the options, and a line saying
// that the table's bonus rounds are not in the figures. Returns the exit status: 0 done, 1 an
// unknown game, a bad setting or a table without a usable stored analysis at that bet.
// With handsPerRound above 1 the trip is of rounds: the round's distribution comes from a
// whole-game walk of the table (nothing written) that keeps every deal's best-hold draws
// (MakeRoundDistribution), and the figures end with the one-hand bankrolls for the same risks
// beside the round's. It is refused for a game whose hand is not one hold and one draw.
int RunBankrollCommand(const std::string& settingsFile, const BankrollOptions& options,
                       std::ostream& out, std::ostream& err);

}  // namespace quintor::cli
