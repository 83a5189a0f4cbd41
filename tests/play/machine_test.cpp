// The machine driven through its methods only: a hand, the modes and options, a new game file.
#include "play/machine.h"

#include <gtest/gtest.h>

#include "machine_fixture.h"

namespace quintor {
namespace {

// Drives one Machine through its own methods and reads the outcome through the reference View()
// returns. A test prepares the fixture's `game` with Load, and with Stack where cards are dealt,
// and then Take assigns it to the machine's state, so that preparation has to come before Take.
// From there only the machine changes, and later expectations on the same view see each new state.
class MachineMethods : public testing_play::MachineTest {
  protected:
    // The fixture's machine, set up with its files, becomes the one under test.
    void Take() { machine.State() = game; }

    Machine machine;
    YesPrompter yes;
    HandDriver quiet;
};

TEST_F(MachineMethods, AHandPlayedThroughTheMethodsPaysAndEndsBetweenHands) {
    Load(300, "Jacks or Better");
    // The first five cards are the deal and the next ones replace discards in order. With
    // positions 0 and 1 held, JC, 4D and 8H replace 2C, 7D and 9S, which makes three jacks with JC
    // in position 2.
    Stack({"JS", "JH", "2C", "7D", "9S", "JC", "4D", "8H", "5C", "6S"});
    Take();
    const PokerGame& view = machine.View();
    EXPECT_FALSE(machine.ToggleHold(0));  // nothing to hold between hands

    ASSERT_TRUE(machine.Deal(quiet));
    // The 100 credits loaded less a bet of five coins.
    EXPECT_EQ(view.settings.credits, 95);
    EXPECT_TRUE(view.flow.Holding());
    EXPECT_TRUE(machine.ToggleHold(0));
    EXPECT_TRUE(machine.ToggleHold(1));
    EXPECT_TRUE(machine.ToggleHold(2));
    EXPECT_TRUE(machine.ToggleHold(2));  // released again
    EXPECT_EQ(view.cards.held, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));

    ASSERT_TRUE(machine.Draw(yes, quiet));
    EXPECT_TRUE(view.flow.HandOver());
    EXPECT_EQ(view.cards.hand[2], C("JC"));
    EXPECT_EQ(view.settings.credits, 95 + 15);  // three of a kind pays 3 a coin
    EXPECT_EQ(view.stats.game.handsPlayed, 1);
    // The game's own copy is untouched: the machine keeps its state to itself.
    EXPECT_EQ(game.settings.credits, 100);
}

TEST_F(MachineMethods, ModesAndOptionsChangeOnlyWhatTheySay) {
    Load(300, "Jacks or Better");
    Take();
    const PokerGame& view = machine.View();

    machine.EnterErrorLogMode();
    EXPECT_EQ(view.settings.mode, kModeErrorLog);
    EXPECT_TRUE(view.flow.dealPresetCards);
    EXPECT_EQ(view.errorLog.replayError, 0);
    // Leaving error log mode through SetMode must also switch preset dealing off, or the next deal
    // would still use the preset cards.
    machine.SetMode(kModeAutoHold);
    EXPECT_EQ(view.settings.mode, kModeAutoHold);
    EXPECT_FALSE(view.flow.dealPresetCards);
    machine.SetPresetPlay(true);
    EXPECT_TRUE(view.flow.dealPresetCards);

    // A copy rather than a reference, because view.settings changes with each toggle and could not
    // serve as its own baseline.
    const PlayerSettings before = view.settings;
    machine.ToggleSounds();
    machine.ToggleDoubleUp();
    machine.ToggleShowDollar();
    EXPECT_NE(view.settings.sounds, before.sounds);
    EXPECT_NE(view.settings.doubleUpEnabled, before.doubleUpEnabled);
    EXPECT_NE(view.settings.showDollar, before.showDollar);
    machine.ToggleSounds();
    machine.ToggleDoubleUp();
    machine.ToggleShowDollar();
    EXPECT_EQ(view.settings.sounds, before.sounds);
    EXPECT_EQ(view.settings.doubleUpEnabled, before.doubleUpEnabled);
    EXPECT_EQ(view.settings.showDollar, before.showDollar);

    struct Case {
        int bet;
        int maxBet;
        int expected;
    };
    // A bet from 1 to maxBet is kept; one outside that range becomes maxBet, so 0 of 5 gives 5 and
    // -1 of 10 gives 10.
    for (const Case& c : {Case{3, 5, 3}, Case{1, 5, 1}, Case{5, 5, 5}, Case{0, 5, 5}, Case{6, 5, 5},
                          Case{-1, 10, 10}, Case{10, 10, 10}}) {
        machine.SetBetAndCoin(c.bet, 0.25, c.maxBet);
        EXPECT_EQ(view.settings.bet, c.expected) << c.bet << " of " << c.maxBet;
        EXPECT_EQ(view.settings.coinValue, 0.25);
    }

    machine.SetIdentity(301, "Bonus Poker", 2);
    EXPECT_EQ(view.ident.gameId, 301);
    EXPECT_EQ(view.ident.activeTable, 2);
    EXPECT_EQ(view.ident.gameName, "Bonus Poker");
    // Each single setter replaces just the value SetIdentity gave its field.
    machine.SetGameName("Other");
    machine.SetGameId(302);
    machine.SetActiveTable(0);
    EXPECT_EQ(view.ident.gameName, "Other");
    EXPECT_EQ(view.ident.gameId, 302);
    EXPECT_EQ(view.ident.activeTable, 0);
}

TEST_F(MachineMethods, ANewGameFileStartsWithoutMoneyOrStatistics) {
    Load(300, "Jacks or Better", 250);
    Stack({"JS", "JH", "2C", "7D", "9S", "JC", "4D", "8H", "5C", "6S"});
    Take();
    // Preset play and a bet of 2 differ from what a new file starts with, so the checks below can
    // tell a reset from values left over.
    machine.SetPresetPlay(true);
    machine.SetBetAndCoin(2, 1.0, 5);
    HandDriver quiet;
    ASSERT_TRUE(machine.Deal(quiet));
    ASSERT_TRUE(machine.Draw(yes, quiet));

    machine.StartNewGameFile();
    const PokerGame& view = machine.View();
    EXPECT_EQ(view.settings.credits, 0);
    EXPECT_EQ(view.settings.mode, kModeWarning);
    // The new file bets five coins, not the 2 chosen before it.
    EXPECT_EQ(view.settings.bet, 5);
    EXPECT_FALSE(view.flow.dealPresetCards);
    EXPECT_EQ(view.stats.game.handsPlayed, 0);
    EXPECT_EQ(view.stats.game.creditsPlayed, 0);
}

}  // namespace
}  // namespace quintor
