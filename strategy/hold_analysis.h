#pragma once

// The hold expected-value engine: for each of the 32 holds of the dealt hand, its value in dollars
// at the current bet, its number of draws, losers and draws per pay line, and best play. Results go
// to game.holds (and the best hold mask to game.cards.bestHold); the work tables are game.eval.
// Nothing allocates.

#include "game/poker_game.h"

namespace quintor {

// Analyses the current hand. handIsSet false: cardRank, cardSuit, cardWild and drawRank,
// drawSuit, drawWild are first loaded from the deck records of cards.hand and cards.drawCards
// (play, hand analysis); true: the caller placed ranks, suits and wild flags in the hand arrays
// (whole-game analysis) and cards.dealtPayLine is reset to -1. Pick 'Em (Type 4) and Sneak Peak
// Poker have their own procedures (game/variants.h); double-draw games (Type 6) get the
// double-draw pass. Leaves the hand arrays loaded and eval.deckLeft set up for the hand.
void AnalyzeHand(PokerGame& game, bool handIsSet);

// The value in dollars of one hold; fills that mask's holdDraws, holdLosers, holdLineCounts and
// holdCardsDrawn. cardsOut is the number of cards no longer in the deck: 5 normally, 4 for a
// Pick 'Em pile, 6 for a Sneak Peak option. Precondition (mask other than 31): eval.deckLeft set
// up for the cards out.
double HoldValue(PokerGame& game, int mask, int cardsOut, bool handIsSet);

// pay x count / total in credits, pay being the line's credits at the current bet.
double LineValue(const PokerGame& game, int line, int count, int total);

// eval.deckLeft: the full deck by rank and suit, less the cards of the hand arrays (positions whose
// rank is -1 are skipped); row 14 copies row 1.
void SetUpDeckLeft(PokerGame& game);

// Ranks, suits and wild flags of cards.hand and cards.drawCards from the deck records.
void LoadHandFromDeck(PokerGame& game);

// Whether the closed-form counting can be trusted on this pay table: its lines are ordered so
// that every line comes after the better lines whose hands its rule subtracts, and it uses no
// line kind the closed form does not count. Other tables are counted by enumerating every draw.
bool ClosedFormTrusted(const PayTable& table);

}  // namespace quintor
