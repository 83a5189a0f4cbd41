// The machine's one phase: what each phase means to its readers, the consistency check, and the
// phases a played hand and its stages walk through.

#include <gtest/gtest.h>

#include <vector>

#include "play/deal_or_draw.h"
#include "play/hand_sequence.h"
#include "play/machine_phase.h"
#include "play/play_sequence.h"
#include "play/stages.h"
#include "tests/play/machine_fixture.h"
#include "tests/support/machine_phases.h"

namespace quintor {

// gtest prints a phase by its name.
inline void PrintTo(MachinePhase phase, std::ostream* os) {
    *os << PhaseName(phase);
}

namespace {

using P = MachinePhase;
using testing_phase::ReachPhase;

class Phase : public testing_play::MachineTest {};

// What every phase says to the menus, the keys, the screen and the idle work: one row per phase.
TEST_F(Phase, EveryPhaseAnswersItsReaders) {
    struct Row {
        P phase;
        bool holding, doubleUp, pick, spin, target, redBlack, busy, offered;
    };
    const Row rows[] = {
        {P::kBetweenHands, false, false, false, false, false, false, false, false},
        {P::kDealing, false, false, false, false, false, false, true, false},
        {P::kDealt, true, false, false, false, false, false, true, false},
        {P::kSecondDraw, true, false, false, false, false, false, true, false},
        {P::kDoubleUpOffer, false, false, false, false, false, false, false, true},
        {P::kDoubleUpPick, false, true, true, false, false, false, true, false},
        {P::kDoubleUpSettled, false, true, false, false, false, false, true, false},
        {P::kSpin, false, false, false, true, false, false, false, false},
        {P::kTarget, false, false, false, false, true, false, false, false},
        {P::kRedBlack, false, false, false, false, false, true, false, false},
        {P::kSpinAndRedBlack, false, false, false, true, false, true, false, false},
        {P::kTargetAndRedBlack, false, false, false, false, true, true, false, false},
    };
    Load(300, "Jacks or Better");
    for (const Row& r : rows) {
        ReachPhase(game, r.phase);
        const MachineFlow& f = game.flow;
        const std::string_view what = PhaseName(r.phase);
        ASSERT_EQ(f.Phase(), r.phase) << what;
        EXPECT_TRUE(PhaseConsistent(game)) << what;
        EXPECT_EQ(f.Holding(), r.holding) << what;
        EXPECT_EQ(f.HandOver(), !r.holding) << what;
        EXPECT_EQ(f.InDoubleUp(), r.doubleUp) << what;
        EXPECT_EQ(f.PickAwaited(), r.pick) << what;
        EXPECT_EQ(f.InSpin(), r.spin) << what;
        EXPECT_EQ(f.InTarget(), r.target) << what;
        EXPECT_EQ(f.InRedBlack(), r.redBlack) << what;
        EXPECT_EQ(f.InStage(), r.doubleUp || r.spin || r.target || r.redBlack) << what;
        EXPECT_EQ(f.Busy(), r.busy) << what;
        EXPECT_EQ(f.DoubleUpOffered(), r.offered) << what;
        EXPECT_EQ(CanChangeBet(game), !r.holding && !f.InStage()) << what;
    }
}

// The check finds a phase that disagrees with the machine.
TEST_F(Phase, TheConsistencyCheckFindsAMachineOutOfStep) {
    Load(300, "Jacks or Better");
    ReachPhase(game, P::kDealt);
    ASSERT_TRUE(PhaseConsistent(game));
    game.cards.hand[2] = kCardBackIndex;  // a held hand shows every card
    EXPECT_FALSE(PhaseConsistent(game));

    ReachPhase(game, P::kDoubleUpOffer);
    ASSERT_TRUE(PhaseConsistent(game));
    game.cards.lineMatched = false;  // an offer follows a winning line
    EXPECT_FALSE(PhaseConsistent(game));

    ReachPhase(game, P::kDoubleUpPick);
    ASSERT_TRUE(PhaseConsistent(game));
    game.cards.held[3] = 1;  // no card is picked before the pick
    EXPECT_FALSE(PhaseConsistent(game));
    ReachPhase(game, P::kDoubleUpSettled);
    ASSERT_TRUE(PhaseConsistent(game));
    game.cards.held[0] = 1;  // the dealer's card is never picked
    EXPECT_FALSE(PhaseConsistent(game));

    // Spin on a table without it: ReachPhase switches it on, and the check needs it on.
    ReachPhase(game, P::kSpin);
    ASSERT_TRUE(PhaseConsistent(game));
    EditPayTable(game, [](PayTable& t) { t.spinBonus = 0; });
    EXPECT_FALSE(PhaseConsistent(game));
}

// Two stages after one hand end one at a time, in either order, and the machine goes back to the
// hand's double-up offer.
TEST_F(Phase, BonusStagesReturnToTheOfferOfTheirHand) {
    Load(300, "Jacks or Better");
    for (const bool spinFirst : {true, false}) {
        ReachPhase(game, P::kDoubleUpOffer);
        EditPayTable(game, [](PayTable& t) {
            t.spinBonus = 1;
            t.rbBonus = 1;
        });
        PhaseStartBonus(game, BonusTrigger::kSpin, true);
        EXPECT_EQ(game.flow.Phase(), P::kSpinAndRedBlack);
        EXPECT_EQ(game.flow.AfterStages(), P::kDoubleUpOffer);
        EXPECT_TRUE(game.flow.DoubleUpOffered());
        EXPECT_FALSE(DoubleUpAvailable(game));  // not while a stage lasts
        if (spinFirst) {
            PhaseEndSpinOrTarget(game);
            EXPECT_EQ(game.flow.Phase(), P::kRedBlack);
            PhaseEndRedBlack(game);
        } else {
            PhaseEndRedBlack(game);
            EXPECT_EQ(game.flow.Phase(), P::kSpin);
            PhaseEndSpinOrTarget(game);
        }
        EXPECT_EQ(game.flow.Phase(), P::kDoubleUpOffer);
        EXPECT_TRUE(DoubleUpAvailable(game));
    }
    // Nothing started: nothing changes.
    ReachPhase(game, P::kBetweenHands);
    PhaseStartBonus(game, BonusTrigger::kNone, false);
    EXPECT_EQ(game.flow.Phase(), P::kBetweenHands);
}

// A driver that writes down the phase at every step of a played hand.
class PhaseLog final : public HandDriver {
  public:
    explicit PhaseLog(PokerGame& game) : game_(game) {}
    void DealStarting() override { Note(); }
    void CardsDealt() override { Note(); }
    void DrawStarting() override { Note(); }
    void CardsDrawn(bool) override { Note(); }
    std::optional<bool> AskDrawAgain() override { return true; }
    void SecondDrawStarting() override { Note(); }
    void HandWon(bool) override { Note(); }
    std::vector<P> phases;

