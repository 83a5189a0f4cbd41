// quintor-cli analyze-game writes the player's files: never while another copy holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/data_dir_lock.h"
#include "cli/analyze_game_command.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

TEST(AnalyzeGameCommand, RefusesWhileTheProgramRunsOnTheSameFiles) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    // The lock is taken on the folder that holds the settings copy, before the command starts, so
    // the command finds it already held. The lock object stays in scope until the test ends.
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
    // The refusal has to come before any work: no results on the output and no analysis file in
    // the folder.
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
    // Asks for the text summary as well, so that its absence at the end means something.
    options.summary = true;
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
    // The whole error text is compared, so a second message, such as one about the lock, would
    // fail here.
    EXPECT_EQ(err.str(), "quintor-cli: Game analysis not available for Sneak Peak Poker.\n");
    EXPECT_TRUE(out.str().empty());
    // Empty progress shows that the walk through the hands never began.
    EXPECT_TRUE(progress.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Sneak Peak Poker(0) Summary.txt")));
}

}  // namespace
}  // namespace quintor::cli
