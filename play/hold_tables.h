#pragma once

// The machine's table engine: the tables of its table, deck and bet kept on the game and built on
// a worker thread while the player waits, and the analysis of a dealt hand that uses them.

#include "play/poker_game.h"

namespace quintor {

// Makes game.holdTables fit the game: takes the tables of a build StartHoldTables began (waiting
// for it when it still runs), else builds on the spot.
void PrepareHoldTables(PokerGame& game);

// Starts building the tables the game needs on a worker thread, from the game's rules, deck and
// bet, when they apply and neither fit nor are being built; returns at once. A build that has
// finished is taken into game.holdTables here; one for a game since left is dropped.
void StartHoldTables(PokerGame& game);

// Values the 32 holds of the machine's hand from game.holdTables when they fit (the table engine's
// AnalyzeHandByTables): results to game.holds and cards.bestHold, cards.lineMatched and, on a
// fresh deal, cards.dealtPayLine from the hand held whole; handIsSet as for AnalyzeHand(game,
// handIsSet). False when the tables do not fit or a card is not in their deck (cards.faces may
// then be loaded).
bool AnalyzeHandByTables(PokerGame& game, bool handIsSet, bool bestLines);

// Play's analysis of a dealt hand: the tables where they serve play (HoldTables::ServesPlay; built
// first when needed), the closed form elsewhere.
void AnalyzeDealtHand(PokerGame& game);

}  // namespace quintor
