#pragma once

// The choice of a preset hand in the Assign Fixed Hand dialog, as plain state: which grid cards and
// joker buttons stand in the five starting-hand slots, the slot the next card goes to, and how the
// choice is loaded from and stored into a machine's preset cards (setCards, setDraws). The dialog
// only shows this state and forwards clicks.
//
// In Pick 'Em slot 2 is never chosen (hand position 2 is the first pile's card, which slot 3
// holds); slot 4 holds the second pile's card, the first preset replacement card.

#include <array>

#include "play/poker_game.h"

namespace quintor {

class FixedHandChoice {
  public:
    static constexpr int kSlots = 5;
    static constexpr int kJokerButtons = 5;

    // The choice for `game`: its type, its jokers, and its preset cards loaded (LoadPreset).
    explicit FixedHandChoice(const PokerGame& game);

    // A grid card (rank 1..13, suit 1..4, or the Ace of Stars 1/5 in a five-aces game) into the
    // current slot, freeing what stood there; then the next empty slot becomes current. A card
    // already placed, or one the game does not have, is ignored.
    void PlaceCard(int rank, int suit);
    // The first free joker button's joker into the current slot, as PlaceCard; ignored when the
    // game has no free joker.
    void PlaceJoker();
    // A click on slot i: it becomes current and is emptied.
    void ClickSlot(int i);
    // Empties every slot; slot 0 becomes current.
    void Clear();
    // Empties every slot and places the machine's preset cards (the last dealt hand after a
    // normal deal).
    void LoadPreset(const PokerGame& game);
    // OK: the slots' cards as deck indices into setCards (and setDraws[0] in Pick 'Em), -1 for an
    // empty slot; sets dealPresetCards. Each joker slot gets a joker of its own: the first joker
    // slot the deck's first joker, the second its second, and so on.
    void Store(PokerGame& game) const;

    bool SlotEmpty(int i) const { return slotRank_[i] == -1; }
    int SlotRank(int i) const { return slotRank_[i]; }
    int SlotSuit(int i) const { return slotSuit_[i]; }
    int CurrentSlot() const { return currentSlot_; }
    bool CardUsed(int rank, int suit) const { return cardUsed_[suit][rank]; }
    bool JokerUsed(int button) const { return jokerUsed_[button]; }
    // The preset replacement cards shown below the hand (deck indices, -1 for none).
    const std::array<int, kSlots>& Draws() const { return draws_; }

    bool PickEm() const { return pickEm_; }
    bool HasAceOfStars() const { return aceOfStars_; }
    // Joker buttons shown: the game's jokers, at most five.
    int Jokers() const { return jokers_; }

  private:
    void FreeSlot();
    void Advance();
    void PlaceDeckCard(const PokerGame& game, int index);

    std::array<std::array<bool, 14>, 6> cardUsed_{};
    std::array<bool, kJokerButtons> jokerUsed_{};
    std::array<int, kSlots> slotRank_{-1, -1, -1, -1, -1};
    std::array<int, kSlots> slotSuit_{-1, -1, -1, -1, -1};
    std::array<int, kSlots> draws_{-1, -1, -1, -1, -1};
    int currentSlot_ = 0;
    bool pickEm_ = false;
    bool aceOfStars_ = false;
    int jokers_ = 0;
};

// The index in `deck` of its nth joker (0 the first), or -1.
int NthJoker(const Deck& deck, int nth);

}  // namespace quintor
