#include "dialogs/bankroll_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "game/game_catalogue.h"
#include "play/poker_game.h"
#include "qt_app.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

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
        EXPECT_EQ(dialog.Figures().bankroll, std::stol(c.bankroll) * 4);
        EXPECT_TRUE(dialog.FiguresLabel()->text().contains("Chance of going broke"));
        // Three hours at 500 hands an hour.
        dialog.ByHoursButton()->setChecked(true);
        dialog.HoursEdit()->setText("3");
        dialog.SpeedEdit()->setText("500");
        dialog.ComputeButton()->click();
        EXPECT_EQ(dialog.Figures().hands, 1500);
        EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, c.screenshot));
    }
}

TEST(BankrollDialog, ABadInputSaysWhatToEnter) {
    testing_dialogs::App();
    std::string name;
    BankrollDialog dialog(Shipped(300, name), "Jacks or Better(0)");
    struct Case {
        const char* bankroll;
        const char* hands;
        const char* says;
    };
    const Case cases[] = {
        {"lots", "100", "bankroll as a dollar amount"},
        {"100", "-5", "number of hands"},
        {"100", "0", "between 1 and"},
        {"100", "2000000", "at most"},
    };
    for (const Case& c : cases) {
        dialog.BankrollEdit()->setText(c.bankroll);
        dialog.HandsEdit()->setText(c.hands);
        dialog.Compute();
        EXPECT_TRUE(dialog.FiguresLabel()->text().contains(c.says))
            << c.says << ": " << dialog.FiguresLabel()->text().toStdString();
    }
}

}  // namespace
}  // namespace quintor
