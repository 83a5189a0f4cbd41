#pragma once

#include <ostream>
#include <string>

#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

// A built-in game by any spelling of its name (hidden ones too), else a user game of the settings
// file; 0 when none. `canonical` receives the game's own spelling.
// What the tool says when the data directory holds no settings file (SettingsFileIn's answer does
// not exist), in the player's terms.
std::string MissingSettingsText(const std::string& settingsFile);

int FindGameByName(const PokerGame& game, const std::string& name, std::string& canonical);

// The game, table, bet and coin a command was asked for.
struct GameRequest {
    std::string game;
    int table = 0;
    int bet = 0;  // 0: the table's most coins
    double coin = 0.25;
};

// Loads the requested game into `machine`, one reading the settings file through `store`,
// checking each choice, and sets its bet (the table's most coins when none was asked for) and
// coin. On a bad one (no settings file, an unknown game, a missing table, a bet outside
// 1..MaxBet, a coin that is none of the four) it writes a message to err and returns false.
// A meter the player set for the table in the game file is left out (the table's own royal).
bool LoadRequestedGame(const std::string& settingsFile, const GameRequest& request,
                       ProfileFile& store, Machine& machine, std::ostream& err);

// --royal DOLLARS: the loaded machine's royal flush pays, at five coins, a progressive meter of
// that many dollars (its whole credits at the machine's coin), nothing written to the game file.
// Nothing for dollars below 0 (no --royal). False, with a message, when the table has no royal
// flush line, the bet is not five coins or the meter is over kMaxMeterDollars.
bool SetRoyalMeter(double dollars, Machine& machine, std::ostream& err);
// "Royal flush at a meter of $1,220.00: 4,880 credits at five coins of $0.25".
std::string MeterLineText(const PokerGame& game);

}  // namespace quintor::cli
