/*
 * Runs no job itself: the job reports through SetProgress, calls Pump to let waiting events
 * through, and reads `cancelled` between steps. Everything happens on the caller's thread, so
 * without Pump calls a press of Cancel would go unnoticed.
 */
#include "dialogs/progress_meter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_units.h"

namespace quintor {

namespace {
// Often enough that Cancel answers and the windows repaint well within a tenth of a second.
constexpr qint64 kPumpIntervalMs = 15;
}  // namespace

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
    connect(cancel_, &QPushButton::clicked, this, &ProgressMeter::reject);
    SizeDialog(*this, units, 254, 71);

    if (parent != nullptr) {
        // The parent may be a control inside a window, so its top-level window is used for
        // centring.
        const QWidget* over = parent->window();
        move(over->geometry().center() - rect().center());
    }
    show();
    cancel_->setFocus();
    QCoreApplication::processEvents();  // shows the window before the job starts
    sincePump_.start();
}

void ProgressMeter::SetProgress(const QString& text, int percent) {
    text_->setText(text);
    // QProgressBar ignores values outside its range; clamping makes 130 show as 100.
    bar_->setValue(std::clamp(percent, 0, 100));
}

void ProgressMeter::Pump() {
    if (sincePump_.elapsed() < kPumpIntervalMs) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Restarting afterwards keeps the time spent handling events out of the interval.
    sincePump_.restart();
}

// QDialog's own reject is not called, since it would hide the window.
void ProgressMeter::reject() {
    cancelled = true;
}

void ProgressMeter::closeEvent(QCloseEvent* event) {
    cancelled = true;
    // Ignoring the event keeps the window open.
    event->ignore();
}

}  // namespace quintor
