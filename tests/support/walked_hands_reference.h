#pragma once

// The plain collection of the strategy card's walked hands that the card's own collector
// (game_analysis/card_hands.h) is checked against: every distinct hold description ("fine")
// interned once and equal hands added up, in walk order, with nothing merged or packed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game_analysis/strategy_ranking.h"
#include "game_analysis/walked_hands.h"
#include "strategy/hold_rule.h"

namespace quintor {

// The evaluated hands of the whole walk, merged in walk order: fines interned, equal hands (the
// same fines with the same values and the same best value) added up.
struct Collected {
    ranking::HandSet hands;
    std::vector<HoldFacts> fineFacts;
    std::vector<std::int8_t> entryAgain;  // double draw: per entry of hands, the line it draws
                                          // again on (or worse), -1 none
    std::vector<ExceptionCards> firstOf;  // per hand: the cards of its first class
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
