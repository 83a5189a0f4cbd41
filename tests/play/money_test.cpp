// Money in and out of the machine: dollars entered and Cash Out.
#include "play/money.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <climits>

namespace quintor {
namespace {

// Checks how dollars become credits and how Cash Out turns them back, along with the running
// totals of money entered. Both directions use the coin value: entering divides by it, cashing out
// multiplies by it and adds the change kept in cents. The entered totals are in dollars, not
// credits.
TEST(Money, DollarsBuyWholeCreditsAndCountAsEntered) {
    struct Case {
        unsigned dollars;
        double coin;
        int creditsBefore;
        int creditsAfter;
    };
    // Twenty dollars at 0.25 buy 80 credits, which join the 3 already there to make 83. 0.05 has
    // no exact binary form, so its cases check that the count still comes out whole.
    for (const Case& c :
         {Case{20, 0.25, 3, 83}, Case{25, 1.00, 0, 25}, Case{25, 0.05, 0, 500}, Case{1, 0.50, 0, 2},
          Case{3, 0.05, 0, 60}, Case{999999, 0.05, 0, 19999980}}) {
        PokerGame game;
        game.settings.coinValue = c.coin;
        game.settings.credits.Set(c.creditsBefore);
        game.settings.creditsEntered = 300;
        game.settings.dollarIn = 100;
        game.stats.sessionCreditsEntered = 40;
        EnterDollars(game, c.dollars);
        EXPECT_EQ(game.settings.credits, c.creditsAfter) << c.dollars << " at " << c.coin;
        // Replaces the earlier 100, while the two totals below add to what they held.
        EXPECT_EQ(game.settings.dollarIn, c.dollars);
        EXPECT_EQ(game.settings.creditsEntered, 300 + static_cast<long>(c.dollars));
        EXPECT_EQ(game.stats.sessionCreditsEntered, 40 + static_cast<long>(c.dollars));

        // Autoplay's top-up counts the same way but leaves the amount the dialog offers.
        PutInDollars(game, 100);
        EXPECT_EQ(game.settings.dollarIn, c.dollars);
        EXPECT_EQ(game.settings.creditsEntered, 400 + static_cast<long>(c.dollars));
    }
    // A coin value of zero buys nothing instead of dividing by it.
    EXPECT_EQ(CreditsForDollars(20, 0.0), 0);
}

TEST(Money, CashOutPaysEverythingAndWaitsForAStage) {
    PokerGame game;
    game.settings.coinValue = 0.25;
    game.settings.credits.Set(41);
    game.settings.credits.Set(game.settings.credits, 10);  // kept aside by a coin change
    game.settings.creditsEntered = 8;
    game.stats.sessionCreditsEntered = 20;
    // In these four stages a refusal must leave both the credits and the change as they were.
    for (const MachinePhase stage : {MachinePhase::kDoubleUpPick, MachinePhase::kSpin,
                                     MachinePhase::kTarget, MachinePhase::kRedBlack}) {
        testing_phase::ReachPhase(game, stage);
        const CashOutResult refused = CashOut(game);
        EXPECT_FALSE(refused.paid);
        EXPECT_EQ(game.settings.credits, 41);
        EXPECT_EQ(game.settings.credits.ChangeCents(), 10);
    }
    testing_phase::ReachPhase(game, MachinePhase::kDoubleUpOffer);
    const CashOutResult paid = CashOut(game);
    EXPECT_TRUE(paid.paid);
    // 41 x 0.25 = 10.25, plus the 10 cents of change.
    EXPECT_DOUBLE_EQ(paid.dollars, 10.35);
    EXPECT_TRUE(paid.offerWithdrawn);
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_EQ(game.settings.credits, 0);
    EXPECT_EQ(game.settings.credits.ChangeCents(), 0);
    EXPECT_EQ(game.settings.creditsEntered, 0);  // never below nothing
    // 20 - 10.35 = 9.65, kept as 9 whole dollars.
    EXPECT_EQ(game.stats.sessionCreditsEntered, 9);
    // The first Cash Out already withdrew the offer, so a second one has none to withdraw.
    EXPECT_FALSE(CashOut(game).offerWithdrawn);
}

}  // namespace
}  // namespace quintor
