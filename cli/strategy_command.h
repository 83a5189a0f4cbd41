#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

struct StrategyCommandOptions {
    std::string game;
    int table = 0;
    std::string tier = "15";  // 15, 30, 60 or full
    int threads = 0;          // 0: every core
    double coin = 0.25;       // the coin a --royal meter's dollars are credits of
    double royal = -1.0;  // a progressive royal meter in dollars; below 0: the table's own royal
};

// Prints the strategy card of one pay table of a game at the asked tier. The card comes from the
// data directory's cache when it was built for this very table, else it is generated (showing the
// percentage on `progress` when it is a terminal) and cached, unless the desktop program holds the
// data directory (then it is printed but not cached). Returns the exit status: 0 printed, 1 an
// unknown game or table, a bad tier, or a game whose holds no rules describe (the reason is
// printed), 130 cancelled by Ctrl-C.
int RunStrategyCommand(const std::string& settingsFile, const StrategyCommandOptions& options,
                       std::ostream& out, std::ostream& err, std::ostream& progress,
                       bool progressIsTerminal);

}  // namespace quintor::cli
