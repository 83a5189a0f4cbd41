#include "game_analysis/hand_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "play/hand_analysis.h"
#include "strategy/hold_analysis.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;

// What the walk hands out: evaluations, their weights, and the hands placed (shown in the game's
// hand arrays for the checks to read).
struct WalkCount {
    long evaluations = 0;
    long weight = 0;
    int patterns = 0;
};

template <class OnHand>
WalkCount Walk(PokerGame& game, OnHand&& onHand) {
    const SuitClassCatalogue catalogue;
    const WalkPlan plan = PlanWalk(*game.rules);
    WalkCount count;
    count.patterns = static_cast<int>(plan.patterns.size());
    PlacedHand placed{game.rules.get(), game.deck.CardsInUse(), {}};
    for (const WalkPiece& piece : plan.pieces) {
        WalkPieceOf(placed, catalogue, plan, piece, [&](long weight) {
            game.cards.faces.rank = placed.cards.rank;
            game.cards.faces.suit = placed.cards.suit;
            game.cards.faces.wild = placed.cards.wild;
            ++count.evaluations;
            count.weight += weight;
            onHand(weight);
            return true;
        });
    }
    return count;
}

struct CountCase {
    int id;
    int patterns;      // -1: not checked
    long evaluations;  // -1: not checked
    long weight;
};

// Totals of the walk: the deals of a 52-card game, C(53, 5) with one joker or the Ace of Stars,
// C(54, 5) with two jokers, every hand in each of its 120 orders in the Ace$ game, C(52, 4) x 6
// choices of the kept pair in Pick 'Em, and every hand once in the card walk of One-Eyed Jacks.
const CountCase kCounts[] = {
    {300, 6175, 135746, 2598960}, {340, -1, 152178, 2869685}, {344, -1, -1, 3162510},
    {313, -1, 151683, 2869685},   {350, 1820, -1, 1624350},   {316, -1, -1, 311875200},
    {317, 0, 2598960, 2598960},
};

TEST(HandWalk, WeightsAddUpToEveryDeal) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.id);
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, c.id));
        const WalkCount count = Walk(game, [](long) {});
        if (c.patterns >= 0) {
            EXPECT_EQ(count.patterns, c.patterns);
        }
        if (c.evaluations >= 0) {
            EXPECT_EQ(count.evaluations, c.evaluations);
        }
        EXPECT_EQ(count.weight, c.weight);
        EXPECT_EQ(PlanWalk(*game.rules).total, static_cast<double>(c.weight));
    }
}

TEST(HandWalk, FiveAcesComeOnceWithWeightOne) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 313));
    int fiveAces = 0;
    long weight = 0;
    int fiveOfOtherRank = 0;
    Walk(game, [&](long w) {
        const auto& r = game.cards.faces.rank;
        if (std::all_of(r.begin(), r.end(), [&](int x) { return x == r[0]; })) {
            if (r[0] == kAce) {
                ++fiveAces;
                weight = w;
            } else {
                ++fiveOfOtherRank;
            }
        }
    });
    EXPECT_EQ(fiveAces, 1);
    EXPECT_EQ(weight, 1);
    EXPECT_EQ(fiveOfOtherRank, 0);
}

// In the Ace$ game the order of the dealt cards counts. The placements of a hand stand for all of
// its 120 orders: the best values and the four-aces-in-order hands of the placements, weighted by
// the orders each stands for, add up to those of the 120 orders.
TEST(HandWalk, AcesBonusPlacementsStandForEveryOrder) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 316));
    int acesLine = 0;
    while (game.rules->payTable.lines[acesLine].rank != kFourAcesBonus) ++acesLine;
    const char* const kHands[] = {
        "AS AH AC AD KH",  // four aces: in order only with the king at either end
        "AS AH AC 3D 3C",  // three aces and a pair
        "AH 7C AS 2D 9H",  // two aces, two suits apart
        "AC AD 5S 5H 9C",  // two aces of the last suits and a pair
        "AD KD QD JD TD",  // a royal flush with the last ace
        "AH 2C 3D 4S 9H",  // one ace
        "8C AD 5H 3S 2C",  // the last suit's ace alone, whose places are 3 and 4
        "8C 5D JH 3S 2H",  // no ace: a jack held in position 0 or 4 can still meet four aces
        "KS QS JS TS 9S",  // no ace, nothing to draw
    };
    for (const char* hand : kHands) {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(testing_support::SetHandText(game, hand));
        const HandCards dealt = game.cards.faces;
        double value = 0.0;
        long aceHands = 0;
        auto add = [&](const walk_detail::AcesBonusPlacement& placement) {
            PlacedHand shown{game.rules.get(), game.deck.CardsInUse(), {}};
            walk_detail::PlaceInOrder(shown, dealt, placement);
            game.cards.faces = shown.cards;
            AnalyzeHand(game, true);
            value += static_cast<double>(placement.orders) * game.holds.bestValue;
            aceHands +=
                placement.orders * game.holds.holdLineCounts[game.cards.bestHold.Bits()][acesLine];
        };

        std::array<walk_detail::AcesBonusPlacement, walk_detail::kMaxAcesBonusPlacements> placed;
        const int n = walk_detail::AcesBonusPlacements(dealt, placed);
        long orders = 0;
        for (int i = 0; i < n; ++i) {
            add(placed[i]);
            orders += placed[i].orders;
        }
        EXPECT_EQ(orders, 120);
        const double placedValue = value;
        const long placedAceHands = aceHands;

        value = 0.0;
        aceHands = 0;
        walk_detail::AcesBonusPlacement order{{0, 1, 2, 3, 4}, 1};
        do {
            add(order);
        } while (std::next_permutation(order.from.begin(), order.from.end()));
        EXPECT_NEAR(placedValue, value, 1e-12 * value);
        EXPECT_EQ(placedAceHands, aceHands);
    }
}

