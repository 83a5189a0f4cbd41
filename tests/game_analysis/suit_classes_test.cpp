#include "game_analysis/suit_classes.h"

#include <gtest/gtest.h>

#include <set>

namespace quintor {
namespace {

struct TableCase {
    const char* shape;
    SuitTableKind kind;
    int classes;
    int entries;
    std::uint32_t total;
};

using K = SuitTableKind;

// Class counts and total weights of every table the walk uses. The totals are the ways to give
// suits to the pattern: C(4, n) for each rank of n natural cards (C(5, n) for the aces of a
// five-aces game); Pick 'Em layouts that the walk meets m times get 1/m of their deals each time.
const TableCase kTables[] = {
    {"abcde", K::kStandard, 51, 52, 1024},
    {"ppabc", K::kStandard, 20, 20, 384},
    {"ppqqa", K::kStandard, 8, 8, 144},
    {"tttab", K::kStandard, 5, 5, 64},
    {"tttpp", K::kStandard, 2, 2, 24},
    {"qqqqa", K::kStandard, 1, 1, 4},
    {"Jabcd", K::kStandard, 15, 15, 256},
    {"Jppab", K::kStandard, 6, 6, 96},
    {"Jppqq", K::kStandard, 3, 3, 36},
    {"Jttta", K::kStandard, 2, 2, 16},
    {"Jqqqq", K::kStandard, 1, 1, 1},
    {"JJabc", K::kStandard, 5, 5, 64},
    {"JJppa", K::kStandard, 2, 2, 24},
    {"JJttt", K::kStandard, 1, 1, 4},
    {"JJJab", K::kStandard, 2, 2, 16},
    {"JJJpp", K::kStandard, 1, 1, 6},
    {"JJJJa", K::kStandard, 1, 1, 4},
    {"JJJJJ", K::kStandard, 1, 1, 1},
    {"Abcde", K::kFiveAces, 66, 66, 1280},
    {"AAabc", K::kFiveAces, 35, 35, 640},
    {"ppAab", K::kFiveAces, 26, 26, 480},
    {"AAppa", K::kFiveAces, 14, 14, 240},
    {"ppqqA", K::kFiveAces, 11, 11, 180},
    {"AAAab", K::kFiveAces, 11, 11, 160},
    {"tttAa", K::kFiveAces, 7, 7, 80},
    {"AAApp", K::kFiveAces, 5, 5, 60},
    {"tttAA", K::kFiveAces, 4, 4, 40},
    {"AAAAa", K::kFiveAces, 3, 3, 20},
    {"qqqqA", K::kFiveAces, 2, 2, 5},
    {"AAAAA", K::kFiveAces, 1, 1, 1},
    {"Abcde", K::kAcesBonus, 51, 102, 1024},
    {"AAabc", K::kAcesBonus, 20, 40, 384},
    {"AAppa", K::kAcesBonus, 8, 16, 144},
    {"AAAab", K::kAcesBonus, 5, 10, 64},
    {"AAApp", K::kAcesBonus, 2, 4, 24},
    {"AAAAa", K::kAcesBonus, 1, 2, 4},
    {"ab_cd", K::kPickEm, 15, 15, 256},
    {"aa_bc", K::kPickEm, 6, 6, 96},
    {"ab_ac", K::kPickEm, 10, 10, 96},
    {"ab_ca", K::kPickEm, 10, 10, 96},
    {"ab_bc", K::kPickEm, 10, 10, 96},
    {"ab_cb", K::kPickEm, 10, 10, 96},
    {"ab_cc", K::kPickEm, 6, 6, 96},
    {"aa_bb", K::kPickEm, 3, 3, 36},
    {"ab_ab", K::kPickEm, 7, 7, 36},
    {"aa_ab", K::kPickEm, 3, 3, 16},
    {"aa_ba", K::kPickEm, 3, 3, 16},
    {"ab_aa", K::kPickEm, 3, 3, 16},
    {"ab_bb", K::kPickEm, 3, 3, 16},
    {"aa_aa", K::kPickEm, 1, 1, 1},
    // Pick 'Em with jokers: some of every kind of the 37 (one joker in any of the four shown
    // positions with the three natural cards in any of 5 patterns, two in any of 6 with 2, three
    // in any of 4, four).
    {"Ja_bc", K::kPickEm, 5, 5, 64},
    {"ab_Jc", K::kPickEm, 5, 5, 64},
    {"Ja_aa", K::kPickEm, 1, 1, 4},
    {"aJ_ab", K::kPickEm, 3, 3, 24},
    {"JJ_ab", K::kPickEm, 2, 2, 16},
    {"Ja_Ja", K::kPickEm, 1, 1, 6},
    {"aJ_JJ", K::kPickEm, 1, 1, 4},
    {"JJ_JJ", K::kPickEm, 1, 1, 1},
};

TEST(SuitClassCatalogue, EveryTableHasItsClassesAndTotal) {
    const SuitClassCatalogue catalogue;
    EXPECT_EQ(catalogue.Tables().size(), std::size(kTables) - 8 + 37);
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.shape);
        const SuitClassTable* t = catalogue.Find(c.shape, c.kind);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->classes, c.classes);
        EXPECT_EQ(static_cast<int>(t->entries.size()), c.entries);
        EXPECT_EQ(t->TotalWeight(), c.total);
        for (const SuitClass& e : t->entries) EXPECT_GT(e.weight, 0u);
    }
}

