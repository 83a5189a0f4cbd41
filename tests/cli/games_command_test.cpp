// quintor-cli games: every table of every game.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/games_command.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

// A second and third table of Jacks or Better, the third linked back to the second (a damaged
// chain): each table is listed once, in the order of the chain.
TEST(GamesCommand, ListsEveryTableOfEachGame) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(testing_files::ShippedSettingsFile(), settings);
    {
        ProfileFile store;
        const std::string table0 = store.GetSection("Jacks or Better(0)", settings);
        ASSERT_FALSE(table0.empty());
        store.WriteSection("Jacks or Better(2)", table0, settings);
        store.WriteSection("Jacks or Better(1)", table0, settings);
        store.WriteString("Jacks or Better(0)", "NextIndex", "2", settings);
        store.WriteString("Jacks or Better(2)", "NextIndex", "1", settings);
        store.WriteString("Jacks or Better(1)", "NextIndex", "2", settings);
        ASSERT_TRUE(store.Flush());
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunGamesCommand(settings, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('\n')), "   ID  Table  Type  Deck  Lines  Name");
    EXPECT_NE(text.find("  300      0     1    52      9  Jacks or Better\n"
                        "  300      2     1    52      9  Jacks or Better\n"
                        "  300      1     1    52      9  Jacks or Better\n"
                        "  301      0"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace quintor::cli
