/*
 * Turns the final-hand counts of an analysis into the chances of each net win or loss of one hand.
 * The counts come either from the stored rows, which ReadStoredLineCounts parses and cross-checks,
 * or straight from the totals of a run in memory. Both routes fill a StoredLineCounts and end in
 * MakeHandDistribution, which checks the pays against the table and scales the counts to
 * probabilities. Entry i of the counts, of the pays and of the table's lines must mean the same
 * pay line throughout. A step that fails returns false and leaves a message in error.
 */
#include "analysis/hand_distribution.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "analysis/analysis_files.h"
#include "game/game_type.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr int kValueChars = 512;
// The limit is held as a double so that a parsed pay can be compared before it is cast; converting
// a double beyond the range of int is undefined.
constexpr double kMaxStoredPay = std::numeric_limits<int>::max();

// Field `index` of a ";"-joined row, with its thousands separators removed; false when the row is
// shorter or the field is no finite, non-negative number.
bool RowField(std::string_view row, int index, double& value) {
    // Each pass cuts off one leading field with its semicolon, so running out of semicolons means
    // that the row is too short.
    for (int i = 0; i < index; ++i) {
        const size_t semicolon = row.find(';');
        if (semicolon == std::string_view::npos) return false;
        row.remove_prefix(semicolon + 1);
    }
    // In the last field find returns npos, and substr then takes all that is left.
    row = row.substr(0, row.find(';'));
    std::string digits;
    // "1,234,567" becomes "1234567"; from_chars would otherwise stop at the first comma or fail on
    // a leading space.
    for (const char c : row) {
        if (c != ',' && c != ' ') digits += c;
    }
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The whole field must be used up, so an odds text such as "1:20.50", where parsing stops at
    // the colon, is refused.
    return ec == std::errc() && ptr == end && std::isfinite(value) && value >= 0.0;
}

}  // namespace

// The counts are filled as the rows are read, so after a failure they may be half done; use them
// only when the result is true.
bool ReadStoredLineCounts(ProfileFile& store, const std::string& resultsFile,
                          const std::string& section, int lineCount, StoredLineCounts& counts,
                          std::string& error, int bet, bool secondDraw) {
    constexpr const char* kAbsent = "not found";
    const auto get = [&](const std::string& key) {
        return store.GetString(section, ResultKey(bet, key), kAbsent, kValueChars, resultsFile);
    };
    // WriteResultsSection writes ER in every section, so its absence means that no run was stored
    // at this bet. Faults found after this point are reported as damage instead.
    if (get("ER") == kAbsent) {
        if (bet == 5) {
            error = "No stored analysis for " + section + ": run Analyze > Game for it first.";
        } else {
            const std::string coins = std::to_string(bet) + (bet == 1 ? " coin" : " coins");
            error = "No stored analysis for " + section + " at " + coins +
                    " (the pays and best play differ from five coins): run Analyze > Game at " +
                    coins + " for it first (quintor-cli analyze-game --bet " + std::to_string(bet) +
                    ").";
        }
        return false;
    }
    const std::string damaged = "The stored analysis of " + section + " is damaged (";
    // The loop below appends to the vectors, so entries from an earlier call have to go first.
    counts = StoredLineCounts{};
    // Final: finalHands[0..5], finalTotal, finalAllPossible. Payline: pay, lineHits[0..5],
    // lineTotal, lineAllPossible, odds... Nothing: "0", nothingHits[0..5], nothingTotal,
    // nothingAllPossible, ...
    if (!RowField(get("Final"), 7, counts.total) || counts.total <= 0.0) {
        error = damaged + "Final): run Analyze > Game for it again.";
        return false;
    }
    for (int line = 0; line < lineCount; ++line) {
        const std::string key = "Payline" + std::to_string(line);
        // A missing row comes back as the absent marker, which RowField rejects as no number, so a
        // section with too few lines ends in the damage message too.
        const std::string row = get(key);
        double pay = 0.0, all = 0.0;
        // A pay beyond what an int holds is no pay of a table (and no value to convert).
        if (!RowField(row, 0, pay) || !RowField(row, 8, all) || pay > kMaxStoredPay) {
            error = damaged + key + "): run Analyze > Game for it again.";
            return false;
        }
        counts.pays.push_back(static_cast<int>(pay));
        counts.lines.push_back(all);
    }
    double sum = 0.0;
    if (!RowField(get("Nothing"), 8, counts.nothing)) {
        error = damaged + "Nothing): run Analyze > Game for it again.";
        return false;
    }
    if (secondDraw) {
        // The line counts are those of the first draw; the chances of the hand as played, second
        // draw included, are kept apart.
        const std::string row = get("SecondDraw");
        // Tested apart from the parsing, because a section without this row is sound but lacks
        // what a double-draw game needs, and it gets its own message.
        if (row == kAbsent) {
            error = "The stored analysis of " + section +
                    " does not count the second draw: run Analyze > Game for it again.";
            return false;
        }
        // Runs one step past the lines: with 9 lines, fields 0 to 8 replace the line counts and
        // field 9 replaces the count of hands paying nothing. The pays and the total stay, so the
        // sum below is still checked against Final.
        for (int line = 0; line <= lineCount; ++line) {
            double value = 0.0;
            if (!RowField(row, line, value)) {
                error = damaged + "SecondDraw): run Analyze > Game for it again.";
                return false;
            }
            (line < lineCount ? counts.lines[line] : counts.nothing) = value;
        }
    }
    sum = counts.nothing;
    for (const double c : counts.lines) sum += c;
    // The counts are printed whole, so their sum may differ from the total by a few rounding units.
    if (std::fabs(sum - counts.total) > 1e-9 * counts.total + lineCount + 1.0) {
        error = damaged + "the line counts do not add up to Final): run Analyze > Game again.";
        return false;
    }
    return true;
}

