#pragma once

// The strategy cards' cache: cards are kept in the data directory ("Strategy Cards.ini", one
// section per game and table) with the key of the table they were built for, and rebuilt when the
// table changes.

#include <string>

#include "game_analysis/game_analysis.h"
#include "strategy/strategy_card.h"

namespace quintor {

// What the card's figures depend on: the version of the card's rules and ranking, the table's
// game type, deck, wild cards, MinPair, bet and lines.
std::string StrategyTableKey(const GameAnalysisInput& game);

// The cache file of the game's data directory.
std::string StrategyCacheFile(const GameAnalysisInput& game);

// The cached card of the game's current table: false when there is none, it is damaged or it was
// built for another version of the table (then the caller generates afresh).
bool LoadCachedCard(const GameAnalysisInput& game, int tableIndex, StrategyCard& card);
// Stores a kReady card through the game's file store (crash-safe, creating the file when needed);
// false when the card is not ready or the file could not be written.
bool SaveCachedCard(const GameAnalysisInput& game, int tableIndex, const StrategyCard& card);

}  // namespace quintor
