/*
 * Keeps finished strategy cards in memory, filed by game name, table, table key and the royal they
 * were made for, and picks the one that suits the game's present state. CardFor searches the kept
 * cards first and turns to the cache file through ReadCache when none matches exactly; cards from
 * there and from Keep are both filed by KeepAt. The scan records spare an unchanged cache file a
 * second reading. Break-even steps are kept apart, and Fits uses them to judge whether a card made
 * at a lower royal still holds at the meter.
 */
#include "desktop/strategy_card_shelf.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "game_analysis/strategy_cache.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/progressive_meter.h"

namespace quintor {

namespace {

// What tells a changed cache file: its size and time of last writing ("" when there is none).
std::string CacheStamp(const std::string& file) {
    // The error_code overloads report a missing file instead of throwing, also when it vanishes
    // between the two calls.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {};
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}

// The input of the game's table at its own royal.
GameAnalysisInput TableInputOf(const PokerGame& game) {
    GameAnalysisInput input = AnalysisInputOf(game);
    input.rules = TableRulesPtrOf(game);
    // Clearing the meter as well as taking the table's own rules keeps a moving meter out of the
    // table keys built from this input.
    input.meterRoyal = 0;
    return input;
}

// The input of the game's table with the royal paying `royal` at five coins.
GameAnalysisInput InputAtRoyal(const PokerGame& game, std::int64_t royal) {
    GameAnalysisInput input = TableInputOf(game);
    input.rules = RulesWithRoyalPay(input.rules, royal);
    input.meterRoyal = royal;
    return input;
}

// The table's own royal pay at five coins, -1 for a table without a royal flush line.
std::int64_t OwnRoyal(const PokerGame& game) {
    const Rules& table = TableRulesOf(game);
    const int line = MeterLine(table);
    if (line < 0) return -1;
    return table.payTable.lines[static_cast<std::size_t>(line)].maxPayout;
}

// The royal the game's cards are asked for: the meter's, else the table's own.
std::int64_t RoyalOf(const PokerGame& game) {
    const std::int64_t meter = MeterRoyalOf(game);
    return meter > 0 ? meter : OwnRoyal(game);
}

}  // namespace

// The result points into kept_, so it must not be held across a later call that files cards; it is
// null when nothing suits.
const StrategyCard* StrategyCardShelf::CardFor(const PokerGame& game) {
    const std::string key = StrategyTableKey(TableInputOf(game));
    const bool atMeter = MeterRoyalOf(game) > 0;
    const std::int64_t royal = RoyalOf(game);
    const auto pick = [&]() -> const StrategyCard* {
        const Kept* best = nullptr;
        for (const Kept& k : kept_) {
            if (k.gameName != game.ident.gameName || k.table != game.ident.activeTable ||
                k.tableKey != key) {
                continue;
            }
            // At a meter the nearest card from below wins: with cards at 4000, 4500 and 5000 and
            // the meter at 4700, the one at 4500 is taken. Without a meter only the table's own
            // royal matches.
            if (atMeter ? (k.royal <= royal && (best == nullptr || k.royal > best->royal))
                        : k.royal == royal) {
                best = &k;
            }
        }
        return best == nullptr ? nullptr : &best->card;
    };
    if (const StrategyCard* card = pick()) {
        // At a meter, a card from a lower royal is not returned yet, since the cache file may hold
        // a closer one; the second pick falls back to it.
        if (!atMeter || card->meterRoyal == royal) return card;
    }
    ReadCache(game, atMeter);
    return pick();
}

void StrategyCardShelf::ReadCache(const PokerGame& game, bool meters) {
    const GameAnalysisInput own = TableInputOf(game);
    const std::string key = StrategyTableKey(own);
    // The stamp is taken before the cards are loaded, so a file rewritten during the reading
    // differs from it at the next call and is read again.
    const std::string stamp = CacheStamp(StrategyCacheFile(own));
    const auto same = [&](const Scan& s) {
        return s.gameName == game.ident.gameName && s.table == game.ident.activeTable &&
               s.tableKey == key;
    };
    const auto scan = std::find_if(scans_.begin(), scans_.end(), same);
    // A scan that included the meter cards also serves a request without them, but not the other
    // way round.
    if (scan != scans_.end() && scan->cacheStamp == stamp && (scan->meters || !meters)) return;
    std::erase_if(scans_, same);
    const int table = game.ident.activeTable;
    StrategyCard card;
    if (LoadCachedCard(own, table, card) && card.status == CardStatus::kReady) {
        KeepAt(game, OwnRoyal(game), std::move(card));
    }
    if (meters) {
        for (const std::int64_t royal : CachedMeterRoyals(own, table)) {
            StrategyCard atMeter;
            if (LoadCardFrom(InputAtRoyal(game, royal), table, StrategyCacheFile(own), atMeter) &&
                atMeter.status == CardStatus::kReady) {
                atMeter.meterRoyal = royal;
                KeepAt(game, royal, std::move(atMeter));
            }
        }
    }
    // Recorded even when no card was loaded, so a missing or useless file is not tried again until
    // its stamp changes.
    scans_.push_back({game.ident.gameName, table, key, stamp, meters});
}

void StrategyCardShelf::Keep(const PokerGame& game, StrategyCard card) {
    if (card.status != CardStatus::kReady) return;
    // The card is labelled with the meter of the game passed in, so that game must stand at the
    // royal the card was made for.
    card.meterRoyal = MeterRoyalOf(game);
    KeepAt(game, RoyalOf(game), std::move(card));
}

void StrategyCardShelf::KeepAt(const PokerGame& game, std::int64_t royal, StrategyCard card) {
    const std::string key = StrategyTableKey(TableInputOf(game));
    // A card of another version of the table is of no more use; one of the same meter is older.
    std::erase_if(kept_, [&](const Kept& k) {
        return k.gameName == game.ident.gameName && k.table == game.ident.activeTable &&
               (k.tableKey != key || k.royal == royal);
    });
    kept_.push_back({game.ident.gameName, game.ident.activeTable, key, royal, std::move(card)});
}

bool StrategyCardShelf::Fits(const PokerGame& game, const StrategyCard& card) const {
    const std::int64_t meter = MeterRoyalOf(game);
    if (meter <= 0 || card.meterRoyal == meter) return true;
    const std::optional<std::vector<BreakEvenStep>>* steps = StepsFor(game);
    // A null pointer means no steps are kept for this table key, an empty optional that they were
    // kept without a value; either way only an exact match fits.
    if (steps == nullptr || !steps->has_value()) return false;
    const std::int64_t madeAt = card.meterRoyal > 0 ? card.meterRoyal : OwnRoyal(game);
    // A card made at 4000 fits a meter of 4500 only if no step lies between them; one made at 5000
    // does not fit, whatever the steps.
    return madeAt <= meter && !StepBetween(**steps, madeAt, meter);
}

// The royal is left out of the comparison, so a card made at another meter counts too.
bool StrategyCardShelf::HasCardOfTable(const PokerGame& game) const {
    const std::string key = StrategyTableKey(TableInputOf(game));
    return std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.gameName == game.ident.gameName && k.table == game.ident.activeTable &&
               k.tableKey == key;
    });
}

const std::optional<std::vector<BreakEvenStep>>* StrategyCardShelf::StepsFor(
    const PokerGame& game) const {
    const std::string key = StrategyTableKey(TableInputOf(game));
    for (const Steps& s : steps_) {
        if (s.gameName == game.ident.gameName && s.table == game.ident.activeTable &&
            s.tableKey == key) {
            return &s.steps;
        }
    }
    return nullptr;
}

void StrategyCardShelf::KeepSteps(const PokerGame& game,
                                  std::optional<std::vector<BreakEvenStep>> steps) {
    const std::string key = StrategyTableKey(TableInputOf(game));
    // The key is not compared here: each game and table has one entry, and new steps replace those
    // of an earlier version of the table.
    std::erase_if(steps_, [&](const Steps& s) {
        return s.gameName == game.ident.gameName && s.table == game.ident.activeTable;
    });
    steps_.push_back({game.ident.gameName, game.ident.activeTable, key, std::move(steps)});
}

}  // namespace quintor