double HandDistribution::MeanNet() const {
    double mean = 0.0;
    for (const HandOutcome& o : outcomes) mean += o.probability * static_cast<double>(o.net);
    return mean;
}

// In squared credits at the whole bet, not per coin. A net of -5 with chance 0.8 and of 15 with
// chance 0.2 has mean -1 and variance 0.8 x 16 + 0.2 x 256 = 64.
double HandDistribution::VarianceNet() const {
    const double mean = MeanNet();
    double v = 0.0;
    for (const HandOutcome& o : outcomes) {
        const double d = static_cast<double>(o.net) - mean;
        v += o.probability * d * d;
    }
    return v;
}

double HandDistribution::TopLineProbability() const {
    double p = 0.0;
    for (const HandOutcome& o : outcomes) {
        if (o.topLine) p += o.probability;
    }
    return p;
}

// All checks come before out is touched, so a failure leaves the caller's distribution as it was.
// counts.pays needs an entry for each entry of counts.lines; counts.total is not used. A bet below
// 1 is refused, which also keeps ReturnRatio from dividing by zero.
bool MakeHandDistribution(const PayTable& table, const StoredLineCounts& counts, int bet,
                          double coin, HandDistribution& out, std::string& error) {
    const int lineCount = static_cast<int>(counts.lines.size());
    if (bet < 1 || lineCount > static_cast<int>(table.lines.size())) {
        error = "The analysis does not fit the pay table.";
        return false;
    }
    double sum = counts.nothing;
    for (int line = 0; line < lineCount; ++line) {
        if (counts.pays[line] != PayColumn(table.lines[line], bet)) {
            error = "The pay table was changed after its analysis: run Analyze > Game again.";
            return false;
        }
        sum += counts.lines[line];
    }
    if (sum <= 0.0) {
        error = "The stored analysis holds no hands.";
        return false;
    }
    out = HandDistribution{};
    out.bet = bet;
    out.coin = coin;
    // The chances are normalised by the counts' own sum so that they add up to 1 exactly as far
    // as doubles go.
    const auto add = [&](long net, double count, bool top) {
        // A line that never occurs leaves no outcome, so the list may be shorter than the pay
        // table.
        if (count <= 0.0) return;
        // Looks for an outcome with the same net to add to. A line paying 0 nets the same loss as
        // a hand paying nothing and joins it, but the top line neither joins another outcome nor
        // is joined.
        for (HandOutcome& o : out.outcomes) {
            if (o.net == net && !o.topLine && !top) {
                o.probability += count / sum;
                return;
            }
        }
        out.outcomes.push_back({net, count / sum, top});
    };
    add(-bet, counts.nothing, false);
    for (int line = 0; line < lineCount; ++line) {
        const PayLine& l = table.lines[line];
        // At five coins maxPayout is already the pay for the whole bet, while payout is per coin:
        // 25 at a bet of 3 pays 75, a net of 72.
        const long pay = bet == 5 ? l.maxPayout : static_cast<long>(l.payout) * bet;
        add(pay - bet, counts.lines[line], line == 0);
    }
    // Ascending by net, the largest loss first. If the top line shares its net with another
    // outcome, the order of those two is not fixed.
    std::sort(out.outcomes.begin(), out.outcomes.end(),
              [](const HandOutcome& a, const HandOutcome& b) { return a.net < b.net; });
    return true;
}

// Needs totals whose All Possible counts are already set. The second-draw chances may be on
// another scale than those counts, because MakeHandDistribution divides by the sum of whatever it
// is given.
bool HandDistributionOfTotals(const PayTable& table, const AnalysisTotals& totals, int bet,
                              double coin, HandDistribution& out, std::string& error) {
    const int lineCount = std::min(ResultLineCount(table), static_cast<int>(kMaxPayLines));
    const bool secondDraw = table.type == kTypeDoubleDraw;
    StoredLineCounts counts;
    for (int line = 0; line < lineCount; ++line) {
        counts.lines.push_back(secondDraw ? totals.secondDrawChance[line]
                                          : totals.lineAllPossible[line]);
        counts.pays.push_back(PayColumn(table.lines[line], bet));
    }
    counts.nothing = secondDraw ? totals.secondDrawNothingChance : totals.nothingAllPossible;
    return MakeHandDistribution(table, counts, bet, coin, out, error);
}

bool ReadHandDistribution(ProfileFile& store, const std::string& resultsFile,
                          const std::string& gameName, int tableIndex, const PayTable& table,
                          int bet, double coin, HandDistribution& out, std::string& error) {
    const std::string section = gameName + "(" + std::to_string(tableIndex) + ")";
    StoredLineCounts counts;
    // The line count comes from the same function that limited the rows when they were written.
    // The && stops at the first failure, so error holds the message of the step that failed.
    return ReadStoredLineCounts(store, resultsFile, section, ResultLineCount(table), counts, error,
                                bet, table.type == kTypeDoubleDraw) &&
           MakeHandDistribution(table, counts, bet, coin, out, error);
}

}  // namespace quintor
