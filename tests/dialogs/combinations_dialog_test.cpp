/*
 * Drives the combinations calculator the way a user would: fill in two numbers, press Calculate,
 * read the result, and go on with the same open dialog. The rows cover ordinary counts, odd text
 * and a value too big for 32 bits. A last calculation goes past the largest deck allowed, where a
 * message box takes the place of a result.
 */
#include "dialogs/combinations_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(CombinationsDialog, CalculatesWithSeparatorsStaysOpenAndRefusesMoreThanTheDeck) {
    testing_dialogs::App();
    CombinationsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Combinations");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.CardsEdit());
    EXPECT_TRUE(dialog.CalculateButton()->isDefault());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("1849"), dialog.ResultEdit());

    struct Case {
        const char* cards;
        const char* draw;
        const char* result;
    };
    // 47 * 46 / 2 = 1,081, and "12 cards" with "3x" gives 12 * 11 * 10 / 6 = 220. Six cards cannot
    // be drawn from five, hence 0.
    const Case cases[] = {
        {"52", "5", "2,598,960"},
        {"47", "2", "1,081"},
        {"5", "6", "0"},
        {"0", "0", "1"},                         // equal numbers give 1
        {"", "", "1"},                           // no digits read as 0
        {"12 cards", "3x", "220"},               // the leading digits count
        {"57", "28", "15,033,633,249,770,520"},  // beyond 32 bits, exact
        {"52", "0", "0"},
    };
    for (const Case& c : cases) {
        dialog.CardsEdit()->setText(c.cards);
        dialog.DrawEdit()->setText(c.draw);
        dialog.CalculateButton()->click();
        EXPECT_EQ(dialog.ResultEdit()->text().toStdString(), c.result) << c.cards << " " << c.draw;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog.CardsEdit());
    }
    dialog.CardsEdit()->setText("52");
    dialog.DrawEdit()->setText("5");
    dialog.CalculateButton()->click();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_combinations.png"));

    // Past the factorial table: a message, and no figure left standing.
    QString message;
    // The answer has to be arranged before the click, because the message box blocks inside
    // click() until it is closed. Its text comes back through message.
    testing_dialogs::AnswerNextMessageBox(message);
    dialog.CardsEdit()->setText("58");
    dialog.CalculateButton()->click();
    EXPECT_TRUE(message.contains("57")) << message.toStdString();
    EXPECT_TRUE(dialog.ResultEdit()->text().isEmpty());

    dialog.DoneButton()->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace quintor
