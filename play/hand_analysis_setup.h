#pragma once

// How the Hand Analysis dialog loads the analysis machine: the game, pay table, bet and coin of the
// machine it was opened for, and the hand that machine dealt last, so that the machine on the
// screen is never disturbed.

#include "play/poker_game.h"

namespace quintor {

// Loads `analysis` with source's game and active table (its identifier from PlayableGameId), its
// settings from the game file, then source's bet and coin. The hand and its replacement cards
// become source's last dealt hand and preset replacement cards (the cards of that deal after a
// normal deal); the preset hand becomes that hand too.
void PrepareHandAnalysis(PokerGame& analysis, const PokerGame& source);

// Whether every card the analysis needs is there: the five cards of the hand, and in Pick 'Em the
// second pile's card (the first replacement card).
bool HandComplete(const PokerGame& game);

// After the fixed-hand dialog confirmed a hand on `analysis`: the preset cards become the hand
// (setCards), its replacement cards (setDraws) and the dealt hand. False, changing nothing, when a
// starting card is not assigned.
bool TakeFixedHand(PokerGame& analysis);

}  // namespace quintor
