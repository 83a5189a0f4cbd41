/*
 * Compares a hand's cards with the deck of its rules, or with the deck indices it was built from.
 * IsConsistentInput chooses the positions to check and leaves the counting to IsConsistentHand,
 * while ShowsDeckCards goes by index.
 */
#include "game/hand_check.h"

namespace quintor {

namespace {

// The wild mark counts too: a card marked wild does not match the same rank and suit unmarked in
// the deck.
bool SameCard(const Card& card, const HandCards& hand, int p) {
    return card.rank == hand.rank[p] && card.suit == hand.suit[p] && card.wild == hand.wild[p];
}

}  // namespace

bool IsConsistentHand(const Rules& rules, const HandCards& hand, HoldMask positions) {
    const int size = rules.DeckSize();
    if (size < 0 || size > kMaxDeckSize) return false;
    const std::span<const Card> deck(rules.cards.data(), static_cast<std::size_t>(size));
    auto same = [&](int p, int q) {
        return hand.rank[q] == hand.rank[p] && hand.suit[q] == hand.suit[p] &&
               hand.wild[q] == hand.wild[p];
    };
    for (int p = 0; p < 5; ++p) {
        if (!positions.Holds(p) || hand.rank[p] == -1) continue;
        // Jokers are alike, so a card may show as often as the deck holds its like.
        int inDeck = 0;
        for (const Card& card : deck) inDeck += SameCard(card, hand, p);
        int shown = 0;
        for (int q = 0; q < 5; ++q) shown += positions.Holds(q) && same(p, q);
        // The count includes position p itself, so a card the deck lacks fails as 1 > 0, and two
        // like jokers against a deck with one fail as 2 > 1.
        if (shown > inDeck) return false;
    }
    return true;
}

bool IsConsistentInput(const Rules& rules, const HoldInput& input) {
    const bool hidden = input.placed && rules.variant.pickEmPiles;
    return IsConsistentHand(
        rules, input.hand,
        hidden ? HoldMask(pick_em::kPlacedFirstPile.Bits() | pick_em::kSecondPile.Bits())
               : HoldMask::All());
}

bool ShowsDeckCards(std::span<const Card> deck, const std::array<int, 5>& indices,
                    const HandCards& hand) {
    const int size = static_cast<int>(deck.size());
    for (int p = 0; p < 5; ++p) {
        const int i = indices[p];
        if (i == kNoCard) {
            if (hand.rank[p] != -1) return false;
            continue;
        }
        if (i < 0 || i >= size || !SameCard(deck[static_cast<std::size_t>(i)], hand, p))
            return false;
        // Repeats go by index, not by look, so two like jokers at different indices pass.
        for (int q = 0; q < p; ++q) {
            if (indices[q] == i) return false;
        }
    }
    return true;
}

}  // namespace quintor
