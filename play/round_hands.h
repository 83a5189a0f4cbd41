#pragma once

// The hands of a multi-hand round beside the dealt one. A round deals one hand, the player holds
// once, and every other hand starts from the held cards and draws its replacements from its own
// deck: the whole deck without the five dealt cards. The dealt hand is the machine's own hand
// (HandState); the others are kept here.

#include <array>

namespace quintor {

// The hand counts a round can have (the Hands choice).
inline constexpr std::array<int, 4> kHandsPerRoundChoices{1, 3, 5, 10};
inline constexpr int kMaxMachineHands = 10;
static_assert(kHandsPerRoundChoices.back() == kMaxMachineHands);

// One hand of the round beside the dealt one, after the draw: its cards (deck indices), the pay
// line it made (-1 for none) and what it paid in credits.
struct ExtraHand {
    std::array<int, 5> hand{-1, -1, -1, -1, -1};
    int payLine = -1;
    int pay = 0;
};

struct RoundHands {
    // Hands of the round dealt last, the dealt one included (1: a single hand).
    int hands = 1;
    // The extra hands hold their drawn cards (false from the deal to the draw).
    bool drawn = false;
    // Credits the round paid: the dealt hand's pay and every extra hand's.
    long win = 0;
    // Whether the draw plays best play beside the hold on every extra hand (set before the draw
    // where luck is recorded), and what best play would have won on them: on each hand, from the
    // same replacement cards in the same order as the hold drawn.
    bool drawBestPlay = false;
    long bestWin = 0;
    std::array<ExtraHand, kMaxMachineHands - 1> extra{};
};

}  // namespace quintor
