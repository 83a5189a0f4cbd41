#pragma once

// Every pause of the play sequences goes through a Pacer, so tests can run the sequences at once.

#include <functional>

namespace quintor {

class Pacer {
  public:
    virtual ~Pacer() = default;
    // Waits about ms milliseconds while the window keeps painting. The player's input waits until
    // the sequence is over, except with allowInput (the payout count-up), when it arrives at once
    // (the view notes it and queues it).
    virtual void Pause(int ms, bool allowInput = false) = 0;
};

// Real time: a nested event loop ended by a timer.
class EventLoopPacer final : public Pacer {
  public:
    void Pause(int ms, bool allowInput = false) override;
};

// No waiting at all; adds up the time asked for and can run a hook at every pause (tests use it to
// feed input in the middle of a sequence).
class ZeroPacer final : public Pacer {
  public:
    void Pause(int ms, bool = false) override {
        total += ms;
        ++count;
        if (hook) hook(ms);
    }
    long total = 0;
    long count = 0;
    std::function<void(int)> hook;
};

}  // namespace quintor
