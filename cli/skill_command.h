#pragma once

#include <ostream>
#include <string>

namespace quintor::cli {

struct SkillCommandOptions {
    std::string game;
    int table = -1;        // -1: the table the game file played last
    std::string gameFile;  // "": the current game file of the settings file
};

// Prints the skill records a game file keeps for one game and table: the misses by strategy-card
// rule, luck against skill and the sessions' cost per hundred hands. Returns 0, or 1 for an
// unknown game or table or a game file that is not there (the reason on err).
int RunSkillCommand(const std::string& settingsFile, const SkillCommandOptions& options,
                    std::ostream& out, std::ostream& err);

}  // namespace quintor::cli
