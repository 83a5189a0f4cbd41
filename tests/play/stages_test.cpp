// The stages after a hand, driven without a window: whole hands through the machine's steps, then
// double up and the bonus stages one player action at a time, the money and the counters checked
// after every step.
#include "play/stages.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>

#include "machine_fixture.h"
#include "play/deal_or_draw.h"
#include "play/play_sequence.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

class Stages : public testing_play::MachineTest {
  protected:
    void Load(int id, const std::string& name, int credits = 100) {
        MachineTest::Load(id, name, credits);
        stages.scripted = [this](int lo, int hi) {
            if (draws.empty()) {
                ADD_FAILURE() << "a draw in " << lo << ".." << hi << " that was not scripted";
                return lo;
            }
            const int r = draws.front();
            draws.pop_front();
            EXPECT_TRUE(lo <= r && r <= hi) << r << " outside " << lo << ".." << hi;
            return r;
        };
        stages.doubleUp.cards = [this](PokerGame&) {
            const auto next = attempts.front();
            attempts.pop_front();
            return next;
        };
    }
    // A standard hand as the window plays it: the bet, the deal, the holds, the draw, the offer
    // and the bonus stages. Returns what the bonus draws started.
    BonusStarts PlayHand(const std::array<const char*, 10>& cards,
                         std::array<std::uint8_t, 5> held) {
        const int before = game.settings.credits;
        StartHand(game);
        EXPECT_EQ(game.settings.credits, before - 5);
        EXPECT_TRUE(game.flow.Busy());
        Stack(cards);
        DealOrDraw(game);
        FinishDeal(game);
        game.cards.held = held;
        const int win = DealOrDraw(game);
        EXPECT_EQ(game.settings.credits, before - 5 + win);
        if (win > 0) {
            EXPECT_TRUE(OfferDoubleUp(game));
        }
        const BonusStarts started = StartBonusStages(game);
        EXPECT_FALSE(game.flow.Busy());
        return started;
    }
    // A double-up attempt: the player's four cards (position 2 first), then the dealer card.
    void Attempt(const char* mine, const char* dealer) {
        attempts.push_back({C(mine), C("4H"), C("5C"), C("6D"), C(dealer)});
    }

    // The machine's own stages (the same object after every Load).
    MachineStages& stages = game.stages;
    std::deque<int> draws;
    std::deque<std::array<int, 5>> attempts;
};

const std::array<const char*, 10> kTwoPair = {"AS", "AH", "KC", "KD", "9S",
                                              "2C", "3D", "5S", "8H", "TC"};
constexpr std::array<std::uint8_t, 5> kHoldFour = {1, 1, 1, 1, 0};

