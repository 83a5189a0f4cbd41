#pragma once

#include <array>

#include "game/hold_mask.h"
#include "game/pay_table.h"

namespace quintor {

// Results of the hold analysis of one dealt hand, by hold mask (bit 16 = hand position 0 ...
// 1 = position 4). Overwritten by every AnalyzeHand; the best hold mask itself is
// HandState::bestHold.
struct HoldResults {
    std::array<double, kHoldMasks> holdValue{};  // dollars for the current bet
    double bestValue = 0.0;
    std::array<int, kHoldMasks> holdDraws{};   // possible draws ("Hands"); 1 for mask 31
    std::array<int, kHoldMasks> holdLosers{};  // draws that pay nothing
    std::array<std::array<int, kMaxPayLines>, kHoldMasks> holdLineCounts{};
    std::array<int, kHoldMasks> holdCardsDrawn{};
    // Double-draw games.
    std::array<int, kHoldMasks> heldPayLine{};  // line the held cards alone make, -1 none
    std::array<int, kHoldMasks> heldAces{};
    std::array<int, kHoldMasks> drawAgainLine{};  // threshold line of the hold
    std::array<std::array<double, kMaxPayLines>, kHoldMasks> drawAgainLineProb{};
    std::array<std::array<double, kMaxPayLines>, kHoldMasks> drawAgainLineValue{};  // dollars
    // Sneak Peak Poker: the position the known card takes, as a bit value; 0 for mask 31.
    std::array<int, kHoldMasks> peekPosition{};
    // Whether the last analysis counted its holds by enumerating every draw (a table the closed
    // form cannot be trusted on).
    bool exactEnumeration = false;
};

}  // namespace quintor
