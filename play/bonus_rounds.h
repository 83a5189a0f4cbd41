#pragma once

// The bonus stages some games add after a hand: Spin (a prize wheel), Target (three shots at five
// hidden prizes) and Red and Black (colour guesses until the first miss). The rules and the money
// live here; the screen draws, paces and plays the sounds. All their chance comes from the
// machine's own random source, never from the cards.

#include <array>
#include <functional>

#include "play/machine_phase.h"

namespace quintor {

struct PokerGame;

// A draw of the machine's random source: an integer in [lo, hi].
using BonusRandom = std::function<int(int lo, int hi)>;

struct PrizeRow {
    int low;
    int high;
    int multiplier;
};
using PrizeTable = std::array<PrizeRow, 10>;

// Drawn in 1..200; the prize is the row's multiplier times the bet.
extern const PrizeTable kSpinPrizes;
extern const PrizeTable kTargetPrizes;

// The multiplier of the row holding draw; 0 outside 1..200.
int PrizeMultiplier(const PrizeTable& table, int draw);

// After a completed standard hand: one draw in 1..150 when Spin or Target is on; 2 starts Spin,
// otherwise 149 starts Target. Nothing is drawn when neither is on.
BonusTrigger DrawBonusTrigger(const PokerGame& game, const BonusRandom& random);
// Red and Black starts after a hand of five red or five black cards (stars and jokers are neither).
bool RedBlackTriggered(const PokerGame& game);

// The pause after wheel step k (0..29): the wheel slows from 150 to 400 ms.
inline constexpr int kSpinSteps = 30;
int SpinStepPause(int step);

class SpinStage {
  public:
    // The player spins: the amount starts again and the try is counted. False when no Spin is on.
    bool BeginSpin(PokerGame& game);
    // One step of the wheel; the amount it shows becomes the amount won.
    long Step(PokerGame& game, const BonusRandom& random);
    // The last step's amount is paid and the stage ends.
    void Pay(PokerGame& game);
};

class TargetStage {
  public:
    static constexpr int kTargets = 5;
    static constexpr int kShots = 3;
    // Hides a prize behind each target, drawn in order 0..4.
    void Start(PokerGame& game, const BonusRandom& random);
    // False, and nothing changes, for a target already shot, out of range or no stage. The third
    // shot pays the sum of the three and ends the stage.
    bool Shoot(PokerGame& game, int target);

    int Value(int i) const { return values_[i]; }
    bool Shot(int i) const { return shot_[i]; }
    int ShotsTaken() const { return shotsTaken_; }

  private:
    std::array<int, kTargets> values_{};
    std::array<bool, kTargets> shot_{};
    int shotsTaken_ = 0;
    // The stage's own sum: a Red and Black stage beside it shows its amount in bonusWon too.
    long sum_ = 0;
};

enum RedBlackColour { kNoColour = 0, kRedGuess = 1, kBlackGuess = 2 };

class RedBlackStage {
  public:
    void Start(PokerGame& game);
    // The guess c (kRedGuess or kBlackGuess). The first guess of a stage is always right; later
    // ones come from a draw in 2..1000, odd red, even black. A right guess adds one bet; the first
    // wrong one pays what was collected and ends the stage. Returns the outcome, kNoColour (nothing
    // changes) when no stage is on or c is no colour.
    int Choose(PokerGame& game, int c, const BonusRandom& random);

    int Guesses() const { return guesses_; }
    int Lit() const { return lit_; }

  private:
    int guesses_ = 0;
    int lit_ = kNoColour;
    // What the right guesses collected, kept apart from bonusWon, which a Spin or Target stage
    // beside it uses for its own amount.
    long collected_ = 0;
};

}  // namespace quintor
