#pragma once

// What the hold engines value and what they choose beside the per-hold results
// (game/hold_results.h).

#include "game/hand_stats.h"
#include "game/hold_mask.h"

namespace quintor {

// What the engine values.
struct HoldInput {
    HandCards hand;  // the dealt cards, or the cards the whole-game walk placed
    // The first replacement card: Pick 'Em's second pile, Sneak Peak's previewed card (a rank of
    // -1 for none).
    HandCards draw;
    int bet = 5;
    double coinValue = 1.0;
    // The whole-game walk placed the hand itself: a Pick 'Em hand then holds its first pile's card
    // at position 3 and its second pile's card at position 4 (game/variants.h).
    bool placed = false;
};

// The engine's choice beside the per-hold results.
struct HoldChoice {
    HoldMask bestHold;
    // The line the hand held whole makes, -1 none; Pick 'Em, whose hands are never held whole,
    // leaves patLineKnown false.
    int patLine = -1;
    bool patLineKnown = false;
};

}  // namespace quintor
