// The fixed-hand choice: slots, the next slot, jokers, the Ace of Stars, Pick 'Em's slots, and what
// OK stores.
#include "play/fixed_hand.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;

class FixedHand : public ::testing::Test {
  protected:
    void Load(int id) {
        ASSERT_TRUE(LoadBuiltInGame(game, store, id)) << id;
        game.cards.setCards = {-1, -1, -1, -1, -1};
        game.cards.setDraws = {-1, -1, -1, -1, -1};
    }
    int Index(int rank, int suit) const { return game.deck.FindCard(rank, suit); }
    ProfileFile store;
    PokerGame game;
};

TEST_F(FixedHand, CardsGoToTheNextEmptySlotAndComeBackWhenReplacedOrClicked) {
    Load(300);
    FixedHandChoice choice(game);
    EXPECT_EQ(choice.Jokers(), 0);
    EXPECT_FALSE(choice.HasAceOfStars());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(choice.SlotEmpty(i));
    choice.Clear();
    EXPECT_EQ(choice.CurrentSlot(), 0);

    choice.PlaceCard(kAce, kSpades);
    choice.PlaceCard(kKing, kHearts);
    EXPECT_EQ(choice.CurrentSlot(), 2);
    EXPECT_TRUE(choice.CardUsed(kAce, kSpades));
    choice.PlaceCard(kAce, kSpades);  // a placed card cannot be placed twice
    EXPECT_TRUE(choice.SlotEmpty(2));
    choice.PlaceCard(kAce, kStars);  // no Ace of Stars in this game
    EXPECT_TRUE(choice.SlotEmpty(2));

    // A click on a filled slot returns its card and makes the slot current.
    choice.ClickSlot(0);
    EXPECT_TRUE(choice.SlotEmpty(0));
    EXPECT_FALSE(choice.CardUsed(kAce, kSpades));
    EXPECT_EQ(choice.CurrentSlot(), 0);
    choice.PlaceCard(kQueen, kDiamonds);
    EXPECT_EQ(choice.SlotRank(0), kQueen);
    EXPECT_EQ(choice.CurrentSlot(), 2);  // the first empty slot after slot 0

    choice.PlaceCard(2, kClubs);
    choice.PlaceCard(3, kClubs);
    choice.PlaceCard(4, kClubs);
    // Full: the current slot stays on the last one filled, and a new card replaces its card.
    EXPECT_EQ(choice.CurrentSlot(), 4);
    choice.PlaceCard(5, kClubs);
    EXPECT_EQ(choice.SlotRank(4), 5);
    EXPECT_FALSE(choice.CardUsed(4, kClubs));
    EXPECT_TRUE(choice.CardUsed(5, kClubs));

    choice.ClickSlot(3);  // leave one slot empty
    choice.Store(game);
    const std::array<int, 5> expected{Index(kQueen, kDiamonds), Index(kKing, kHearts),
                                      Index(2, kClubs), -1, Index(5, kClubs)};
    EXPECT_EQ(game.cards.setCards, expected);
    EXPECT_EQ(game.flow.dealPresetCards, 1);

    // Opening again shows what was stored; Clear empties every slot and starts at slot 0.
    FixedHandChoice again(game);
    EXPECT_EQ(again.SlotRank(0), kQueen);
    EXPECT_TRUE(again.SlotEmpty(3));
    again.Clear();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(again.SlotEmpty(i)) << i;
    EXPECT_FALSE(again.CardUsed(kQueen, kDiamonds));
    EXPECT_EQ(again.CurrentSlot(), 0);
}

