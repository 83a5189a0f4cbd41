/*
 * Shows a progress bar whose Cancel only asks for a stop: Escape, the close box and the button all
 * end in ProgressMeter::Cancel, and the window stays until Finish. MeterProgress carries reports
 * to it through the event loop and turns the request into an atomic flag.
 */
#include "dialogs/progress_meter.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_units.h"

namespace quintor {

ProgressMeter::ProgressMeter(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Progress Meter"));
    setWindowModality(Qt::ApplicationModal);
    const DialogUnits units(*this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("1847"));
    text_->setReadOnly(true);
    text_->setFocusPolicy(Qt::NoFocus);
    PlaceControl(*text_, units, 7, 7, 119, 13);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("1856"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    PlaceControl(*bar_, units, 7, 25, 239, 13);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("2"));
    PlaceControl(*cancel_, units, 101, 48, 50, 14);
    cancel_->setDefault(true);
    cancel_->setFocus();
    connect(cancel_, &QPushButton::clicked, this, &ProgressMeter::reject);
    SizeDialog(*this, units, 254, 71);

    if (parent != nullptr) {
        const QWidget* over = parent->window();
        // Needs the final size, so it follows SizeDialog. A 300 by 100 meter over a window centred
        // at (500, 400) moves to (351, 351).
        move(over->geometry().center() - rect().center());
    }
}

void ProgressMeter::SetProgress(const QString& text, int percent) {
    text_->setText(text);
    bar_->setValue(std::clamp(percent, 0, 100));
}

void ProgressMeter::reject() {
    Cancel();
}

void ProgressMeter::Finish() {
    QDialog::done(QDialog::Accepted);
}

void ProgressMeter::closeEvent(QCloseEvent* event) {
    Cancel();
    event->ignore();
}

void ProgressMeter::Cancel() {
    if (cancelled) return;
    // Set before the signal, so a repeated or nested request emits nothing.
    cancelled = true;
    emit cancelRequested();
}

MeterProgress::MeterProgress(ProgressMeter& meter) : meter_(meter) {
    // Catches a cancel made before the connection below existed.
    if (meter.cancelled) cancelled.store(true);
    QObject::connect(&meter, &ProgressMeter::cancelRequested, &relay_,
                     [this] { cancelled.store(true); });
}

void MeterProgress::Show(const std::string& text, int percent) {
    const std::lock_guard lock(mutex_);
    text_ = text;
    percent_ = percent;
    // A waiting update will read the newest values: reports of 10, 20 and 30 before it runs show
    // only 30.
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        &relay_, [this] { ShowLatest(); }, Qt::QueuedConnection);
}

void MeterProgress::ShowLatest() {
    QString text;
    int percent = 0;
    {
        const std::lock_guard lock(mutex_);
        text = QString::fromStdString(text_);
        percent = percent_;
        // Cleared under the same lock as the copy, so a later report queues a new update.
        queued_ = false;
    }
    meter_.SetProgress(text, percent);
}

}  // namespace quintor
