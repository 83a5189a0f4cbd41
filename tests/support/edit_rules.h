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

}  // namespace quintor
