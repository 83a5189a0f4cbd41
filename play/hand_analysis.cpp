#include "play/hand_analysis.h"

#include <array>
#include <cstdint>

#include "strategy/hold_analysis.h"

namespace quintor {

namespace {

// Place p of the arrays from the deck record of card `index`; an empty place for no card of the
// deck.
void LoadPlace(const Deck& deck, int index, int p, std::array<int, 5>& rank,
               std::array<int, 5>& suit, std::array<std::uint8_t, 5>& wild) {
    if (index >= 0 && index < deck.Size()) {
        const Card& card = deck.cards[index];
        rank[p] = card.rank;
        suit[p] = card.suit;
        wild[p] = card.wild;
    } else {
        rank[p] = -1;
        suit[p] = 0;
        wild[p] = 0;
    }
}

}  // namespace

void LoadHandFromDeck(PokerGame& game) {
    HandState& c = game.cards;
    for (int p = 0; p < 5; ++p) {
        LoadPlace(game.deck, c.hand[p], p, c.cardRank, c.cardSuit, c.cardWild);
        LoadPlace(game.deck, c.drawCards[p], p, c.drawRank, c.drawSuit, c.drawWild);
    }
}

void AnalyzeHand(PokerGame& game, bool handIsSet) {
    if (!handIsSet) LoadHandFromDeck(game);
    TakeHoldChoice(game, handIsSet,
                   AnalyzeHand(*game.rules, HoldInputOf(game, handIsSet), game.eval, game.holds));
}

}  // namespace quintor