TEST_F(Stages, DoubleUpWonTwiceThenTiedThenCollectedPaysTheDoubledPartOnce) {
    Load(300, "Jacks or Better");
    const BonusStarts none = PlayHand(kTwoPair, kHoldFour);  // two pair: 10 at a bet of 5
    EXPECT_EQ(none.wheel, BonusTrigger::kNone);
    EXPECT_FALSE(none.redBlack);
    ASSERT_EQ(game.cards.lastWin, 10);
    ASSERT_EQ(game.settings.credits, 105);
    const auto wonHand = game.cards.hand;
    const Counters& session = game.stats.session;
    EXPECT_TRUE(DoubleUpAvailable(game));

    Attempt("AC", "KH");
    ASSERT_TRUE(StartDoubleUp(game));
    EXPECT_TRUE(StageActive(game));
    EXPECT_FALSE(DoubleUpAvailable(game));
    EXPECT_EQ(game.stats.bonusWon, 10);
    EXPECT_EQ(stages.doubleUp.Target(), 20);
    EXPECT_EQ(game.settings.credits, 105);

    EXPECT_EQ(PickDoubleUp(game, 1), DoubleUpPick::kIgnored);  // the dealer's card
    EXPECT_EQ(PickDoubleUp(game, 2), DoubleUpPick::kWon);
    EXPECT_EQ(game.stats.bonusWon, 20);
    EXPECT_EQ(stages.doubleUp.Target(), 40);
    EXPECT_EQ(game.settings.credits, 105);  // nothing paid until the player stops
    EXPECT_EQ(session.dblUpTrys, 1);

    Attempt("QS", "JD");
    EXPECT_EQ(AnswerDoubleUp(game, true), 0);
    EXPECT_TRUE(game.flow.PickAwaited());
    EXPECT_EQ(game.cards.hand[4], C("JD"));
    EXPECT_EQ(game.stats.bonusWon, 20);
    EXPECT_EQ(PickDoubleUp(game, 2), DoubleUpPick::kWon);
    EXPECT_EQ(game.stats.bonusWon, 40);
    EXPECT_EQ(stages.doubleUp.Target(), 80);

    Attempt("7S", "7D");
    EXPECT_EQ(AnswerDoubleUp(game, true), 0);
    EXPECT_EQ(PickDoubleUp(game, 2), DoubleUpPick::kTied);
    EXPECT_EQ(session.dblUpTrys, 3);
    EXPECT_EQ(session.dblUpsTied, 1);
    EXPECT_EQ(game.stats.bonusWon, 40);  // a push
    EXPECT_EQ(game.settings.credits, 105);

    EXPECT_EQ(AnswerDoubleUp(game, false), 30);  // 40 reached minus the hand's 10
    EXPECT_EQ(game.settings.credits, 135);
    EXPECT_EQ(session.dblUpCredits, 30);
    EXPECT_EQ(game.stats.game.dblUpCredits, 30);
    EXPECT_TRUE(stages.bonusMessage);
    // Asking again pays nothing more.
    EXPECT_EQ(AnswerDoubleUp(game, false), 0);
    EXPECT_EQ(game.settings.credits, 135);
    EXPECT_EQ(session.dblUpCredits, 30);

    EndDoubleUp(game);
    EXPECT_FALSE(StageActive(game));
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_EQ(game.cards.hand, wonHand);
    EXPECT_EQ(game.cards.held, kHoldFour);
    EXPECT_EQ(PickDoubleUp(game, 2), DoubleUpPick::kIgnored);
    EXPECT_FALSE(StartDoubleUp(game));  // the offer went with the stage

    // The next hand takes the bet from what the stage left.
    StartHand(game);
    EXPECT_EQ(game.settings.credits, 130);
    EXPECT_TRUE(attempts.empty());
}

TEST_F(Stages, DoubleUpLostOrAtTheLimitEndsWithoutAnotherAttempt) {
    Load(300, "Jacks or Better");
    PlayHand(kTwoPair, kHoldFour);
    Attempt("3S", "KH");
    ASSERT_TRUE(StartDoubleUp(game));
    EXPECT_EQ(PickDoubleUp(game, 4), DoubleUpPick::kLost);
    EXPECT_EQ(game.settings.credits, 95);  // the hand's 10 went back
    EXPECT_EQ(game.stats.session.dblUpCreditsLost, 10);
    EXPECT_EQ(game.stats.session.dblUpsLost, 1);
    EXPECT_EQ(game.stats.bonusWon, 0);
    EXPECT_TRUE(stages.bonusMessage);      // "0 Bonus Credits"
    EXPECT_FALSE(game.cards.lineMatched);  // the lost win's line is not shown lit again
    // No further attempt and no payment after a loss, whatever is answered.
    EXPECT_EQ(AnswerDoubleUp(game, true), 0);
    EXPECT_EQ(AnswerDoubleUp(game, false), 0);
    EXPECT_EQ(game.settings.credits, 95);
    // A pick of the settled attempt ends the stage.
    EXPECT_EQ(PickDoubleUp(game, 3), DoubleUpPick::kEndsStage);
    EXPECT_EQ(game.stats.session.dblUpTrys, 1);
    EndDoubleUp(game);
    EXPECT_FALSE(StageActive(game));

    // A win that reaches the limit offers no further double; asked for one, it collects. (No
    // hand is dealt that close to the limit, but money may come in while the offer stands.)
    Load(300, "Jacks or Better");
    PlayHand(kTwoPair, kHoldFour);
    ASSERT_TRUE(game.settings.credits.Set(INT_MAX - 15));
    Attempt("AC", "KH");
    ASSERT_TRUE(StartDoubleUp(game));
    EXPECT_EQ(PickDoubleUp(game, 2), DoubleUpPick::kWonAtLimit);
    EXPECT_EQ(AnswerDoubleUp(game, true), 10);
    EXPECT_EQ(game.settings.credits, INT_MAX - 5);
    EXPECT_FALSE(game.flow.PickAwaited());

    // With the credits at their limit no double is possible: the offer goes.
    Load(300, "Jacks or Better");
    PlayHand(kTwoPair, kHoldFour);
    ASSERT_TRUE(game.settings.credits.Set(INT_MAX));
    EXPECT_FALSE(StartDoubleUp(game));
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_FALSE(StageActive(game));
}

