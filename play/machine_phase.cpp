/*
 * Moves the machine's phase from step to step and checks each new phase against the cards, the pay
 * table and the round. Most transitions pass their permitted starting phases and their target to
 * one helper, which asserts the start, writes the phase and asserts the result. The callers
 * therefore have to bring the cards, held marks and round flags into their new state before they
 * call a transition. Bonus stages also remember the phase they interrupted, so that the last stage
 * to end can go back to it.
 */
#include "play/machine_phase.h"

#include <cassert>

#include "play/poker_game.h"

namespace quintor {

// The one writer of the phase: the transitions below.
struct PhaseWriter {
    static void Set(PokerGame& game, MachinePhase phase) { game.flow.phase_ = phase; }
    static void SetAfterStages(PokerGame& game, MachinePhase phase) {
        game.flow.afterStages_ = phase;
    }
};

namespace {

using P = MachinePhase;

bool IsCard(int card) {
    return card >= 0 && card < kCardBackIndex;
}

// Moves from one of the phases `from` to `to` and checks the machine after it.
void Move(PokerGame& game, std::initializer_list<P> from, P to) {
    bool allowed = false;
    for (const P p : from) allowed = allowed || game.flow.Phase() == p;
    assert(allowed && "a transition from a phase it does not start from");
    (void)allowed;
    PhaseWriter::Set(game, to);
    assert(PhaseConsistent(game));
}

}  // namespace

std::string_view PhaseName(MachinePhase phase) {
    switch (phase) {
        case P::kBetweenHands:
            return "between hands";
        case P::kDealing:
            return "dealing";
        case P::kDealt:
            return "dealt";
        case P::kSecondDraw:
            return "second draw";
        case P::kDoubleUpOffer:
            return "double-up offer";
        case P::kDoubleUpPick:
            return "double-up pick";
        case P::kDoubleUpSettled:
            return "double-up settled";
        case P::kSpin:
            return "spin";
        case P::kTarget:
            return "target";
        case P::kRedBlack:
            return "red and black";
        case P::kSpinAndRedBlack:
            return "spin and red and black";
        case P::kTargetAndRedBlack:
            return "target and red and black";
    }
    return "?";
}

// Reads game.rules, so a pay table has to be in place before any transition. The answer is false
// at the first disagreement found.
bool PhaseConsistent(const PokerGame& game) {
    const MachineFlow& f = game.flow;
    const HandState& c = game.cards;
    const PayTable& table = game.rules->payTable;
    if (f.AfterStages() != P::kBetweenHands && f.AfterStages() != P::kDoubleUpOffer) return false;
    if (f.Holding()) {
        for (const int card : c.hand) {
            if (!IsCard(card)) return false;
        }
    }
    if (f.InDoubleUp()) {
        // Counts the picked cards: 0 while the pick is awaited, exactly 1 once it is settled.
        // Another attempt must therefore clear the last held mark before the phase goes back to
        // the pick.
        int held = 0;
        for (int i = 0; i < 5; ++i) held += c.held[i] != 0 ? 1 : 0;
        if (c.held[0] != 0) return false;  // the dealer's position is never picked
        if (held != (f.PickAwaited() ? 0 : 1)) return false;
        for (const int card : c.hand) {
            if (!IsCard(card)) return false;
        }
    }
    if (f.Phase() == P::kDoubleUpOffer && !c.lineMatched) return false;
    if (f.InSpin() && table.spinBonus == 0) return false;
    if (f.InTarget() && table.tgtBonus == 0) return false;
    if (f.InRedBlack() && table.rbBonus == 0) return false;
    // A round of several hands: drawn only once its hold is over, and never a double up.
    const RoundHands& round = game.round;
    if (round.hands < 1 || round.hands > kMaxMachineHands) return false;
    // A new deal has to clear round.drawn before the hand is held, and a round of one hand never
    // sets it.
    if (round.drawn && (f.Holding() || round.hands == 1)) return false;
    if (round.hands > 1 && (f.InDoubleUp() || f.Phase() == P::kDoubleUpOffer)) return false;
    return true;
}

// Writes the phase directly because it may start from any phase, which the helper's list of
// starting phases would refuse. The return phase is reset too, so no double-up offer outlives the
// old game.
void PhaseReset(PokerGame& game) {
    // The hands of the last round go with it: the next screen shows the new game's.
    game.round = RoundHands{};
    PhaseWriter::Set(game, P::kBetweenHands);
    PhaseWriter::SetAfterStages(game, P::kBetweenHands);
    assert(PhaseConsistent(game));
}

void PhaseBeginHand(PokerGame& game) {
    Move(game, {P::kBetweenHands, P::kDoubleUpOffer}, P::kDealing);
}

void PhaseDealt(PokerGame& game) {
    Move(game, {P::kBetweenHands, P::kDealing, P::kDoubleUpOffer}, P::kDealt);
}

void PhaseDrawn(PokerGame& game) {
    Move(game, {P::kDealt, P::kSecondDraw}, P::kBetweenHands);
}

// Starts from between hands, so the first draw must already have gone through PhaseDrawn.
void PhaseSecondDraw(PokerGame& game) {
    Move(game, {P::kBetweenHands}, P::kSecondDraw);
}

void PhaseRedealPreset(PokerGame& game) {
    Move(game, {P::kDealt, P::kSecondDraw}, P::kBetweenHands);
}

// The check afterwards needs cards.lineMatched set and a round of one hand.
void PhaseOfferDoubleUp(PokerGame& game) {
    Move(game, {P::kBetweenHands}, P::kDoubleUpOffer);
}

void PhaseWithdrawOffer(PokerGame& game) {
    if (game.flow.Phase() == P::kDoubleUpOffer) Move(game, {P::kDoubleUpOffer}, P::kBetweenHands);
}

void PhaseStartBonus(PokerGame& game, BonusTrigger wheel, bool redBlack) {
    if (wheel == BonusTrigger::kNone && !redBlack) return;
    // Kept before the move overwrites it: this is the phase the stages return to. A win with an
    // offer that starts Spin and Red and Black goes from the offer to kSpinAndRedBlack, then to
    // whichever stage is left, then back to the offer.
    const P from = game.flow.Phase();
    P to = P::kRedBlack;
    if (wheel == BonusTrigger::kSpin) to = redBlack ? P::kSpinAndRedBlack : P::kSpin;
    if (wheel == BonusTrigger::kTarget) to = redBlack ? P::kTargetAndRedBlack : P::kTarget;
    Move(game, {P::kBetweenHands, P::kDoubleUpOffer}, to);
    PhaseWriter::SetAfterStages(game, from);
    assert(PhaseConsistent(game));
}

void PhaseEndSpinOrTarget(PokerGame& game) {
    const P p = game.flow.Phase();
    // With Red and Black still open only the wheel's half ends. The return phase is used when
    // nothing else is left to play.
    if (p == P::kSpinAndRedBlack || p == P::kTargetAndRedBlack) {
        Move(game, {p}, P::kRedBlack);
    } else {
        Move(game, {P::kSpin, P::kTarget}, game.flow.AfterStages());
    }
}

void PhaseEndRedBlack(PokerGame& game) {
    const P p = game.flow.Phase();
    if (p == P::kSpinAndRedBlack) {
        Move(game, {p}, P::kSpin);
    } else if (p == P::kTargetAndRedBlack) {
        Move(game, {p}, P::kTarget);
    } else {
        Move(game, {P::kRedBlack}, game.flow.AfterStages());
    }
}

// Starting from kDoubleUpSettled lets a further attempt follow without a new offer.
void PhaseStartDoubleUp(PokerGame& game) {
    Move(game, {P::kDoubleUpOffer, P::kDoubleUpSettled}, P::kDoubleUpPick);
}

void PhaseDoubleUpPicked(PokerGame& game) {
    Move(game, {P::kDoubleUpPick}, P::kDoubleUpSettled);
}

// Accepts the pick phase as well, so the stage can end before a card is picked.
void PhaseEndDoubleUp(PokerGame& game) {
    Move(game, {P::kDoubleUpPick, P::kDoubleUpSettled}, P::kBetweenHands);
}

}  // namespace quintor
