// quintor-cli analyze-game writes the player's files: never while another copy holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/data_dir_lock.h"
#include "cli/analyze_game_command.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

TEST(AnalyzeGameCommand, RefusesWhileTheProgramRunsOnTheSameFiles) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    DataDirLock running;
    ASSERT_EQ(running.TryLock(dir.Path("")), DataDirLock::Result::kAcquired);

    AnalyzeGameOptions options;
    options.game = "Jacks or Better";
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
    EXPECT_NE(err.str().find("quintor-cli: Quintor is running on the files in \""),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("close it first"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
}

// Sneak Peak Poker, which the whole-game walk cannot analyse, is refused before the lock is taken
// or any file written.
TEST(AnalyzeGameCommand, RefusesSneakPeakPoker) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    AnalyzeGameOptions options;
    options.game = "Sneak Peak Poker";
    options.summary = true;
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
    EXPECT_EQ(err.str(), "quintor-cli: Game analysis not available for Sneak Peak Poker.\n");
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(progress.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Sneak Peak Poker(0) Summary.txt")));
}

// One coin: the Summary's figures are those of one coin (the royal pays 250), the bet is said, and
// the shipped five-coin results stay beside them; the bonus rounds' lines follow the Summary.
TEST(AnalyzeGameCommand, ABetBelowFiveCoinsHasItsOwnFiguresAndBonusRoundsAreSaid) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114",
                               dir.Path("Game Analyses.114"));
    struct Case {
        const char* game;
        int bet;
        std::vector<std::string> lines;  // each printed whole
    };
    const std::vector<Case> cases = {
        {"Jacks or Better",
         1,
         {"Coin;0.25", "Bet;1", "Break Even ($);649,740.0000", "Payout%;98.3735", "Var;4.9268",
          "ROYAL FLUSH;250;"}},
        {"Spin Bonus Poker",
         5,
         {"Payout%;99.5439",
          "Spin Bonus: 11.1033% of the bet more, not in Payout% (starts 1 hand in 150, pays "
          "16.655 bets on average)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        AnalyzeGameOptions options;
        options.game = c.game;
        options.bet = c.bet;
        options.threads = 2;
        std::ostringstream out, err, progress;
        ASSERT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 0)
            << err.str();
        const std::string text = "\n" + out.str();
        for (const std::string& line : c.lines) {
            EXPECT_NE(text.find("\n" + line), std::string::npos) << line << "\n" << text;
        }
    }
    // The five-coin results came from the shipped file and were left alone.
    ProfileFile store;
    const std::string results = dir.Path("Game Analyses.ini");
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "Payout%", "", 40, results), "99.5439");
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "Bet1Payout%", "", 40, results), "98.3735");
}

}  // namespace
}  // namespace quintor::cli
