#include "play/hand_analysis.h"

#include "strategy/hold_analysis.h"

namespace quintor {

void LoadHandFromDeck(PokerGame& game) {
    HandState& c = game.cards;
    c.faces = HandCardsOf(game.deck.CardsInUse(), c.hand);
    c.drawFaces = HandCardsOf(game.deck.CardsInUse(), c.drawCards);
}

void AnalyzeHand(PokerGame& game, bool handIsSet) {
    if (!handIsSet) LoadHandFromDeck(game);
    TakeHoldChoice(game, handIsSet,
                   AnalyzeHand(*game.rules, HoldInputOf(game, handIsSet), game.eval, game.holds));
}

}  // namespace quintor
