#pragma once

// Consistency checks of a hand, for asserts where a hand is built: they say whether the cards the
// evaluator and the engines read are cards the game's deck really has.

#include <array>
#include <span>

#include "cards/card.h"
#include "game/hand_stats.h"
#include "game/hold_input.h"
#include "game/hold_mask.h"
#include "game/rules.h"

namespace quintor {

// True when every position of `positions` holds no card (rank -1) or a card of the rules' deck
// (rank, suit and wild mark as the deck lays them out), and no card shows more often than the deck
// has it. Positions outside `positions` are not cards (the hidden place of a placed Pick 'Em hand).
bool IsConsistentHand(const Rules& rules, const HandCards& hand,
                      HoldMask positions = HoldMask::All());

// IsConsistentHand of what a hold engine values: a hand the whole-game walk placed for Pick 'Em
// keeps a place for the first pile's hidden cards (game/variants.h), which holds no card.
bool IsConsistentInput(const Rules& rules, const HoldInput& input);

// True when each position shows the card at its index in `deck` (rank, suit and wild mark) and
// no index repeats; a position with index -1 shows no card (rank -1).
bool ShowsDeckCards(std::span<const Card> deck, const std::array<int, 5>& indices,
                    const HandCards& hand);

}  // namespace quintor
