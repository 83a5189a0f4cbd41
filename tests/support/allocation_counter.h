#pragma once

namespace quintor::testing_support {

// Heap allocations made by the whole program so far. Linking this in replaces the global operator
// new with one that counts, so a test or a benchmark can show that a piece of code allocates
// nothing.
long AllocationCount();

}  // namespace quintor::testing_support
