#pragma once

namespace quintor {

// The accumulators of one whole-game analysis.
struct AnalysisTotals {};

}  // namespace quintor
