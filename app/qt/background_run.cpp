/*
 * Runs a body on a worker thread under a modal progress meter and returns once that thread has
 * ended.
 */
#include "app/qt/background_run.h"

#include <QMetaObject>
#include <atomic>
#include <thread>

#include "dialogs/progress_meter.h"

namespace quintor {

bool BackgroundRunner::Run(QWidget* over, const QString& text, const Body& body) {
    if (running_) return false;
    running_ = true;
    {
        ProgressMeter meter(over);
        if (!text.isEmpty()) meter.SetProgress(text, 0);
        MeterProgress sink(meter);
        std::atomic<bool> done{false};
        std::thread worker([&] {
            body(sink);
            // Set before Finish is queued, so that a meter closed by Finish is not taken below for
            // a cancelled run.
            done.store(true);
            QMetaObject::invokeMethod(&meter, &ProgressMeter::Finish, Qt::QueuedConnection);
        });
        meter.exec();
        if (!done.load()) sink.cancelled.store(true);
        worker.join();
    }
    running_ = false;
    emit ended();
    return true;
}

}  // namespace quintor
