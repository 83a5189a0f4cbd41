#pragma once

// Long work off the window's thread. A run (the whole-game analysis, autoplay, the strategy card)
// is a callable that reports through the ProgressSink it is given and stops at its next check once
// the sink is cancelled. BackgroundRunner::Run starts it on a worker thread and shows the Progress
// Meter in a modal loop of its own on the window's thread meanwhile: the run's reports reach the
// meter through the event queue, the meter's Cancel cancels the sink, and Run returns once the run
// has ended. The modal meter keeps menus and keys from starting another run or changing the game;
// the program's idle work asks Running() and leaves the file store and the machines alone until
// `ended`, and the end of the session waits for the run (CancelAndWait) before it saves.
//
// The run itself never touches Qt or the window, and its sink never runs the window's events.

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class QWidget;

namespace quintor {

class ProgressMeter;
class ProgressSink;

class BackgroundRunner final : public QObject {
    Q_OBJECT
  public:
    using Body = std::function<void(ProgressSink&)>;

    ~BackgroundRunner() override;

    // Runs `body` on a worker thread under a Progress Meter over `over` that first shows `text`
    // (nothing when empty), and returns when it has ended. Should the meter's loop end early (the
    // program told to quit), the run is cancelled and waited for. False, and nothing run, while
    // another run is going on.
    bool Run(QWidget* over, const QString& text, const Body& body);

    // True from the start of a run until just before `ended`.
    bool Running() const { return running_; }

    // Cancels the run going on and waits on the window's thread until it has stopped (at its next
    // check), so that the caller may use the store and the machines at once; the meter closes.
    // Nothing when no run is going on.
    void CancelAndWait();

  signals:
    void ended();

  private:
    bool running_ = false;
    std::thread worker_;
    std::atomic<bool> done_{false};        // the run's body has returned
    std::atomic<bool>* cancel_ = nullptr;  // the run's sink's flag
    ProgressMeter* meter_ = nullptr;
};

}  // namespace quintor
