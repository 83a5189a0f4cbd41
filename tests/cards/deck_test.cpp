#include "cards/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace quintor {
namespace {

// The deck size is separate from the joker count given to Build and must already include the extra
// cards: 53 for one joker or for the Ace of Stars. A -1 in wildRanks is an empty place.
DeckRules Rules(int deckSize, int type = 1, int usesWilds = 0,
                std::array<int, 5> wildRanks = {-1, -1, -1, -1, -1}) {
    DeckRules rules;
    rules.deckSize = deckSize;
    rules.type = type;
    rules.usesWilds = usesWilds;
    rules.wildRanks = wildRanks;
    return rules;
}

// A deck on a fixed clock, so every build starts from the same seed.
class DeckTest : public testing::Test {
  protected:
    // The deck keeps the address of the fixture's clock, so a later clock.Set decides what the
    // next reseed reads. Calling this again reuses the same deck, which is how the tests see
    // whether old state survives a rebuild.
    void Build(const DeckRules& rules, int jokers) {
        deck.clock = &clock;
        deck.Bind(rules);
        deck.Build(jokers);
    }

    std::string Name(int index) const { return deck.cards[index].name.data(); }

    // Looks only at the slots in play and returns them in rising order, so expected lists must be
    // sorted.
    std::vector<int> WildCards() const {
        std::vector<int> wild;
        for (int i = 0; i < deck.Size(); ++i) {
            if (deck.cards[i].wild != 0) wild.push_back(i);
        }
        return wild;
    }

