#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

// Lists every table of every game with a table 0 in the settings file (table 0, then its chain of
// NextIndex): identifier, table index, type, deck size, line count and name. With withTables, two
// columns before the name: the table's return from the analysis results ("Game Analyses.ini"
// beside the settings file, else the shipped "Game Analyses.114"; "-" when not analysed) and its
// short name ("-" when it has none). Returns the process exit status.
int RunGamesCommand(const std::string& settingsFile, std::ostream& out, std::ostream& err,
                    bool withTables = false);

}  // namespace quintor::cli
