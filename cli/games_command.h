#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

// Lists every table of every game with a table 0 in the settings file (table 0, then its chain of
// NextIndex): identifier, table index, type, deck size, line count and name. Returns the process
// exit status.
int RunGamesCommand(const std::string& settingsFile, std::ostream& out, std::ostream& err);

}  // namespace quintor::cli
