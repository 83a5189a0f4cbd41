#pragma once

// "Progress Meter": the window a long job shows while it runs: a text line, a bar from 0 to 100
// and Cancel. It opens shown, centred over its parent, and keeps the rest of the program's windows
// from taking input while the job runs (they still repaint). Cancel, Escape or closing the window
// only set `cancelled`; the job notices at its next check and closes the meter itself.

#include <QDialog>
#include <QElapsedTimer>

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
    // Handles the window events that are waiting (repaints, a press of Cancel). Cheap to call
    // often: it looks at the queue at most every few milliseconds.
    void Pump();

    bool cancelled = false;

    QLineEdit* TextLine() const { return text_; }
    QProgressBar* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLineEdit* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QElapsedTimer sincePump_;
};

// A long job's progress shown in a Progress Meter; the meter's Cancel cancels the job at its next
// Pump.
class MeterProgress final : public ProgressSink {
  public:
    explicit MeterProgress(ProgressMeter& meter) : meter_(meter) {}
    void Show(const std::string& text, int percent) override {
        meter_.SetProgress(QString::fromStdString(text), percent);
    }
    void Pump() override {
        meter_.Pump();
        if (meter_.cancelled) cancelled.store(true);
    }

  private:
    ProgressMeter& meter_;
};

}  // namespace quintor
