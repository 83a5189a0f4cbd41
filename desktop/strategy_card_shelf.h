#pragma once

// The strategy cards the program has at hand: the ones made or opened in this run, and those the
// cache file of the data directory holds. Asking never makes a card (that takes seconds); a card
// is only given for the table it was made for, so a changed table has none until it is made again.
// At a progressive meter the card in use is the one made for the nearest meter at or below the
// machine's (the table's own royal counting as one): best play only changes at the break-even
// search's steps, kept here per table, so the card stays exact until the meter crosses the next.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_analysis/break_even.h"
#include "play/poker_game.h"
#include "strategy/strategy_card.h"

namespace quintor {

class StrategyCardShelf {
  public:
    // The ready card of the game's current game and table (at a meter, the nearest at or below
    // it), kept here or read from the cache file; nullptr when there is none or it was made for
    // another version of the table.
    const StrategyCard* CardFor(const PokerGame& game);
    // Keeps a ready card made for the game's current game, table and meter (replacing an older
    // one of the same meter); its meterRoyal is set to the game's.
    void Keep(const PokerGame& game, StrategyCard card);
    // Whether the card (from CardFor) holds as best play does at the game's meter: always without
    // a meter; at one, when it was made at that meter or the table's steps are known and the
    // meter has crossed none since the card's.
    bool Fits(const PokerGame& game, const StrategyCard& card) const;
    // Whether a card of the game's table is kept at any meter.
    bool HasCardOfTable(const PokerGame& game) const;

    // The meters (royal pays at five coins) at which the best play of the game's table changes;
    // nullptr when not found yet, an empty optional when they cannot be found for the table.
    const std::optional<std::vector<BreakEvenStep>>* StepsFor(const PokerGame& game) const;
    void KeepSteps(const PokerGame& game, std::optional<std::vector<BreakEvenStep>> steps);

  private:
    // A table whose cache file was read (every hand asks, and the files are large): not read
    // again while the file stays as it was.
    struct Scan {
        std::string gameName;
        int table = 0;
        std::string tableKey;
        std::string cacheStamp;
        bool meters = false;  // the cards at meters were read too, not only the table's own
    };
    std::vector<Scan> scans_;

    struct Kept {
        std::string gameName;
        int table = 0;
        std::string tableKey;  // of the table's own rules
        std::int64_t royal = 0;
        StrategyCard card;
    };
    std::vector<Kept> kept_;

    struct Steps {
        std::string gameName;
        int table = 0;
        std::string tableKey;
        std::optional<std::vector<BreakEvenStep>> steps;
    };
    std::vector<Steps> steps_;

    void ReadCache(const PokerGame& game, bool meters);
    void KeepAt(const PokerGame& game, std::int64_t royal, StrategyCard card);
};

}  // namespace quintor
