/*
 * Puts a PokerGame into a known state for tests: a built-in game loaded from the shipped settings,
 * then a chosen or shuffled hand. Text and shuffled hands both become ten distinct deck indices
 * and pass through SetHandCards, which stores them and has the deck fill in the rest. The game has
 * to be loaded first, since both read its deck.
 */
#include "builtin_games.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "game/game_catalogue.h"
#include "play/hand_analysis.h"
#include "strategy/hand_text.h"
#include "strategy/hold_analysis.h"

namespace quintor::testing_support {

std::string ShippedSettingsPath() {
    return QUINTOR_SHIPPED_SETTINGS;
}

bool LoadBuiltInGame(PokerGame& game, ProfileFile& store, int id, int table) {
    const BuiltInGame* g = FindBuiltInGame(id);
    if (g == nullptr) return false;
    // The game keeps this pointer, so the store has to outlive it.
    game.files.store = &store;
    game.files.settingsFile = ShippedSettingsPath();
    game.files.gameFile.clear();
    SelectGame(game, id, g->name, table);
    return game.rules->payTable.payLineCount > 0;
}

void SetHandCards(PokerGame& game, const std::array<int, 5>& hand,
                  const std::array<int, 5>& draws) {
    game.cards.hand = hand;
    game.cards.drawCards = draws;
    game.cards.dealtHand = hand;
    LoadHandFromDeck(game);
}

bool SetHandText(PokerGame& game, std::string_view handText, std::string_view drawText) {
    // Both calls append to the same vector and share the joker count, so a replacement card that
    // repeats a hand card is refused too.
    auto parse = [&](std::string_view text, std::vector<int>& out, int& jokers) {
        std::istringstream in{std::string(text)};
        std::string word;
        while (in >> word) {
            const bool joker = word == "W" || word == "w";
            // Jokers share one spelling and are told apart by the number read before them: in "W
            // W" the first asks for joker 0, the second for joker 1.
            const int c = CardFromText(game.deck, word, joker ? jokers : 0);
            if (joker) ++jokers;
            if (c < 0 || std::find(out.begin(), out.end(), c) != out.end()) return false;
            out.push_back(c);
        }
        return true;
    };
    std::vector<int> cards;
    int jokers = 0;
    if (!parse(handText, cards, jokers) || cards.size() != 5) return false;
    if (!parse(drawText, cards, jokers)) return false;
    // Replacement cards given in the text stay first and the lowest unused indices follow: hand 0,
    // 2, 4, 6, 8 with no draw text gets 1, 3, 5, 7, 9.
    for (int i = 0; cards.size() < 10 && i < game.deck.Size(); ++i) {
        if (std::find(cards.begin(), cards.end(), i) == cards.end()) cards.push_back(i);
    }
    std::array<int, 5> hand{}, draws{};
    for (int i = 0; i < 5; ++i) {
        hand[i] = cards[i];
        draws[i] = cards[5 + i];
    }
    SetHandCards(game, hand, draws);
    return true;
}

// Each call advances the generator, so a hand depends on the seed and on the deals before it. The
// standard does not fix how std::shuffle uses the generator, so another library may deal other
// hands.
void DealSeeded(PokerGame& game, std::mt19937& random) {
    std::vector<int> deck(game.deck.Size());
    for (int i = 0; i < game.deck.Size(); ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<int, 5> hand{}, draws{};
    for (int i = 0; i < 5; ++i) {
        hand[i] = deck[i];
        draws[i] = deck[5 + i];
    }
    SetHandCards(game, hand, draws);
}

}  // namespace quintor::testing_support
