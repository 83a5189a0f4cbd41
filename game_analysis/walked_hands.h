#pragma once

// The starting hands of the strategy card's walk as the workers leave them (the collector of
// card_hands.h adds them up in walk order).

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/hand_cards.h"
#include "game/hold_mask.h"
#include "strategy/hold_rule.h"

namespace quintor {

// One evaluated starting hand as a worker leaves it: its distinct hold descriptions (codes of
// their facts) in pick order, each with the value of its first hold, the best value (which may be
// no entry's, when the best hold shares its description with a worse one picked before it) and
// the cards.
struct WalkedHand {
    std::int64_t weight = 0;
    std::int64_t best = 0;
    HoldMask bestHold;
    int count = 0;
    std::array<std::uint64_t, 32> code{};
    std::array<std::int64_t, 32> value{};
    std::array<HoldFacts, 32> facts{};
    std::array<std::int8_t, 32> again{};  // per entry: the line it draws again on, -1 none
    HandCards cards;
};

// The ranks and suits of a starting hand and its best hold, kept for every distinct hand of the
// card (millions of them), so in bytes; read back as HandCards by Cards().
struct ExceptionCards {
    std::array<std::int8_t, 5> rank{};
    std::array<std::int8_t, 5> suit{};
    HoldMask bestHold;

    static ExceptionCards Of(const WalkedHand& w) {
        ExceptionCards e;
        for (std::size_t p = 0; p < 5; ++p) {
            e.rank[p] = static_cast<std::int8_t>(w.cards.rank[p]);
            e.suit[p] = static_cast<std::int8_t>(w.cards.suit[p]);
        }
        e.bestHold = w.bestHold;
        return e;
    }
    HandCards Cards() const {
        HandCards cards;
        for (std::size_t p = 0; p < 5; ++p) {
            cards.rank[p] = rank[p];
            cards.suit[p] = suit[p];
        }
        return cards;
    }
};

}  // namespace quintor
