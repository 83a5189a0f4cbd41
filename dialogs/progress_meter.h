#pragma once

// "Progress Meter": the window a long job shows while it runs on a worker thread: a text line, a
// bar from 0 to 100 and Cancel. Its owner runs it modally (exec) over the main window, centred
// there, so the rest of the program's windows take no input while the job runs (they still
// repaint). Cancel, Escape or closing the window only set `cancelled` and say so (cancelRequested);
// the job notices at its next check, and Finish, called when the job has ended, closes the meter.

#include <QDialog>
#include <QObject>
#include <mutex>
#include <string>

#include "analysis/progress_sink.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quintor {

class ProgressMeter final : public QDialog {
    Q_OBJECT
  public:
    explicit ProgressMeter(QWidget* parent = nullptr);

    // The job's text ("Hands played...42%") and the bar's position.
    void SetProgress(const QString& text, int percent);

    bool cancelled = false;

    QLineEdit* TextLine() const { return text_; }
    QProgressBar* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }

  signals:
    // The first press of Cancel (or Escape, or closing the window).
    void cancelRequested();

  public slots:
    void reject() override;
    // The job has ended: the meter closes and its modal loop returns.
    void Finish();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Cancel();

    QLineEdit* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

// A long job's progress shown in a Progress Meter, reported from the job's own thread: each report
// reaches the meter through the window thread's event queue (when reports come faster than the
// window takes them, only the latest is shown), and the meter's Cancel sets `cancelled`. Pump does
// nothing: the job never runs the window's events. Lives on the meter's thread and goes before the
// meter (declare it after the meter).
class MeterProgress final : public ProgressSink {
  public:
    explicit MeterProgress(ProgressMeter& meter);
    void Show(const std::string& text, int percent) override;

  private:
    void ShowLatest();

    ProgressMeter& meter_;
    QObject relay_;  // the queued reports go through it, and are dropped with it
    std::mutex mutex_;
    std::string text_;
    int percent_ = 0;
    bool queued_ = false;  // a report is on its way to the meter
};

}  // namespace quintor
