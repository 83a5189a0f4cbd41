#include "dialogs/progress_meter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(ProgressMeter, ShowsTheJobsTextAndBarAndCancelOnlyRaisesTheFlag) {
    testing_dialogs::App();
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    ProgressMeter meter(&owner);
    EXPECT_EQ(meter.windowTitle(), "Progress Meter");
    EXPECT_TRUE(meter.isVisible());
    EXPECT_TRUE(meter.isModal());
    EXPECT_FALSE(meter.cancelled);
    EXPECT_TRUE(meter.CancelButton()->isDefault());
    EXPECT_EQ(meter.findChild<QProgressBar*>("1856"), meter.Bar());

    meter.SetProgress("Analyzing game...42%", 42);
    EXPECT_EQ(meter.TextLine()->text(), "Analyzing game...42%");
    EXPECT_EQ(meter.Bar()->value(), 42);
    meter.SetProgress("Hands played...100%", 130);  // the bar stops at its end
    EXPECT_EQ(meter.Bar()->value(), 100);
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(meter, "dialog_progress_meter.png"));

    // A press of Cancel queued while the job works reaches the flag through the job's pumping,
    // and the meter stays up until the job takes it down.
    QTimer::singleShot(0, meter.CancelButton(), &QPushButton::click);
    QElapsedTimer clock;
    clock.start();
    while (!meter.cancelled && clock.elapsed() < 5000) meter.Pump();
    EXPECT_TRUE(meter.cancelled);
    EXPECT_TRUE(meter.isVisible());

    // Escape and closing the window cancel too.
    for (int way = 0; way < 2; ++way) {
        ProgressMeter other(&owner);
        if (way == 0) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&other, &escape);
        } else {
            other.close();
        }
        EXPECT_TRUE(other.cancelled) << way;
        EXPECT_TRUE(other.isVisible()) << way;
    }
}

}  // namespace
}  // namespace quintor