// Keys with their counts, summed: sorting is much cheaper than a hash map over millions of deals.
template <class Key>
std::vector<std::pair<Key, long>> Tally(std::vector<std::pair<Key, long>> items) {
    std::sort(items.begin(), items.end());
    std::vector<std::pair<Key, long>> tally;
    for (const auto& item : items) {
        if (!tally.empty() && tally.back().first == item.first)
            tally.back().second += item.second;
        else
            tally.push_back(item);
    }
    return tally;
}

// A hand up to a renaming of the four suits: per suit the set of its ranks, the four sets sorted,
// with the Ace of Stars and the jokers apart. A repeated card gives the key 0, which no real hand
// has.
std::uint64_t HandKey(const std::array<int, 5>& rank, const std::array<int, 5>& suit) {
    std::array<std::uint64_t, 4> masks{};
    std::uint64_t star = 0;
    std::uint64_t jokers = 0;
    for (int p = 0; p < 5; ++p) {
        if (rank[p] == kJokerRank) {
            ++jokers;
        } else if (suit[p] == kStars) {
            if (star != 0) return 0;
            star = 1;
        } else {
            if (suit[p] < 1 || suit[p] > 4) return 0;
            const std::uint64_t bit = std::uint64_t{1} << (rank[p] - 1);
            if ((masks[suit[p] - 1] & bit) != 0) return 0;
            masks[suit[p] - 1] |= bit;
        }
    }
    std::sort(masks.begin(), masks.end());
    return masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39 | star << 52 | jokers << 53;
}

// Every deal of the walk stands for the right number of real deals: the walk's weights, added up
// per hand up to suit renaming, equal the count over every set of five cards of the deck.
TEST(HandWalk, WeightsMatchEveryDealUpToSuitRenaming) {
    const struct {
        int id;
        long placements;  // evaluations per real deal
    } kGames[] = {{300, 1}, {340, 1}, {344, 1}, {313, 1}, {316, 120}};
    for (const auto& g : kGames) {
        SCOPED_TRACE(g.id);
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, g.id));
        std::vector<std::pair<std::uint64_t, long>> walked;
        Walk(game, [&](long w) {
            walked.push_back({HandKey(game.cards.faces.rank, game.cards.faces.suit), w});
        });
        const auto walkedTally = Tally(std::move(walked));
        ASSERT_FALSE(walkedTally.empty());
        EXPECT_NE(walkedTally.front().first, 0u) << "a walked hand repeats a card";

        std::vector<std::pair<std::uint64_t, long>> dealt;
        dealt.reserve(3200000);
        std::array<int, 5> c{0, 1, 2, 3, 4};
        const int n = game.deck.Size();
        do {
            std::array<int, 5> rank{}, suit{};
            for (int p = 0; p < 5; ++p) {
                rank[p] = game.deck.cards[c[p]].rank;
                suit[p] = game.deck.cards[c[p]].suit;
            }
            dealt.push_back({HandKey(rank, suit), g.placements});
        } while (walk_detail::NextCombination(c, n));
        const auto dealtTally = Tally(std::move(dealt));

        EXPECT_EQ(walkedTally.size(), dealtTally.size());
        EXPECT_TRUE(walkedTally == dealtTally);
    }
}

