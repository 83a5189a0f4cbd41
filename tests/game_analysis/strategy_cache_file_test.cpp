// The strategy card cache comes into being with a card in it, or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_analysis/strategy_generator.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

TEST(StrategyCardCache, AWriteOnAFullDiskLeavesNoFileBehind) {
    testing_files::TempDir dir;
    ProfileFile store;
    GameAnalysisInput game;
    game.settingsFile = dir.Path("Quintor.ini");
    game.store = &store;
    game.gameName = "Jacks or Better";
    StrategyCard card;
    card.status = CardStatus::kReady;
    card.tableKey = "key";
    const std::string cache = StrategyCacheFile(game);
    {
        const testing_files::FullDiskAt full(0);
        EXPECT_FALSE(SaveCachedCard(game, 0, card));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("")));  // no empty cache, no temporary file
    EXPECT_TRUE(SaveCachedCard(game, 0, card));
    ProfileFile reader;
    EXPECT_EQ(reader.GetString("Jacks or Better(0)", "Key", "", 80, cache), "key");
}

}  // namespace
}  // namespace quintor
