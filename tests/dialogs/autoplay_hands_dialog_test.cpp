/*
 * Drives the autoplay dialog the way a player does, through its real modal loop. Since exec() does
 * not return until the dialog closes, the key presses and clicks are queued on timers before it is
 * called, and the results are read from the dialog afterwards. One test covers which typed texts
 * are taken as a number of hands, the other the extra choice of hands a round that appears when a
 * machine's count is passed to the constructor.
 */
#include "dialogs/autoplay_hands_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(AutoplayHandsDialog, OkReportsTheLeadingNumberAndRefusesNoNumber) {
    testing_dialogs::App();
    struct Case {
        const char* text;
        int hands;  // 0: refused, the dialog stays open
    };
    // Digits at the start are enough, so "25 hands" gives 25. "x5" has none there, and 0 and -3
    // are numbers but not at least one hand, so they are refused as well.
    for (const Case& c : {Case{"2", 2}, Case{"1000", 1000}, Case{"25 hands", 25}, Case{"", 0},
                          Case{"0", 0}, Case{"x5", 0}, Case{"-3", 0}}) {
        // A new dialog for each text, so that refusals counts this case alone.
        AutoplayHandsDialog dialog;
        dialog.HandsEdit()->setText(c.text);
        // The delays set the order: Enter at 0 ms, the message closed at 10 ms, Cancel at 30 ms.
        // Without the last two a refused text would leave exec() waiting forever.
        int messages = 0;
        // A refusal's message is closed as it shows; then the player gives up. The timers go with
        // the dialog.
        QTimer::singleShot(10, &dialog, [&] {
            // The cast passes over the autoplay dialog itself, which is also modal, so only a
            // message box is counted and closed.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++messages;
                box->accept();
            }
        });
        QTimer::singleShot(30, &dialog, [&] {
            if (dialog.isVisible()) dialog.CancelButton()->click();
        });
        QTimer::singleShot(0, &dialog, [&] {
            // Enter takes the default button, OK.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dialog.HandsEdit(), &enter);
        });
        const bool refused = c.hands == 0;
        // Rejected comes from the Cancel click at 30 ms, as a refusal by itself keeps the dialog
        // open.
        EXPECT_EQ(dialog.exec(), refused ? QDialog::Rejected : QDialog::Accepted) << c.text;
        EXPECT_EQ(dialog.refusals, refused ? 1 : 0) << c.text;
        EXPECT_EQ(messages, dialog.refusals) << c.text;
        if (!refused) EXPECT_EQ(dialog.Hands(), c.hands) << c.text;
    }

    AutoplayHandsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Autoplay Hands");
    dialog.HandsEdit()->setText("500");
    dialog.show();
    // focusWidget() reports focus within the active window, so the dialog must be made active
    // before the check.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.HandsEdit());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("2102"), dialog.HandsEdit());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_autoplay_hands.png"));
    QTimer::singleShot(0, [&] { dialog.CancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

// A game of rounds asks the rounds and the hands a round, the machine's count chosen first; a game
// of single hands asks nothing more than it always did.
TEST(AutoplayHandsDialog, AGameOfRoundsAlsoAsksTheHandsARound) {
    testing_dialogs::App();
    AutoplayHandsDialog single;
    // Without a machine's count there is no box, yet HandsPerRound() still answers 1, so a caller
    // need not ask which kind of dialog it has.
    EXPECT_EQ(single.HandsPerRoundBox(), nullptr);
    EXPECT_EQ(single.findChild<QComboBox*>(), nullptr);
    EXPECT_EQ(single.HandsPerRound(), 1);

    struct Case {
        int machine;
        int chosen;  // index into 1, 3, 5, 10; -1 keeps the machine's
        int expected;
    };
    // The third case passes a count of 1 and still gets the box: passing a count is what brings
    // it, not a count above one. The last starts at 3 and picks index 3, which is 10.
    for (const Case& c : {Case{5, -1, 5}, Case{10, -1, 10}, Case{1, -1, 1}, Case{3, 3, 10}}) {
        AutoplayHandsDialog dialog(nullptr, c.machine);
        ASSERT_NE(dialog.HandsPerRoundBox(), nullptr);
        EXPECT_EQ(dialog.HandsPerRoundBox()->count(), 4);
        if (c.chosen >= 0) dialog.HandsPerRoundBox()->setCurrentIndex(c.chosen);
        dialog.HandsEdit()->setText("200");
        QTimer::singleShot(0, &dialog, [&] { dialog.OkButton()->click(); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.Hands(), 200);
        EXPECT_EQ(dialog.HandsPerRound(), c.expected) << c.machine;
    }
    AutoplayHandsDialog shown(nullptr, 10);
    shown.HandsEdit()->setText("1000");
    shown.show();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(shown, "dialog_autoplay_rounds.png"));
    QTimer::singleShot(0, [&] { shown.CancelButton()->click(); });
    EXPECT_EQ(shown.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace quintor
