// The machine's steps around a hand that the window's buttons ask for: the bet, the holds, the
// card backs.
#include "play/play_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "machine_fixture.h"

namespace quintor {
namespace {

using Steps = testing_play::MachineTest;

TEST_F(Steps, TheBetRisesAndWrapsOnlyBetweenHandsOutsideAStage) {
    Load(300, "Jacks or Better");
    ASSERT_EQ(game.rules->payTable.maxBet, 5);
    game.settings.bet = 3;
    // From 3 with a maximum of 5, the four raises give 4 and 5, wrap to 1 and then reach 2, so the
    // wrap skips 0.
    for (const int expected : {4, 5, 1, 2}) {
        RaiseBet(game);
        EXPECT_EQ(game.settings.bet, expected);
    }
    SetMaxBet(game);
    EXPECT_EQ(game.settings.bet, 5);

    struct Case {
        const char* what;
        std::uint8_t handComplete;
        bool FlowFlags::*stage;
    };
    // A null stage means no stage flag is set, and the unfinished hand alone must block the bet.
    // The other cases finish the hand and set one flag, so that flag alone must block it.
    for (const Case& c :
         {Case{"hand held", 0, nullptr}, Case{"double up", 1, &FlowFlags::inDoubleUp},
          Case{"spin", 1, &FlowFlags::inSpin}, Case{"target", 1, &FlowFlags::inTarget},
          Case{"red and black", 1, &FlowFlags::inRedBlack}}) {
        game.flow = FlowFlags{};
        game.flow.handComplete = c.handComplete;
        if (c.stage != nullptr) game.flow.*(c.stage) = 1;
        // A bet of 2 lies below the maximum, so either call would show if it got through: a raise
        // would give 3, the maximum 5.
        game.settings.bet = 2;
        EXPECT_FALSE(CanChangeBet(game)) << c.what;
        RaiseBet(game);
        SetMaxBet(game);
        EXPECT_EQ(game.settings.bet, 2) << c.what;
    }
}

TEST_F(Steps, HoldsFlipOnlyWhileAStandardHandIsHeld) {
    Load(300, "Jacks or Better");
    game.flow.handComplete = 0;
    EXPECT_TRUE(ToggleHold(game, 0));
    EXPECT_TRUE(ToggleHold(game, 4));
    EXPECT_TRUE(ToggleHold(game, 4));
    // Position 0 was flipped once and stays held; position 4 was flipped twice and is back to 0.
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_FALSE(ToggleHold(game, 5));
    EXPECT_FALSE(ToggleHold(game, -1));
    game.flow.handComplete = 1;
    EXPECT_FALSE(ToggleHold(game, 1));
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));

    Load(350, "Pick Em Poker");
    game.flow.handComplete = 0;
    EXPECT_FALSE(ToggleHold(game, 3));  // Pick 'Em has piles, no holds
    EXPECT_EQ(game.cards.held[3], 0);
}

TEST_F(Steps, CardBacksCoverTheHandAndTheFirstReplacementCard) {
    Load(351, "Sneak Peak Poker");
    game.cards.hand = {1, 2, 3, 4, 5};
    // The ten cards all differ, so a card left alone can be told from a covered one: the second
    // replacement must still be 7.
    game.cards.drawCards = {6, 7, 8, 9, 10};
    ShowCardBacks(game);
    for (const int c : game.cards.hand) EXPECT_EQ(c, kCardBackIndex);
    EXPECT_EQ(game.cards.drawCards[0], kCardBackIndex);  // Sneak Peak's preview card
    EXPECT_EQ(game.cards.drawCards[1], 7);
}

}  // namespace
}  // namespace quintor
