#include "dialogs/progress_meter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <thread>

#include "qt_app.h"

namespace quintor {
namespace {

// Runs the window thread's events until `done` holds or five seconds have gone.
template <typename Done>
bool WaitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

TEST(ProgressMeter, ShowsTheJobsTextAndBarAndCancelOnlyRaisesTheFlagUntilFinish) {
    testing_dialogs::App();
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    ProgressMeter meter(&owner);
    EXPECT_EQ(meter.windowTitle(), "Progress Meter");
    EXPECT_EQ(meter.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(meter.cancelled);
    EXPECT_TRUE(meter.CancelButton()->isDefault());
    EXPECT_EQ(meter.findChild<QProgressBar*>("1856"), meter.Bar());

    meter.SetProgress("Analyzing game...42%", 42);
    EXPECT_EQ(meter.TextLine()->text(), "Analyzing game...42%");
    EXPECT_EQ(meter.Bar()->value(), 42);
    meter.SetProgress("Hands played...100%", 130);  // the bar stops at its end
    EXPECT_EQ(meter.Bar()->value(), 100);

    // In its modal loop: Cancel raises the flag and says so once, and the meter stays up until
    // the job's end closes it.
    int asked = 0;
    QObject::connect(&meter, &ProgressMeter::cancelRequested, [&] { ++asked; });
    bool shownModal = false;
    bool openAfterCancel = false;
    QTimer::singleShot(0, &meter, [&] {
        shownModal = QApplication::activeModalWidget() == &meter;
        EXPECT_TRUE(testing_dialogs::SaveScreenshot(meter, "dialog_progress_meter.png"));
        meter.CancelButton()->click();
        meter.CancelButton()->click();
        QTimer::singleShot(20, &meter, [&] {
            openAfterCancel = meter.isVisible();
            meter.Finish();
        });
    });
    EXPECT_EQ(meter.exec(), QDialog::Accepted);
    EXPECT_TRUE(shownModal);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(meter.cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(meter.isVisible());

    // Escape and closing the window cancel too, and leave the meter open.
    for (int way = 0; way < 2; ++way) {
        ProgressMeter other(&owner);
        other.show();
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

TEST(ProgressMeter, MeterProgressTakesReportsFromAnotherThreadAndCancelReachesTheJob) {
    testing_dialogs::App();
    ProgressMeter meter;
    MeterProgress sink(meter);

    // Reports from a worker show once the window thread takes its events, the latest of them.
    std::thread worker([&] {
        for (int percent = 0; percent <= 100; ++percent) {
            sink.Show("Hands played..." + std::to_string(percent) + "%", percent);
        }
    });
    worker.join();
    EXPECT_EQ(meter.TextLine()->text(), "");  // nothing is drawn from the worker itself
    EXPECT_TRUE(WaitFor([&] { return meter.Bar()->value() == 100; }));
    EXPECT_EQ(meter.TextLine()->text(), "Hands played...100%");

    // The job's Pump runs none of the window's events.
    bool ran = false;
    QTimer::singleShot(0, &meter, [&] { ran = true; });
    sink.Pump();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(WaitFor([&] { return ran; }));

    // Cancel on the meter cancels the job.
    EXPECT_FALSE(sink.cancelled.load());
    meter.CancelButton()->click();
    EXPECT_TRUE(sink.cancelled.load());

    // A meter already cancelled gives a cancelled sink.
    MeterProgress late(meter);
    EXPECT_TRUE(late.cancelled.load());
}

}  // namespace
}  // namespace quintor
