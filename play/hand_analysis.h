#pragma once

// The closed-form hold engine (strategy/hold_analysis.h) on the machine's own hand.

#include "play/poker_game.h"

namespace quintor {

// The machine's analysis of its hand: handIsSet false loads cards.faces and cards.drawFaces from
// the deck's cards of cards.hand and cards.drawCards first (play, hand analysis); true takes
// them as the caller placed them (whole-game analysis) and resets cards.dealtPayLine. Results to
// game.holds and cards.bestHold, the work area game.eval; sets cards.lineMatched and, on a fresh
// deal, cards.dealtPayLine from the hand held whole.
void AnalyzeHand(PokerGame& game, bool handIsSet);

// cards.faces and cards.drawFaces: HandCardsOf the deck's cards of cards.hand and
// cards.drawCards.
void LoadHandFromDeck(PokerGame& game);

}  // namespace quintor