    ManualClock clock{1700000000};
    Deck deck;
};

// Checks that slots first..first+12 hold ace to king of one suit.
void ExpectSuitRun(const Deck& deck, int first, int suit, const char* suitName) {
    static constexpr const char* kRankNames[] = {"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                                 "8",   "9", "10", "Jack", "Queen", "King"};
    // Ranks start at 1 with a low ace, so slot first + 12 must hold rank 13, the king.
    for (int r = 0; r < 13; ++r) {
        const Card& card = deck.cards[first + r];
        EXPECT_EQ(card.rank, r + 1) << "slot " << first + r;
        EXPECT_EQ(card.suit, suit) << "slot " << first + r;
        EXPECT_EQ(std::string(card.name.data()), std::string(kRankNames[r]) + " of " + suitName);
    }
}

TEST_F(DeckTest, LayoutPlacesSuitsJokersAndAceOfStars) {
    struct Case {
        int type;
        int jokers;
        int deckSize;
        std::array<int, 4> suitStart;  // spades, hearts, clubs, diamonds
        std::vector<std::pair<int, std::string>> specials;
        // Slot of the Ace of Stars, or -1 in a deck without one.
        int starsAce;
    };
    // Jokers 1 to 3 go between the suits, Joker 4 in front of the spades and Joker 5 after the
    // diamonds. With two jokers the spades fill 0 to 12, Joker 1 takes 13, hearts 14 to 26, Joker
    // 2 27, clubs 28 to 40 and diamonds 41 to 53. A fourth joker moves every suit up by one.
    const Case cases[] = {
        {1, 0, 52, {0, 13, 26, 39}, {}, -1},
        {1, 1, 53, {0, 14, 27, 40}, {{13, "Joker 1"}}, -1},
        {1, 2, 54, {0, 14, 28, 41}, {{13, "Joker 1"}, {27, "Joker 2"}}, -1},
        {1,
         4,
         56,
         {1, 15, 29, 43},
         {{0, "Joker 4"}, {14, "Joker 1"}, {28, "Joker 2"}, {42, "Joker 3"}},
         -1},
        {1,
         5,
         57,
         {1, 15, 29, 43},
         {{0, "Joker 4"}, {14, "Joker 1"}, {28, "Joker 2"}, {42, "Joker 3"}, {56, "Joker 5"}},
         -1},
        {2, 0, 53, {0, 13, 27, 40}, {{26, "Ace of Stars"}}, 26},
    };
    const char* suitNames[] = {"Spades", "Hearts", "Clubs", "Diamonds"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", jokers " << c.jokers);
        Build(Rules(c.deckSize, c.type), c.jokers);
        ASSERT_EQ(deck.Size(), c.deckSize);
        for (int s = 0; s < 4; ++s) {
            ExpectSuitRun(deck, c.suitStart[s], s + 1, suitNames[s]);
            EXPECT_EQ(deck.aceIndex[s], c.suitStart[s]);
        }
        EXPECT_EQ(deck.aceIndex[4], c.starsAce);
        for (const auto& [slot, name] : c.specials) {
            EXPECT_EQ(Name(slot), name);
            // Jokers share one rank and one suit and differ only by name, so the name decides
            // which pair of codes to expect.
            const bool stars = name == "Ace of Stars";
            EXPECT_EQ(deck.cards[slot].rank, stars ? kAce : kJokerRank);
            EXPECT_EQ(deck.cards[slot].suit, stars ? kStars : kJokerSuit);
        }
        // The card back lies outside the slots in play, and even the 57-card layout must leave it
        // untouched.
        EXPECT_EQ(Name(kCardBackIndex), "Card Back");
        EXPECT_EQ(deck.cards[kCardBackIndex].rank, 0);
        EXPECT_EQ(deck.cards[kCardBackIndex].suit, 0);
        EXPECT_EQ(deck.cards[kCardBackIndex].wild, 0);
    }
}

// Nine jokers count as five, so the last lands in slot 56 and does not spill onto the card back. A
// negative count acts as zero, which leaves the spades at slot 0.
TEST_F(DeckTest, OutOfRangeJokerCountIsClamped) {
    Build(Rules(57), 9);
    EXPECT_EQ(Name(56), "Joker 5");
    EXPECT_EQ(Name(kCardBackIndex), "Card Back");
    Build(Rules(52), -3);
    EXPECT_EQ(Name(0), "Ace of Spades");
    EXPECT_EQ(Name(51), "King of Diamonds");
}

TEST_F(DeckTest, WildMarking) {
    struct Case {
        const char* what;
        DeckRules rules;
        int jokers;
        std::vector<int> wild;
    };
    // Without jokers, a rank sits at 13 times the zero-based suit plus rank minus 1: twos at 1,
    // 14, 27 and 40, sevens at 6, 19, 32 and 45. Type 3 marks slots 10 and 23, the jacks of spades
    // and hearts. Neither a listed rank nor a joker is wild while usesWilds is 0.
    const Case cases[] = {
        {"deuces wild", Rules(52, 1, 1, {2, -1, -1, -1, -1}), 0, {1, 14, 27, 40}},
        {"deuces listed but wilds off", Rules(52, 1, 0, {2, -1, -1, -1, -1}), 0, {}},
        {"joker with wilds off", Rules(53, 1, 0), 1, {}},
        {"joker wild", Rules(53, 1, 1), 1, {13}},
        {"one-eyed jacks", Rules(52, 3, 1), 0, {10, 23}},
        {"deuces and sevens",
         Rules(52, 1, 1, {2, 7, -1, -1, -1}),
         0,
         {1, 6, 14, 19, 27, 32, 40, 45}},
        // The list ends at its first empty place.
        {"list ends at -1", Rules(52, 1, 1, {-1, 2, -1, -1, -1}), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.rules, c.jokers);
        EXPECT_EQ(WildCards(), c.wild);
    }
}

TEST_F(DeckTest, RebuildClearsEarlierWildMarks) {
    Build(Rules(52, 1, 1, {2, -1, -1, -1, -1}), 0);
    // Without this check the test would also pass on a deck that never marks a wild card.
    ASSERT_FALSE(WildCards().empty());
    Build(Rules(52, 1, 0), 0);
    EXPECT_TRUE(WildCards().empty());
}

TEST_F(DeckTest, FindCard) {
    Build(Rules(52), 0);
    EXPECT_EQ(deck.FindCard(kAce, kSpades), 0);
    EXPECT_EQ(deck.FindCard(kKing, kDiamonds), 51);
    EXPECT_EQ(deck.FindCard(kAce, kStars), -1);
    EXPECT_EQ(deck.FindCard(kJokerRank, kJokerSuit), -1);  // the card back is not in use
    Build(Rules(53, 2), 0);
    EXPECT_EQ(deck.FindCard(kAce, kStars), 26);
    Build(Rules(54), 2);
    // Two jokers match, in slots 13 and 27; the lower slot is returned.
    EXPECT_EQ(deck.FindCard(kJokerRank, kJokerSuit), 13);
}

TEST(RankCharTest, AllCodes) {
    // Indexed by rank code: 1 and 14 both print A, for the low and the high ace, and ten is the
    // single letter T.
    const std::array<const char*, 15> expected{"W", "A", "2", "3", "4", "5", "6", "7",
                                               "8", "9", "T", "J", "Q", "K", "A"};
    for (int rank = 0; rank <= kAceHigh; ++rank) {
        EXPECT_STREQ(RankChar(rank), expected[rank]) << "rank " << rank;
    }
    EXPECT_STREQ(RankChar(-1), "?");
    EXPECT_STREQ(RankChar(15), "?");
}

// Places after Size() belong to no card in play and may differ between two decks, so they are left
// out of comparisons.
std::vector<int> InUseOrder(const Deck& deck) {
    return {deck.order.begin(), deck.order.begin() + deck.Size()};
}

TEST_F(DeckTest, BuildSeedsFromTheClockAndShufflesTenPasses) {
    Build(Rules(52), 0);
    EXPECT_EQ(deck.shuffleCount, 10);

    // Repeats the build by hand on a deck that is bound but never built: identity order, the
    // clock's seconds as seed, ten passes.
    Deck expected;
    expected.Bind(Rules(52));
    for (int i = 0; i < 52; ++i) expected.order[i] = i;
    expected.random.Seed(1700000000u);
    expected.Shuffle(10);
    EXPECT_EQ(InUseOrder(deck), InUseOrder(expected));

    // A shuffle may only move cards: once sorted, the order must be 0 to 51 with none lost or
    // doubled.
    std::vector<int> sorted = InUseOrder(deck);
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(52);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);

