#pragma once

// Rules are shared and never changed, so a test that needs another table gives the machine new
// rules made from an edited copy.

#include <utility>

#include "play/poker_game.h"

namespace quintor {

template <typename Edit>
void EditPayTable(PokerGame& game, Edit&& edit) {
    PayTable table = game.rules->payTable;
    edit(table);
    game.rules = WithPayTable(*game.rules, std::move(table));
}

inline void SetPayTable(PokerGame& game, PayTable table) {
    game.rules = WithPayTable(*game.rules, std::move(table));
}

// The table with wild jokers added, as the pay table editor lets a player make it, and the deck
// built again for them.
inline void AddWildJokers(PokerGame& game, int jokers) {
    EditPayTable(game, [&](PayTable& t) {
        t.jokers = jokers;
        t.usesWilds = 1;
        t.deckSize = 52 + jokers;
    });
    game.deck.Bind(game.rules->Deck());
    game.deck.Build(jokers);
}

}  // namespace quintor
