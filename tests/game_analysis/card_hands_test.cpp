#include "game_analysis/card_hands.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game_analysis/block_array.h"
#include "game_analysis/packed_values.h"
#include "game_analysis/strategy_ranking.h"
#include "game_analysis/walked_hands.h"
#include "tests/support/walked_hands_reference.h"

namespace quintor {
namespace {

WalkedHand Hand(std::int64_t weight, std::int64_t best, std::vector<std::uint64_t> codes,
                std::vector<std::int64_t> values, std::vector<std::int8_t> again = {}) {
    WalkedHand w;
    w.weight = weight;
    w.best = best;
    w.bestHold = HoldMask(static_cast<int>(codes.size()));
    w.count = static_cast<int>(codes.size());
    w.again.fill(-1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        w.code[i] = codes[i];
        w.value[i] = values[i];
        w.facts[i].topRank = static_cast<std::int8_t>(codes[i]);
        if (i < again.size()) w.again[i] = again[i];
    }
    w.cards.rank[0] = static_cast<int>(weight);
    return w;
}

template <class T>
std::vector<T> Whole(BlockArray<T>& values) {
    std::vector<T> out;
    values.MoveInto(out);
    return out;
}

template <std::size_t kBlock>
std::vector<std::int64_t> Whole(const PackedValues<kBlock>& values) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < values.size(); ++i) out.push_back(values[i]);
    return out;
}

// The card's hands are the walked hands added up as the reference collector adds them,
// merged as ranking::MergeAlike merges those: equal hands add up; the same holds with other
// values or another best value stay apart as hands but share one merged hand; holds in another
// order or fewer holds make merged hands of their own; a second draw met late leaves the
// entries before it at -1.
TEST(CardHands, AgreeWithTheWalkedHandsAndTheirMerge) {
    const std::vector<WalkedHand> walked{
        Hand(4, 30, {7, 9}, {30, 10}),
        Hand(2, 30, {7, 9}, {30, 10}),
        Hand(1, 35, {7, 9}, {30, 10}),
        Hand(3, 30, {7, 9}, {30, 11}),
        Hand(5, 12, {9, 7}, {12, 2}),
        Hand(1, 40, {7}, {40}),
        Hand(2, 50, {11, 7, 9}, {50, 20, 5}, {-1, 3, 1}),
        Hand(6, 30, {7, 9}, {30, 10}),
    };
    Collected expected;
    Collector reference(expected);
    CardHands hands;
    CardHandCollector collector(hands);
    for (const WalkedHand& w : walked) {
        reference.Add(w);
        collector.Add(w);
    }
    reference.Finish();
    collector.Finish();

    const ranking::HandSet merged = ranking::MergeAlike(expected.hands);
    EXPECT_EQ(hands.merged.weight, merged.weight);
    EXPECT_EQ(hands.merged.deals, merged.deals);
    EXPECT_EQ(hands.merged.best, merged.best);
    EXPECT_EQ(hands.merged.begin, merged.begin);
    EXPECT_EQ(hands.merged.fine, merged.fine);
    EXPECT_EQ(hands.merged.value, merged.value);
    EXPECT_EQ(hands.merged.fines, merged.fines);
    EXPECT_EQ(hands.merged.Hands(), 4);

    EXPECT_EQ(hands.classes, expected.classes);
    EXPECT_EQ(hands.weight, expected.hands.weight);
    EXPECT_EQ(hands.best, expected.hands.best);
    EXPECT_EQ(Whole(hands.value), expected.hands.value);
    EXPECT_EQ(Whole(hands.again), expected.entryAgain);
    ASSERT_EQ(hands.group.size(), expected.hands.weight.size());
    for (std::size_t h = 0; h < hands.group.size(); ++h) {
        // A hand's holds are its merged hand's.
        const auto g = static_cast<std::size_t>(hands.group[h]);
        const std::vector<std::int32_t> own(
            expected.hands.fine.begin() + expected.hands.begin[h],
            expected.hands.fine.begin() + expected.hands.begin[h + 1]);
        const std::vector<std::int32_t> shared(
            hands.merged.fine.begin() + hands.merged.begin[g],
            hands.merged.fine.begin() + hands.merged.begin[g + 1]);
        EXPECT_EQ(own, shared) << "hand " << h;
        EXPECT_EQ(hands.firstOf[h].rank, expected.firstOf[h].rank);
        EXPECT_EQ(hands.firstOf[h].bestHold, expected.firstOf[h].bestHold);
    }
    ASSERT_EQ(hands.fineFacts.size(), expected.fineFacts.size());
    for (std::size_t f = 0; f < hands.fineFacts.size(); ++f)
        EXPECT_EQ(hands.fineFacts[f].topRank, expected.fineFacts[f].topRank);
}

TEST(CardHands, NoSecondDrawKeepsNoLines) {
    CardHands hands;
    CardHandCollector collector(hands);
    collector.Add(Hand(1, 30, {7, 9}, {30, 10}));
    collector.Add(Hand(1, 20, {9}, {20}));
    collector.Finish();
    EXPECT_TRUE(hands.again.empty());
    EXPECT_EQ(Whole(hands.value), (std::vector<std::int64_t>{30, 10, 20}));
}

// Values cross the blocks' ends, are changed in place and come out whole and in order.
TEST(CardHands, BlockArrayKeepsEveryValueAcrossBlocks) {
    BlockArray<std::int64_t, 4 * sizeof(std::int64_t)> values;
    for (std::int64_t v = 0; v < 10; ++v) values.push_back(v * v);
    values[5] += 1;
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(values[9], 81);
    std::vector<std::int64_t> out{-1};
    values.MoveInto(out);
    EXPECT_EQ(out, (std::vector<std::int64_t>{-1, 0, 1, 4, 9, 16, 26, 36, 49, 64, 81}));
    EXPECT_EQ(values.size(), 0u);
    values.push_back(7);
    EXPECT_EQ(values[0], 7);
}

// Values of every width, added in an order that widens the array across the blocks' ends, come
// back exactly, each in as few bytes as the widest needs.
TEST(CardHands, PackedValuesKeepEveryValueAsItWidens) {
    struct Step {
        std::int64_t value;
        int width;  // the array's width after it
    };
    const std::vector<Step> steps{
        {0, 4},
        {(std::int64_t{1} << 32) - 1, 4},
        {7, 4},
        {std::int64_t{1} << 32, 5},
        {(std::int64_t{1} << 40) - 1, 5},
        {std::int64_t{1} << 40, 6},
        {123456789012345, 6},
        {(std::int64_t{1} << 55) + 3, 7},
        {std::numeric_limits<std::int64_t>::max(), 8},
        {-1, 8},
        {std::numeric_limits<std::int64_t>::min(), 8},
        {42, 8},
    };
    PackedValues<3> values;
    std::vector<std::int64_t> expected;
    for (const Step& s : steps) {
        values.push_back(s.value);
        expected.push_back(s.value);
        EXPECT_EQ(values.Width(), s.width) << s.value;
        EXPECT_EQ(Whole(values), expected) << "after " << s.value;
    }
    // A negative value needs all eight bytes from the start.
    PackedValues<3> negative;
    negative.push_back(-5);
    EXPECT_EQ(negative.Width(), 8);
    EXPECT_EQ(negative[0], -5);
}

}  // namespace
}  // namespace quintor
