#pragma once

// The machine's stages after a hand, part of the machine: double up and the bonus stages with
// their own cards and prizes, the machine's random source for the bonus draws, and whether the
// status tells the last stage's amount. The calls that play them are in play/stages.h.

#include "cards/combined_random.h"
#include "play/bonus_rounds.h"
#include "play/double_up.h"

namespace quintor {

struct MachineStages {
    DoubleUpStage doubleUp;
    SpinStage spin;
    TargetStage target;
    RedBlackStage redBlack;
    // The machine's own random source for the bonus triggers and prizes, never the cards; the
    // window seeds it from the clock, autoplay from its seed.
    CombinedRandom source;
    // Tests put scripted draws here; empty, the draws come from `source`.
    BonusRandom scripted;
    // The status shows the amount of the last stage (bonusWon) as bonus credits. Cleared at every
    // deal; set by the stages.
    bool bonusMessage = false;

    // A bonus draw in [lo, hi].
    int Draw(int lo, int hi) { return scripted ? scripted(lo, hi) : source.RandomInt(lo, hi); }
};

}  // namespace quintor
