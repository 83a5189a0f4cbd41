#pragma once

// The break-even meter of a progressive royal. At five coins the royal pays R credits (a meter of M
// dollars at a coin of c dollars pays M / c credits). Every hold of a starting hand is then worth
// (a + b R) / draws, a and b whole numbers from the table engine's line counts (b the hold's royal
// draws), so each hand's best play is the upper envelope of 32 lines, and the game's return, their
// weighted sum, is convex and piecewise linear in R. One walk collects each hand's envelope; a
// sweep over the envelopes' breakpoints (the meters where some hand's best hold changes: the
// strategy's steps) finds where the return crosses 100% exactly. All sums are whole numbers over
// one common denominator, so the crossing is exact.

#include <cstdint>
#include <string>
#include <vector>

#include "game_analysis/game_analysis.h"

namespace quintor {

// Exact sums: weights times numerators over the common denominator outgrow 64 bits.
__extension__ typedef __int128 Wide;

// A meter where the best hold of some starting hands changes: R = num / den credits at five coins.
struct BreakEvenStep {
    std::int64_t num = 0;
    std::int64_t den = 1;
    double dealtHands = 0.0;  // the dealt hands (out of every deal) whose best hold changes there
    double Credits() const { return static_cast<double>(num) / static_cast<double>(den); }
};

// Whether best play may differ between a royal of `from` and one of `to` credits at five coins
// (from <= to): some step lies at or above `from` and below `to`. A card made at `from` stays exact
// up to and at the next step above it (there both holds are best).
bool StepBetween(const std::vector<BreakEvenStep>& steps, std::int64_t from, std::int64_t to);

// The table's natural royal flush line, the one a progressive meter pays; -1 when it has none.
int RoyalFlushLine(const Rules& rules);

class BreakEvenAnalysis {
  public:
    // Why the break-even cannot be computed for the rules' table, or "" when it can: it needs the
    // table engine's counts over a five-card walk and a natural royal flush line.
    static std::string Refusal(const Rules& rules);

    // Walks every starting hand of the input's game at five coins on `threads` threads (0: every
    // core). False (refusal set) when the table cannot be analysed so.
    bool Run(const GameAnalysisInput& input, int threads = 0);

    std::string refusal;
    int royalLine = -1;
    std::int64_t fixedRoyal = 0;  // the table's royal pay in credits at five coins

    // The least whole number of credits R (at five coins) at which best play, re-optimised at R,
    // returns at least 100%; -1 when no meter does.
    std::int64_t breakEven = -1;
    // The same keeping, hand by hand, the hold best play picks at the table's own royal.
    std::int64_t fixedStrategyBreakEven = -1;
    // Every meter from 0 up where the best hold of some starting hands changes, ascending.
    std::vector<BreakEvenStep> steps;

    // The return in percent at a royal of `credits` at five coins, best play re-optimised there,
    // and keeping the fixed table's holds.
    double ReturnPct(std::int64_t credits) const;
    double FixedStrategyReturnPct(std::int64_t credits) const;
    // Exactly: whether the re-optimised return at `credits` is at least 100%.
    bool ReturnsAtLeast100(std::int64_t credits) const;

  private:
    struct Line {
        std::int64_t a = 0;  // over the common denominator
        std::int64_t b = 0;
    };
    Wide Total(std::int64_t credits) const;

    std::int64_t denominator_ = 1;
    double deals_ = 0.0;
    Wide target_ = 0;  // the total that returns 100%
    std::vector<std::int64_t> weightsExact_;
    std::vector<std::uint32_t> firstLine_;  // per hand: its envelope lines, then the next hand's
    std::vector<Line> envelope_;
    std::vector<Line> fixed_;  // per hand: the hold picked at the fixed royal
};

}  // namespace quintor
