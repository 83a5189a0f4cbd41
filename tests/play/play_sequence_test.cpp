// The machine's steps around a hand that the window's buttons ask for: the bet, the holds, the
// card backs.
#include "play/play_sequence.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <string>

#include "machine_fixture.h"

namespace quintor {
namespace {

using Steps = testing_play::MachineTest;

// SetMaxBet, RaiseBet and CanChangeBet are tried together, so that the answer the last one gives
// cannot drift from what the other two do.
TEST_F(Steps, TheBetRisesAndWrapsOnlyBetweenHandsOutsideAStage) {
    Load(300, "Jacks or Better");
    ASSERT_EQ(game.rules->payTable.maxBet, 5);
    game.settings.bet = 3;
    // With a maximum of 5, four raises from 3 go 4, 5, then back to 1 rather than 0 or 6, then 2.
    for (const int expected : {4, 5, 1, 2}) {
        RaiseBet(game);
        EXPECT_EQ(game.settings.bet, expected);
    }
    SetMaxBet(game);
    EXPECT_EQ(game.settings.bet, 5);

    using P = MachinePhase;
    for (const P phase :
         {P::kDealt, P::kSecondDraw, P::kDoubleUpPick, P::kDoubleUpSettled, P::kSpin, P::kTarget,
          P::kRedBlack, P::kSpinAndRedBlack, P::kTargetAndRedBlack}) {
        testing_phase::ReachPhase(game, phase);
        // A phase set up wrongly would make the refusals below prove nothing, so the test stops
        // here.
        ASSERT_TRUE(PhaseConsistent(game)) << PhaseName(phase);
        const std::string_view what = PhaseName(phase);
        // From 2, a raise that got through would leave 3 and a maximum bet 5, so either one shows
        // in the single check after both calls.
        game.settings.bet = 2;
        EXPECT_FALSE(CanChangeBet(game)) << what;
        RaiseBet(game);
        SetMaxBet(game);
        EXPECT_EQ(game.settings.bet, 2) << what;
    }
    for (const P phase : {P::kBetweenHands, P::kDoubleUpOffer}) {
        testing_phase::ReachPhase(game, phase);
        EXPECT_TRUE(CanChangeBet(game)) << PhaseName(phase);
    }
}

TEST_F(Steps, HoldsFlipOnlyWhileAStandardHandIsHeld) {
    Load(300, "Jacks or Better");
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    EXPECT_TRUE(ToggleHold(game, 0));
    EXPECT_TRUE(ToggleHold(game, 4));
    // The second flip of card 4 also answers true but clears it again, so card 0 alone stays held.
    EXPECT_TRUE(ToggleHold(game, 4));
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
    EXPECT_FALSE(ToggleHold(game, 5));
    EXPECT_FALSE(ToggleHold(game, -1));
    testing_phase::ReachPhase(game, MachinePhase::kBetweenHands);
    EXPECT_FALSE(ToggleHold(game, 1));
    // The hold from the deal is still there, so a refused flip of card 1 must leave exactly that
    // pattern.
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));

    Load(350, "Pick Em Poker");
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    EXPECT_FALSE(ToggleHold(game, 3));  // Pick 'Em has piles, no holds
    EXPECT_EQ(game.cards.held[3], 0);
}

TEST_F(Steps, CardBacksCoverTheHandAndTheFirstReplacementCard) {
    Load(351, "Sneak Peak Poker");
    game.cards.hand = {1, 2, 3, 4, 5};
    game.cards.drawCards = {6, 7, 8, 9, 10};
    ShowCardBacks(game);
    for (const int c : game.cards.hand) EXPECT_EQ(c, kCardBackIndex);
    EXPECT_EQ(game.cards.drawCards[0], kCardBackIndex);  // Sneak Peak's preview card
    // The cover stops after the first draw card: 6 is hidden, 7 stays as dealt.
    EXPECT_EQ(game.cards.drawCards[1], 7);
}

}  // namespace
}  // namespace quintor
