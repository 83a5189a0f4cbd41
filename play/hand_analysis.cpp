/*
 * Turns the deck indices of the hand and its replacement cards into faces, unless the caller
 * already placed them, then passes the closed-form engine's choice to TakeHoldChoice to record.
 */
#include "play/hand_analysis.h"

#include <span>

#include "cards/hand_cards.h"
#include "strategy/hold_analysis.h"

namespace quintor {

void LoadHandFromDeck(PokerGame& game) {
    HandState& c = game.cards;
    const std::span<const Card> deck = game.deck.CardsInUse();
    c.faces = HandCardsOf(deck, c.hand);
    c.drawFaces = HandCardsOf(deck, c.drawCards);
}

void AnalyzeHand(PokerGame& game, bool handIsSet) {
    if (!handIsSet) LoadHandFromDeck(game);
    TakeHoldChoice(game, handIsSet,
                   AnalyzeHand(*game.rules, HoldInputOf(game, handIsSet), game.eval, game.holds));
}

}  // namespace quintor
