#include "game_analysis/strategy_ranking.h"

#include <gtest/gtest.h>

#include "game_analysis/tier_improvement.h"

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

// A tier's last step: a swap of neighbours or a split of a rule (a narrower rule in its place, the
// rule itself moved down) where the list gains, at its limit by dropping a rule that no longer
// decides anything. Rules: 0 fits fines 0 and 1, 1 fits fine 2, 2 fine 0 alone (narrower than
// rule 0), 3 every fine. Hand X (weight 2) is best kept by fine 0, hand Y by fine 2, so that
// rule 0 must stay above rule 1 for X and below it for Y: only the split serves both.
TEST(StrategyRanking, TiersGainBySwapsAndSplits) {
    Fixture fx;
    fx.hands.fines = 3;
    fx.hands.begin = {0, 2, 4};
    fx.hands.fine = {0, 2, 1, 2};
    fx.hands.value = {10, 0, 0, 10};
    fx.hands.weight = {2, 1};
    fx.hands.best = {10, 10};
    fx.rules.fitsOf = {{0, 1}, {2}, {0}, {0, 1, 2}};
    const Index index = BuildIndex(fx.hands, fx.rules);
    const std::atomic<bool> stop{false};
    struct Case {
        std::vector<int> order;
        int limit;
        std::vector<int> improved;
    };
    const Case cases[] = {
        {{1, 0, 3}, 3, {2, 1, 3}},     // the swap, then the split at the limit
        {{0, 1, 3}, 4, {2, 1, 0, 3}},  // the split below the limit keeps the rule it split
        {{0, 1, 3}, 3, {2, 1, 3}},     // at the limit the rule left deciding nothing goes
        {{2, 1, 3}, 3, {2, 1, 3}},     // nothing left to gain
        {{3}, 3, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.order) + " at most " + std::to_string(c.limit));
        const std::vector<int> improved =
            ImproveList(fx.hands, fx.rules, index, c.order, c.limit, stop);
        EXPECT_EQ(improved, c.improved);
        EXPECT_GE(PlayList(fx.hands, fx.rules, improved).total,
                  PlayList(fx.hands, fx.rules, c.order).total);
    }
    // On random hands and rules: never longer than the limit, never worse, the last rule last.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const Fixture random = RandomFixture(seed, 300, 20, 16);
        const Index randomIndex = BuildIndex(random.hands, random.rules);
        const int last = random.rules.Rules() - 1;
        for (const std::vector<int>& list :
             GreedyLists(random.hands, random.rules, randomIndex, {last}, {3, 6}, 1, stop, {})) {
            const int limit = static_cast<int>(list.size());
            const std::vector<int> improved =
                ImproveList(random.hands, random.rules, randomIndex, list, limit, stop);
            EXPECT_LE(static_cast<int>(improved.size()), limit);
            ASSERT_FALSE(improved.empty());
            EXPECT_EQ(improved.back(), last);
            EXPECT_GE(PlayList(random.hands, random.rules, improved).total,
                      PlayList(random.hands, random.rules, list).total);
        }
    }
}

}  // namespace
}  // namespace quintor::ranking
