#include "tests/support/walked_hands_reference.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintor {
namespace {

// Walked hands are added up only when every list plays them alike and best play gets the same
// from them: hands whose holds agree but whose best hold is worth more in one (a hold sharing
// its description with a worse one picked before it, as a Pick 'Em pile topped by a joker does)
// stay apart, and so does a hand with one value changed.
TEST(WalkedHands, EqualHandsAddUpAndADifferentBestStaysApart) {
    WalkedHand a;
    a.weight = 4;
    a.best = 30;
    a.count = 2;
    a.code[0] = 7;
    a.code[1] = 9;
    a.value[0] = 30;
    a.value[1] = 10;
    a.again.fill(-1);
    WalkedHand same = a;
    same.weight = 2;
    WalkedHand betterBest = a;
    betterBest.weight = 1;
    betterBest.best = 35;
    WalkedHand otherValue = a;
    otherValue.weight = 1;
    otherValue.value[1] = 11;

    Collected c;
    Collector collector(c);
    for (const WalkedHand& w : {a, same, betterBest, otherValue}) collector.Add(w);
    collector.Finish();
    EXPECT_EQ(c.classes, 4);
    EXPECT_EQ(c.hands.fines, 2);
    EXPECT_EQ(c.hands.weight, (std::vector<std::int64_t>{6, 1, 1}));
    EXPECT_EQ(c.hands.best, (std::vector<std::int64_t>{30, 35, 30}));
    EXPECT_EQ(c.hands.fine, (std::vector<std::int32_t>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(c.hands.value, (std::vector<std::int64_t>{30, 10, 30, 10, 30, 11}));
    EXPECT_EQ(c.hands.begin, (std::vector<std::int32_t>{0, 2, 4, 6}));
    EXPECT_EQ(c.entryAgain.size(), c.hands.fine.size());
}

}  // namespace
}  // namespace quintor