TEST(SuitClassCatalogue, FirstTableBeginsWithTheFlushesAndTheFourOneSplits) {
    const SuitClassTable t = BuildSuitClassTable("abcde", K::kStandard);
    const std::vector<SuitClass> expected = {
        {2, {1, 1, 1, 1, 1}},  {2, {3, 3, 3, 3, 3}},  {12, {1, 1, 1, 1, 2}}, {12, {1, 1, 1, 2, 1}},
        {12, {1, 1, 2, 1, 1}}, {12, {1, 2, 1, 1, 1}}, {12, {2, 1, 1, 1, 1}},
    };
    ASSERT_GE(t.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.entries[i].weight, expected[i].weight);
        EXPECT_EQ(t.entries[i].suits, expected[i].suits);
    }
    // Then 10 three-and-two splits of 12, and the three-one-one, two-two-one and two-one-one-one
    // splits of 24 (10, 15 and 10 of them).
    std::vector<std::uint32_t> rest;
    for (std::size_t i = expected.size(); i < t.entries.size(); ++i) {
        rest.push_back(t.entries[i].weight);
    }
    std::vector<std::uint32_t> want(10, 12);
    want.insert(want.end(), 35, 24);
    EXPECT_EQ(rest, want);
}

TEST(SuitClassCatalogue, AceBonusClassesComeAsTwoHandsWithDifferentAces) {
    const SuitClassTable t = BuildSuitClassTable("AAabc", K::kAcesBonus);
    ASSERT_EQ(t.entries.size() % 2, 0u);
    for (std::size_t i = 0; i < t.entries.size(); i += 2) {
        const SuitClass& a = t.entries[i];
        const SuitClass& b = t.entries[i + 1];
        EXPECT_EQ(a.weight, b.weight);
        EXPECT_TRUE(a.suits[0] != b.suits[0] || a.suits[1] != b.suits[1]) << i;
    }
}

TEST(SuitClassCatalogue, EntriesAreRealHands) {
    const SuitClassCatalogue catalogue;
    for (const SuitClassTable& t : catalogue.Tables()) {
        for (const SuitClass& e : t.entries) {
            std::set<std::pair<char, int>> cards;
            for (int p = 0; p < 5; ++p) {
                const char c = t.shape[p];
                if (c == 'J' || c == '_') {
                    EXPECT_EQ(e.suits[p], 0) << t.shape;
                    continue;
                }
                const int high = c == 'A' && t.kind == K::kFiveAces ? 5 : 4;
                EXPECT_GE(e.suits[p], 1) << t.shape;
                EXPECT_LE(e.suits[p], high) << t.shape;
                EXPECT_TRUE(cards.insert({c, e.suits[p]}).second) << t.shape << " repeats a card";
            }
        }
    }
}

}  // namespace
}  // namespace quintor
