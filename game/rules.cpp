/*
 * Assembles the shared rule sets and answers line count and pay from them. WithPayTable and
 * EmptyRules both go through MakeRules, so the variant facts and card layout are derived from the
 * pay table stored beside them.
 */
#include "game/rules.h"

#include <algorithm>
#include <utility>

namespace quintor {

int Rules::LineCount() const {
    // Takes the smaller of the two counts, so an index below the result stays inside the vector.
    const int n = std::min<int>(payTable.payLineCount, static_cast<int>(payTable.lines.size()));
    return std::clamp(n, 0, kMaxPayLines);
}

// The caller keeps line below LineCount(). With payout 250 and maxPayout 4000, four coins pay 1000
// and five pay 4000.
int Rules::LinePay(int line, int bet) const {
    const PayLine& l = payTable.lines[line];
    return bet == 5 ? l.maxPayout : l.payout * bet;
}

std::shared_ptr<const Rules> MakeRules(int gameId, std::string gameName, int table,
                                       PayTable payTable) {
    auto rules = std::make_shared<Rules>();
    rules->gameId = gameId;
    rules->gameName = std::move(gameName);
    rules->table = table;
    rules->type = static_cast<GameType>(payTable.type);
    rules->variant = VariantOf(gameId, payTable.type);
    // Moved only after type and variant have read it; the deck below uses the stored table.
    rules->payTable = std::move(payTable);
    class Deck deck;
    deck.Bind(rules->payTable.Rules());
    deck.LayOut(rules->payTable.jokers);
    rules->cards = deck.cards;
    return rules;
}

std::shared_ptr<const Rules> WithPayTable(const Rules& rules, PayTable payTable) {
    return MakeRules(rules.gameId, rules.gameName, rules.table, std::move(payTable));
}

const std::shared_ptr<const Rules>& EmptyRules() {
    static const std::shared_ptr<const Rules> empty = [] {
        PayTable table;
        return MakeRules(300, "Jacks or Better", 0, std::move(table));
    }();
    return empty;
}

}  // namespace quintor
