/*
 * Collects walked hands and merges those that are alike, on two levels. Add numbers each hold's
 * code, then looks for a profile with the same numbers, values and best; a new profile is attached
 * to the merged hand that has the same numbers, whatever its values. Weights add up on the
 * profile, weighted sums on the merged hand. Finish comes once, after the last Add, and moves the
 * merged entries into the output.
 */
#include "game_analysis/card_hands.h"

#include <algorithm>

namespace quintor {

namespace {

// Hashes only narrow the search: both lookups go on to compare the full contents, so a collision
// costs time and never joins different hands.
constexpr std::uint64_t kHashStart = 1469598103934665603ull;
constexpr std::uint64_t kHashFactor = 1099511628211ull;

// A hash's first slot in a table of mask + 1 slots: its high bits folded onto the low ones.
std::size_t SlotOf(std::uint64_t hash, std::size_t mask) {
    // The mask reaches every slot only if the table's size is a power of two, which AddProfile
    // keeps by doubling from 1024.
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

}  // namespace

CardHandCollector::CardHandCollector(CardHands& out) : c_(out) {
    c_.merged.begin.push_back(0);
}

int CardHandCollector::MergedOf(const std::array<std::int32_t, 32>& fines, int count) {
    ranking::HandSet& m = c_.merged;
    std::uint64_t hash = kHashStart;
    for (int i = 0; i < count; ++i)
        hash = (hash ^ static_cast<std::uint64_t>(
                           static_cast<std::uint32_t>(fines[static_cast<std::size_t>(i)]))) *
               kHashFactor;
    // Merged hands with equal hashes form a chain: lastOfHash_ gives the newest, sameHash_ the one
    // before it, and -1 ends it. A hash seen for the first time starts at -1, so the loop is
    // skipped.
    const auto [last, inserted] = lastOfHash_.try_emplace(hash, -1);
    for (std::int32_t g = last->second; g >= 0; g = sameHash_[static_cast<std::size_t>(g)]) {
        const auto gs = static_cast<std::size_t>(g);
        const auto b = static_cast<std::size_t>(m.begin[gs]);
        bool same = m.begin[gs + 1] - m.begin[gs] == count;
        for (std::size_t i = 0; i < static_cast<std::size_t>(count) && same; ++i)
            same = mergedFine_[b + i] == fines[i];
        if (same) return g;
    }
    const int g = m.Hands();
    sameHash_.push_back(last->second);
    last->second = g;
    // The sums start at zero; Add puts in the first hand's share right after this returns.
    m.weight.push_back(1);
    m.deals.push_back(0);
    m.best.push_back(0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        mergedFine_.push_back(fines[i]);
        mergedValue_.push_back(0);
    }
    m.begin.push_back(static_cast<std::int32_t>(mergedFine_.size()));
    return g;
}

template <class Same>
int CardHandCollector::FindProfile(std::uint64_t hash, Same same) const {
    if (profileSlots_.empty()) return -1;
    const std::size_t mask = profileSlots_.size() - 1;
    // Probing stops at the first empty slot, and there is one because AddProfile keeps at least
    // half the table empty.
    for (std::size_t s = SlotOf(hash, mask);; s = (s + 1) & mask) {
        const std::int32_t hand = profileSlots_[s];
        if (hand < 0) return -1;
        if (profileHash_[static_cast<std::size_t>(hand)] == hash && same(hand)) return hand;
    }
}

// `hand` must be the number of profiles added so far, because a rebuild takes positions in
// profileHash_ as hand numbers. The 513th profile makes 1026 > 1024, so the table grows to 2048
// slots; the rebuild places the new hand too, hence the early return.
void CardHandCollector::AddProfile(std::uint64_t hash, int hand) {
    profileHash_.push_back(hash);
    if (profileHash_.size() * 2 > profileSlots_.size()) {
        profileSlots_.assign(std::max<std::size_t>(1024, profileSlots_.size() * 2), -1);
        for (std::size_t h = 0; h < profileHash_.size(); ++h) {
            const std::size_t mask = profileSlots_.size() - 1;
            std::size_t s = SlotOf(profileHash_[h], mask);
            while (profileSlots_[s] >= 0) s = (s + 1) & mask;
            profileSlots_[s] = static_cast<std::int32_t>(h);
        }
        return;
    }
    const std::size_t mask = profileSlots_.size() - 1;
    std::size_t s = SlotOf(hash, mask);
    while (profileSlots_[s] >= 0) s = (s + 1) & mask;
    profileSlots_[s] = static_cast<std::int32_t>(hand);
}

void CardHandCollector::Add(const WalkedHand& w) {
    ++c_.classes;
    const auto count = static_cast<std::size_t>(w.count);
    std::array<std::int32_t, 32> fines{};
    for (std::size_t i = 0; i < count; ++i) {
        // Codes are numbered in the order they first appear, so a code's number is also the index
        // of its facts in fineFacts.
        const auto [it, inserted] =
            fineIds_.try_emplace(w.code[i], static_cast<std::int32_t>(c_.fineFacts.size()));
        if (inserted) c_.fineFacts.push_back(w.facts[i]);
        fines[i] = it->second;
    }
    std::uint64_t hash = kHashStart;
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ static_cast<std::uint64_t>(fines[i])) * kHashFactor;
        hash = (hash ^ static_cast<std::uint64_t>(w.value[i])) * kHashFactor;
    }
    ranking::HandSet& m = c_.merged;
    const int found = FindProfile(hash, [&](int hand) {
        const auto h = static_cast<std::size_t>(hand);
        const auto g = static_cast<std::size_t>(c_.group[h]);
        const int b = m.begin[g];
        if (m.begin[g + 1] - b != w.count) return false;
        // The best hold's value may be no entry's (a hold sharing its fine with a worse one
        // before it in pick order), so it is compared too.
        bool same = c_.best[h] == w.best;
        for (std::size_t i = 0; i < count && same; ++i) {
            same = mergedFine_[static_cast<std::size_t>(b) + i] == fines[i] &&
                   c_.value[static_cast<std::size_t>(valueBegin_[h]) + i] == w.value[i];
        }
        return same;
    });
    int group = -1;
    if (found >= 0) {
        c_.weight[static_cast<std::size_t>(found)] += w.weight;
        group = c_.group[static_cast<std::size_t>(found)];
    }
    if (group < 0) {
        group = MergedOf(fines, w.count);
        AddProfile(hash, c_.Hands());
        c_.group.push_back(group);
        c_.weight.push_back(w.weight);
        c_.best.push_back(w.best);
        valueBegin_.push_back(static_cast<std::int64_t>(c_.value.size()));
        const bool drawsAgain = std::any_of(w.again.begin(), w.again.begin() + w.count,
                                            [](std::int8_t t) { return t >= 0; });
        // c_.again stays empty until some hand draws again. Then every value stored so far gets
        // -1, before this hand's values go in, so that the two arrays keep the same indices.
        if (drawsAgain && !anyAgain_) {
            anyAgain_ = true;
            for (std::size_t e = 0; e < c_.value.size(); ++e) c_.again.push_back(-1);
        }
        for (std::size_t i = 0; i < count; ++i) {
            c_.value.push_back(w.value[i]);
            if (anyAgain_) c_.again.push_back(w.again[i]);
        }
        c_.firstOf.push_back(ExceptionCards::Of(w));
    }
    // The merged hand's sums, as ranking::MergeAlike adds them up.
    const auto g = static_cast<std::size_t>(group);
    // Known and new profiles both come through here. Hands of weight 4 and 12 with bests 50 and 30
    // give deals 16 and best 200 + 360 = 560.
    m.deals[g] += w.weight;
    m.best[g] += w.weight * w.best;
    const auto b = static_cast<std::size_t>(m.begin[g]);
    for (std::size_t i = 0; i < count; ++i) mergedValue_[b + i] += w.weight * w.value[i];
}

// MoveInto empties the block arrays that MergedOf compares against, so no Add may follow.
void CardHandCollector::Finish() {
    mergedFine_.MoveInto(c_.merged.fine);
    mergedValue_.MoveInto(c_.merged.value);
    c_.merged.fines = static_cast<int>(c_.fineFacts.size());
}

}  // namespace quintor
