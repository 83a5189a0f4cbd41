// The machine's hold tables: built ahead on a worker thread, taken by the next deal.
#include <gtest/gtest.h>

#include "play/hold_tables.h"
#include "strategy/table_engine.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

bool TablesFit(const PokerGame& game) {
    return game.holdTables->Fits(*game.rules, game.deck.CardsInUse(), game.settings.bet);
}

// Tables started ahead on a worker thread (as the window does on a game switch) are taken by the
// next deal; a build for a game since left is dropped and the deal builds what it needs.
TEST(TableEngineAhead, TheDealTakesTheTablesBuiltAheadAndDropsStaleOnes) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    StartHoldTables(game);
    ASSERT_TRUE(game.pendingTables.valid());
    ASSERT_TRUE(SetHandText(game, "AH KH QH JH 2C"));
    AnalyzeDealtHand(game);
    EXPECT_FALSE(game.pendingTables.valid());
    ASSERT_NE(game.holdTables, nullptr);
    EXPECT_TRUE(TablesFit(game));
    EXPECT_EQ(game.cards.bestHold.Bits(), 30);  // four to the royal

    // Another bet needs no build, only new prices.
    game.settings.bet = 1;
    StartHoldTables(game);
    EXPECT_FALSE(game.pendingTables.valid());

    // A switch starts a build; switching back before the deal leaves it stale.
    ASSERT_TRUE(LoadBuiltInGame(game, store, 330));
    StartHoldTables(game);
    ASSERT_TRUE(game.pendingTables.valid());
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    ASSERT_TRUE(SetHandText(game, "2S 2H 9C JD KS"));
    AnalyzeDealtHand(game);
    ASSERT_NE(game.holdTables, nullptr);
    EXPECT_TRUE(TablesFit(game));
    EXPECT_EQ(game.cards.bestHold.Bits(), 24);  // the pair of deuces is only a pair here
}

}  // namespace
}  // namespace quintor
