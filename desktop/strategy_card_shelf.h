#pragma once

// The strategy cards the program has at hand: the ones made or opened in this run, and those the
// cache file of the data directory holds. Asking never makes a card (that takes seconds); a card
// is only given for the table it was made for, so a changed table has none until it is made again.

#include <string>
#include <vector>

#include "play/poker_game.h"
#include "strategy/strategy_card.h"

namespace quintor {

class StrategyCardShelf {
  public:
    // The ready card of the game's current game and table, kept here or read from the cache
    // file; nullptr when there is none or it was made for another version of the table.
    const StrategyCard* CardFor(const PokerGame& game);
    // Keeps a ready card made for the game's current game and table (replacing an older one).
    void Keep(const PokerGame& game, StrategyCard card);

  private:
    // A table asked for without a card: not looked for again while the cache file stays as it
    // was (every hand asks, and the files are large).
    struct Miss {
        std::string gameName;
        int table = 0;
        std::string tableKey;
        std::string cacheStamp;
    };
    std::vector<Miss> misses_;

    struct Kept {
        std::string gameName;
        int table = 0;
        std::string tableKey;
        StrategyCard card;
    };
    std::vector<Kept> kept_;
};

}  // namespace quintor
