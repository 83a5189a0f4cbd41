/*
 * Builds the pay distribution of a round of several hands and, when a trip planner could not
 * afford it exactly, thins it out. Pays are counted in units of a common divisor, so a
 * distribution is a plain array indexed by units and adding a hand is one convolution.
 * MakeRoundForTrip runs the chain: exact distribution, choice of grid, then rounding onto that
 * grid. RoundMethod travels along and collects the chance dropped and the variance added, which
 * RoundMethodText later puts into words. Outcomes must stay sorted by net between the steps, since
 * the work estimate reads the lowest and highest from the two ends.
 */
#include "analysis/round_distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/analysis_files.h"
#include "game/number_text.h"

namespace quintor {

namespace {

constexpr double kNegligible = 1e-30;

struct Atom {
    long units = 0;  // pay in units of g credits
    double p = 0.0;
};

// dist * atoms into out (sized to hold every sum), dropping bins under kNegligible.
void Convolve(const std::vector<double>& dist, const std::vector<Atom>& atoms,
              std::vector<double>& out, double& dropped) {
    long top = 0;
    for (const Atom& a : atoms) top = std::max(top, a.units);
    // This wipes out before dist is read, so the two must be different vectors; the caller swaps
    // its buffers for that reason. With dist {0.5, 0.5} and atoms of 0 and 1 units at 0.5 each,
    // the result is {0.25, 0.5, 0.25}.
    out.assign(dist.size() + static_cast<std::size_t>(top), 0.0);
    for (const Atom& a : atoms) {
        const double p = a.p;
        double* to = out.data() + a.units;
        for (std::size_t k = 0; k < dist.size(); ++k) to[k] += p * dist[k];
    }
    for (double& x : out) {
        if (x != 0.0 && x < kNegligible) {
            dropped += x;
            x = 0.0;
        }
    }
    while (!out.empty() && out.back() == 0.0) out.pop_back();
}

double Binomial(int n, int k) {
    double c = 1.0;
    // Multiplying before dividing keeps each partial result a binomial coefficient itself, so the
    // division comes out whole: C(5,2) goes 1, 4, 10.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

// Each deal adds its own mixture to two arrays, weighted by its share of all deals, and the arrays
// become outcomes only at the end. The arguments are checked first, so a false return leaves out
// and method as they were.
bool MakeRoundDistribution(const PayTable& table, int bet, double coin,
                           const std::vector<DealDraws>& deals, int hands, HandDistribution& out,
                           RoundMethod& method, std::string& error) {
    if (hands < 1 || hands > kMaxHandsPerRound) {
        error = "The number of hands a round must be from 1 to " +
                std::to_string(kMaxHandsPerRound) + ".";
        return false;
    }
    const int lineCount = ResultLineCount(table);
    std::vector<long> pays;
    // Starting from the bet makes every net, not just every pay, a multiple of g. At bet 5 with
    // pays 5, 10 and 45, g is 5; a pay of 0 leaves it unchanged.
    long g = bet;
    for (int line = 0; line < lineCount; ++line) {
        const PayLine& l = table.lines[line];
        pays.push_back(bet == 5 ? l.maxPayout : static_cast<long>(l.payout) * bet);
        if (pays.back() < 0 || bet < 1) {
            error = "The pay table does not fit a round.";
            return false;
        }
        g = std::gcd(g, pays.back());
    }
    double totalWeight = 0.0;
    for (const DealDraws& d : deals) totalWeight += d.weight;
    // A table without lines never enters the loop above, so g < 1 is what stops a bet under 1
    // there.
    if (deals.empty() || totalWeight <= 0.0 || g < 1) {
        error = "The game has no analysed deals to make a round of.";
        return false;
    }
    method = RoundMethod{};
    method.hands = hands;

    // The round's pay in units of g: rounds without a top-line hand, and rounds with one or more.
    std::vector<double> noTop, withTop;
    std::vector<double> power, next;
    const long topUnits = lineCount > 0 ? pays[0] / g : 0;
    for (const DealDraws& d : deals) {
        if (d.weight <= 0.0) continue;
        double draws = static_cast<double>(d.losers);
        for (int line = 0; line < lineCount; ++line)
            draws += static_cast<double>(d.lineCounts[line]);
        if (draws <= 0.0) continue;
        const double share = d.weight / totalWeight;
        // One hand of the round is a top-line hit with chance p, else it pays by q: the number of
        // hits k is binomial, and the other hands' pays are q convolved hands - k times.
        const double top = lineCount > 0 ? static_cast<double>(d.lineCounts[0]) : 0.0;
        // If 1 of 47 draws ends on the first line, p is 1/47 and q spreads over the other 46. When
        // every draw is a top hit q stays empty, so nothing is divided by zero.
        const double p = top / draws;
        std::vector<Atom> q;
        if (d.losers > 0) q.push_back({0, static_cast<double>(d.losers) / (draws - top)});
        for (int line = 1; line < lineCount; ++line) {
            if (d.lineCounts[line] > 0) {
                q.push_back(
                    {pays[line] / g, static_cast<double>(d.lineCounts[line]) / (draws - top)});
            }
        }
        std::vector<double> chance(static_cast<std::size_t>(hands) + 1, 0.0);
        int fewestOthers = hands + 1;  // the fewest non-top hands any kept k leaves
        for (int k = 0; k <= hands; ++k) {
            const double b =
                p == 0.0   ? (k == 0 ? 1.0 : 0.0)
                : p == 1.0 ? (k == hands ? 1.0 : 0.0)
                           : Binomial(hands, k) * std::pow(p, k) * std::pow(1.0 - p, hands - k);
            // The test is on b times share, the weight this k really carries in the round, so a
            // rare deal loses more of its tail than a common one.
            if (b * share < kNegligible) {
                method.dropped += b * share;
                continue;
            }
            chance[k] = b;
            fewestOthers = std::min(fewestOthers, hands - k);
        }
        // A chance dropped from q's powers is lost from every later power, each used with a
        // weight of at most share: share x the sum dropped bounds what the round loses.
        double droppedFromPowers = 0.0;
        power.assign(1, 1.0);
        // j counts the hands that miss the top line, and power holds the pays of exactly j of
        // them. Going upward makes each power one convolution from the last; those below
        // fewestOthers are built only as steps to later ones.
        for (int j = 0; j <= hands; ++j) {
            if (j > 0) {
                Convolve(power, q, next, droppedFromPowers);
                power.swap(next);
            }
            if (j < fewestOthers) continue;
            const int k = hands - j;
            if (chance[k] == 0.0) continue;
            std::vector<double>& into = k == 0 ? noTop : withTop;
            // k top hits add the same fixed pay to every entry, so they move the array along
            // instead of needing convolutions of their own.
            const std::size_t shift = static_cast<std::size_t>(k * topUnits);
            if (into.size() < shift + power.size()) into.resize(shift + power.size(), 0.0);
            const double w = share * chance[k];
            for (std::size_t s = 0; s < power.size(); ++s) into[shift + s] += w * power[s];
        }
        method.dropped += share * droppedFromPowers;
    }

    out = HandDistribution{};
    out.bet = hands * bet;
    out.coin = coin;
    const long roundBet = static_cast<long>(hands) * bet;
    const auto add = [&](const std::vector<double>& dist, bool top) {
        for (std::size_t s = 0; s < dist.size(); ++s) {
            if (dist[s] == 0.0) continue;
            if (dist[s] < kNegligible) {
                method.dropped += dist[s];
                continue;
            }
            // Index 0 is the loss of the whole bet. With g 5 and ten hands of 5 credits, index 12
            // is a pay of 60 and a net of 10.
            out.outcomes.push_back({static_cast<long>(s) * g - roundBet, dist[s], top});
        }
    };
    add(noTop, false);
    add(withTop, true);
    // The sort is stable, so at equal nets the outcome without a top-line hand stays first.
    std::stable_sort(out.outcomes.begin(), out.outcomes.end(),
                     [](const HandOutcome& a, const HandOutcome& b) { return a.net < b.net; });
    return true;
}

namespace {

// Taken from the outcomes that remain, this can be larger than the pay table's own divisor, when
// the lines that forced a small one are never reached. The floor of 1 keeps it usable as a
// divisor.
long NetUnit(const HandDistribution& round) {
    long g = round.bet;
    for (const HandOutcome& o : round.outcomes) g = std::gcd(g, std::labs(o.net));
    return std::max(g, 1L);
}

}  // namespace

// Calculated in doubles because the products can outgrow an integer. The outcomes must be sorted
// by net.
double PlanWork(const HandDistribution& round, long bankroll, int rounds, long grid) {
    if (round.outcomes.empty() || grid < 1) return 0.0;
    const double bet = round.bet;
    const double lowest = static_cast<double>(round.outcomes.front().net);
    const double highest = static_cast<double>(round.outcomes.back().net);
    // A coarse grid merges outcomes, so there are no more steps than grid points: nets from -50 to
    // 4000 on a grid of 50 give at most 82.
    const double steps = std::min(static_cast<double>(round.outcomes.size()),
                                  (highest - lowest) / static_cast<double>(grid) + 1.0);
    // The planner's forward pass spans the bankroll, the trip's bets and an eighth of them more;
    // its backward pass rounds x bets in units of the grid, once per round.
    const double r = rounds;
    const double span = (static_cast<double>(bankroll) + r * bet * 1.125 + 2.0 * highest) /
                        static_cast<double>(grid);
    // Half of r squared is the sum of a span that grows by one bet a round: for 1,000 rounds,
    // about 500,000 bets.
    const double backward = steps * (bet / static_cast<double>(grid)) * r * r / 2.0;
    return r * steps * span + backward;
}

// Tries the divisors from the finest up. With a round bet of 500 and a unit of 5 these are 5, 10,
// 20, 25, 50, 100, 125 and 250.
long PlanGrid(const HandDistribution& round, long bankroll, int rounds) {
    const long unit = NetUnit(round);
    const long units = std::max(1L, static_cast<long>(round.bet) / unit);
    for (long m = 1; m < units; ++m) {
        if (units % m != 0) continue;
        if (PlanWork(round, bankroll, rounds, unit * m) <= kMaxPlanWork) return unit * m;
    }
    // This is the round's bet itself, returned without measuring its work, so MakeRoundForTrip has
    // to measure it again.
    return unit * units;
}

bool CoarsenToGrid(HandDistribution& round, long grid, double& addedVariance) {
    addedVariance = 0.0;
    const long bet = round.bet;
    if (grid < 1 || bet < 1 || bet % grid != 0) return false;
    std::vector<HandOutcome> moved;
    moved.reserve(round.outcomes.size() * 2);
    for (const HandOutcome& o : round.outcomes) {
        const long from = o.net + bet;  // >= 0: no round loses more than its bet
        // Integer division cuts toward zero, so a negative value needs its own form to round down:
        // -3 on a grid of 10 gives -10.
        const long below = from >= 0 ? from / grid * grid : -((-from + grid - 1) / grid) * grid;
        const double up = static_cast<double>(from - below) / static_cast<double>(grid);
        // Splitting x between a and a + h with the mean kept adds (x - a)(a + h - x) of variance.
        addedVariance += o.probability * static_cast<double>(from - below) *
                         static_cast<double>(below + grid - from);
        moved.push_back({below - bet, o.probability * (1.0 - up), o.topLine});
        if (up > 0.0) moved.push_back({below + grid - bet, o.probability * up, o.topLine});
    }
    // The merge below compares neighbours only, so outcomes alike in both net and topLine must be
    // brought side by side.
    std::stable_sort(moved.begin(), moved.end(), [](const HandOutcome& a, const HandOutcome& b) {
        return a.net != b.net ? a.net < b.net : a.topLine < b.topLine;
    });
    round.outcomes.clear();
    for (const HandOutcome& o : moved) {
        if (!round.outcomes.empty() && round.outcomes.back().net == o.net &&
            round.outcomes.back().topLine == o.topLine) {
            round.outcomes.back().probability += o.probability;
        } else {
            round.outcomes.push_back(o);
        }
    }
    return true;
}

bool MakeRoundForTrip(const PayTable& table, int bet, double coin,
                      const std::vector<DealDraws>& deals, int hands, long bankroll, int rounds,
                      HandDistribution& out, RoundMethod& method, std::string& error) {
    if (!MakeRoundDistribution(table, bet, coin, deals, hands, out, method, error)) return false;
    method.grid = NetUnit(out);
    const long grid = PlanGrid(out, bankroll, rounds);
    // Even on the coarsest grid some trips would take the planner hours.
    if (PlanWork(out, bankroll, rounds, grid) > 4.0 * kMaxPlanWork) {
        // By now out and method are already filled with the exact round, so a caller must go by
        // the return value and not by their contents.
        error = "A trip of " + CountText(rounds) + " rounds of " + std::to_string(hands) +
                " hands is too long to plan: plan fewer rounds or fewer hands a round.";
        return false;
    }
    // An equal grid means the nets already lie on it, and the exact outcomes stay as they are.
    if (grid != method.grid) {
        method.grid = grid;
        method.coarsened = CoarsenToGrid(out, grid, method.addedVariance);
    }
    return true;
}

std::string RoundMethodText(const RoundMethod& method, const HandDistribution& round) {
    const std::string dropped = CFormat("%.1e", method.dropped);
    if (!method.coarsened) {
        return "exact (chances dropped as negligible: " + dropped + ")";
    }
    // The round must be the one already moved to the grid: taking addedVariance off its variance
    // gives back the exact round's, the base of the percentage. The tiny floor avoids dividing by
    // zero when the exact round does not vary.
    const double variance = round.VarianceNet();
    // The bound is reached by a net halfway between two points: on a grid of 10, 5 x 5 = 25.
    const double bound = static_cast<double>(method.grid) * static_cast<double>(method.grid) / 4.0;
    return "nets on a grid of " + CountText(method.grid) +
           " credits, each chance split between the two grid points around its net so that the "
           "mean stays exact; this adds " +
           CFormat("%.3f", method.addedVariance /
                               std::max(variance - method.addedVariance, 1e-300) * 100.0) +
           "% to the round's variance (at most " + CountText(static_cast<long>(bound)) +
           " credits^2 a round; chances dropped as negligible: " + dropped + ")";
}

}  // namespace quintor
