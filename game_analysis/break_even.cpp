/*
 * Finds, in whole numbers, how a game's return grows with the royal's pay and where it reaches
 * 100%. Run refuses unsuitable tables, then threads take pieces of the walk and write one PieceOut
 * per piece; after the join the calling thread merges these in plan order and sweeps the sorted
 * changes. The merged weights, envelopes and fixed lines share one hand index. The return queries
 * read them and need a Run that returned true; until then target_ is 0 and the percentages come
 * back as 0.
 */
#include "game_analysis/break_even.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "game/combinatorics.h"
#include "game/hand_rank.h"
#include "game_analysis/hand_walk.h"
#include "game_analysis/suit_classes.h"
#include "game_analysis/usable_cores.h"
#include "strategy/table_engine.h"

namespace quintor {

namespace {

// Where some hand's best hold changes: at R = p / q its best line gains da and db (times weight).
struct Change {
    std::int64_t p = 0;
    std::int64_t q = 1;
    std::int64_t weight = 0;
    std::int64_t da = 0;
    std::int64_t db = 0;
};

// Cross products compare the fractions without rounding: 1/3 comes before 1/2 because 1 * 2 < 1 *
// 3. This needs q above zero, which holds because only a line with a larger b overtakes.
bool Before(const Change& x, const Change& y) {
    return static_cast<Wide>(x.p) * y.q < static_cast<Wide>(y.p) * x.q;
}
bool Same(const Change& x, const Change& y) {
    return static_cast<Wide>(x.p) * y.q == static_cast<Wide>(y.p) * x.q;
}

// What one piece of the walk yields, filled by a single thread. weights, lineCounts and fixed hold
// one entry per hand; envelope strings the hands' lines together, and lineCounts tells where to
// cut it.
struct PieceOut {
    std::vector<std::int64_t> weights;
    std::vector<std::uint32_t> lineCounts;  // envelope lines per hand
    std::vector<std::pair<std::int64_t, std::int64_t>> envelope;
    std::vector<std::pair<std::int64_t, std::int64_t>> fixed;
    std::vector<Change> changes;
    bool failed = false;
};

// Ceiling of x / y for y > 0.
Wide CeilDiv(Wide x, Wide y) {
    // Integer division drops the fraction towards zero, already the ceiling for a negative x: -7 /
    // 2 gives -3. A positive x needs y - 1 added first: 7 / 2 becomes 8 / 2 = 4.
    if (x <= 0) return -((-x) / y);
    return (x + y - 1) / y;
}

}  // namespace

bool StepBetween(const std::vector<BreakEvenStep>& steps, std::int64_t from, std::int64_t to) {
    for (const BreakEvenStep& s : steps) {
        const Wide num = s.num;
        // Multiplying by den keeps the test exact: a step at 9/2 lies between 4 and 5, since 9 >=
        // 8 and 9 < 10.
        if (num >= static_cast<Wide>(from) * s.den && num < static_cast<Wide>(to) * s.den)
            return true;
    }
    return false;
}

int RoyalFlushLine(const Rules& rules) {
    const int lines = rules.LineCount();
    for (int i = 0; i < lines; ++i) {
        if (rules.payTable.lines[i].rank == kRoyalFlush) return i;
    }
    return -1;
}

std::string BreakEvenAnalysis::Refusal(const Rules& rules) {
    const std::string whole = WholeGameAnalysisRefusal(rules);
    if (!whole.empty()) return whole;
    const VariantFacts& v = rules.variant;
    bool places = false;
    for (int i = 0; i < rules.LineCount(); ++i) {
        if (rules.payTable.lines[i].rank == kFourAcesBonus) places = true;
    }
    if (!HoldTables::Applies(rules) || v.pickEmPiles || v.acesBonusOrder || v.doubleDraw ||
        v.sneakPeak || places) {
        return "Break-even meter not available for " + rules.gameName + ".";
    }
    if (RoyalFlushLine(rules) < 0) {
        return "Break-even meter not available for " + rules.gameName + ": no royal flush line.";
    }
    return "";
}

// The whole object is reset first, so a second Run inherits nothing and each early return leaves
// both break-evens at -1.
bool BreakEvenAnalysis::Run(const GameAnalysisInput& input, int threads) {
    const Rules& rules = *input.rules;
    *this = BreakEvenAnalysis{};
    refusal = Refusal(rules);
    if (!refusal.empty()) return false;
    const int cores = threads > 0 ? threads : UsableCores();
    const std::shared_ptr<const HoldTables> tables =
        TablesFor(rules, input.deck, 5, input.tables, cores);
    if (tables == nullptr || !tables->Fits(rules, input.deck, 5)) {
        refusal = "Break-even meter not available for " + rules.gameName + ".";
        return false;
    }
    royalLine = RoyalFlushLine(rules);
    fixedRoyal = rules.payTable.lines[royalLine].maxPayout;
    const int left = rules.payTable.deckSize - 5;
    // A hold drawing k cards has C(left, k) draws, so the least common multiple puts all holds
    // over one denominator. With 47 cards left the counts 1, 47, 1081, 16215, 178365 and 1533939
    // give 7669695.
    for (int k = 0; k <= 5; ++k) denominator_ = std::lcm(denominator_, Binomial(left, k));

    GameAnalysisInput atFive = input;
    atFive.bet = 5;
    const SuitClassCatalogue catalogue;
    const WalkPlan plan = PlanWalk(rules);
    std::vector<PieceOut> pieces(plan.pieces.size());
    std::atomic<std::size_t> next{0};
    const std::int64_t denominator = denominator_;
    const int royal = royalLine;
    const std::int64_t royalPay = fixedRoyal;
    auto work = [&]() {
        WalkWorker worker(atFive, tables.get());
        HoldSums sums;
        LineCountsByHold counts;
        for (;;) {
            // Each index goes to one thread only, and pieces keeps its size while the threads run,
            // so the results need no lock.
            const std::size_t index = next.fetch_add(1);
            if (index >= pieces.size()) return;
            PieceOut& out = pieces[index];
            auto visit = [&](long weight) {
                // The hold best play picks at the fixed table, ties as the analysis breaks them.
                EvaluatePlacedHand(worker, weight);
                std::array<int, 5> cards{};
                // The flag set here makes the merge refuse the whole run rather than report a
                // return with hands left out.
                if (!tables->IndicesOf(worker.placed.cards, cards)) {
                    out.failed = true;
                    return false;
                }
                tables->AllLineCounts(HoldTables::HandOf(cards), sums, counts);
                std::array<std::pair<std::int64_t, std::int64_t>, kHoldMasks> line{};
                for (int m = 0; m < kHoldMasks; ++m) {
                    // The division leaves no remainder, as denominator is a multiple of the draw
                    // count. For four cards to a royal, 47 draws paying 4300 in total with one
                    // royal at 4000 give a = 300 and b = 1, both times 163185.
                    const std::int64_t scale = denominator / sums.draws[m];
                    const std::int64_t royals = counts[m][royal];
                    line[m] = {(sums.pay[m] - royals * royalPay) * scale, royals * scale};
                }
                out.weights.push_back(weight);
                out.fixed.push_back(line[worker.bestHold.Bits()]);
                // The upper envelope from R = 0 up: the best line at 0 (the steeper of equals),
                // then each time the line that overtakes it first.
                int current = 0;
                for (int m = 1; m < kHoldMasks; ++m) {
                    if (line[m].first > line[current].first ||
                        (line[m].first == line[current].first &&
                         line[m].second > line[current].second)) {
                        current = m;
                    }
                }
                std::uint32_t n = 1;
                out.envelope.push_back(line[current]);
                for (;;) {
                    int overtaker = -1;
                    std::int64_t p = 0, q = 1;
                    for (int m = 0; m < kHoldMasks; ++m) {
                        const std::int64_t db = line[m].second - line[current].second;
                        if (db <= 0) continue;
                        const std::int64_t da = line[current].first - line[m].first;
                        // da / db is the meter where line m catches the current one. The least
                        // wins, and at a tie the steepest, so a hand changes at most once per
                        // meter. From (10, 0) with (8, 1) and (0, 3) the crossings are 2 and 10/3,
                        // so (8, 1) follows, then (0, 3) at 8 / 2 = 4.
                        const Wide lhs = static_cast<Wide>(da) * q;
                        const Wide rhs = static_cast<Wide>(p) * db;
                        if (overtaker < 0 || lhs < rhs ||
                            (lhs == rhs && line[m].second > line[overtaker].second)) {
                            overtaker = m;
                            p = da;
                            q = db;
                        }
                    }
                    if (overtaker < 0) break;
                    // The stored da equals -p and db equals q, so at R = p / q they cancel and the
                    // total does not jump at a step.
                    out.changes.push_back({p, q, weight,
                                           line[overtaker].first - line[current].first,
                                           line[overtaker].second - line[current].second});
                    current = overtaker;
                    out.envelope.push_back(line[current]);
                    ++n;
                }
                out.lineCounts.push_back(n);
                return true;
            };
            WalkPieceOf(worker.placed, catalogue, plan, plan.pieces[index], visit);
        }
    };
    const int used = std::max(1, std::min<int>(cores, static_cast<int>(pieces.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < used; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::vector<Change> changes;
    Wide c = 0, s = 0, deals = 0;
    for (const PieceOut& piece : pieces) {
        if (piece.failed) {
            refusal = "Break-even meter not available for " + rules.gameName + ".";
            return false;
        }
        std::size_t line = 0;
        for (std::size_t h = 0; h < piece.weights.size(); ++h) {
            const std::int64_t w = piece.weights[h];
            firstLine_.push_back(static_cast<std::uint32_t>(envelope_.size()));
            for (std::uint32_t i = 0; i < piece.lineCounts[h]; ++i, ++line) {
                envelope_.push_back({piece.envelope[line].first, piece.envelope[line].second});
            }
            // A hand's first envelope line is its best at R = 0, so c and s begin as the total's
            // constant and slope on the first segment.
            const auto& first = envelope_[firstLine_.back()];
            c += static_cast<Wide>(w) * first.a;
            s += static_cast<Wide>(w) * first.b;
            deals += w;
            weightsExact_.push_back(w);
            fixed_.push_back({piece.fixed[h].first, piece.fixed[h].second});
        }
        changes.insert(changes.end(), piece.changes.begin(), piece.changes.end());
    }
    firstLine_.push_back(static_cast<std::uint32_t>(envelope_.size()));
    deals_ = static_cast<double>(deals);
    target_ = deals * 5 * denominator_;

    std::sort(changes.begin(), changes.end(), Before);
    for (std::size_t i = 0; i < changes.size();) {
        BreakEvenStep step;
        const std::int64_t g = std::gcd(changes[i].p, changes[i].q);
        step.num = g != 0 ? changes[i].p / g : 0;
        step.den = g != 0 ? changes[i].q / g : 1;
        std::size_t j = i;
        // Fractions such as 6/4 and 3/2 count as the same meter and become one step in lowest
        // terms.
        for (; j < changes.size() && Same(changes[j], changes[i]); ++j) {
            step.dealtHands += static_cast<double>(changes[j].weight);
        }
        steps.push_back(step);
        i = j;
    }

    // The sweep: on each segment the total is c + s R; it crosses the target on the first
    // segment whose end reaches it.
    if (c >= target_) {
        breakEven = 0;
    } else {
        for (std::size_t i = 0; i <= changes.size() && breakEven < 0; ++i) {
            const bool last = i == changes.size();
            // With s at 0 the total is flat and cannot cross, and the division below needs s above
            // 0. After the last change the segment has no end, so any positive slope reaches the
            // target.
            if (s > 0 &&
                (last || (c * changes[i].q + s * changes[i].p >= target_ * changes[i].q))) {
                // The crossing is rounded up to whole credits: c = 90, s = 3 and a target of 100
                // give 10 / 3, so 4. If that lies past the segment's end, best play pays at least
                // as much there, so the answer still holds.
                breakEven = static_cast<std::int64_t>(CeilDiv(target_ - c, s));
                break;
            }
            if (last) break;
            c += static_cast<Wide>(changes[i].weight) * changes[i].da;
            s += static_cast<Wide>(changes[i].weight) * changes[i].db;
        }
    }
    // With its hold kept, each hand is a single line, so the total is one line too and needs no
    // sweep.
    Wide fc = 0, fs = 0;
    for (std::size_t h = 0; h < fixed_.size(); ++h) {
        fc += static_cast<Wide>(weightsExact_[h]) * fixed_[h].a;
        fs += static_cast<Wide>(weightsExact_[h]) * fixed_[h].b;
    }
    if (fc >= target_)
        fixedStrategyBreakEven = 0;
    else if (fs > 0)
        fixedStrategyBreakEven = static_cast<std::int64_t>(CeilDiv(target_ - fc, fs));
    return true;
}

Wide BreakEvenAnalysis::Total(std::int64_t credits) const {
    Wide total = 0;
    for (std::size_t h = 0; h + 1 < firstLine_.size(); ++h) {
        Wide best = 0;
        for (std::uint32_t i = firstLine_[h]; i < firstLine_[h + 1]; ++i) {
            const Wide v = envelope_[i].a + static_cast<Wide>(envelope_[i].b) * credits;
            if (i == firstLine_[h] || v > best) best = v;
        }
        total += best * weightsExact_[h];
    }
    return total;
}

double BreakEvenAnalysis::ReturnPct(std::int64_t credits) const {
    if (target_ == 0) return 0.0;
    return static_cast<double>(Total(credits)) / static_cast<double>(target_) * 100.0;
}

double BreakEvenAnalysis::FixedStrategyReturnPct(std::int64_t credits) const {
    if (target_ == 0) return 0.0;
    Wide total = 0;
    for (std::size_t h = 0; h < fixed_.size(); ++h) {
        total += (fixed_[h].a + static_cast<Wide>(fixed_[h].b) * credits) * weightsExact_[h];
    }
    return static_cast<double>(total) / static_cast<double>(target_) * 100.0;
}

// Compared before any conversion to double, in which a tiny shortfall could vanish.
bool BreakEvenAnalysis::ReturnsAtLeast100(std::int64_t credits) const {
    return target_ != 0 && Total(credits) >= target_;
}

}  // namespace quintor