TEST_F(Stages, SpinIsDrawnAfterAHandAndPaysTheWheelsLastAmount) {
    Load(354, "Spin Bonus Poker");
    // A losing hand still draws for the bonus: 2 starts Spin.
    draws = {2};
    const BonusStarts started =
        PlayHand({"2S", "7H", "9C", "JD", "4S", "3C", "5D", "8S", "TH", "QC"}, {});
    ASSERT_EQ(game.cards.lastWin, 0);
    EXPECT_EQ(game.settings.credits, 95);
    EXPECT_EQ(started.wheel, BonusTrigger::kSpin);
    EXPECT_TRUE(game.flow.InSpin());
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_EQ(game.stats.session.bonusTrys, 0);

    for (int k = 0; k < kSpinSteps - 1; ++k) draws.push_back(1);  // 8 x bet on show
    draws.push_back(9);                                           // the last: 50 x bet
    const SpinOutcome spin = Spin(game);
    ASSERT_TRUE(spin.spun);
    EXPECT_EQ(spin.amounts[0], 40);
    EXPECT_EQ(spin.amounts[kSpinSteps - 1], 250);
    EXPECT_EQ(spin.paid, 250);
    EXPECT_EQ(game.settings.credits, 345);
    EXPECT_EQ(game.stats.bonusWon, 250);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_EQ(game.stats.session.bonusCredits, 250);
    EXPECT_EQ(game.stats.game.bonusCredits, 250);
    EXPECT_TRUE(stages.bonusMessage);
    EXPECT_FALSE(StageActive(game));
    EXPECT_FALSE(Spin(game).spun);  // one spin per stage
    EXPECT_EQ(game.settings.credits, 345);

    // Any other draw starts nothing.
    draws = {3};
    EXPECT_EQ(PlayHand(kTwoPair, kHoldFour).wheel, BonusTrigger::kNone);
    EXPECT_FALSE(StageActive(game));
    EXPECT_TRUE(draws.empty());
}

TEST_F(Stages, TargetPaysTheThreeShotsAtTheThird) {
    Load(355, "Target Bonus Poker");
    // 149 starts Target; then one prize per target: 20, 1, 10, 2 and 15 times the bet.
    draws = {149, 9, 1, 70, 20, 199};
    EXPECT_EQ(PlayHand(kTwoPair, kHoldFour).wheel, BonusTrigger::kTarget);
    ASSERT_TRUE(game.flow.InTarget());
    EXPECT_TRUE(game.flow.DoubleUpOffered());
    EXPECT_FALSE(DoubleUpAvailable(game));  // both use the amount won
    EXPECT_EQ(game.settings.credits, 105);

    EXPECT_EQ(ShootTarget(game, 0), ShotResult::kShot);
    EXPECT_EQ(game.stats.bonusWon, 100);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_EQ(ShootTarget(game, 0), ShotResult::kNone);  // shot already
    EXPECT_EQ(ShootTarget(game, 5), ShotResult::kNone);
    EXPECT_EQ(ShootTarget(game, 4), ShotResult::kShot);
    EXPECT_EQ(game.stats.bonusWon, 175);
    EXPECT_EQ(game.settings.credits, 105);  // paid at the third shot
    EXPECT_EQ(ShootTarget(game, 2), ShotResult::kPaid);
    EXPECT_EQ(game.settings.credits, 105 + 225);
    EXPECT_EQ(game.stats.session.bonusCredits, 225);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_FALSE(StageActive(game));
    EXPECT_TRUE(DoubleUpAvailable(game));  // the hand's own offer stands again
    EXPECT_EQ(ShootTarget(game, 1), ShotResult::kNone);
}

