/*
 * Turns a finished BreakEvenAnalysis into one block of text without changing it. Amounts stay in
 * credits until they are printed, when Dollars multiplies them by the coin. The summary lines come
 * first; then a filter picks steps from the analysis's ascending list, and the table prints what
 * it picked.
 */
#include "game_analysis/break_even_text.h"

#include <sstream>
#include <vector>

#include "game/number_text.h"

namespace quintor {

namespace {

constexpr std::size_t kFirstSteps = 36;

// 4000 credits at a coin of 0.25 come to 1000.00.
std::string Dollars(double credits, double coin) {
    return NumberText("%.2f", credits * coin, true);
}

}  // namespace

std::string BreakEvenText(const BreakEvenAnalysis& analysis, const std::string& gameName, int table,
                          double coin, bool allSteps) {
    std::ostringstream out;
    const double fixed = static_cast<double>(analysis.fixedRoyal);
    out << gameName << " (table " << table << "), five coins of " << NumberText("%.2f", coin, true)
        << ": a royal meter of M dollars pays M / " << NumberText("%.2f", coin) << " credits\n";
    out << "Fixed royal: " << CountText(analysis.fixedRoyal) << " credits (" << Dollars(fixed, coin)
        << "), return " << NumberText("%.4f", analysis.ReturnPct(analysis.fixedRoyal)) << "%\n";
    // A negative credits value is the analysis's mark for no break-even. It returns before pct is
    // used, so the callers below pass 0.0 in that case.
    const auto breakEvenLine = [&](const char* what, std::int64_t credits, double pct) {
        out << what;
        if (credits < 0) {
            out << "none (no meter returns 100%)\n";
            return;
        }
        out << Dollars(static_cast<double>(credits), coin) << " (" << CountText(credits)
            << " credits, return " << NumberText("%.6f", pct) << "%)\n";
    };
    breakEvenLine("Break-even meter, strategy re-optimised at every meter: ", analysis.breakEven,
                  analysis.breakEven >= 0 ? analysis.ReturnPct(analysis.breakEven) : 0.0);
    breakEvenLine(
        "Break-even meter keeping the fixed table's strategy: ", analysis.fixedStrategyBreakEven,
        analysis.fixedStrategyBreakEven >= 0
            ? analysis.FixedStrategyReturnPct(analysis.fixedStrategyBreakEven)
            : 0.0);

    // The steps from the fixed royal up.
    std::vector<BreakEvenStep> shown;
    // Without a break-even above 0, the limit falls back to twice the fixed royal.
    const double top =
        analysis.breakEven > 0 ? 2.0 * static_cast<double>(analysis.breakEven) : 2.0 * fixed;
    for (const BreakEvenStep& step : analysis.steps) {
        if (step.Credits() <= fixed) continue;
        // Stopping at the first step past the limit is enough because the steps ascend.
        if (allSteps ? step.Credits() > top : shown.size() >= kFirstSteps) break;
        shown.push_back(step);
    }
    out << "Strategy steps above the fixed royal (meters where the best hold of some starting "
           "hands changes)"
        << (allSteps ? ", up to twice the break-even, with the return just past each"
                     : ", the first " + std::to_string(kFirstSteps))
        << ":\n";
    out << "       Meter      Credits   Dealt hands" << (allSteps ? "    Return%" : "") << '\n';
    for (const BreakEvenStep& step : shown) {
        out << CFormat("%12s %12s %13s", Dollars(step.Credits(), coin).c_str(),
                       NumberText("%.2f", step.Credits()).c_str(),
                       NumberText("%.0f", step.dealtHands).c_str());
        // Each return takes a pass over every hand's envelope, so only the long listing pays for
        // it. A step at 4166.67 credits is evaluated at 4167, one at exactly 5000 at 5001.
        if (allSteps) {
            // The return is continuous: at the step's whole credit above it.
            const auto credits = static_cast<std::int64_t>(step.Credits()) + 1;
            out << CFormat(" %10s", NumberText("%.4f", analysis.ReturnPct(credits)).c_str());
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace quintor
