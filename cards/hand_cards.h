#pragma once

// The one value of a hand's cards: what the machine shows, what the engines value, what the walk
// places and what the hold rules describe. Every hand built from deck cards is built by
// HandCardsOf (or PlaceCard for one place); the checks of game/hand_check.h say whether a hand
// holds cards its game's deck really has.

#include <array>
#include <cstdint>
#include <span>

#include "cards/card.h"

namespace quintor {

// Five cards by position: rank and suit codes (cards/card.h), rank -1 and suit 0 for an empty
// place, and whether the card is wild in its game (the deck marks it so).
struct HandCards {
    std::array<int, 5> rank{-1, -1, -1, -1, -1};
    std::array<int, 5> suit{};
    std::array<std::uint8_t, 5> wild{};

    bool operator==(const HandCards&) const = default;
};

// Place p of `hand` shows deck card `index`; an index that is no card of `deck` (kNoCard among
// them) leaves the place empty.
inline void PlaceCard(HandCards& hand, int p, std::span<const Card> deck, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < deck.size()) {
        const Card& card = deck[static_cast<std::size_t>(index)];
        hand.rank[p] = card.rank;
        hand.suit[p] = card.suit;
        hand.wild[p] = card.wild;
    } else {
        hand.rank[p] = -1;
        hand.suit[p] = 0;
        hand.wild[p] = 0;
    }
}

// The hand that shows deck cards `indices` (deck index to card), place by place.
inline HandCards HandCardsOf(std::span<const Card> deck, const std::array<int, 5>& indices) {
    HandCards hand;
    for (int p = 0; p < 5; ++p) PlaceCard(hand, p, deck, indices[p]);
    return hand;
}

}  // namespace quintor
