// The hand's consistency checks: a hand of the deck's cards passes, anything the deck could not
// have dealt fails.
#include <gtest/gtest.h>

#include "game/hand_check.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

struct Case {
    int game;
    const char* hand;
    void (*edit)(HandCards&);
    bool consistent;
};

void Keep(HandCards&) {}
void RepeatFirstCard(HandCards& h) {
    h.rank[1] = h.rank[0];
    h.suit[1] = h.suit[0];
    h.wild[1] = h.wild[0];
}
void SuitOutOfRange(HandCards& h) {
    h.suit[2] = 6;
}
void MarkWild(HandCards& h) {
    h.wild[3] = 1;
}
void MarkNatural(HandCards& h) {
    h.wild[0] = 0;
}
void AceOfStars(HandCards& h) {
    h.suit[4] = kStars;
}
void EmptyPlace(HandCards& h) {
    h.rank[4] = -1;
}

TEST(HandCheck, PassesTheDecksCardsAndFailsWhatNoDeckDealt) {
    const Case cases[] = {
        {300, "AS KH QC JD TS", Keep, true},
        {300, "AS KH QC JD TS", RepeatFirstCard, false},
        {300, "AS KH QC JD TS", SuitOutOfRange, false},
        {300, "AS KH QC JD TS", MarkWild, false},
        {300, "AS KH QC JD TS", AceOfStars, false},
        {313, "AS KH QC JD AH", AceOfStars, true},  // the five-aces deck has the Ace of Stars
        {300, "AS KH QC JD TS", EmptyPlace, true},
        {330, "2S KH QC JD TS", Keep, true},
        {330, "2S KH QC JD TS", MarkNatural, false},     // a deuce is wild in Deuces Wild
        {340, "W KH QC JD TS", RepeatFirstCard, false},  // one joker
        {344, "W KH QC JD TS", RepeatFirstCard, true},   // two jokers
    };
    for (const Case& c : cases) {
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(LoadBuiltInGame(game, store, c.game));
        ASSERT_TRUE(SetHandText(game, c.hand)) << c.hand;
        HandCards hand = game.cards.faces;
        c.edit(hand);
        EXPECT_EQ(IsConsistentHand(*game.rules, hand), c.consistent) << c.game << " " << c.hand;
    }
}

TEST(HandCheck, SkipsThePlacesOutsideItsPositions) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 350));
    ASSERT_TRUE(SetHandText(game, "9S 9H 4C 5D 6S"));
    HandCards hand = game.cards.faces;
    hand.rank[2] = 0;  // a placed Pick 'Em hand's hidden place: no card of this deck
    hand.suit[2] = 0;
    EXPECT_FALSE(IsConsistentHand(*game.rules, hand));
    EXPECT_TRUE(IsConsistentHand(*game.rules, hand, HoldMask(27)));
}

TEST(HandCheck, TheHandShowsTheCardsAtItsIndices) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 300));
    ASSERT_TRUE(SetHandText(game, "AS KH QC JD TS"));
    const std::span<const Card> deck = game.deck.CardsInUse();
    const HandCards shown = game.cards.faces;
    EXPECT_TRUE(ShowsDeckCards(deck, game.cards.hand, shown));

    std::array<int, 5> swapped = game.cards.hand;
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(ShowsDeckCards(deck, swapped, shown));

    std::array<int, 5> repeated = game.cards.hand;
    repeated[4] = repeated[0];
    HandCards twice = shown;
    twice.rank[4] = shown.rank[0];
    twice.suit[4] = shown.suit[0];
    EXPECT_FALSE(ShowsDeckCards(deck, repeated, twice));

    std::array<int, 5> beyond = game.cards.hand;
    beyond[2] = static_cast<int>(deck.size());
    EXPECT_FALSE(ShowsDeckCards(deck, beyond, shown));

    std::array<int, 5> none = game.cards.hand;
    none[3] = kNoCard;
    HandCards empty = shown;
    EXPECT_FALSE(ShowsDeckCards(deck, none, empty));
    empty.rank[3] = -1;
    EXPECT_TRUE(ShowsDeckCards(deck, none, empty));
}

// The one way a hand is built from deck cards: every place shows its card as the deck lays it out
// (rank, suit, wild mark), and an index that is no card of the deck (none, past the deck, the card
// back, negative) leaves an empty place, never a card read from outside the deck.
TEST(HandCheck, HandCardsOfShowsTheDeckCardsAndLeavesNoCardEmpty) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(LoadBuiltInGame(game, store, 344));  // a deck with two jokers
    const std::span<const Card> deck = game.deck.CardsInUse();
    const int size = static_cast<int>(deck.size());
    const std::array<int, 5> cases[] = {
        {0, 1, 2, 3, 4},    {size - 1, size - 2, 7, 20, 33}, {kNoCard, 1, 2, 3, 4},
        {0, size, 2, 3, 4}, {0, 1, kCardBackIndex, 3, -7},
    };
    for (const std::array<int, 5>& indices : cases) {
        const HandCards hand = HandCardsOf(deck, indices);
        bool allCards = true;
        for (int p = 0; p < 5; ++p) {
            const int i = indices[p];
            if (i >= 0 && i < size) {
                EXPECT_EQ(hand.rank[p], deck[i].rank) << i;
                EXPECT_EQ(hand.suit[p], deck[i].suit) << i;
                EXPECT_EQ(hand.wild[p], deck[i].wild) << i;
            } else {
                allCards = false;
                EXPECT_EQ(hand.rank[p], -1) << i;
                EXPECT_EQ(hand.suit[p], 0) << i;
                EXPECT_EQ(hand.wild[p], 0) << i;
            }
        }
        EXPECT_TRUE(IsConsistentHand(*game.rules, hand));
        if (allCards) EXPECT_TRUE(ShowsDeckCards(deck, indices, hand));
        HandCards placed = hand;
        PlaceCard(placed, 0, deck, indices[1]);
        EXPECT_EQ(placed.rank[0], hand.rank[1]);
        EXPECT_EQ(placed.wild[0], hand.wild[1]);
    }
    EXPECT_EQ(HandCardsOf(deck, {kNoCard, kNoCard, kNoCard, kNoCard, kNoCard}), HandCards{});
}

}  // namespace
}  // namespace quintor
