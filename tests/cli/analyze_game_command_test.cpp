// quintor-cli analyze-game writes the player's files: never while another copy holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// A game or table the whole-game walk cannot analyse is refused before the lock is taken or any
// file written: Sneak Peak Poker, and a Pick 'Em table edited to hold a joker.
TEST(AnalyzeGameCommand, RefusesWhatTheWalkCannotAnalyse) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114", settings);
    {
        std::ifstream in(settings, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string ini = text.str();
        const std::size_t section = ini.find("[Pick Em Poker(0)]");
        ASSERT_NE(section, std::string::npos);
        const std::size_t jokers = ini.find("Jokers=0", section);
        ASSERT_NE(jokers, std::string::npos);
        ini.replace(jokers, 8, "Jokers=1");
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << ini;
    }
    const struct {
        const char* game;
        const char* err;
    } kCases[] = {
        {"Sneak Peak Poker", "quintor-cli: Game analysis not available for Sneak Peak Poker.\n"},
        {"Pick Em Poker",
         "quintor-cli: Game analysis not available for Pick Em Poker(0): a Pick 'Em table with "
         "jokers cannot be analysed.\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.game);
        AnalyzeGameOptions options;
        options.game = c.game;
        options.summary = true;
        std::ostringstream out, err, progress;
        EXPECT_EQ(RunAnalyzeGameCommand(settings, options, out, err, progress, false), 1);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(progress.str().empty());
        EXPECT_FALSE(std::filesystem::exists(dir.Path("Game Analyses.ini")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path(std::string(c.game) + "(0) Summary.txt")));
    }
}

}  // namespace
}  // namespace quintor::cli
