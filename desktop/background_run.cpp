#include "desktop/background_run.h"

#include <QMetaObject>

#include "dialogs/progress_meter.h"

namespace quintor {

BackgroundRunner::~BackgroundRunner() {
    // Destroyed from inside a run's modal loop: the run stops first (its thread must be joined).
    CancelAndWait();
}

bool BackgroundRunner::Run(QWidget* over, const QString& text, const Body& body) {
    if (running_) return false;
    running_ = true;
    {
        ProgressMeter meter(over);
        if (!text.isEmpty()) meter.SetProgress(text, 0);
        MeterProgress sink(meter);
        meter_ = &meter;
        cancel_ = &sink.cancelled;
        done_.store(false);
        worker_ = std::thread([this, &body, &sink, &meter] {
            body(sink);
            done_.store(true);
            QMetaObject::invokeMethod(&meter, &ProgressMeter::Finish, Qt::QueuedConnection);
        });
        meter.exec();
        // Joins the worker; should the loop have ended before the run did (the program told to
        // quit), the run is cancelled first.
        CancelAndWait();
        meter_ = nullptr;
        cancel_ = nullptr;
    }
    running_ = false;
    emit ended();
    return true;
}

void BackgroundRunner::CancelAndWait() {
    if (!worker_.joinable()) return;
    if (!done_.load()) cancel_->store(true);
    worker_.join();
    meter_->Finish();
}

}  // namespace quintor
