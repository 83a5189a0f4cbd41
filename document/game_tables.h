#pragma once

// The pay tables of one game as the menus and the command-line tool list them: the chain from
// table 0 through NextIndex, each table with its short name and, when it has been analysed, its
// return from the analysis results file.

#include <string>
#include <vector>

namespace quintor {

class ProfileFile;

struct GameTableEntry {
    int index = 0;
    std::string name;        // TableName; empty for a table without one
    bool analysed = false;   // the results file holds its Payout%
    double payoutPct = 0.0;  // Payout% of the analysis, when analysed
};

// The tables of gameName in the settings file, in the order of the chain from table 0. A chain
// that runs in a circle, to a missing table or past the last index a game may have ends there; a
// game without a table 0 has none.
std::vector<GameTableEntry> GameTableChain(ProfileFile& store, const std::string& settingsFile,
                                           const std::string& gameName);

// Fills analysed and payoutPct of each entry from section "%s(%i)" of resultsFile. Kept apart from
// the chain so that a caller listing many games reads each file once in turn.
void ReadTableReturns(ProfileFile& store, const std::string& resultsFile,
                      const std::string& gameName, std::vector<GameTableEntry>& tables);

// The text a menu gives a table: its name and return ("8/5  97.30%"), the name alone before it is
// analysed, and "Table N" for a table without a name. A "&" of the name is doubled, as menus
// read one "&" as the mark of the mnemonic.
std::string TableMenuText(const GameTableEntry& table);

}  // namespace quintor
