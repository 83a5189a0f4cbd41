#include "desktop/strategy_card_shelf.h"

#include <algorithm>
#include <utility>

#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"

namespace quintor {

const StrategyCard* StrategyCardShelf::CardFor(const PokerGame& game) {
    const std::string key = StrategyTableKey(AnalysisInputOf(game));
    for (const Kept& k : kept_) {
        if (k.gameName == game.ident.gameName && k.table == game.ident.activeTable &&
            k.tableKey == key) {
            return &k.card;
        }
    }
    StrategyCard card;
    if (!LoadCachedCard(AnalysisInputOf(game), game.ident.activeTable, card) ||
        card.status != CardStatus::kReady) {
        return nullptr;
    }
    Keep(game, std::move(card));
    return &kept_.back().card;
}

void StrategyCardShelf::Keep(const PokerGame& game, StrategyCard card) {
    if (card.status != CardStatus::kReady) return;
    std::erase_if(kept_, [&](const Kept& k) {
        return k.gameName == game.ident.gameName && k.table == game.ident.activeTable;
    });
    kept_.push_back({game.ident.gameName, game.ident.activeTable,
                     StrategyTableKey(AnalysisInputOf(game)), std::move(card)});
}

}  // namespace quintor
