#pragma once

// The starting hands of the strategy card's walk, collected in walk order in two forms: merged
// where every list plays them alike (the same fines in the same order: what the searches run on),
// and the hands themselves (equal ones added up: the same fines with the same values and the same
// best value), whose figures and exceptions the tiers report. A hand keeps its weight, its best
// value, the values of its entries and its cards; its fines are those of its merged hand, so
// they are not kept twice.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game_analysis/block_array.h"
#include "game_analysis/packed_values.h"
#include "game_analysis/strategy_ranking.h"
#include "game_analysis/walked_hands.h"
#include "strategy/hold_rule.h"

namespace quintor {

struct CardHands {
    // Merged hands: weight 1, their deals, best values and entries' values the (weighted) sums
    // of their hands', as ranking::MergeAlike makes them.
    ranking::HandSet merged;
    std::vector<HoldFacts> fineFacts;  // per fine: the facts of its first hold walked
    // The hands themselves, in walk order: each one's merged hand, weight (its real deals) and
    // best hold's value; the values of their entries hand after hand, in the order of their
    // merged hand's entries; and in the same layout the line each entry draws again on (or
    // worse), -1 none, empty when no entry draws again.
    std::vector<std::int32_t> group;
    std::vector<std::int64_t> weight;
    std::vector<std::int64_t> best;
    PackedValues<> value;  // in as few bytes each as the widest needs
    BlockArray<std::int8_t> again;
    std::vector<ExceptionCards> firstOf;  // per hand: the cards of its first class
    long classes = 0;                     // walked hands before equal ones were added up
    bool failed = false;

    int Hands() const { return static_cast<int>(weight.size()); }
};

class CardHandCollector {
  public:
    explicit CardHandCollector(CardHands& out);

    // Adds one walked hand: its fines interned, its weight added to an equal hand's or a new
    // hand's, and its weighted values to its merged hand's.
    void Add(const WalkedHand& w);

    // Completes the collection: the merged hands' entries are in the output only from here on.
    void Finish();

  private:
    // The hand with this hash that same(hand) accepts, -1 none.
    template <class Same>
    int FindProfile(std::uint64_t hash, Same same) const;
    void AddProfile(std::uint64_t hash, int hand);

    // The merged hand with these fines, a new one when none has them yet.
    int MergedOf(const std::array<std::int32_t, 32>& fines, int count);

    CardHands& c_;
    std::unordered_map<std::uint64_t, std::int32_t> fineIds_;
    // Hands by the hash of their fines and values: open addressing over hand numbers (-1 a free
    // slot), a power of two at most half full, with each hand's hash beside it.
    std::vector<std::int32_t> profileSlots_;
    std::vector<std::uint64_t> profileHash_;
    // Merged hands by their fines: the last one with a hash, and per merged hand the one before
    // it with the same hash (-1 none).
    std::unordered_map<std::uint64_t, std::int32_t> lastOfHash_;
    std::vector<std::int32_t> sameHash_;
    // The merged hands' entries (their fines and summed values) while they grow; Finish moves
    // them into the output.
    BlockArray<std::int32_t> mergedFine_;
    BlockArray<std::int64_t> mergedValue_;
    std::vector<std::int64_t> valueBegin_;  // per hand: its first value
    bool anyAgain_ = false;
};

}  // namespace quintor
