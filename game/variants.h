#pragma once

// What makes each game variant special, named in one place. The rest of the program asks these
// facts and never recognises a variant by its game identifier or by a bare hold mask.

#include "game/game_type.h"
#include "game/hold_mask.h"

namespace quintor {

// Sneak Peak Poker is a standard table with one difference of play, so only its identifier marks
// it.
inline constexpr int kSneakPeakPokerId = 351;

// Pick 'Em Poker deals two cards and two piles: the first pile is the dealt hand's third card, the
// second the first replacement card, and the three other cards of a pile come at the draw. Its
// holds are fixed holds.
namespace pick_em {
// Play: the first two cards and the first pile (position 2).
inline constexpr HoldMask kFirstPile(HoldBit(0) | HoldBit(1) | HoldBit(2));
// Play and whole-game analysis: the first two cards and the second pile (position 4).
inline constexpr HoldMask kSecondPile(HoldBit(0) | HoldBit(1) | HoldBit(4));
// Whole-game analysis places the first pile's card at position 3.
inline constexpr HoldMask kPlacedFirstPile(HoldBit(0) | HoldBit(1) | HoldBit(3));
}  // namespace pick_em

struct VariantFacts {
    bool pickEmPiles = false;     // Pick 'Em: two piles to choose from instead of holds
    bool sneakPeak = false;       // the first replacement card is shown while holding
    bool doubleDraw = false;      // a winning first draw of two aces may draw again
    bool fiveAces = false;        // the Ace of Stars: five aces in the deck
    bool oneEyedJacks = false;    // the jacks of spades and hearts are wild
    bool acesBonusOrder = false;  // an ace pays a bonus by its position in the hand
    // The replacement card 0 is part of what the player sees at the deal (Pick 'Em's second pile,
    // Sneak Peak's preview), so even a preset deal gives it a card.
    bool dealsFirstReplacementCard = false;
    // Whole-game analysis covers every variant but Sneak Peak Poker, whose preview it cannot walk.
    bool wholeGameAnalysis = true;
};

constexpr VariantFacts VariantOf(int gameId, int gameType) {
    VariantFacts v;
    v.pickEmPiles = gameType == kTypePickEm;
    v.sneakPeak = gameId == kSneakPeakPokerId;
    v.doubleDraw = gameType == kTypeDoubleDraw;
    v.fiveAces = gameType == kTypeFiveAces;
    v.oneEyedJacks = gameType == kTypeOneEyedJacks;
    v.acesBonusOrder = gameType == kTypeAcesBonus;
    v.dealsFirstReplacementCard = v.pickEmPiles || v.sneakPeak;
    v.wholeGameAnalysis = !v.sneakPeak;
    return v;
}

}  // namespace quintor