// Pick 'Em: a deal is a set of four shown cards and which two of them are kept. Up to suit
// renaming, the walk must stand for every such deal exactly once, jokers included: the jokers are
// counted apart in the kept pair and in the piles.
using PickEmKey = std::pair<std::uint64_t, std::uint64_t>;

PickEmKey PickEmHandKey(const std::array<int, 4>& rank, const std::array<int, 4>& suit) {
    std::array<std::uint64_t, 4> perSuit{};
    std::uint64_t jokers = 0;
    for (int i = 0; i < 4; ++i) {
        if (rank[i] == kJokerRank) {
            jokers += i < 2 ? 1 : 4;
            continue;
        }
        const int shift = (i < 2 ? 0 : 13) + rank[i] - 1;
        perSuit[suit[i] - 1] |= std::uint64_t{1} << shift;
    }
    std::sort(perSuit.begin(), perSuit.end());
    return {perSuit[0] | perSuit[1] << 26 | jokers << 52, perSuit[2] | perSuit[3] << 26};
}

TEST(HandWalk, PickEmWeightsMatchEveryDealAndKeptPair) {
    for (const int jokers : {0, 1, 2}) {
        SCOPED_TRACE(jokers);
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, 350));
        if (jokers > 0) AddWildJokers(game, jokers);
        const int n = game.deck.Size();
        ASSERT_EQ(n, 52 + jokers);
        std::vector<std::pair<PickEmKey, long>> walked;
        const WalkCount count = Walk(game, [&](long w) {
            const auto& r = game.cards.faces.rank;
            const auto& s = game.cards.faces.suit;
            walked.push_back(
                {PickEmHandKey({r[0], r[1], r[3], r[4]}, {s[0], s[1], s[3], s[4]}), w});
        });
        const long deals = static_cast<long>(n) * (n - 1) * (n - 2) * (n - 3) / 24 * 6;
        EXPECT_EQ(count.weight, deals);

        std::vector<std::pair<PickEmKey, long>> dealt;
        dealt.reserve(static_cast<std::size_t>(deals));
        static constexpr int kSplits[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                              {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}};
        const Deck& deck = game.deck;
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                for (int c = b + 1; c < n; ++c) {
                    for (int d = c + 1; d < n; ++d) {
                        const int cards[4] = {a, b, c, d};
                        for (const auto& split : kSplits) {
                            std::array<int, 4> rank{}, suit{};
                            for (int i = 0; i < 4; ++i) {
                                rank[i] = deck.cards[cards[split[i]]].rank;
                                suit[i] = deck.cards[cards[split[i]]].suit;
                            }
                            dealt.push_back({PickEmHandKey(rank, suit), 1});
                        }
                    }
                }
            }
        }
        const auto walkedTally = Tally(std::move(walked));
        const auto dealtTally = Tally(std::move(dealt));
        EXPECT_EQ(walkedTally.size(), dealtTally.size());
        EXPECT_TRUE(walkedTally == dealtTally);
    }
}

TEST(HandWalk, CanonicalOrderPutsEveryPatternInItsTablesShape) {
    const SuitClassCatalogue catalogue;
    for (const int id : {300, 340, 344, 345, 346, 313, 316}) {
        SCOPED_TRACE(id);
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, id));
        PlacedHand placed{game.rules.get(), game.deck.CardsInUse(), {}};
        int misfits = 0;
        int skipped = 0;
        for (const RankPattern& pattern : RankPatterns(*game.rules)) {
            walk_detail::PlacePattern(placed, pattern);
            const PatternCounts counts = CountPattern(placed.cards.rank, -1);
            const SuitClassTable* table = SelectSuitClasses(placed, catalogue, counts);
            if (table == nullptr) {
                ++skipped;
                continue;
            }
            if (counts.pairMatches > 0) CanonicalOrder(placed, counts.pairMatches, counts.jokers);
            if (!ShapeFits(*table, placed.cards.rank)) ++misfits;
        }
        EXPECT_EQ(misfits, 0);
        EXPECT_EQ(skipped, 0);
    }
}

TEST(HandWalk, WildFlagsFollowTheWildRanks) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 331));  // deuces and a joker wild
    PlacedHand placed{game.rules.get(), game.deck.CardsInUse(), {}};
    walk_detail::PlacePattern(placed, RankPattern{{0, 2, 2, 5, 13}});
    EXPECT_EQ(placed.cards.wild, (std::array<std::uint8_t, 5>{1, 1, 1, 0, 0}));
    const PatternCounts counts = CountPattern(placed.cards.rank, -1);
    EXPECT_EQ(counts.jokers, 1);
    EXPECT_EQ(counts.pairMatches, 1);  // the deuces are a pair of natural ranks to the suits
}

}  // namespace
}  // namespace quintor
