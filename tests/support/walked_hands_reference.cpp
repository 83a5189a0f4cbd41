/*
 * Builds the reference collection one walked hand at a time. Each hold code becomes a small id,
 * the ids and values are hashed to find earlier candidates, and a full comparison decides between
 * adding weight to an old hand and appending a new one. Finish belongs after the last Add, as it
 * records how many ids were given out.
 */
#include "tests/support/walked_hands_reference.h"

namespace quintor {

void Collector::Add(const WalkedHand& w) {
    ++c_.classes;
    std::array<std::int32_t, 32> fines{};
    for (int i = 0; i < w.count; ++i) {
        // The id offered is the current size of fineFacts, so ids run 0, 1, 2 and index that
        // vector. A code seen before keeps its first id and facts.
        const auto [it, inserted] = fineIds_.try_emplace(
            w.code[static_cast<std::size_t>(i)], static_cast<std::int32_t>(c_.fineFacts.size()));
        if (inserted) c_.fineFacts.push_back(w.facts[static_cast<std::size_t>(i)]);
        fines[static_cast<std::size_t>(i)] = it->second;
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < w.count; ++i) {
        hash = (hash ^ static_cast<std::uint64_t>(fines[static_cast<std::size_t>(i)])) *
               1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(w.value[static_cast<std::size_t>(i)])) *
               1099511628211ull;
    }
    auto range = profiles_.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const int h = it->second;
        const int b = c_.hands.begin[static_cast<std::size_t>(h)];
        // Equal counts must be established first, or the loop below could read into the next
        // hand's entries.
        if (c_.hands.begin[static_cast<std::size_t>(h) + 1] - b != w.count) continue;
        // The best hold's value may be no entry's (a hold sharing its fine with a worse one
        // before it in pick order), so it is compared too.
        bool same = c_.hands.best[static_cast<std::size_t>(h)] == w.best;
        for (int i = 0; i < w.count && same; ++i) {
            same = c_.hands.fine[static_cast<std::size_t>(b + i)] ==
                       fines[static_cast<std::size_t>(i)] &&
                   c_.hands.value[static_cast<std::size_t>(b + i)] ==
                       w.value[static_cast<std::size_t>(i)];
        }
        if (same) {
            // Only the weight grows on a merge; entryAgain and firstOf keep what the first such
            // hand gave.
            c_.hands.weight[static_cast<std::size_t>(h)] += w.weight;
            return;
        }
    }
    const int h = c_.hands.Hands();
    profiles_.emplace(hash, h);
    c_.hands.weight.push_back(w.weight);
    c_.hands.best.push_back(w.best);
    for (int i = 0; i < w.count; ++i) {
        c_.hands.fine.push_back(fines[static_cast<std::size_t>(i)]);
        c_.hands.value.push_back(w.value[static_cast<std::size_t>(i)]);
        c_.entryAgain.push_back(w.again[static_cast<std::size_t>(i)]);
    }
    // Closes this hand's range and opens the next: hands of 3 and 5 entries make begin 0, 3, 8.
    c_.hands.begin.push_back(static_cast<std::int32_t>(c_.hands.fine.size()));
    c_.firstOf.push_back(ExceptionCards::Of(w));
}

}  // namespace quintor
