/*
 * Checks the trip planner's dialog against real data: the hand distributions come from the shipped
 * analysis results rather than from made-up numbers. A test fills in the bankroll and either a
 * number of hands or hours and speed, computes, then reads the result both as numbers from
 * Figures() and as text from the label. The label also carries error messages, so no message box
 * has to be closed and the dialogs are never run modally. For rounds of several hands the dialog
 * is given a RoundSource, whose callback supplies the deals when a computation first needs them.
 */
#include "dialogs/bankroll_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/game_catalogue.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "qt_app.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

// Reads the stored distribution of a game's table 0 at five coins of $0.25, and hands back the
// game's name through the second parameter. The name is set before the read because the results
// are looked up by it. The store is declared before the game that points to it, so it is destroyed
// after it. A failed read is reported but does not stop the caller, which then goes on with
// whatever the distribution holds.
HandDistribution Shipped(int id, std::string& name) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";
    SelectGame(game, id, FindBuiltInGame(id)->name, 0);
    name = game.ident.gameName;
    HandDistribution hand;
    std::string error;
    EXPECT_TRUE(ReadHandDistribution(store,
                                     std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114", name,
                                     0, game.rules->payTable, 5, 0.25, hand, error))
        << error;
    return hand;
}

// Below the figures: what they leave out, when the table has bonus rounds.
TEST(BankrollDialog, SaysWhatTheFiguresLeaveOut) {
    testing_dialogs::App();
    std::string name;
    const HandDistribution hand = Shipped(300, name);
    const std::string note = "The Spin Bonus bonus round is not in these returns.";
    // Both dialogs get the same distribution, so the difference in their text can come only from
    // the note and not from the numbers.
    BankrollDialog with(hand, "Spin Bonus Poker(0)", nullptr, note);
    EXPECT_TRUE(with.FiguresLabel()->text().contains(QString::fromStdString(note)));
    BankrollDialog without(hand, "Jacks or Better(0)");
    EXPECT_FALSE(without.FiguresLabel()->text().contains("bonus round"));
    EXPECT_TRUE(without.FiguresLabel()->text().contains("Chance of going broke"));
}

TEST(BankrollDialog, ComputesFromHandsOrHoursAndDrawsItsCharts) {
    testing_dialogs::App();
    struct Case {
        int id;
        const char* bankroll;
        const char* screenshot;
    };
    for (const Case& c : {Case{300, "100", "dialog_bankroll_jacks_or_better.png"},
                          Case{330, "250", "dialog_bankroll_deuces_wild.png"}}) {
        std::string name;
        const HandDistribution hand = Shipped(c.id, name);
        BankrollDialog dialog(hand, QString::fromStdString(name) + "(0), 5 coins of $0.25");
        dialog.show();
        dialog.BankrollEdit()->setText(c.bankroll);
        dialog.HandsEdit()->setText("2000");
        dialog.ComputeButton()->click();
        EXPECT_EQ(dialog.Figures().hands, 2000);
        // Figures are kept in credits: at $0.25 a credit, $100 is 400 and $250 is 1,000.
        EXPECT_EQ(dialog.Figures().bankroll, std::stol(c.bankroll) * 4);
        EXPECT_TRUE(dialog.FiguresLabel()->text().contains("Chance of going broke"));
        // Three hours at 500 hands an hour.
        dialog.ByHoursButton()->setChecked(true);
        dialog.HoursEdit()->setText("3");
        dialog.SpeedEdit()->setText("500");
        dialog.ComputeButton()->click();
        // 3 × 500 = 1,500. The hands field still holds 2000, so this also shows that the chosen
        // button decides which fields count.
        EXPECT_EQ(dialog.Figures().hands, 1500);
        EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, c.screenshot));
    }
}