TEST_F(Stages, RedAndBlackCollectsABetPerRightGuessAndPaysAtTheFirstMiss) {
    Load(352, "Red and Black Poker");
    // Five hearts and diamonds: a flush of neither suit, but five red cards.
    const BonusStarts started =
        PlayHand({"2H", "7D", "9H", "JD", "4H", "3C", "5S", "8S", "TC", "QS"}, {1, 1, 1, 1, 1});
    EXPECT_TRUE(started.redBlack);
    ASSERT_TRUE(game.flow.InRedBlack());
    const int credits = game.settings.credits;

    EXPECT_EQ(ChooseColour(game, kNoColour).came, kNoColour);
    EXPECT_EQ(game.stats.session.bonusTrys, 0);
    const ColourOutcome first = ChooseColour(game, kBlackGuess);
    EXPECT_EQ(first.came, kBlackGuess);  // the first is always right
    EXPECT_TRUE(first.right);
    EXPECT_FALSE(first.over);
    EXPECT_EQ(game.stats.bonusWon, 5);
    draws = {7};  // odd: red
    EXPECT_EQ(ChooseColour(game, kRedGuess).came, kRedGuess);
    EXPECT_EQ(game.stats.bonusWon, 10);
    EXPECT_EQ(game.settings.credits, credits);  // paid at the miss
    draws = {8};                                // even: black
    const ColourOutcome miss = ChooseColour(game, kRedGuess);
    EXPECT_EQ(miss.came, kBlackGuess);
    EXPECT_FALSE(miss.right);
    EXPECT_TRUE(miss.over);
    EXPECT_EQ(miss.paid, 10);
    EXPECT_EQ(game.settings.credits, credits + 10);
    EXPECT_EQ(game.stats.session.bonusTrys, 3);
    EXPECT_EQ(game.stats.session.bonusCredits, 10);
    EXPECT_TRUE(stages.bonusMessage);
    EXPECT_FALSE(StageActive(game));
    EXPECT_EQ(ChooseColour(game, kRedGuess).came, kNoColour);
}

// Target and Red and Black started by one hand: each pays its own amount, whatever order the
// shots and guesses come in.
TEST_F(Stages, TwoStagesOfOneHandKeepTheirOwnAmounts) {
    Load(355, "Target Bonus Poker");
    EditPayTable(game, [](PayTable& t) { t.rbBonus = 1; });
    // 149 starts Target: 20, 1, 10, 2 and 15 times the bet; five red cards start Red and Black.
    draws = {149, 9, 1, 70, 20, 199};
    const BonusStarts started =
        PlayHand({"2H", "7D", "9H", "JD", "4H", "3C", "5S", "8S", "TC", "QS"}, {1, 1, 1, 1, 1});
    ASSERT_EQ(started.wheel, BonusTrigger::kTarget);
    ASSERT_TRUE(started.redBlack);
    ASSERT_EQ(game.flow.Phase(), MachinePhase::kTargetAndRedBlack);
    const int credits = game.settings.credits;

    EXPECT_EQ(ShootTarget(game, 0), ShotResult::kShot);  // 100
    EXPECT_TRUE(ChooseColour(game, kBlackGuess).right);  // 5 collected
    EXPECT_EQ(ShootTarget(game, 4), ShotResult::kShot);  // 175
    EXPECT_EQ(game.stats.bonusWon, 175);
    draws = {8};  // black
    const ColourOutcome miss = ChooseColour(game, kRedGuess);
    EXPECT_TRUE(miss.over);
    EXPECT_EQ(miss.paid, 5);
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kTarget);
    EXPECT_EQ(ShootTarget(game, 2), ShotResult::kPaid);  // 225
    EXPECT_EQ(game.settings.credits, credits + 5 + 225);
    EXPECT_EQ(game.stats.session.bonusCredits, 230);
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
}

}  // namespace
}  // namespace quintor
