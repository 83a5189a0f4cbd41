/*
 * Reads the system's calendar clock, cut to whole seconds, and shares one stateless instance that
 * is built on the first call.
 */
#include "cards/clock.h"

#include <chrono>

namespace quintor {

namespace {

class RealClock final : public Clock {
  public:
    std::int64_t NowSeconds() const override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
};

}  // namespace

const Clock& SystemClock() {
    static const RealClock clock;
    return clock;
}

}  // namespace quintor
