#pragma once

// The closed-form hold engine (strategy/hold_analysis.h) on the machine's own hand.

#include "play/poker_game.h"

namespace quintor {

// The machine's analysis of its hand: handIsSet false loads the hand arrays (cards.cardRank ...
// and cards.drawRank ...) from the deck records of cards.hand and cards.drawCards first (play,
// hand analysis); true takes the hand arrays as the caller placed them (whole-game analysis) and
// resets cards.dealtPayLine. Results to game.holds and cards.bestHold, the work area game.eval;
// sets cards.lineMatched and, on a fresh deal, cards.dealtPayLine from the hand held whole.
void AnalyzeHand(PokerGame& game, bool handIsSet);

// Ranks, suits and wild flags of cards.hand and cards.drawCards from the deck records.
void LoadHandFromDeck(PokerGame& game);

}  // namespace quintor