    // The same second gives the same starting order.
    const auto firstOrder = deck.order;
    // Equal orders also need the rebuild to go back to the identity first; shuffling on from the
    // old order would end elsewhere even with the same seed.
    Build(Rules(52), 0);
    EXPECT_EQ(deck.order, firstOrder);
}

// A deal makes up the passes the deck lacks since the last deal, whatever shuffled it between:
// ten in all, so the wait before a deal never decides how well the deck is mixed.
TEST_F(DeckTest, EveryDealFollowsTenPassesSinceTheLastOne) {
    struct Case {
        int passesBefore;  // made since the last deal (the idle shuffling)
        int passesAdded;   // made by the deal
    };
    for (const Case& c : {Case{0, 10}, Case{1, 9}, Case{9, 1}, Case{10, 0}, Case{101, 0}}) {
        Build(Rules(52), 0);
        deck.ShuffleForDeal();  // the first deal after the build adds nothing
        EXPECT_EQ(deck.shuffleCount, 10);
        deck.Shuffle(c.passesBefore);
        Deck expected = deck;
        expected.Shuffle(c.passesAdded);
        deck.ShuffleForDeal();
        EXPECT_EQ(deck.shuffleCount, 10 + c.passesBefore + c.passesAdded) << c.passesBefore;
        EXPECT_EQ(deck.order, expected.order) << c.passesBefore;
        EXPECT_EQ(deck.passesSinceDeal, 0);
    }
    // A seeded start (autoplay's) begins from the identity: its first deal shuffles ten passes.
    deck.SeedWith(3);
    deck.ShuffleForDeal();
    EXPECT_EQ(deck.shuffleCount, 10);
}

// Pins the exact outcome of a pass. A change in the generator or in how a pass moves cards would
// alter both decks of the previous test alike and go unnoticed there.
TEST_F(DeckTest, OnePassFromIdentityWithSeedOne) {
    Build(Rules(52), 0);
    std::iota(deck.order.begin(), deck.order.begin() + 52, 0);
    deck.random.Seed(1);
    deck.Shuffle(1);
    const std::array<int, 10> expected{33, 0, 2, 27, 23, 32, 19, 46, 29, 35};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(deck.order[p], expected[p]) << "position " << p;
}

TEST_F(DeckTest, PassesSwapWithSingleDrawsInOrder) {
    // Every deck size, many passes (the twister regenerates within passes): each position but the
    // last swaps with the position the next single draw names.
    for (const int size : {52, 53, 57}) {
        Build(Rules(size), size - 52);
        deck.random.Seed(static_cast<std::uint32_t>(size));
        CombinedRandom reference = deck.random;
        std::array<int, kDeckSlots> order = deck.order;
        deck.Shuffle(25);
        for (int pass = 0; pass < 25; ++pass) {
            for (int i = 0; i < size - 1; ++i)
                std::swap(order[i], order[reference.RandomInt(0, size - 1)]);
        }
        EXPECT_EQ(deck.order, order) << size << " cards";
    }
}

TEST_F(DeckTest, ReseedTakesTheLow32BitsOfTheClock) {
    Build(Rules(52), 0);
    // This is 4294967301, whose low 32 bits are 5.
    clock.Set((std::int64_t{1} << 32) + 5);
    deck.shuffleCount = 1234;
    deck.Reseed();
    EXPECT_EQ(deck.shuffleCount, 0);
    CombinedRandom expected;
    expected.Seed(5);
    EXPECT_EQ(deck.random.NextUnit(), expected.NextUnit());
}