  private:
    void Note() {
        EXPECT_TRUE(PhaseConsistent(game_)) << PhaseName(game_.flow.Phase());
        phases.push_back(game_.flow.Phase());
    }
    PokerGame& game_;
};

TEST_F(Phase, AHandWalksThroughItsPhases) {
    YesPrompter yes;
    // Jacks or Better: a pair of aces held and won, double up offered.
    Load(300, "Jacks or Better");
    Stack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
    PhaseLog jacks(game);
    DealStandardHand(game, jacks);
    game.cards.held = {1, 1, 0, 0, 0};
    ASSERT_TRUE(DrawStandardHand(game, yes, jacks));
    EXPECT_EQ(jacks.phases, (std::vector<P>{P::kDealing, P::kDealt, P::kDealt, P::kBetweenHands,
                                            P::kDoubleUpOffer}));

    // A double-draw hand dealt two aces takes its second draw once.
    Load(318, "Dbl Draw Bonus");
    Stack({"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S", "8H", "TC"});
    PhaseLog twice(game);
    DealStandardHand(game, twice);
    game.cards.held = {1, 1, 0, 0, 0};
    ASSERT_TRUE(DrawStandardHand(game, yes, twice));
    EXPECT_EQ(twice.phases,
              (std::vector<P>{P::kDealing, P::kDealt, P::kDealt, P::kBetweenHands, P::kSecondDraw,
                              P::kSecondDraw, P::kBetweenHands, P::kDoubleUpOffer}));
}

}  // namespace
}  // namespace quintor
