/*
 * Picks the hold with the highest expected value and, for double-draw games, revalues holds of two
 * or more aces as if one more draw could follow. UpdateBestHold keeps the running best in
 * h.bestValue and the caller's bestHold, which change together. DoubleDrawPass works from line
 * counts and values already in HoldResults: for each mask it stores the held line, lets
 * RevalueTwoAces replace the value where it applies, then compares again.
 */
#include "strategy/best_play.h"

#include "game/hand_evaluator.h"

namespace quintor {

double WinningFraction(const HoldResults& h, HoldMask hold) {
    const int mask = hold.Bits();
    const int draws = h.holdDraws[mask];
    // A hold with no recorded draws gets 0.0 instead of a division by zero. With 47 draws and 38
    // losers the result is 9 / 47, about 0.19.
    if (draws <= 0) return 0.0;
    return static_cast<double>(draws - h.holdLosers[mask]) / static_cast<double>(draws);
}

void UpdateBestHold(HoldResults& h, HoldMask& bestHold, HoldMask mask) {
    const double v = h.holdValue[mask.Bits()];
    bool better = v > h.bestValue;
    if (!better && v == h.bestValue) {
        // Only an exact tie gets here. On equal fractions the current best stays, so the order in
        // which masks are offered matters.
        better = mask == HoldMask::All() || WinningFraction(h, mask) > WinningFraction(h, bestHold);
    }
    if (better) {
        h.bestValue = v;
        bestHold = mask;
    }
}

DrawAgainLines LinesToDrawAgainOn(const Rules& rules, const HoldResults& h, HoldMask hold) {
    const int m = hold.Bits();
    const PayTable& table = rules.payTable;
    DrawAgainLines out;
    out.lines = std::min<int>(table.payLineCount, kMaxPayLines);
    out.top = h.heldPayLine[m];
    // Held cards that make no line put no limit on the threshold, so the last line is used. An
    // empty table gives -1, and the loops up to top do not run.
    if (out.top < 0 || out.top >= out.lines) out.top = out.lines - 1;
    for (int l = 0; l < out.lines; ++l) {
        const PayLine& line = table.lines[l];
        bool r = line.pairMatches != 0 && h.holdLineCounts[m][l] != 0;
        // With two aces held at most three cards are drawn, so no other rank can reach four
        // natural cards.
        if (r && line.rank == kBonusFourOfAKind) {
            bool ace = false;
            for (const int b : line.bonusQuads) {
                if (b == -1) break;
                ace = ace || b == kAce;
            }
            r = ace;
        }
        out.reachable[l] = r;
    }
    return out;
}

namespace {

// The value of drawing once more on threshold T or worse, for one hold with two aces or more.
void RevalueTwoAces(const Rules& rules, int bet, double coin, HoldResults& h, int m) {
    const DrawAgainLines lines = LinesToDrawAgainOn(rules, h, HoldMask(m));
    const int n = lines.lines;
    const int top = lines.top;
    const std::array<bool, kMaxPayLines>& reachable = lines.reachable;
    std::array<double, kMaxPayLines> q{};
    std::array<double, kMaxPayLines> pay{};
    const double draws = h.holdDraws[m] > 0 ? h.holdDraws[m] : 1.0;
    for (int l = 0; l < n; ++l) {
        q[l] = h.holdLineCounts[m][l] / draws;
        pay[l] = rules.LinePay(l, bet);
    }
    // Expected credits of a fresh draw with the same line probabilities.
    double again = 0.0;
    for (int l = 0; l <= top; ++l) {
        if (reachable[l]) again += pay[l] * q[l];
    }
    bool any = false;
    double bestValue = 0.0;
    int bestT = top;
    // Threshold t keeps results better than line t and redraws reachable results from t to top.
    // With pays 10 and 1, chances 0.1 and 0.5, again is 1.5: t = 0 gives 0.6 x 1.5 = 0.9, t = 1
    // gives 1 + 0.5 x 1.5 = 1.75, so t = 1 wins.
    for (int t = 0; t <= top; ++t) {
        if (!reachable[t]) continue;
        double keep = 0.0;
        for (int l = 0; l < t; ++l) keep += pay[l] * q[l];
        double drawAgain = 0.0;
        for (int t2 = t; t2 <= top; ++t2) {
            if (reachable[t2]) drawAgain += q[t2];
        }
        const double value = keep + drawAgain * again;
        if (!any || value > bestValue) {
            any = true;
            bestValue = value;
            bestT = t;
        }
    }
    h.drawAgainLineProb[m].fill(0.0);
    h.drawAgainLineValue[m].fill(0.0);
    if (!any) {
        h.holdValue[m] = 0.0;
        h.drawAgainLine[m] = top;
        return;
    }
    double drawAgain = 0.0;
    for (int t2 = bestT; t2 <= top; ++t2) {
        if (reachable[t2]) drawAgain += q[t2];
    }
    for (int l = 0; l < n; ++l) {
        const double keepPart = l < bestT ? q[l] : 0.0;
        const double againPart = l <= top && reachable[l] ? drawAgain * q[l] : 0.0;
        // Line l is reached by keeping the first result or by the second draw. Multiplied by the
        // pays, these chances add up to bestValue.
        const double p = keepPart + againPart;
        h.drawAgainLineProb[m][l] = p;
        h.drawAgainLineValue[m][l] = p * pay[l] * coin;
    }
    h.holdValue[m] = bestValue * coin;
    h.drawAgainLine[m] = bestT;
}

}  // namespace

void DoubleDrawPass(const Rules& rules, const HandCards& hand, int bet, double coinValue,
                    HandStatsWork& work, HoldResults& h, HoldMask& bestHold) {
    const bool countWilds = rules.payTable.usesWilds != 0;
    for (int m = 0; m < kHoldMasks; ++m) {
        work.cards = hand;
        ComputeHandStats(rules, work, HoldMask(m), countWilds);
        SaveHandStats(work);
        // Must be stored before RevalueTwoAces, which takes its worst threshold from it.
        h.heldPayLine[m] = MatchLines(rules, work);
        h.heldAces[m] = work.handStats.aces;
        h.drawAgainLine[m] = h.heldPayLine[m];
        if (h.heldAces[m] >= 2 && m != 31) RevalueTwoAces(rules, bet, coinValue, h, m);
        if (h.holdValue[m] > h.bestValue || (h.holdValue[m] == h.bestValue && m == 31)) {
            h.bestValue = h.holdValue[m];
            bestHold = HoldMask(m);
        }
    }
}

}  // namespace quintor
