#pragma once

// Puts a loaded machine into a phase through the machine's own transitions, for tests of what
// reads the phase (the menus, the keys, the screen). The hand is dealt from the deck where the
// phase holds one; a double-up offer follows a won line of `win` credits; a bonus stage is
// switched on in the pay table when the game does not have it.

#include "play/deal_or_draw.h"
#include "play/machine_phase.h"
#include "play/poker_game.h"
#include "tests/support/edit_rules.h"

namespace quintor::testing_phase {

inline void ReachPhase(PokerGame& game, MachinePhase phase, int win = 10) {
    using P = MachinePhase;
    if (game.flow.Phase() == phase) return;
    PhaseReset(game);
    const bool spin = phase == P::kSpin || phase == P::kSpinAndRedBlack;
    const bool target = phase == P::kTarget || phase == P::kTargetAndRedBlack;
    const bool redBlack =
        phase == P::kRedBlack || phase == P::kSpinAndRedBlack || phase == P::kTargetAndRedBlack;
    const PayTable& t = game.rules->payTable;
    if ((spin && !t.spinBonus) || (target && !t.tgtBonus) || (redBlack && !t.rbBonus)) {
        EditPayTable(game, [&](PayTable& edited) {
            if (spin) edited.spinBonus = 1;
            if (target) edited.tgtBonus = 1;
            if (redBlack) edited.rbBonus = 1;
        });
    }
    const auto offer = [&] {
        game.cards.lineMatched = true;
        game.cards.lastWin = win;
        PhaseOfferDoubleUp(game);
    };
    switch (phase) {
        case P::kBetweenHands:
            return;
        case P::kDealing:
            PhaseBeginHand(game);
            return;
        case P::kDealt:
            DealOrDraw(game);
            return;
        case P::kSecondDraw:
            DealOrDraw(game);
            game.cards.held.fill(1);
            DealOrDraw(game);
            UndoDrawStatistics(game);
            return;
        case P::kDoubleUpOffer:
            offer();
            return;
        case P::kDoubleUpPick:
        case P::kDoubleUpSettled:
            offer();
            game.cards.held.fill(0);
            for (int i = 0; i < 5; ++i) game.cards.hand[i] = game.deck.order[i];
            PhaseStartDoubleUp(game);
            if (phase == P::kDoubleUpSettled) {
                game.cards.held[1] = 1;
                PhaseDoubleUpPicked(game);
            }
            return;
        case P::kSpin:
            PhaseStartBonus(game, BonusTrigger::kSpin, false);
            return;
        case P::kTarget:
            PhaseStartBonus(game, BonusTrigger::kTarget, false);
            return;
        case P::kRedBlack:
            PhaseStartBonus(game, BonusTrigger::kNone, true);
            return;
        case P::kSpinAndRedBlack:
            PhaseStartBonus(game, BonusTrigger::kSpin, true);
            return;
        case P::kTargetAndRedBlack:
            PhaseStartBonus(game, BonusTrigger::kTarget, true);
            return;
    }
}

}  // namespace quintor::testing_phase
