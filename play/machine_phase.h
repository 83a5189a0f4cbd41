#pragma once

// Where the machine is: one phase value, changed only by the transitions below (one function per
// step of the play), each checked for consistency with the rest of the machine afterwards. The
// menus, the keys, the screen, the idle work and autoplay read the phase; nothing else says where
// the machine is.

#include <cstdint>
#include <string_view>

namespace quintor {

struct PokerGame;

// What the bonus draw after a hand started: Spin, Target or neither (play/bonus_rounds.h).
enum class BonusTrigger : std::uint8_t { kNone, kSpin, kTarget };

enum class MachinePhase : std::uint8_t {
    kBetweenHands,     // GAME OVER, start-up, after a hand: the next Deal/Draw deals
    kDealing,          // the bet is taken, the cards come next
    kDealt,            // the dealt hand is held: the next Deal/Draw draws
    kSecondDraw,       // a double-draw hand took "Draw Again?": held for its second draw
    kDoubleUpOffer,    // between hands after a win: DBL UP is offered
    kDoubleUpPick,     // the double-up screen awaits the pick of one of four cards
    kDoubleUpSettled,  // the pick is settled: go on or collect, then the stage ends
    kSpin,             // the Spin bonus awaits its SPIN
    kTarget,           // the Target bonus awaits its shots
    kRedBlack,         // Red and Black awaits a guess
    kSpinAndRedBlack,  // both started by one hand; each answers its own controls
    kTargetAndRedBlack,
};

std::string_view PhaseName(MachinePhase phase);

// The phase and the two switches that hold through every phase. A copy is independent.
class MachineFlow {
  public:
    MachinePhase Phase() const { return phase_; }
    // The phase the machine returns to when its bonus stages are over: between hands, or the
    // double-up offer of the hand that started them.
    MachinePhase AfterStages() const { return afterStages_; }

    // A hand is held for a draw (the old "hand not complete").
    bool Holding() const {
        return phase_ == MachinePhase::kDealt || phase_ == MachinePhase::kSecondDraw;
    }
    // The next Deal/Draw deals: no hand is held.
    bool HandOver() const { return !Holding(); }
    bool InDoubleUp() const {
        return phase_ == MachinePhase::kDoubleUpPick || phase_ == MachinePhase::kDoubleUpSettled;
    }
    bool PickAwaited() const { return phase_ == MachinePhase::kDoubleUpPick; }
    bool InSpin() const {
        return phase_ == MachinePhase::kSpin || phase_ == MachinePhase::kSpinAndRedBlack;
    }
    bool InTarget() const {
        return phase_ == MachinePhase::kTarget || phase_ == MachinePhase::kTargetAndRedBlack;
    }
    bool InRedBlack() const {
        return phase_ == MachinePhase::kRedBlack || phase_ == MachinePhase::kSpinAndRedBlack ||
               phase_ == MachinePhase::kTargetAndRedBlack;
    }
    bool InBonusStage() const { return InSpin() || InTarget() || InRedBlack(); }
    // A double-up or bonus stage runs: the player finishes it before anything else.
    bool InStage() const { return InDoubleUp() || InBonusStage(); }
    // From the bet to the end of the deal, while a hand is held and during double up: the idle
    // shuffle waits.
    bool Busy() const { return phase_ == MachinePhase::kDealing || Holding() || InDoubleUp(); }
    // The won hand's DBL UP stands: on offer now, or once the bonus stages it started are over.
    bool DoubleUpOffered() const {
        return phase_ == MachinePhase::kDoubleUpOffer ||
               (InBonusStage() && afterStages_ == MachinePhase::kDoubleUpOffer);
    }

    // Fixed Hand or Error Log: the deals use the preset cards. A switch of the player's, set and
    // cleared by the menus, in force through every phase.
    bool dealPresetCards = false;
    // The hand's first hold check counts into the play-error statistics; a refused draw clears it.
    bool firstDrawCheck = false;

  private:
    friend struct PhaseWriter;
    MachinePhase phase_ = MachinePhase::kBetweenHands;
    MachinePhase afterStages_ = MachinePhase::kBetweenHands;
};

// Whether the phase agrees with the rest of the machine: a held hand has five cards, the
// double-up screen holds no card or exactly the one picked, a bonus stage is one the pay table
// has, a double-up offer follows a winning line, a round of several hands is drawn only after its
// hold and has no double up. Asserted after every transition.
bool PhaseConsistent(const PokerGame& game);

// ---- The transitions ----

// Any phase to between hands: a game is loaded, GAME OVER after a mode or game change.
void PhaseReset(PokerGame& game);
// Between hands (or the offer, which ends here) to dealing: the bet was taken.
void PhaseBeginHand(PokerGame& game);
// The cards are dealt and valued: the hand is held. From between hands, dealing or the offer
// (preset cards take no bet).
void PhaseDealt(PokerGame& game);
// The held hand is drawn and paid: between hands.
void PhaseDrawn(PokerGame& game);
// "Draw Again?" answered Yes after the first draw: held again for the second draw.
void PhaseSecondDraw(PokerGame& game);
// The held preset hand is given up to be dealt again: between hands.
void PhaseRedealPreset(PokerGame& game);
// A winning hand offers double up.
void PhaseOfferDoubleUp(PokerGame& game);
// The offer goes (Cash Out); nothing changes outside the offer.
void PhaseWithdrawOffer(PokerGame& game);
// The bonus draws after a hand started Spin or Target (wheel) and/or Red and Black. Nothing
// changes when none started.
void PhaseStartBonus(PokerGame& game, BonusTrigger wheel, bool redBlack);
// One bonus stage is over (the other may go on); the last one over returns to AfterStages().
void PhaseEndSpinOrTarget(PokerGame& game);
void PhaseEndRedBlack(PokerGame& game);
// DBL UP pressed while offered, or another attempt after a win or a tie: the pick awaited.
void PhaseStartDoubleUp(PokerGame& game);
// The pick is made and settled.
void PhaseDoubleUpPicked(PokerGame& game);
// The double-up stage is over: between hands.
void PhaseEndDoubleUp(PokerGame& game);

}  // namespace quintor