// Hands a round: the trip counts rounds, planned from the deals of one walk of the table (fetched
// the first time only), and needs more than the one-hand bankrolls, which the figures name with
// their factor; back at one hand a round the figures are those of single hands again. Without a
// deals source the choice stays at one hand.
TEST(BankrollDialog, PlansRoundsOfSeveralHandsFromOneWalk) {
    testing_dialogs::App();
    // The store, the game and the walk counter are used by reference from the callback below, so
    // they are declared before the dialog and outlive it.
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";
    SelectGame(game, 300, "Jacks or Better", 0);
    std::string name;
    const HandDistribution hand = Shipped(300, name);
    RoundSource rounds;
    rounds.table = game.rules->payTable;
    rounds.handsPerRound = 5;
    int walks = 0;
    // Counts its calls, which is how the test tells a fresh walk of the table from deals the
    // dialog has kept.
    rounds.deals = [&](std::vector<DealDraws>& deals, std::string& error) {
        ++walks;
        return RoundDealsOf(game, deals, error);
    };
    BankrollDialog dialog(hand, "Jacks or Better(0), 5 coins of $0.25", nullptr, {}, rounds);
    dialog.show();
    EXPECT_EQ(dialog.RoundHandsBox()->currentText(), "5");
    EXPECT_EQ(dialog.ByHandsButton()->text(), "&Rounds:");
    // Opening the dialog computes nothing for rounds: the label asks for Compute and the walk has
    // not been made.
    EXPECT_EQ(dialog.FiguresLabel()->text(), "Press Compute to plan rounds of 5 hands.");
    EXPECT_EQ(walks, 0);
    dialog.BankrollEdit()->setText("100");
    dialog.HandsEdit()->setText("100");
    dialog.ComputeButton()->click();
    const QString text = dialog.FiguresLabel()->text();
    EXPECT_TRUE(text.contains("for 100 rounds of 5 hands ($6.25 a round)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Round distribution: exact")) << text.toStdString();
    EXPECT_TRUE(text.contains("One hand a round, under 5%")) << text.toStdString();
    const TripFigures five = dialog.Figures();
    // For rounds, hands holds the number of rounds and bet the credits of a whole round: 5 hands ×
    // 5 coins = 25 credits, or $6.25.
    EXPECT_EQ(five.hands, 100);
    EXPECT_EQ(five.bet, 25);
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_bankroll_five_hands.png"));

    dialog.RoundHandsBox()->setCurrentIndex(dialog.RoundHandsBox()->findText("3"));
    dialog.ComputeButton()->click();
    const TripFigures three = dialog.Figures();
    EXPECT_EQ(three.bet, 15);
    // Still one walk after a second computation: the deals do not depend on the hands a round, so
    // going from five to three reuses them.
    EXPECT_EQ(walks, 1);
    EXPECT_LT(three.bankrollFor5, five.bankrollFor5);

    // Index 0 is one hand a round, which brings back the "&Hands:" label and the single-hand
    // calculation.
    dialog.RoundHandsBox()->setCurrentIndex(0);
    dialog.ComputeButton()->click();
    BankrollDialog single(hand, "Jacks or Better(0)");
    single.BankrollEdit()->setText("100");
    single.HandsEdit()->setText("100");
    single.ComputeButton()->click();
    EXPECT_EQ(dialog.ByHandsButton()->text(), "&Hands:");
    // Compared for exact equality, not nearness: at one hand a round the dialog must give the very
    // figures of one that never had a deals source.
    EXPECT_EQ(dialog.Figures().bankrollFor5, single.Figures().bankrollFor5);
    EXPECT_EQ(dialog.Figures().brokeChance, single.Figures().brokeChance);
    EXPECT_LT(single.Figures().bankrollFor5, three.bankrollFor5);
    // No RoundSource was passed here, so the choice is disabled and stays at 1.
    EXPECT_FALSE(single.RoundHandsBox()->isEnabled());
    EXPECT_EQ(single.RoundHandsBox()->currentText(), "1");
}

TEST(BankrollDialog, ABadInputSaysWhatToEnter) {
    testing_dialogs::App();
    std::string name;
    // One dialog serves all the cases, so each must set its button and the fields that button
    // reads, or it would be judged on what the case before left behind.
    BankrollDialog dialog(Shipped(300, name), "Jacks or Better(0)");
    struct Case {
        const char* bankroll;
        const char* hands;  // nullptr: by hours
        const char* hours;
        const char* perHour;
        const char* says;  // the whole message
    };
    const char* const handsRange = "Enter the number of hands as a whole number from 1 to 100,000.";
    // Each row has a single bad input, the rest being acceptable, so the message can be traced to
    // it. The limits apply to derived values too: $100,000,000 is 400,000,000 credits, above
    // 10,000,000, and 200 hours × 600 hands is 120,000, above 100,000. Zero hours parse as a
    // number, so that row is answered with the product, 0, rather than with the request for
    // numbers.
    const Case cases[] = {
        {"lots", "100", "", "", "Enter the bankroll as a dollar amount."},
        {"100", "-5", "", "", handsRange},
        {"100", "0", "", "", handsRange},
        {"100", "2.5", "", "", handsRange},
        {"100", "2000000", "", "", handsRange},
        {"100000000", "100", "", "", "The planner takes a bankroll of at most 10,000,000 credits."},
        // Hours given: the message speaks of hours, never of a number of hands typed.
        {"100", nullptr, "x", "600", "Enter the hours and the hands played an hour as numbers."},
        {"100", nullptr, "0", "600",
         "The hours times the hands an hour come to 0 hands; the planner takes 1 to 100,000."},
        {"100", nullptr, "200", "600",
         "The hours times the hands an hour come to 120,000 hands; the planner takes 1 to "
         "100,000."},
    };
    for (const Case& c : cases) {
        dialog.BankrollEdit()->setText(c.bankroll);
        if (c.hands != nullptr) {
            dialog.ByHandsButton()->setChecked(true);
            dialog.HandsEdit()->setText(c.hands);
        } else {
            dialog.ByHoursButton()->setChecked(true);
            dialog.HoursEdit()->setText(c.hours);
            dialog.SpeedEdit()->setText(c.perHour);
        }
        dialog.Compute();
        // The whole text is compared, so the wording and the thousands separators are fixed by
        // this test.
        EXPECT_EQ(dialog.FiguresLabel()->text().toStdString(), c.says);
    }
}

}  // namespace
}  // namespace quintor
