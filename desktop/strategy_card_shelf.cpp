#include "desktop/strategy_card_shelf.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"

namespace quintor {

namespace {

// What tells a changed cache file: its size and time of last writing ("" when there is none).
std::string CacheStamp(const std::string& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}

}  // namespace

const StrategyCard* StrategyCardShelf::CardFor(const PokerGame& game) {
    const std::string key = StrategyTableKey(AnalysisInputOf(game));
    for (const Kept& k : kept_) {
        if (k.gameName == game.ident.gameName && k.table == game.ident.activeTable &&
            k.tableKey == key) {
            return &k.card;
        }
    }
    const std::string stamp = CacheStamp(StrategyCacheFile(AnalysisInputOf(game)));
    const auto missed = [&](const Miss& m) {
        return m.gameName == game.ident.gameName && m.table == game.ident.activeTable &&
               m.tableKey == key;
    };
    const auto miss = std::find_if(misses_.begin(), misses_.end(), missed);
    if (miss != misses_.end() && miss->cacheStamp == stamp) return nullptr;
    StrategyCard card;
    if (!LoadCachedCard(AnalysisInputOf(game), game.ident.activeTable, card) ||
        card.status != CardStatus::kReady) {
        std::erase_if(misses_, missed);
        misses_.push_back({game.ident.gameName, game.ident.activeTable, key, stamp});
        return nullptr;
    }
    Keep(game, std::move(card));
    return &kept_.back().card;
}

void StrategyCardShelf::Keep(const PokerGame& game, StrategyCard card) {
    if (card.status != CardStatus::kReady) return;
    std::erase_if(misses_, [&](const Miss& m) {
        return m.gameName == game.ident.gameName && m.table == game.ident.activeTable;
    });
    std::erase_if(kept_, [&](const Kept& k) {
        return k.gameName == game.ident.gameName && k.table == game.ident.activeTable;
    });
    kept_.push_back({game.ident.gameName, game.ident.activeTable,
                     StrategyTableKey(AnalysisInputOf(game)), std::move(card)});
}

}  // namespace quintor
