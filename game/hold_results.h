#pragma once

namespace quintor {

// Results of the hold analysis of one dealt hand: the value, draws, losers and per-line counts of
// each of the 32 holds, best play and the double-draw tables. Filled by the strategy code.
struct HoldResults {};

}  // namespace quintor
