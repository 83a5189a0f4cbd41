#pragma once

// The stages after a hand: double up and the bonus stages (Spin, Target, Red and Black), one call
// per thing the player does, on the machine's own stages (PokerGame::stages). Each call decides
// what happens, moves the money, counts it and moves the phase, and returns a plain outcome; the
// window shows the outcome, paces, plays the sounds and asks the questions, autoplay plays the
// same calls by its policy, and tests drive them without a window.

#include <array>

#include "play/poker_game.h"

namespace quintor {

// ---- Bonus stages ----

struct BonusStarts {
    BonusTrigger wheel = BonusTrigger::kNone;  // Spin or Target started
    bool redBlack = false;                     // Red and Black started
};

// After every completed standard hand, winning or not: draws for Spin or Target when the pay table
// has them, then starts Red and Black after five red or five black cards. Two stages may start at
// once; each answers only its own controls. A stage started makes the status tell its amount,
// from 0.
BonusStarts StartBonusStages(PokerGame& game);

struct SpinOutcome {
    bool spun = false;                       // false, and nothing changes, without a Spin stage
    std::array<long, kSpinSteps> amounts{};  // the amount on show at each step of the wheel
    long paid = 0;                           // the last step's amount, paid; the stage is over
};
// The player spins: the wheel's 30 steps are drawn, the last one is paid and the stage ends.
SpinOutcome Spin(PokerGame& game);

enum class ShotResult { kNone, kShot, kPaid };
// A shot at target 0..4: kNone (nothing changes) for a target already shot, out of range or no
// stage; kPaid when it was the third, which pays the sum and ends the stage.
ShotResult ShootTarget(PokerGame& game, int target);

struct ColourOutcome {
    int came = kNoColour;  // the colour that came; kNoColour: no stage or no colour (no change)
    bool right = false;    // the guess was right: one bet more, the stage goes on
    bool over = false;     // the first miss (or a win the credits take no more of): over
    long paid = 0;         // what the stage paid at its end
};
// A guess (kRedGuess or kBlackGuess).
ColourOutcome ChooseColour(PokerGame& game, int colour);

// ---- Double up ----

// DBL UP can be pressed: offered, and neither a double-up nor a bonus stage running (both use
// bonusWon).
bool DoubleUpAvailable(const PokerGame& game);

// DBL UP pressed: starts the stage with the first attempt's cards. When no double is possible (the
// credits at their limit) the offer goes and false is returned.
bool StartDoubleUp(PokerGame& game);

enum class DoubleUpPick {
    kIgnored,     // no stage, or not one of the player's positions
    kEndsStage,   // the attempt was already settled: the stage ends
    kWon,         // the amount reached doubled
    kWonAtLimit,  // doubled, but a further double could not be paid: no more
    kTied,        // a push: the player may try again
    kLost         // the hand's win went back
};
// The pick of screen position 2 to 5 settles the attempt and counts it.
DoubleUpPick PickDoubleUp(PokerGame& game, int position);

// After a win or a tie: true (again) starts another attempt with the amounts as they are and
// returns 0; false collects: pays the doubled part above the hand's win and returns it (the
// status then tells it when it is more than 0). The stage lasts until EndDoubleUp either way.
long AnswerDoubleUp(PokerGame& game, bool again);

// The stage ends: the won hand and its holds are back, the offer is gone.
void EndDoubleUp(PokerGame& game);

}  // namespace quintor
