/*
 * Runs the prompt for a number of autoplay hands through its modal loop, once for each sample text
 * and once for Cancel. A zero-delay timer is queued before exec(), so the key press or click
 * arrives while exec() is blocking and ends it; queued afterwards it could not. The return code
 * tells OK from Cancel, and Hands() is read after the dialog has closed.
 */
#include "dialogs/autoplay_hands_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(AutoplayHandsDialog, OkReportsTheLeadingNumberAndOnlyCancelReportsCancel) {
    testing_dialogs::App();
    struct Case {
        const char* text;
        int hands;
    };
    // "25 hands" reads as 25, while "x5" has no leading digits and reads as 0, like empty text.
    // Enter is still accepted for both.
    for (const Case& c :
         {Case{"2", 2}, Case{"1000", 1000}, Case{"", 0}, Case{"25 hands", 25}, Case{"x5", 0}}) {
        AutoplayHandsDialog dialog;
        dialog.HandsEdit()->setText(c.text);
        QTimer::singleShot(0, [&] {
            // Enter takes the default button, OK.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(dialog.HandsEdit(), &enter);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted) << c.text;
        EXPECT_EQ(dialog.Hands(), c.hands) << c.text;
    }

    AutoplayHandsDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Autoplay Hands");
    dialog.HandsEdit()->setText("500");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.HandsEdit());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("2102"), dialog.HandsEdit());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_autoplay_hands.png"));
    QTimer::singleShot(0, [&] { dialog.CancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace quintor
