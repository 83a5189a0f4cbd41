#pragma once

// The rules of one game and table: its identity, pay table, deck and what makes its variant
// special. Built once when a game or table is selected and shared, never changed, by the machine,
// the hold engines and the analysis: a new table means new Rules.

#include <array>
#include <memory>
#include <string>

#include "cards/deck.h"
#include "game/game_type.h"
#include "game/pay_table.h"
#include "game/variants.h"

namespace quintor {

struct Rules {
    int gameId = 300;
    std::string gameName = "Jacks or Better";
    int table = 0;
    GameType type = kTypeStandard;
    PayTable payTable;
    VariantFacts variant;
    // The deck's card table as its machines lay it out (cards/deck.h): deck index to card.
    std::array<Card, kDeckSlots> cards{};

    // The lines the evaluator and the engines look at: the loaded ones, at most kMaxPayLines.
    int LineCount() const;
    // Credits line `line` pays at `bet` coins: MaxPayout at five coins, else Payout x bet.
    int LinePay(int line, int bet) const;
    DeckRules Deck() const { return payTable.Rules(); }
    int DeckSize() const { return payTable.deckSize; }
};

// The rules of `payTable` loaded as table `table` of game `gameId`, `gameName`.
std::shared_ptr<const Rules> MakeRules(int gameId, std::string gameName, int table,
                                       PayTable payTable);

// The same game with another pay table (a table edited in place, or one a test sets up).
std::shared_ptr<const Rules> WithPayTable(const Rules& rules, PayTable payTable);

// Rules of no table (no lines), shared: what a machine holds before its first game is loaded.
const std::shared_ptr<const Rules>& EmptyRules();

}  // namespace quintor
