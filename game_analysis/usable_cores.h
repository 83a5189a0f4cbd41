#pragma once

namespace quintor {

// The cores this process may run on (a container or taskset may allow fewer than the machine
// has); at least 1. The thread count of a run whose caller asked for none.
int UsableCores();

}  // namespace quintor
