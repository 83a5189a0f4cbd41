/*
 * Turns clicks and deck indices into a hand of up to five cards, held as rank and suit per slot
 * beside flags for the cards and jokers in use. PlaceCard, PlaceJoker and FreeSlot act on
 * currentSlot_, so the slot is picked first, and they change slot and flag together. LoadPreset
 * feeds stored indices through the same placing calls, and Store searches the deck to turn slots
 * back into indices.
 */
#include "play/fixed_hand.h"

#include <algorithm>

namespace quintor {

int NthJoker(const Deck& deck, int nth) {
    const int size = std::clamp(deck.Size(), 0, kMaxDeckSize);
    for (int i = 0; i < size; ++i) {
        const Card& card = deck.cards[i];
        // The count drops only at jokers, because && stops before nth-- for other cards. With nth
        // 1 the first joker leaves 0 and the second is returned.
        if (card.rank == kJokerRank && card.suit == kJokerSuit && nth-- == 0) return i;
    }
    return -1;
}

FixedHandChoice::FixedHandChoice(const PokerGame& game)
    : pickEm_(game.rules->variant.pickEmPiles),
      aceOfStars_(game.rules->variant.fiveAces),
      jokers_(std::clamp(game.rules->payTable.jokers, 0, kJokerButtons)) {
    LoadPreset(game);
}

void FixedHandChoice::PlaceCard(int rank, int suit) {
    const bool inGrid = rank >= kAce && rank <= kKing && suit >= kSpades && suit <= kDiamonds;
    const bool star = rank == kAce && suit == kStars && aceOfStars_;
    // The range test comes first because it keeps suit and rank inside cardUsed_.
    if (!(inGrid || star) || cardUsed_[suit][rank]) return;
    if (!SlotEmpty(currentSlot_)) FreeSlot();
    cardUsed_[suit][rank] = true;
    slotRank_[currentSlot_] = rank;
    slotSuit_[currentSlot_] = suit;
    Advance();
}

void FixedHandChoice::PlaceJoker() {
    const int inUse = static_cast<int>(std::count(jokerUsed_.begin(), jokerUsed_.end(), true));
    const bool slotHoldsJoker = slotRank_[currentSlot_] == kJokerRank;
    // A joker in the current slot counts as free, since it is about to be replaced: with both of
    // two jokers placed, 2 - 1 is below 2 and the call goes on.
    if (inUse - (slotHoldsJoker ? 1 : 0) >= jokers_) return;
    if (!SlotEmpty(currentSlot_)) FreeSlot();
    for (int b = 0; b < jokers_; ++b) {
        if (jokerUsed_[b]) continue;
        jokerUsed_[b] = true;
        slotRank_[currentSlot_] = kJokerRank;
        slotSuit_[currentSlot_] = kJokerSuit;
        Advance();
        return;
    }
}

void FixedHandChoice::ClickSlot(int i) {
    if (i < 0 || i >= kSlots || (pickEm_ && i == 2)) return;
    // FreeSlot empties currentSlot_, so the move has to come first.
    currentSlot_ = i;
    if (!SlotEmpty(i)) FreeSlot();
}

void FixedHandChoice::FreeSlot() {
    const int rank = slotRank_[currentSlot_];
    const int suit = slotSuit_[currentSlot_];
    if (rank == kJokerRank) {
        // Joker buttons are alike: the first one in use comes back.
        for (bool& used : jokerUsed_) {
            if (used) {
                used = false;
                break;
            }
        }
    } else if (rank > 0) {
        cardUsed_[suit][rank] = false;
    }
    slotRank_[currentSlot_] = -1;
    slotSuit_[currentSlot_] = -1;
}

// When no other slot is empty the current one stays, so the next card replaces the one just
// placed.
void FixedHandChoice::Advance() {
    // At most four steps; in Pick 'Em passing slot 2 counts as one.
    int slot = currentSlot_;
    for (int step = 0; step < kSlots - 1; ++step) {
        slot = (slot + 1) % kSlots;
        if (pickEm_ && slot == 2) continue;
        if (SlotEmpty(slot)) {
            currentSlot_ = slot;
            return;
        }
    }
}

void FixedHandChoice::Clear() {
    for (currentSlot_ = 0; currentSlot_ < kSlots; ++currentSlot_) {
        if (!SlotEmpty(currentSlot_)) FreeSlot();
    }
    // The loop leaves currentSlot_ at 5, one past the arrays.
    currentSlot_ = 0;
}

void FixedHandChoice::PlaceDeckCard(const PokerGame& game, int index) {
    if (index < 0 || index >= std::min(game.deck.Size(), kMaxDeckSize)) return;
    const Card& card = game.deck.cards[index];
    if (card.rank == kJokerRank) {
        PlaceJoker();
    } else {
        PlaceCard(card.rank, card.suit);
    }
}

void FixedHandChoice::LoadPreset(const PokerGame& game) {
    Clear();
    const HandState& c = game.cards;
    for (int i = 0; i < kSlots; ++i) {
        // Placing a card moves currentSlot_ on and an index of -1 places nothing, so each pass
        // sets the slot itself.
        currentSlot_ = i;
        int index = c.setCards[i];
        if (pickEm_) {
            if (i == 2) continue;
            index = i < 2 ? c.setCards[i] : i == 3 ? c.setCards[2] : c.setDraws[0];
        }
        PlaceDeckCard(game, index);
    }
    draws_ = c.setDraws;
}

void FixedHandChoice::Store(PokerGame& game) const {
    std::array<int, kSlots> index{};
    int jokersPlaced = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (SlotEmpty(i))
            index[i] = -1;
        else if (slotRank_[i] == kJokerRank)
            index[i] = NthJoker(game.deck, jokersPlaced++);
        else
            index[i] = game.deck.FindCard(slotRank_[i], slotSuit_[i]);
    }
    HandState& c = game.cards;
    if (pickEm_) {
        // setCards[3] and setCards[4] keep their old values here, as do the draws after the first.
        c.setCards[0] = index[0];
        c.setCards[1] = index[1];
        c.setCards[2] = index[3];
        c.setDraws[0] = index[4];
    } else {
        c.setCards = index;
    }
    game.flow.dealPresetCards = true;
}

}  // namespace quintor
