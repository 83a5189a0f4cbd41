#pragma once

// The strategy cards' cache: cards are kept in the data directory ("Strategy Cards.ini", one
// section per game and table) with the key of the table they were built for, and rebuilt when the
// table changes. The cards of the built-in tables come with the program ("Strategy Cards.114" in
// the data directory, the same layout, never written), so the first hand of a shipped table
// already has its card.

#include <cstdint>
#include <string>
#include <vector>

#include "game_analysis/game_analysis.h"
#include "strategy/strategy_card.h"

namespace quintor {

// What the card's figures depend on: the version of the card's rules and ranking, the table's
// game type, deck, wild cards, MinPair, bet and lines.
std::string StrategyTableKey(const GameAnalysisInput& game);

// The cache file of the game's data directory.
std::string StrategyCacheFile(const GameAnalysisInput& game);
// The shipped cards' file of the game's data directory.
inline constexpr const char* kShippedCardsName = "Strategy Cards.114";
std::string ShippedCardsFile(const GameAnalysisInput& game);

// The cached card of the game's current table, else the shipped one: false when neither file
// holds one made for this version of the table (a damaged card counts as none; then the caller
// generates afresh).
bool LoadCachedCard(const GameAnalysisInput& game, int tableIndex, StrategyCard& card);
// The card of the table in one cards file, with the same checks.
bool LoadCardFrom(const GameAnalysisInput& game, int tableIndex, const std::string& file,
                  StrategyCard& card);
// The royal pays (credits at five coins) of the progressive meters the cache file holds cards of
// for the game's table, ascending; a card at a meter has a section of its own per royal pay.
std::vector<std::int64_t> CachedMeterRoyals(const GameAnalysisInput& game, int tableIndex);
// Stores a kReady card through the game's file store (crash-safe, creating the file when needed);
// false when the card is not ready or the file could not be written.
bool SaveCachedCard(const GameAnalysisInput& game, int tableIndex, const StrategyCard& card);

}  // namespace quintor
