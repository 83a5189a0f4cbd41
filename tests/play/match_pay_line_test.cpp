// MatchPayLine: the machine's step that pays a hand and books it.
#include "play/match_pay_line.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <string>

#include "game/hand_evaluator.h"
#include "strategy/hand_text.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

// Pays hands through MatchPayLine and checks both the returned credits and what is booked in the
// game's counters, pay lines and meter. Stats puts a hand into the game and leaves its statistics
// in game.eval, where MatchPayLine finds them, so it has to run before each new hand is paid.
// Tests that check the final booking first bring the machine to kDealt.
class Booking : public ::testing::Test {
  protected:
    void Load(int id) { ASSERT_TRUE(LoadBuiltInGame(game, store, id)); }

    // Whole-hand statistics of a hand, as the deal computes them.
    const HandStats& Stats(const std::string& hand) {
        EXPECT_TRUE(SetHandText(game, hand)) << hand;
        // The evaluator works on eval.cards, so the faces just set have to be copied there before
        // the statistics are computed.
        game.eval.cards = game.cards.faces;
        ComputeHandStats(*game.rules, game.eval, std::nullopt, game.rules->payTable.usesWilds != 0);
        SaveHandStats(game.eval);
        return game.eval.handStats;
    }

    ProfileFile store;
    PokerGame game;
};

TEST_F(Booking, PayAtFiveCoinsIsMaxPayoutElsePayoutTimesBet) {
    Load(300);
    Stats("TH JH QH KH AH");
    game.settings.bet = 5;
    EXPECT_EQ(MatchPayLine(game), 4000);
    // At three coins the royal flush pays 250 x 3 = 750; at five it pays 4000, not 250 x 5 = 1250.
    game.settings.bet = 3;
    EXPECT_EQ(MatchPayLine(game), 750);
    EXPECT_EQ(game.cards.dealtPayLine, 0);
}

TEST_F(Booking, FinalHandStatistics) {
    Load(300);
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    Stats("TH JH QH KH AH");
    game.flow.dealPresetCards = 1;  // fixed hand: a winner counts nowhere
    EXPECT_EQ(MatchPayLine(game), 4000);
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    EXPECT_EQ(game.stats.lineWins[0], 0);
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    Stats("2S 5H 8C JD KS");
    EXPECT_EQ(MatchPayLine(game), 0);  // a loser counts in handsPlayed even so
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
    // -1 means no paying line, since 0 is already the first line, the royal flush.
    EXPECT_EQ(game.cards.finalPayLine, -1);

    game.flow.dealPresetCards = 0;
    // Taken after the preset hands, so the difference checked below is this one win.
    const int credits = game.settings.credits;
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    Stats("TH JH QH KH AH");
    EXPECT_EQ(MatchPayLine(game), 4000);
    // The preset loser and this winner; the preset winner was left out.
    EXPECT_EQ(game.stats.game.handsPlayed, 2);
    EXPECT_EQ(game.stats.session.handsWon, 1);
    EXPECT_EQ(game.settings.credits, credits + 4000);
    EXPECT_EQ(game.stats.lineWins[0], 1);
    EXPECT_EQ(game.cards.finalPayLine, 0);
    EXPECT_EQ(game.cards.finalWin, 1);
}

TEST_F(Booking, CharlieBonusPaysFiveTimes) {
    Load(353);
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    Stats("AS KH 5C 3D 2S");  // a 21 but no paying hand
    EXPECT_EQ(MatchPayLine(game), 0);
    testing_phase::ReachPhase(game, MachinePhase::kDealt);
    Stats("AS AH 4C 3D 2S");  // pair of aces, and 21 with one ace as 11
    game.settings.bet = 1;
    EXPECT_EQ(MatchPayLine(game), 5);
    // The part above the hand's ordinary pay: the pair pays 1 at one coin, five times that is 5,
    // and 5 - 1 = 4.
    EXPECT_EQ(game.stats.bonusWon, 4);
}

}  // namespace
}  // namespace quintor
