/*
 * Checks the closed-form hand analysis against two other ways of counting and returns only the
 * figures that differ, so an empty vector means agreement. Both comparisons start with AnalyzeHand
 * and keep a copy of its results. The first then has the oracle enumerate the draws of each wanted
 * hold, with the cards arranged as the game's variant needs. The second sets the copy against the
 * hold tables, integers first, then lets the tables analyse the same game and compares values and
 * best hold.
 */
#include "oracle_compare.h"

#include <algorithm>
#include <cmath>

#include "draw_oracle.h"
#include "game/hand_evaluator.h"
#include "play/hand_analysis.h"
#include "play/hold_tables.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"

namespace quintor::testing_support {

namespace {

// closedMask selects the row of the closed form's results and labels the mismatch. It need not be
// the hold the oracle dealt: in Sneak Peak the oracle's counts for k | b are compared with the row
// filed under k.
void Report(std::vector<HoldMismatch>& out, const PokerGame& game, int mask, const OracleCounts& o,
            int closedMask) {
    const HoldResults& h = game.holds;
    auto report = [&](const std::string& what, long closed, long oracle) {
        if (closed != oracle) {
            out.push_back({closedMask, what + " closed " + std::to_string(closed) + " oracle " +
                                           std::to_string(oracle)});
        }
    };
    (void)mask;
    report("draws", h.holdDraws[closedMask], o.draws);
    report("losers", h.holdLosers[closedMask], o.losers);
    for (int l = 0; l < game.rules->payTable.payLineCount && l < kMaxPayLines; ++l) {
        report("line " + std::to_string(l) + " (" + game.rules->payTable.lines[l].descr + ")",
               h.holdLineCounts[closedMask][l], o.lineCounts[l]);
    }
}

bool Wanted(const std::vector<int>& masks, int mask) {
    if (masks.empty()) return true;
    for (const int m : masks) {
        if (m == mask) return true;
    }
    return false;
}

}  // namespace

std::vector<HoldMismatch> CompareWithOracle(PokerGame& game, const std::vector<int>& masks) {
    std::vector<HoldMismatch> out;
    AnalyzeHand(game, false);
    // Copied after the analysis so that it carries the results. c refers into this copy, so the
    // cards read below stay as dealt while further copies are altered.
    const PokerGame snapshot = game;
    const HandState& c = snapshot.cards;
    if (snapshot.rules->variant.pickEmPiles) {
        // Pile A keeps positions 0, 1, 2; pile B positions 0, 1 and the first replacement card in
        // position 4. Both draw from the deck without the four cards seen.
        const std::vector<int> seen{c.hand[0], c.hand[1], c.hand[2], c.drawCards[0]};
        constexpr int kFirst = pick_em::kFirstPile.Bits();
        constexpr int kSecond = pick_em::kSecondPile.Bits();
        if (Wanted(masks, kFirst))
            Report(out, snapshot, kFirst, EnumerateDraws(snapshot, kFirst, seen), kFirst);
        if (Wanted(masks, kSecond)) {
            // Only this copy gets the replacement card in position 4. Card number, rank, suit and
            // wild flag are stored apart and have to change together. Report still reads snapshot,
            // which holds the analysis.
            PokerGame pileB = snapshot;
            pileB.cards.hand[4] = c.drawCards[0];
            pileB.cards.faces.rank[4] = c.drawFaces.rank[0];
            pileB.cards.faces.suit[4] = c.drawFaces.suit[0];
            pileB.cards.faces.wild[4] = c.drawFaces.wild[0];
            Report(out, snapshot, kSecond, EnumerateDraws(pileB, kSecond, seen), kSecond);
        }
        // This check does not depend on masks: all options but the two piles must have a value of
        // exactly zero.
        for (int m = 0; m < kHoldMasks; ++m) {
            if (m != kFirst && m != kSecond && snapshot.holds.holdValue[m] != 0.0) {
                out.push_back({m, "value of an option Pick 'Em does not offer"});
            }
        }
        return out;
    }
    if (snapshot.rules->variant.sneakPeak) {
        // Sneak Peak: the hold k keeps its cards, the known first replacement card takes the
        // position the analysis filed, and the rest is drawn without the six cards seen.
        for (int k = 0; k < 31; ++k) {
            if (!Wanted(masks, k)) continue;
            // peekPosition holds a position's bit, not its index, so the loop looks the index up.
            // If no bit matches, p stays -1; a position inside the hold is refused too, since the
            // replacement card can only take the place of a discard.
            const int b = snapshot.holds.peekPosition[k];
            int p = -1;
            for (int q = 0; q < 5; ++q) {
                if (HoldBit(q) == b) p = q;
            }
            if (p < 0 || (k & b) != 0) {
                out.push_back({k, "no peek position filed"});
                continue;
            }
            PokerGame changed = snapshot;
            changed.cards.hand[p] = c.drawCards[0];
            changed.cards.faces.rank[p] = c.drawFaces.rank[0];
            changed.cards.faces.suit[p] = c.drawFaces.suit[0];
            changed.cards.faces.wild[p] = c.drawFaces.wild[0];
            // The altered hand already contains the replacement card; adding the card it displaced
            // makes the six seen.
            std::vector<int> seen(changed.cards.hand.begin(), changed.cards.hand.end());
            seen.push_back(c.hand[p]);
            // The replacement card counts as held here, so a hold of two cards is enumerated as
            // three held and two drawn.
            const int m = k | b;
            Report(out, snapshot, m, EnumerateDraws(changed, m, seen), k);
        }
        return out;
    }
    for (int mask = 0; mask < kHoldMasks; ++mask) {
        if (!Wanted(masks, mask)) continue;
        Report(out, snapshot, mask, EnumerateDraws(snapshot, mask), mask);
    }
    return out;
}

std::vector<HoldMismatch> CompareTablesWithClosedForm(PokerGame& game) {
    std::vector<HoldMismatch> out;
    AnalyzeHand(game, false);
    // Copied by value because AnalyzeHandByTables below puts its own results in game.holds.
    const HoldResults closed = game.holds;
    const int closedBest = game.cards.bestHold.Bits();
    const HoldTables& tables = *game.holdTables;
    HoldSums sums;
    tables.Sums(game.cards.hand, sums);
    const int lines = std::min(game.rules->payTable.payLineCount, kMaxPayLines);
    auto report = [&](int mask, const std::string& what, long table, long closedForm) {
        if (table != closedForm) {
            out.push_back({mask, what + " tables " + std::to_string(table) + " closed " +
                                     std::to_string(closedForm)});
        }
    };
    for (int m = 0; m < kHoldMasks; ++m) {
        std::array<int, kMaxPayLines> counts{};
        tables.LineCounts(game.cards.hand, HoldMask(m), counts);
        long pay = 0;
        for (int l = 0; l < lines; ++l) {
            report(m, "line " + std::to_string(l), counts[l], closed.holdLineCounts[m][l]);
            // The closed form's pay is rebuilt from its line counts: 3 draws on a line paying 25
            // add 75.
            pay += static_cast<long>(LinePay(game, l)) * closed.holdLineCounts[m][l];
        }
        report(m, "draws", sums.draws[m], closed.holdDraws[m]);
        // The tables sum winners where the closed form counts losers, so 47 draws with 9 winners
        // must match 38 losers.
        report(m, "losers", sums.draws[m] - sums.winners[m], closed.holdLosers[m]);
        report(m, "pay", static_cast<long>(sums.pay[m]), pay);
    }
    // Without a tables' analysis there are no values to compare, so the failure is filed under
    // mask 0 and the integer mismatches found so far are returned with it.
    if (!AnalyzeHandByTables(game, false, false)) {
        out.push_back({0, "the tables did not value the hand"});
        return out;
    }
    for (int m = 0; m < kHoldMasks; ++m) {
        const double a = game.holds.holdValue[m];
        const double b = closed.holdValue[m];
        // The tolerance is relative above 1 and absolute below it: a value of 800 may differ by
        // 8e-10, one of 0.3 by 1e-12.
        if (std::abs(a - b) > 1e-12 * std::max(1.0, std::abs(b))) {
            out.push_back(
                {m, "value tables " + std::to_string(a) + " closed " + std::to_string(b)});
        }
    }
    // Holds of equal value may be chosen differently: the closed form's sums differ in the last
    // bits where the tables' quotients are equal, and then the rules for equal values decide.
    const int best = game.cards.bestHold.Bits();
    const double bestClosed = closed.holdValue[closedBest];
    // A different choice passes only if the closed form values both holds within the tolerance and
    // the tables value them exactly alike.
    if (best != closedBest &&
        (std::abs(closed.holdValue[best] - bestClosed) > 1e-12 * std::max(1.0, bestClosed) ||
         game.holds.holdValue[best] != game.holds.holdValue[closedBest])) {
        report(best, "best hold", best, closedBest);
    }
    return out;
}

std::string HandText(const PokerGame& game) {
    static const char* kSuits = "WSHCD$";
    std::string text;
    for (int p = 0; p < 5; ++p) {
        if (p > 0) text += ' ';
        const int r = game.cards.faces.rank[p];
        const int s = game.cards.faces.suit[p];
        text += RankChar(r);
        // The suit number indexes kSuits, so 2 prints H; a number outside 0 to 5 prints W. Rank 0
        // gets no suit letter.
        if (r != 0) text += kSuits[s >= 0 && s <= 5 ? s : 0];
    }
    return text;
}

}  // namespace quintor::testing_support
