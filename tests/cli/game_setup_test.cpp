// The command line's choice of game: every built-in game by its name in any case, the ones only
// the Options menu's More Games reaches among them, under its own identifier.
#include "cli/game_setup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "game/game_catalogue.h"
#include "store/profile_file.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

TEST(GameSetup, EveryBuiltInGameLoadsUnderItsOwnIdentifier) {
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        std::string lower = g.name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ProfileFile store;
        PokerGame game;
        std::ostringstream err;
        ASSERT_TRUE(LoadRequestedGame(kSettings, GameRequest{lower, 0, 1, 0.25}, store, game, err))
            << err.str();
        EXPECT_EQ(game.ident.gameName, g.name);
        EXPECT_EQ(game.ident.gameId, g.id);
        EXPECT_EQ(game.rules->gameId, g.id);
        EXPECT_GT(game.rules->payTable.payLineCount, 0);
    }
}

}  // namespace
}  // namespace quintor::cli
