#pragma once

#include <cstdint>

namespace quintor {

// The one source of calendar time in the core. Deck seeding and session bookkeeping read it, so
// tests can replace it with a clock they set by hand.
class Clock {
  public:
    virtual ~Clock() = default;
    // Calendar time in whole seconds since 1 January 1970.
    virtual std::int64_t NowSeconds() const = 0;
};

// The real clock. It has no state, so one instance serves every game.
const Clock& SystemClock();

// A clock that answers what a test sets.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t seconds = 0) : seconds_(seconds) {}
    std::int64_t NowSeconds() const override { return seconds_; }
    void Set(std::int64_t seconds) { seconds_ = seconds; }
    void Advance(std::int64_t seconds) { seconds_ += seconds; }

  private:
    std::int64_t seconds_;
};

}  // namespace quintor
