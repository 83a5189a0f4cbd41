/*
 * Checks the lookups between game names and identifiers in both directions, and the reading of one
 * user slot, against a PokerGame that has just a store and a temporary settings file.
 */
#include "game/game_catalogue.h"
#include "play/game_names.h"

#include <gtest/gtest.h>

#include <string>

#include "play/poker_game.h"
#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

TEST(GameCatalogue, NamesAndIdentifiers) {
    testing_files::TempDir dir;
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    // Slot 2 is absent, slot 4 is empty and slot 5 repeats slot 3's identifier; the expectations
    // below lean on these gaps.
    game.files.settingsFile = dir.File(
        "Quintor.ini", "[User Games]\n1=9001,User Game 1\n3=9003,My Game\n4=\n5=9003,Again\n");

    EXPECT_EQ(NameToId(game, "jacks or better"), 300);
    EXPECT_EQ(NameToId(game, "Red and Black Poker"), 0);
    EXPECT_EQ(NameToId(game, "Sneak Peak Poker"), 351);
    EXPECT_EQ(NameToId(game, "my game"), 9003);
    EXPECT_EQ(NameToId(game, "Nothing"), 0);
    // The played game's lookup adds the menu-only games, in any case, to NameToId's answers.
    EXPECT_EQ(PlayableGameId(game, "red and black poker"), 352);
    EXPECT_EQ(PlayableGameId(game, "SUPER BONUS POKER"), 356);
    EXPECT_EQ(PlayableGameId(game, "Jacks or Better"), 300);
    EXPECT_EQ(PlayableGameId(game, "my game"), 9003);
    // Part of a name is no match: the full "SUPER BONUS POKER" gives 356.
    EXPECT_EQ(PlayableGameId(game, "Super Bonus"), 0);
    // The directions are not inverses: 351 and 356 are found by name, yet give an empty name back.
    EXPECT_EQ(IdToName(game, 316), "");
    EXPECT_EQ(IdToName(game, 356), "");
    EXPECT_EQ(IdToName(game, 351), "");
    EXPECT_EQ(IdToName(game, 317), "One-Eyed Jacks");
    EXPECT_EQ(IdToName(game, 9003), "Again");  // several slots with one identifier: the last
    EXPECT_EQ(IdToName(game, 9002), "");

    int id = 0;
    std::string name;
    ASSERT_TRUE(ReadUserGame(game, 3, id, name));
    EXPECT_EQ(id, 9003);
    EXPECT_EQ(name, "My Game");
    EXPECT_FALSE(ReadUserGame(game, 4, id, name));
    EXPECT_FALSE(ReadUserGame(game, 2, id, name));
}

}  // namespace
}  // namespace quintor
