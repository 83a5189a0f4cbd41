#include "dialogs/assign_fixed_hand_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "qt_app.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;

TEST(AssignFixedHandDialog, ShowsTheGamesCardsAndOkStoresTheClickedHand) {
    testing_dialogs::App();
    ProfileFile store;
    Machine machine;
    PokerGame& game = machine.State();               // the set-up and the checks
    ASSERT_TRUE(LoadBuiltInGame(game, store, 344));  // 2 Joker Poker
    ASSERT_TRUE(testing_support::SetHandText(game, "AS KS QS JS TS"));
    game.cards.setCards = game.cards.hand;
    game.cards.setDraws = game.cards.drawCards;

    AssignFixedHandDialog dialog(machine);
    EXPECT_EQ(dialog.windowTitle(), "Assign Fixed Hand");
    dialog.show();
    // The last dealt hand is loaded: its cards stand in the slots and are gone from the grid.
    EXPECT_EQ(dialog.Choice().SlotRank(0), kAce);
    EXPECT_FALSE(dialog.CardButton(kAce, kSpades)->isEnabled());
    EXPECT_TRUE(dialog.CardButton(kAce, kHearts)->isEnabled());
    EXPECT_EQ(dialog.findChild<QPushButton*>("2000"), dialog.CardButton(kAce, kSpades));
    EXPECT_EQ(dialog.findChild<QPushButton*>("2051"), dialog.CardButton(kKing, kDiamonds));
    // Two jokers, no Ace of Stars.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(dialog.JokerButton(j)->isVisible(), j < 2) << j;
    EXPECT_FALSE(dialog.CardButton(kAce, kStars)->isVisible());
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_assign_fixed_hand.png"));

    dialog.ClearButton()->click();
    EXPECT_TRUE(dialog.CardButton(kAce, kSpades)->isEnabled());
    dialog.CardButton(2, kClubs)->click();
    dialog.JokerButton(1)->click();  // any joker button takes the first free joker
    EXPECT_FALSE(dialog.JokerButton(0)->isEnabled());
    EXPECT_TRUE(dialog.JokerButton(1)->isEnabled());
    dialog.JokerButton(1)->click();
    EXPECT_FALSE(dialog.JokerButton(1)->isEnabled());
    dialog.CardButton(7, kHearts)->click();
    // A click on slot 0 returns the two of clubs to the grid; the next card goes there.
    dialog.SlotButton(0, false)->click();
    EXPECT_TRUE(dialog.CardButton(2, kClubs)->isEnabled());
    dialog.CardButton(kKing, kDiamonds)->click();
    EXPECT_FALSE(dialog.CardButton(kKing, kDiamonds)->isEnabled());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_assign_fixed_hand_jokers.png"));

    // Cancel changes nothing.
    const auto before = game.cards.setCards;
    QTimer::singleShot(0, dialog.CancelButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(game.cards.setCards, before);
    EXPECT_EQ(game.flow.dealPresetCards, 0);

    // OK stores the slots, a joker of its own in each joker slot, -1 for the empty slot.
    QTimer::singleShot(0, dialog.OkButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    const auto& set = game.cards.setCards;
    EXPECT_EQ(set[0], game.deck.FindCard(kKing, kDiamonds));
    EXPECT_NE(set[1], set[2]);
    EXPECT_EQ(game.deck.cards[set[1]].rank, kJokerRank);
    EXPECT_EQ(game.deck.cards[set[2]].rank, kJokerRank);
    EXPECT_EQ(set[3], game.deck.FindCard(7, kHearts));
    EXPECT_EQ(set[4], -1);
    EXPECT_EQ(game.flow.dealPresetCards, 1);
}

TEST(AssignFixedHandDialog, FiveAcesShowTheStarAndPickEmHidesSlotTwo) {
    testing_dialogs::App();
    ProfileFile store;
    Machine aces;
    ASSERT_TRUE(LoadBuiltInGame(aces.State(), store, 313));
    {
        AssignFixedHandDialog dialog(aces);
        dialog.show();
        EXPECT_TRUE(dialog.CardButton(kAce, kStars)->isVisible());
        for (int j = 0; j < 5; ++j) EXPECT_FALSE(dialog.JokerButton(j)->isVisible()) << j;
    }
    Machine pickEm;
    ASSERT_TRUE(LoadBuiltInGame(pickEm.State(), store, 350));
    AssignFixedHandDialog dialog(pickEm);
    dialog.show();
    EXPECT_FALSE(dialog.SlotButton(2, true)->isVisible());
    EXPECT_FALSE(dialog.SlotButton(2, false)->isVisible());
    EXPECT_TRUE(dialog.SlotButton(3, true)->isVisible());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_assign_fixed_hand_pick_em.png"));
}

}  // namespace
}  // namespace quintor
