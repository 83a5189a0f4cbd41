#pragma once

// Cards and holds as text: "AH" (rank A 2-9 T J Q K, suit S H C D), "W" for a joker, "A$" for
// the Ace of Stars; hold pictures with the rank letter of each held position and "_" elsewhere.

#include <string>
#include <string_view>

#include "cards/deck.h"
#include "game/hand_stats.h"
#include "game/hold_mask.h"

namespace quintor {

// A card's rank and suit codes (cards/card.h) from their letters, either case; -1 for any other.
int RankFromChar(char c);
int SuitFromChar(char c);

// The deck index of a card written as text, -1 when the text is no card of this deck. Jokers are
// taken in deck order: `jokerNumber` 0 gives the first joker of the deck, 1 the second, ...
int CardFromText(const Deck& deck, std::string_view text, int jokerNumber = 0);

// Five characters: the rank letter of each position `hold` keeps, "_" for the others.
std::string HoldPicture(const HandCards& hand, HoldMask hold);

// HoldPicture as the player sees the hold: in Pick 'Em (piles) the two kept cards, then the first
// pile's card (hand position 2) in place 4 for the first pile's hold, the second pile's (the first
// replacement card, draw position 0) in place 5 for any other.
std::string PlayPicture(const HandCards& hand, const HandCards& draw, bool piles, HoldMask hold);

}  // namespace quintor
