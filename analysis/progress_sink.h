#pragma once

// What a long computation tells the person waiting for it, and how it learns that they gave up.
// The desktop program's progress window implements it; the command line prints a percentage; tests
// script it. Only the thread that started the computation calls these functions.

#include <atomic>
#include <string>

namespace quintor {

class ProgressSink {
  public:
    virtual ~ProgressSink() = default;

    // The text line ("Analyzing game...42%") and the bar position 0..100, set whenever the whole
    // percentage changes.
    virtual void Show(const std::string& text, int percent) = 0;
    // Called often, between steps of the computation and while it waits for its workers. The
    // window's runs are on a worker thread, so its sink has nothing to do here; a test's sink may
    // act in the middle of a run (cancel it at a chosen step).
    virtual void Pump() {}

    // Set by Cancel (from any thread, or a signal handler); the computation stops at its next
    // check.
    std::atomic<bool> cancelled{false};
};

// A sink that shows nothing and is never cancelled unless told so.
class SilentProgress : public ProgressSink {
  public:
    void Show(const std::string&, int) override {}
};

}  // namespace quintor
