/*
 * Checks what loading a game leaves in a PokerGame. The fixture gives the game the shipped
 * settings file for its pay table and a small temporary game file for its statistics and set
 * cards; SelectGame then fills the game from both. The cases compare stored values with the
 * defaults that replace missing or unusable ones, reload over a changed session, and load and
 * shuffle a copy beside its original.
 */
#include "play/poker_game.h"

#include <gtest/gtest.h>

#include <string>

#include "game/combinatorics.h"
#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

class GameLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", gameFileText);
        game.files.clock = &clock;
    }

    // Only Deuces Wild table 0 has a statistics section here, so selecting another game shows the
    // defaults. SetUp writes this text to disk after the members are initialised.
    std::string gameFileText =
        "[main]\nMode=2\n\n[ActiveTbl]\nDeuces Wild=0\n\n"
        "[Deuces Wild(0)]\nCreditsPlayed=500\nHandsPlayed=100\nPlayErrors=3\nBestER=12.5\n"
        "PayLine2Won=4\nSetCard0=7\nSetCard1=52\nSetCard2=-1\nSetCard3=-9\nSetDraw4=51\n"
        "NextError=250\n";
    TempDir dir;
    ProfileFile store;
    ManualClock clock{1000000};
    // Declared after the store and clock it points to, so it is destroyed before them.
    PokerGame game;
};

TEST(PokerGameTables, ConstantTablesAndFreshFlags) {
    // Entry [n][k] is n choose k: 13*12*11*10*9 / 120 = 1287.
    EXPECT_EQ(kSmallCombinations[13][5], 1287);
    EXPECT_EQ(kSmallCombinations[5][5], 1);
    EXPECT_EQ(kSmallCombinations[13][1], 13);
    EXPECT_EQ(kSmallCombinations[13][2], 78);
    EXPECT_DOUBLE_EQ(kFactorials[5], 120.0);
    EXPECT_DOUBLE_EQ(kFactorials[52], 8.0658175170943878e67);
    EXPECT_EQ(kPairStepTable[2][1], 4);

    const PokerGame fresh;
    EXPECT_EQ(fresh.flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_TRUE(PhaseConsistent(fresh));
    EXPECT_EQ(fresh.cards.dealtPayLine, -1);
    EXPECT_EQ(fresh.cards.finalPayLine, -1);
    EXPECT_EQ(fresh.cards.setDraws[4], 4);
}

TEST_F(GameLoad, SelectReadsTableStatisticsAndChecksCardIndices) {
    SelectGame(game, 330, "Deuces Wild");
    EXPECT_EQ(game.ident.statsSection, "Deuces Wild(0)");
    EXPECT_EQ(game.rules->type, 1);
    EXPECT_EQ(game.rules->payTable.wildCount, 4);
    EXPECT_EQ(game.deck.Size(), 52);
    EXPECT_EQ(game.stats.game.creditsPlayed, 500);
    EXPECT_EQ(game.stats.game.handsPlayed, 100);
    EXPECT_EQ(game.stats.game.playErrors, 3);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 12.5);
    EXPECT_EQ(game.stats.lineWins[2], 4);
    // 52 is past a 52-card deck and -9 is no card: both fall back to their defaults; -1 (a random
    // card in Fixed Hand) is kept.
    EXPECT_EQ(game.cards.setCards, (std::array<int, 5>{7, 1, -1, 3, 4}));
    // Only SetDraw4 is stored; the other draws default to position plus five, following the
    // default hand 0 to 4.
    EXPECT_EQ(game.cards.setDraws, (std::array<int, 5>{5, 6, 7, 8, 51}));
    EXPECT_EQ(game.cards.dealtHand, game.cards.setCards);
    EXPECT_EQ(game.errorLog.nextError, 0);  // 250 is past the log's 100 slots
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
}

TEST_F(GameLoad, MissingStatisticsGiveDefaultsAndReloadZeroesOnlyTheSession) {
    // The game file has no section for this game, so its statistics and cards are all defaults.
    SelectGame(game, 317, "One-Eyed Jacks");
    EXPECT_EQ(game.rules->type, 3);
    EXPECT_EQ(game.stats.game.creditsPlayed, 0);
    EXPECT_EQ(game.cards.setCards, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(game.cards.setDraws, (std::array<int, 5>{5, 6, 7, 8, 9}));

    SelectGame(game, 330, "Deuces Wild");
    // Made nonzero first, so the zeros checked below can only come from LoadGame.
    game.stats.session.handsPlayed = 9;
    game.stats.sessionCreditsEntered = 20;
    game.stats.bonusWon = 5;
    LoadGame(game);
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    EXPECT_EQ(game.stats.sessionCreditsEntered, 0);
    EXPECT_EQ(game.stats.bonusWon, 0);
    EXPECT_EQ(game.stats.game.handsPlayed, 100);
}

TEST_F(GameLoad, ACopyIsAnIndependentMachine) {
    SelectGame(game, 346, "5 Joker Poker");
    ASSERT_EQ(game.deck.Size(), 57);
    PokerGame copy = game;
    EXPECT_EQ(copy.deck.order, game.deck.order);

    // Loading into the copy must leave the original's rules alone: it keeps its five jokers and 52
    // + 5 = 57 cards.
    SelectGame(copy, 300, "Jacks or Better");
    EXPECT_EQ(copy.deck.Size(), 52);
    EXPECT_EQ(game.deck.Size(), 57);
    EXPECT_EQ(game.rules->payTable.jokers, 5);
    const auto before = game.deck.order;
    copy.deck.Shuffle(3);
    EXPECT_EQ(game.deck.order, before);
}

}  // namespace
}  // namespace quintor