TEST_F(FixedHand, EachPlacedJokerIsAJokerOfItsOwn) {
    Load(344);  // 2 Joker Poker
    FixedHandChoice choice(game);
    ASSERT_EQ(choice.Jokers(), 2);
    choice.Clear();
    choice.PlaceJoker();
    choice.PlaceCard(kAce, kHearts);
    choice.PlaceJoker();
    EXPECT_TRUE(choice.JokerUsed(0));
    EXPECT_TRUE(choice.JokerUsed(1));
    choice.PlaceJoker();  // none left: the current slot keeps waiting
    EXPECT_TRUE(choice.SlotEmpty(3));

    choice.Store(game);
    const auto& set = game.cards.setCards;
    ASSERT_NE(set[0], -1);
    ASSERT_NE(set[2], -1);
    EXPECT_NE(set[0], set[2]);
    for (int i : {0, 2}) EXPECT_EQ(game.deck.cards[set[i]].rank, kJokerRank) << i;
    EXPECT_EQ(set[1], Index(kAce, kHearts));

    // Loading both jokers back and freeing one gives back the first joker button.
    FixedHandChoice again(game);
    EXPECT_EQ(again.SlotRank(0), kJokerRank);
    EXPECT_EQ(again.SlotRank(2), kJokerRank);
    again.ClickSlot(2);
    EXPECT_FALSE(again.JokerUsed(0));
    EXPECT_TRUE(again.JokerUsed(1));
}

TEST_F(FixedHand, TheAceOfStarsIsPlacedInAFiveAcesGame) {
    Load(313);  // 5 Aces Bonus Poker
    FixedHandChoice choice(game);
    ASSERT_TRUE(choice.HasAceOfStars());
    choice.Clear();
    choice.PlaceCard(kAce, kStars);
    choice.Store(game);
    ASSERT_NE(game.cards.setCards[0], -1);
    EXPECT_EQ(game.deck.cards[game.cards.setCards[0]].rank, kAce);
    EXPECT_EQ(game.deck.cards[game.cards.setCards[0]].suit, kStars);
}

TEST_F(FixedHand, PickEmPassesSlotTwoAndStoresThePilesCards) {
    Load(350);
    const int a = Index(kAce, kSpades), b = Index(kKing, kSpades), c = Index(kQueen, kSpades);
    const int d = Index(2, kHearts), e = Index(3, kHearts), f = Index(kJack, kSpades);
    game.cards.setCards = {a, b, c, d, e};
    game.cards.setDraws = {f, -1, -1, -1, -1};
    FixedHandChoice choice(game);
    ASSERT_TRUE(choice.PickEm());
    EXPECT_EQ(choice.SlotRank(0), kAce);
    EXPECT_EQ(choice.SlotRank(1), kKing);
    EXPECT_TRUE(choice.SlotEmpty(2));
    EXPECT_EQ(choice.SlotRank(3), kQueen);  // the first pile's card
    EXPECT_EQ(choice.SlotRank(4), kJack);   // the second pile's card

    choice.Clear();
    choice.PlaceCard(9, kDiamonds);
    choice.PlaceCard(8, kDiamonds);
    EXPECT_EQ(choice.CurrentSlot(), 3);  // slot 2 is passed over
    choice.ClickSlot(2);                 // and cannot be chosen
    EXPECT_EQ(choice.CurrentSlot(), 3);
    choice.PlaceCard(7, kDiamonds);
    choice.PlaceCard(6, kDiamonds);
    EXPECT_EQ(choice.CurrentSlot(), 4);
    choice.Store(game);
    const std::array<int, 5> cards{Index(9, kDiamonds), Index(8, kDiamonds), Index(7, kDiamonds), d,
                                   e};
    EXPECT_EQ(game.cards.setCards, cards);  // positions 3 and 4 are not written
    EXPECT_EQ(game.cards.setDraws[0], Index(6, kDiamonds));
}

TEST_F(FixedHand, DamagedPresetIndicesLeaveSlotsEmpty) {
    Load(300);
    game.cards.setCards = {-5, 57, 999, Index(kAce, kClubs), Index(kAce, kClubs)};
    FixedHandChoice choice(game);
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(choice.SlotEmpty(i)) << i;
    EXPECT_EQ(choice.SlotRank(3), kAce);
}

}  // namespace
}  // namespace quintor
