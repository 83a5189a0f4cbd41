/*
 * Counts the cores in the calling thread's affinity mask, falling back on the hardware thread
 * count.
 */
#include "game_analysis/usable_cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace quintor {

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    // hardware_concurrency() returns 0 when the count is unknown, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace quintor
