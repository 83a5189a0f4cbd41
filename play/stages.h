#pragma once

// The stages after a hand: double up and the bonus stages (Spin, Target, Red and Black), one call
// per thing the player does. Each call decides what happens, moves the money and counts it; the
// window shows the outcome, paces, plays the sounds and asks the questions, and tests drive the
// same calls without a window.

#include <array>

#include "play/poker_game.h"
#include "play/bonus_rounds.h"
#include "play/double_up.h"

namespace quintor {

// The machine's stage state beside its game: the stages' own cards and prizes, its random source
// and whether the status tells the stage's amount.
struct MachineStages {
    DoubleUpStage doubleUp;
    SpinStage spin;
    TargetStage target;
    RedBlackStage redBlack;
    // The machine's own random source for the bonus triggers and prizes, never the cards.
    BonusRandom random;
    // The status shows the amount of the last stage (bonusWon) as bonus credits. Cleared at every
    // deal; set by the stages.
    bool bonusMessage = false;
};

// ---- Bonus stages ----

struct BonusStarts {
    BonusTrigger wheel = BonusTrigger::kNone;  // Spin or Target started
    bool redBlack = false;                     // Red and Black started
};

// After every completed standard hand, winning or not: draws for Spin or Target when the pay table
// has them, then starts Red and Black after five red or five black cards. Two stages may start at
// once; each answers only its own controls.
BonusStarts StartBonusStages(PokerGame& game, MachineStages& stages);

// The player spins: the wheel's 30 steps are drawn (each the amount then on show, in
// `amounts`), the last one is paid and the stage ends. False, and nothing changes, without a Spin
// stage.
bool Spin(PokerGame& game, MachineStages& stages, std::array<long, kSpinSteps>& amounts);

enum class ShotResult { kNone, kShot, kPaid };
// A shot at target 0..4: kNone (nothing changes) for a target already shot, out of range or no
// stage; kPaid when it was the third, which pays the sum and ends the stage.
ShotResult ShootTarget(PokerGame& game, MachineStages& stages, int target);

// A guess (kRedGuess or kBlackGuess): the colour that came, kNoColour (nothing changes) without a
// stage or for no colour. A right guess adds a bet and the stage goes on; the first wrong one pays
// what was collected and ends it.
int ChooseColour(PokerGame& game, MachineStages& stages, int colour);

// ---- Double up ----

// DBL UP can be pressed: offered, and neither a double-up nor a bonus stage running (both use
// bonusWon).
bool DoubleUpAvailable(const PokerGame& game);

// DBL UP pressed: starts the stage with the first attempt's cards. When no double is possible (the
// credits at their limit) the offer goes and false is returned.
bool StartDoubleUp(PokerGame& game, MachineStages& stages);

enum class DoubleUpPick {
    kIgnored,     // no stage, or not one of the player's positions
    kEndsStage,   // the attempt was already settled: the stage ends
    kWon,         // the amount reached doubled
    kWonAtLimit,  // doubled, but a further double could not be paid: no more
    kTied,        // a push: the player may try again
    kLost         // the hand's win went back
};
// The pick of screen position 2 to 5 settles the attempt and counts it.
DoubleUpPick PickDoubleUp(PokerGame& game, MachineStages& stages, int position);

// After a win or a tie: true (again) starts another attempt with the amounts as they are and
// returns 0; false collects: pays the doubled part above the hand's win and returns it (the
// status then tells it when it is more than 0). The stage lasts until EndDoubleUp either way.
long AnswerDoubleUp(PokerGame& game, MachineStages& stages, bool again);

// The stage ends: the won hand and its holds are back, the offer is gone.
void EndDoubleUp(PokerGame& game, MachineStages& stages);

}  // namespace quintor
