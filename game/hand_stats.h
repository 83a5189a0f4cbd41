#pragma once

namespace quintor {

// The evaluator's work area: the counts that describe a hand or its held part, and the tables the
// hold analysis reads. Filled by the strategy code.
struct HandStatsWork {};

}  // namespace quintor
