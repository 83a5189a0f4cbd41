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

// --tables: each table's return from the data directory's results file and its short name; a
// table of the player's has neither ("-"), and without the flag the list is as it always was.
TEST(GamesCommand, TablesShowTheirReturnsAndNames) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(testing_files::ShippedSettingsFile(), settings);
    const std::string shippedResults = std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114";
    {
        ProfileFile store;
        store.WriteSection("Bonus Poker Deluxe(2)",
                           store.GetSection("Bonus Poker Deluxe(1)", settings), settings);
        store.DeleteKey("Bonus Poker Deluxe(2)", "TableName", settings);
        store.WriteString("Bonus Poker Deluxe(1)", "NextIndex", "2", settings);
        ASSERT_TRUE(store.Flush());
    }
    const auto run = [&](bool withTables) {
        std::ostringstream out, err;
        EXPECT_EQ(RunGamesCommand(settings, out, err, withTables), 0) << err.str();
        return out.str();
    };
    // Nothing analysed: no returns.
    std::string text = run(true);
    EXPECT_NE(
        text.find("  300      3     1    52      9          -  8/5              Jacks or Better\n"),
        std::string::npos)
        << text;
    // Before the desktop program's first start the shipped results beside it are read.
    std::filesystem::copy_file(shippedResults, dir.Path("Game Analyses.114"));
    text = run(true);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "   ID  Table  Type  Deck  Lines     Return  Table name       Name");
    EXPECT_NE(
        text.find("  300      0     1    52      9   99.5439%  9/6              Jacks or Better\n"
                  "  300      1     1    52      9   98.4498%  9/5              Jacks or Better\n"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("  300      3     1    52      9   97.2984%  8/5              Jacks or Better\n"),
        std::string::npos);
    EXPECT_NE(
        text.find("  330      1     1    52     10   98.9131%  25/15/9/4/4/3/2  Deuces Wild\n"),
        std::string::npos);
    EXPECT_NE(
        text.find(
            "  306      2     1    52      9          -  -                Bonus Poker Deluxe\n"),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("  309      0     1    52     11   99.2555%  -                Aces and Faces\n"),
        std::string::npos)
        << text;

    // The data directory's own results file, once there, is the one read.
    std::filesystem::copy_file(shippedResults, dir.Path("Game Analyses.ini"));
    {
        ProfileFile store;
        store.WriteString("Jacks or Better(1)", "Payout%", "1,234.5678",
                          dir.Path("Game Analyses.ini"));
        ASSERT_TRUE(store.Flush());
    }
    text = run(true);
    EXPECT_NE(
        text.find(
            "  300      1     1    52      9  1234.5678%  9/5              Jacks or Better\n"),
        std::string::npos)
        << text;

    text = run(false);
    EXPECT_EQ(text.substr(0, text.find('\n')), "   ID  Table  Type  Deck  Lines  Name");
    EXPECT_NE(text.find("  306      1     1    52      9  Bonus Poker Deluxe\n"
                        "  306      2     1    52      9  Bonus Poker Deluxe\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace quintor::cli
