/*
 * Checks the warning that asks whether to go on with a play worse than the best one. The first
 * test shows it without blocking and looks at its text, default button, focus and analysis button.
 * The second answers it by Yes, No, Escape and Enter, each queued on a zero-delay timer before
 * exec(), because exec() returns only once the dialog has closed. Of these answers, Yes alone
 * gives Accepted.
 */
#include "dialogs/best_play_error_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "qt_app.h"

namespace quintor {
namespace {

// The figures agree with each other: 1.5370 - 0.3592 = 1.1778, and 1.1778 / 0.25 = 4.7112 coins.
// The carriage returns are in the input so that the test can see them dropped.
const char* kMessage =
    "AA___ is the best play for this hand. Continue?\r\n\r\nBest Play Return ($): 1.5370   "
    "\r\nYour Play Return ($): 0.3592   \r\nCost of error ($): 1.1778   \r\nCost in Coin: "
    "4.7112   \r\n\r\n";

TEST(BestPlayErrorDialog, NoIsTheDefaultAndHasTheFocusAndAnalysisWaitsForItsDialog) {
    testing_dialogs::App();
    BestPlayErrorDialog dialog(kMessage);
    EXPECT_EQ(dialog.windowTitle(), "Best Play Error");
    dialog.show();
    // focusWidget() needs an active window, so the dialog is activated before the focus is read.
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(dialog.NoButton()->isDefault());
    EXPECT_FALSE(dialog.YesButton()->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), dialog.NoButton());
    EXPECT_FALSE(dialog.AnalysisButton()->isEnabled());
    EXPECT_TRUE(dialog.MessageText().startsWith("AA___ is the best play for this hand."));
    EXPECT_FALSE(dialog.MessageText().contains('\r'));
    EXPECT_TRUE(dialog.MessageText().contains("Cost in Coin: 4.7112"));
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_best_play_error.png"));

    int opened = 0;
    // Setting a handler is what enables the button. The handler holds opened by reference, and the
    // click runs it before click() returns.
    dialog.SetAnalysis([&] { ++opened; });
    EXPECT_TRUE(dialog.AnalysisButton()->isEnabled());
    dialog.AnalysisButton()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(dialog.isVisible());  // still waiting for Yes or No
}

TEST(BestPlayErrorDialog, YesGoesOnAndNoOrEscapeKeepsTheHand) {
    testing_dialogs::App();
    {
        BestPlayErrorDialog dialog(kMessage);
        QTimer::singleShot(0, [&] { dialog.YesButton()->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    {
        BestPlayErrorDialog dialog(kMessage);
        QTimer::singleShot(0, [&] { dialog.NoButton()->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    {
        BestPlayErrorDialog dialog(kMessage);
        QTimer::singleShot(0, [&] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    {
        // Enter takes the default button, No.
        BestPlayErrorDialog dialog(kMessage);
        QTimer::singleShot(0, [&] {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &enter);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}

}  // namespace
}  // namespace quintor
