#include "game_analysis/strategy_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

namespace quintor::ranking {
namespace {

// Random hands drawn from few sequences of fines (so that many share one, with values of their
// own) and random rules over the fines, the last fitting every fine.
struct Fixture {
    HandSet hands;
    RuleSet rules;
};

Fixture RandomFixture(unsigned seed, int handCount, int sequenceCount, int ruleCount) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kFines = 12;
    Fixture fx;
    fx.hands.fines = kFines;
    std::vector<std::vector<std::int32_t>> sequences(static_cast<std::size_t>(sequenceCount));
    for (std::vector<std::int32_t>& s : sequences) {
        std::vector<std::int32_t> all(kFines);
        for (int f = 0; f < kFines; ++f) all[static_cast<std::size_t>(f)] = f;
        std::shuffle(all.begin(), all.end(), random);
        s.assign(all.begin(), all.begin() + 1 + below(4));
    }
    fx.hands.begin.push_back(0);
    for (int h = 0; h < handCount; ++h) {
        // Hands change along the set, so that sums over parts of it differ from each other.
        const std::vector<std::int32_t>& s = sequences[static_cast<std::size_t>(
            (h * sequenceCount / handCount + below(3)) % sequenceCount)];
        std::int64_t best = 0;
        for (const std::int32_t f : s) {
            const std::int64_t v = below(40);
            fx.hands.fine.push_back(f);
            fx.hands.value.push_back(v);
            best = std::max(best, v);
        }
        fx.hands.begin.push_back(static_cast<std::int32_t>(fx.hands.fine.size()));
        fx.hands.weight.push_back(1 + below(6));
        fx.hands.best.push_back(best);
    }
    for (int r = 0; r < ruleCount; ++r) {
        std::vector<std::int32_t> fits;
        for (int f = 0; f < kFines; ++f) {
            if (below(3) == 0) fits.push_back(f);
        }
        fx.rules.fitsOf.push_back(fits);
    }
    std::vector<std::int32_t> every(kFines);
    for (int f = 0; f < kFines; ++f) every[static_cast<std::size_t>(f)] = f;
    fx.rules.fitsOf.push_back(every);
    return fx;
}

// Hands that every list plays alike, merged, give the searches the same lists and the same sums.
TEST(StrategyRanking, MergedHandsGiveTheSameListsAsTheHandsThemselves) {
    const std::atomic<bool> stop{false};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const Fixture fx = RandomFixture(seed, 200, 12, 14);
        const HandSet merged = MergeAlike(fx.hands);
        ASSERT_LT(merged.Hands(), fx.hands.Hands());
        std::int64_t deals = 0, mergedDeals = 0;
        for (int h = 0; h < fx.hands.Hands(); ++h) deals += fx.hands.Deals(h);
        for (int h = 0; h < merged.Hands(); ++h) mergedDeals += merged.Deals(h);
        EXPECT_EQ(mergedDeals, deals);

        const Index index = BuildIndex(fx.hands, fx.rules);
        const Index mergedIndex = BuildIndex(merged, fx.rules);
        const int last = fx.rules.Rules() - 1;
        const std::vector<int> limits{2, 5, 9, 4};
        const auto lists = GreedyLists(fx.hands, fx.rules, index, {last}, limits, 1, stop, {});
        EXPECT_EQ(GreedyLists(merged, fx.rules, mergedIndex, {last}, limits, 1, stop, {}), lists);
        for (const std::vector<int>& list : lists) {
            EXPECT_EQ(PlayList(merged, fx.rules, list).total,
                      PlayList(fx.hands, fx.rules, list).total);
            EXPECT_EQ(RefineList(merged, fx.rules, mergedIndex, list, 1, stop),
                      RefineList(fx.hands, fx.rules, index, list, 1, stop));
        }
        std::vector<int> down = TopDownList(fx.hands, fx.rules, index, last, 8, stop);
        std::vector<int> mergedDown = TopDownList(merged, fx.rules, mergedIndex, last, 8, stop);
        EXPECT_EQ(mergedDown, down);
        Reposition(fx.hands, fx.rules, index, down, 3, stop);
        Reposition(merged, fx.rules, mergedIndex, mergedDown, 3, stop);
        EXPECT_EQ(mergedDown, down);
    }
}

// Enough hands for the searches to split their sums over two threads: the same lists as on one.
TEST(StrategyRanking, TwoThreadsGiveTheSameListsAsOne) {
    const std::atomic<bool> stop{false};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const Fixture fx = RandomFixture(seed, 6000, 400, 30);
        const Index index = BuildIndex(fx.hands, fx.rules);
        const int last = fx.rules.Rules() - 1;
        const std::vector<int> limits{3, 10, 6, 8, 4};
        const auto lists = GreedyLists(fx.hands, fx.rules, index, {last}, limits, 1, stop, {});
        EXPECT_EQ(GreedyLists(fx.hands, fx.rules, index, {last}, limits, 2, stop, {}), lists);
        for (const std::vector<int>& list : lists) {
            EXPECT_EQ(RefineList(fx.hands, fx.rules, index, list, 2, stop),
                      RefineList(fx.hands, fx.rules, index, list, 1, stop));
        }
    }
}

}  // namespace
}  // namespace quintor::ranking
