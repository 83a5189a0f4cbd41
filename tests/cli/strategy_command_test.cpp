// quintor-cli strategy: the errors a player can make, and the games no card describes, answered
// before anything is generated.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/strategy_command.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

TEST(StrategyCommand, RefusesWhatItCannotPrint) {
    struct Case {
        const char* game;
        const char* tier;
        int table;
        const char* message;
    };
    const Case cases[] = {
        {"Jacks or Better", "20", 0, "bad tier \"20\"; use 15, 30, 60 or full"},
        {"No Such Game", "15", 0, "No Such Game"},
        {"Jacks or Better", "full", 7, "table"},
        {"Sneak Peak Poker", "60", 0, "shows a replacement card before the hold"},
    };
    // A copy of the shipped settings in a folder of its own: a case that made a card after all
    // writes its cache there, never into the source tree.
    const testing_files::TempDir dir;
    std::ifstream shipped(testing_files::ShippedSettingsFile(), std::ios::binary);
    std::ostringstream text;
    text << shipped.rdbuf();
    const std::string settings = dir.File("Quintor.ini", text.str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        std::ostringstream out, err, progress;
        const int status =
            RunStrategyCommand(settings, {c.game, c.table, c.tier, 1}, out, err, progress, false);
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace quintor::cli
