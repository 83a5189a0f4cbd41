#pragma once

// The starting hands of the strategy card's walk as the workers leave them, and their collection
// in walk order into the ranking's plain numbers: every distinct hold description ("fine")
// interned once, and equal hands added up.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game_analysis/strategy_ranking.h"
#include "strategy/hold_rule.h"

namespace quintor {

// One evaluated starting hand as a worker leaves it: its distinct hold descriptions (codes of
// their facts) in pick order, each with the value of its first hold, the best value (which may be
// no entry's, when the best hold shares its description with a worse one picked before it) and
// the cards.
struct WalkedHand {
    std::int64_t weight = 0;
    std::int64_t best = 0;
    int bestMask = 0;
    int count = 0;
    std::array<std::uint64_t, 32> code{};
    std::array<std::int64_t, 32> value{};
    std::array<HoldFacts, 32> facts{};
    std::array<std::int8_t, 32> again{};  // per entry: the line it draws again on, -1 none
    std::array<std::int8_t, 5> rank{};
    std::array<std::int8_t, 5> suit{};
    std::array<std::uint8_t, 5> wild{};
};

// The cards of a starting hand and its best hold.
struct ExceptionCards {
    std::array<std::int8_t, 5> rank{};
    std::array<std::int8_t, 5> suit{};
    std::uint8_t bestMask = 0;
};

// The evaluated hands of the whole walk, merged in walk order: fines interned, equal hands (the
// same fines with the same values and the same best value) added up.
struct Collected {
    ranking::HandSet hands;
    std::vector<HoldFacts> fineFacts;
    std::vector<std::int8_t> entryAgain;  // double draw: per entry of hands, the line it draws
                                          // again on (or worse), -1 none
    std::vector<ExceptionCards>
        firstOf;  // per hand: the cards of its first class, for the exceptions
    long classes = 0;
    bool failed = false;
};

class Collector {
  public:
    explicit Collector(Collected& c) : c_(c) { c_.hands.begin.push_back(0); }

    // Adds one walked hand: its fines interned, its weight added to an equal hand's (the same
    // fines with the same values and the same best value) or a new hand.
    void Add(const WalkedHand& w);

    void Finish() { c_.hands.fines = static_cast<int>(c_.fineFacts.size()); }

  private:
    Collected& c_;
    std::unordered_map<std::uint64_t, std::int32_t> fineIds_;
    std::unordered_multimap<std::uint64_t, int> profiles_;
};

}  // namespace quintor
