#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace quintor::cli {

struct AutoplayCommandOptions {
    std::string game;
    int table = -1;  // -1: table 0 (a private game file has no active table of its own)
    long hands = 0;  // rounds: deals of handsPerRound hands each
    int handsPerRound = 1;
    bool seeded = false;
    std::uint32_t seed = 0;
};

// Plays the hands (rounds of options.handsPerRound hands) by best play on a machine of its own and
// prints the Hands, Credits, Errors and pay table statistics as text. The player's game files are
// neither read nor written: the run uses a private game file (bet 5, dollar coins) in a temporary
// folder that is removed afterwards. The percentage goes to `progress` when it is a terminal; the
// first line names the seed, drawn when none was given, so that any run can be repeated. Ctrl-C
// stops the run after the hand in progress and prints the statistics of the hands played. Returns
// the process exit status: 0 done, 1 an unknown game or table, more than one hand a round for a
// game that plays single hands, or a file problem, 130 cancelled.
int RunAutoplayCommand(const std::string& settingsFile, const AutoplayCommandOptions& options,
                       std::ostream& out, std::ostream& err, std::ostream& progress,
                       bool progressIsTerminal);

// A statistics pane (tab-separated lines, "\r\n" between them) as aligned columns, each at least
// 16 characters wide and two more than its widest figure.
std::string PaneAsColumns(const std::string& pane);

// Hours as h:mm to the nearest minute ("0:05", "12:30").
std::string ClockText(double hours);

}  // namespace quintor::cli
