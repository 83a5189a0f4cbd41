#pragma once

// The double-up stage: after a winning hand the player bets the win on one of four face-down cards
// against a dealer card. A higher card doubles the amount reached, a lower one takes the hand's win
// back, equal values tie. The rules and the money live here; the screen only shows the cards, asks
// the questions and paces.

#include <array>
#include <cstdint>
#include <functional>

#include "cards/deck.h"

namespace quintor {

struct PokerGame;

// The value a card has against the dealer: rank 2..13, an ace 14, any card wild in this game 15.
// Suits never matter. -1 for an index that names no card.
int DoubleUpCardValue(const Deck& deck, int card);

enum class DoubleUpOutcome { kNone, kWon, kTied, kLost };

class DoubleUpStage {
  public:
    // The five cards of one attempt: the player's four (screen positions 2 to 5), then the dealer
    // card. By default the deck is shuffled with 5 passes and its first five cards are taken;
    // tests put a scripted source here.
    using CardSource = std::function<std::array<int, 5>(PokerGame&)>;
    CardSource cards;

    DoubleUpStage();

    // DBL UP pressed while offered: keeps the won hand aside, the amount reached is the hand's win
    // and the next win doubles it. False, and nothing changes, when no double is possible (no
    // offer, a stage already running, or an amount that could not be doubled safely).
    bool Begin(PokerGame& game);
    // A new attempt: new cards, holds cleared, the pick awaited.
    void StartDoubleUp(PokerGame& game);
    // The pick of screen position 2 to 5 (hand[position - 2]). Counts the attempt and settles it:
    // a win raises the amounts, a loss takes the hand's win back out of the credits (never below
    // zero) and the hand no longer counts as a win on the screen (no line lit). The stage lasts
    // until End, so that the settled cards stay on show. kNone when no pick is awaited or the
    // position is not one of the player's.
    DoubleUpOutcome Pick(PokerGame& game, int position);
    // Whether a further win could be paid without the amounts or the credits passing the largest
    // 32-bit integer; when not, the player is offered no further double.
    bool CanDoubleAgain(const PokerGame& game) const;
    // The player stops after a win or a tie: the doubled part (amount reached minus the hand's win)
    // is paid on top of the win already in the credits and counted. Returns what was paid; the
    // amount reached becomes that payment. Pays once per attempt, and nothing after a loss.
    long Collect(PokerGame& game);
    // Ends the stage: the won hand with its holds is back, the offer is gone.
    void End(PokerGame& game);

    long Target() const { return target_; }
    int Picked() const { return picked_; }  // screen position of the last pick, 0 for none
    DoubleUpOutcome Last() const { return last_; }

  private:
    std::array<int, 5> savedHand_{};
    std::array<int, 5> savedDraws_{};
    std::array<std::uint8_t, 5> savedHeld_{};
    long target_ = 0;
    int picked_ = 0;
    DoubleUpOutcome last_ = DoubleUpOutcome::kNone;
    bool collected_ = false;
};

}  // namespace quintor
