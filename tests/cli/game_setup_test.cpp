// The command line's choice of game: every built-in game by its name in any case, the ones only
// the Options menu's More Games reaches among them, under its own identifier.
#include "cli/game_setup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/game_catalogue.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

TEST(GameSetup, EveryBuiltInGameLoadsUnderItsOwnIdentifier) {
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        std::string lower = g.name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ProfileFile store;
        Machine machine;
        const PokerGame& game = machine.View();
        std::ostringstream err;
        ASSERT_TRUE(
            LoadRequestedGame(kSettings, GameRequest{lower, 0, 1, 0.25}, store, machine, err))
            << err.str();
        EXPECT_EQ(game.ident.gameName, g.name);
        EXPECT_EQ(game.ident.gameId, g.id);
        EXPECT_EQ(game.rules->gameId, g.id);
        EXPECT_GT(game.rules->payTable.payLineCount, 0);
    }
}

// No --bet: the table's most coins, whatever that is; a bet above it is refused, naming the most.
TEST(GameSetup, TheBetIsTheTablesMostCoinsUnlessOneIsGiven) {
    testing_files::TempDir dir;
    const std::string settings = dir.Path("Quintor.ini");
    std::filesystem::copy_file(kSettings, settings);
    {
        ProfileFile store;
        store.WriteString("Jacks or Better(0)", "MaxBet", "3", settings);
        ASSERT_TRUE(store.Flush());
    }
    struct Case {
        int asked;
        bool loads;
        int bet;
    };
    for (const Case& c :
         {Case{0, true, 3}, Case{1, true, 1}, Case{3, true, 3}, Case{5, false, 0}}) {
        ProfileFile store;
        Machine machine;
        const PokerGame& game = machine.View();
        std::ostringstream err;
        EXPECT_EQ(LoadRequestedGame(settings, GameRequest{"Jacks or Better", 0, c.asked, 0.25},
                                    store, machine, err),
                  c.loads)
            << c.asked;
        if (c.loads) {
            EXPECT_EQ(game.settings.bet, c.bet) << c.asked;
        } else {
            EXPECT_EQ(err.str(),
                      "quintor-cli: the bet must be 1 to 3 coins on Jacks or Better's table 0\n");
        }
    }
}

}  // namespace
}  // namespace quintor::cli
