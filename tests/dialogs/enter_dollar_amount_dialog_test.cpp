/*
 * Drives a modal dollar entry through its buttons, then hands the accepted amount to the play
 * code. A click on OK may raise a modal message box, and exec() blocks, so the closing or clicking
 * is queued on a zero-delay timer beforehand and runs inside the nested event loop. The dialog
 * receives just the last amount, not the game, so credits and dollarIn move when EnterDollars is
 * called after acceptance.
 */
#include "dialogs/enter_dollar_amount_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "play/money.h"
#include "play/poker_game.h"
#include "qt_app.h"

namespace quintor {
namespace {

// Closes the range message as soon as it shows, counting it.
void CloseTheNextMessageBox(int& closed) {
    // The shot fires within the box's own event loop, while click() is still waiting. The counter
    // is captured by reference, so it has to outlive the shot; if no box is up, it stays 0.
    QTimer::singleShot(0, [&closed] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++closed;
            box->accept();
        }
    });
}

TEST(EnterDollarAmountDialog, OpensWithTheLastAmountInTheFocusedEdit) {
    testing_dialogs::App();
    EnterDollarAmountDialog dialog(40);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.AmountEdit()->text(), "40");
    EXPECT_EQ(QApplication::focusWidget(), dialog.AmountEdit());
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_enter_dollar_amount.png"));
}

TEST(EnterDollarAmountDialog, RefusesAmountsOutOfRangeAndChangesNothing) {
    testing_dialogs::App();
    // 0 and 1000000 lie one step outside the accepted range: the next test takes 1 and 999999.
    for (const char* text : {"0", "1000000", "", "12a", "-5", "2.5"}) {
        EnterDollarAmountDialog dialog(100);
        dialog.show();
        dialog.AmountEdit()->setText(text);
        int closed = 0;
        CloseTheNextMessageBox(closed);
        dialog.OkButton()->click();
        EXPECT_EQ(closed, 1) << text;
        EXPECT_EQ(dialog.refusals, 1) << text;
        EXPECT_TRUE(dialog.isVisible()) << text;
        // A QDialog's result is Rejected until it is accepted, so this shows that OK did not end
        // the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
        EXPECT_EQ(dialog.Amount(), 100u) << text;
    }
}

// The dialog answers the amount; the machine adds its whole credits at the coin value.
TEST(EnterDollarAmountDialog, AddsWholeCreditsAtTheCoinValue) {
    testing_dialogs::App();
    struct Case {
        const char* text;
        double coin;
        int credits;
    };
    for (const Case& c :
         {Case{"20", 0.25, 80}, Case{"25", 1.00, 25}, Case{"25", 0.05, 500}, Case{"1", 0.50, 2},
          Case{"3", 0.05, 60}, Case{"999999", 0.05, 19999980}}) {
        PokerGame game;
        // Starting from 3 credits shows that the dollars are added to the balance: 20 at 0.25
        // gives 3 + 80 = 83.
        game.settings.credits.Set(3);
        game.settings.coinValue = c.coin;
        EnterDollarAmountDialog dialog(game.settings.dollarIn);
        dialog.AmountEdit()->setText(c.text);
        QTimer::singleShot(0, [&] { dialog.OkButton()->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted) << c.text;
        EnterDollars(game, dialog.Amount());
        EXPECT_EQ(game.settings.credits, 3 + c.credits) << c.text << " at " << c.coin;
        EXPECT_EQ(game.settings.dollarIn, std::stol(c.text));
    }
    // Cancel changes nothing: the amount stays the last one and nothing is put in.
    PokerGame game;
    game.settings.credits.Set(3);
    EnterDollarAmountDialog dialog(game.settings.dollarIn);
    dialog.AmountEdit()->setText("50");
    QTimer::singleShot(0, [&] { dialog.CancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.Amount(), 100u);
    EXPECT_EQ(game.settings.credits, 3);
    EXPECT_EQ(game.settings.dollarIn, 100);
}

}  // namespace
}  // namespace quintor