// A seeded deck repeats on any machine at any time: neither its start nor its reseeds (at a
// rebuild or at the pass limit) read the clock. An unseeded one follows the clock.
TEST(SeededDeck, NeverReadsTheClock) {
    struct Case {
        bool seeded;
        std::int64_t start, later;
    };
    // Returns the order after a start, a forced reseed and a rebuild. The rebuild restarts from
    // the identity, so the result reflects the generator's state and not the earlier shuffles.
    const auto play = [](const Case& c) {
        ManualClock clock(c.start);
        Deck deck;
        deck.clock = &clock;
        deck.Bind(Rules(52));
        deck.Build(0);
        if (c.seeded) deck.SeedWith(7);
        deck.Shuffle(3);
        clock.Set(c.later);
        // Sets the count to the limit instead of running that many passes.
        deck.shuffleCount = Deck::kReseedAfterPasses;
        deck.Shuffle(2);  // reseeds before its first pass
        EXPECT_EQ(deck.shuffleCount, 2);
        EXPECT_EQ(deck.Seeded(), c.seeded);
        deck.Build(0);
        deck.Shuffle(1);
        return deck.order;
    };
    EXPECT_EQ(play({true, 1700000000, 1700000000}), play({true, 5, 1900000123}));
    EXPECT_EQ(play({false, 5, 1900000123}), play({false, 5, 1900000123}));
    // Shows that the clock does change an unseeded deck, without which the first comparison would
    // prove little.
    EXPECT_NE(play({false, 1700000000, 1700000000}), play({false, 5, 1900000123}));
}

TEST_F(DeckTest, ReseedsOnlyAfterTheLimitIsReached) {
    Build(Rules(52), 0);
    // The clock moves after the build, so seed 4242 can only come from a later reseed.
    clock.Set(4242);
    CombinedRandom oldSeed;
    oldSeed.Seed(99);
    CombinedRandom clockSeed;
    clockSeed.Seed(4242);

    // The 200000000th pass still draws from the old seed.
    deck.random = oldSeed;
    deck.shuffleCount = Deck::kReseedAfterPasses - 1;
    deck.Shuffle(1);
    EXPECT_EQ(deck.shuffleCount, Deck::kReseedAfterPasses);
    // A pass over 52 cards draws 51 numbers, as the last card has no choice left. The inner state
    // is compared afterwards, so one draw too many or too few shows.
    for (int i = 0; i < 51; ++i) oldSeed.NextUnit();
    EXPECT_EQ(deck.random.twister.mt, oldSeed.twister.mt);
    EXPECT_EQ(deck.random.twister.mti, oldSeed.twister.mti);
    EXPECT_EQ(deck.random.rotation.buffer, oldSeed.rotation.buffer);

    // The next call reseeds from the clock once, before its first pass.
    deck.Shuffle(3);
    EXPECT_EQ(deck.shuffleCount, 3);
    // Three passes take 153 numbers from the new seed; a missing reseed, or a second one between
    // passes, would break the match.
    for (int i = 0; i < 3 * 51; ++i) clockSeed.NextUnit();
    EXPECT_EQ(deck.random.NextUnit(), clockSeed.NextUnit());
}

TEST_F(DeckTest, TakeRandomCardSkipsExcludedCards) {
    Build(Rules(52), 0);
    // Reversed order, seed 1: the draws 33, 33, 45 land on cards 18, 18, 6; the fourth, 27, on 24.
    for (int p = 0; p < 52; ++p) deck.order[p] = 51 - p;
    deck.random.Seed(1);
    // A draw is a position in deck.order, which the reversed order tells apart from a slot. The -1
    // arguments exclude nothing, since slots start at 0.
    EXPECT_EQ(deck.TakeRandomCard(18, -1, 6, -1, -1, -1), 24);

    std::array<int, 6> excluded{3, 17, 29, 40, 51, 0};
    // Six of 52 cards are excluded, so a deck that ignored them would return one about 230 times
    // in 2000 draws.
    for (int i = 0; i < 2000; ++i) {
        const int c = deck.TakeRandomCard(excluded[0], excluded[1], excluded[2], excluded[3],
                                          excluded[4], excluded[5]);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 52);
        ASSERT_EQ(std::count(excluded.begin(), excluded.end(), c), 0) << "card " << c;
    }
}

}  // namespace
}  // namespace quintor
