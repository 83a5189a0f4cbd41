/*
 * Builds the tab-separated table that ranks the holds of a hand and splits each one up by pay
 * line. HandAnalysisTable takes its row order from HoldsByValue, then writes picture, value,
 * draws, winners, losers and one cell per line. The view changes only what stands after the draw
 * count, not the columns. Nothing is recounted here: the figures come from finished hold results,
 * and for lines picked by TwoAcesDrawAgain the odds and return views read the draw-again results
 * instead of the plain count.
 */
#include "strategy/hand_analysis_text.h"

#include <algorithm>

#include "game/hand_evaluator.h"
#include "game/number_text.h"
#include "strategy/hand_text.h"

namespace quintor {

namespace {

std::string Picture(const Rules& rules, const HoldInput& input, const HoldResults& holds,
                    int mask) {
    std::string picture =
        PlayPicture(input.hand, input.draw, rules.variant.pickEmPiles, HoldMask(mask));
    if (rules.variant.pickEmPiles) return picture;
    // Runs after the picture is made, so the D replaces whatever the hold put in that slot.
    if (rules.variant.sneakPeak) {
        for (int p = 0; p < 5; ++p) {
            if (holds.peekPosition[mask] == HoldBit(p)) picture[p] = 'D';
        }
    }
    return picture;
}

// The nonzero count is part of the test, so a cell that shows 0 for want of draws never gets the
// star.
bool TwoAcesDrawAgain(const Rules& rules, const HoldResults& holds, int mask, int line) {
    return rules.variant.doubleDraw && mask != 31 && holds.heldAces[mask] >= 2 &&
           rules.payTable.lines[line].pairMatches != 0 && holds.holdLineCounts[mask][line] != 0;
}

}  // namespace

std::array<HoldMask, kHoldMasks> HoldsByValue(const HoldResults& holds) {
    std::array<HoldMask, kHoldMasks> order{};
    for (int i = 0; i < kHoldMasks; ++i) order[i] = HoldMask(i);
    // Ties depend on this exact exchange sort, which is not stable: values 1, 1, 2 for masks 0, 1,
    // 2 come out as 2, 1, 0. Another sort could list equal holds differently.
    for (int i = 0; i < kHoldMasks; ++i) {
        for (int j = i + 1; j < kHoldMasks; ++j) {
            if (holds.holdValue[order[i].Bits()] < holds.holdValue[order[j].Bits()]) {
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

std::string HandAnalysisTable(const Rules& rules, const HoldInput& input, const HoldResults& h,
                              AnalysisView view) {
    const int lines = rules.LineCount();
    std::string text = "Hand\tExp Ret ($)\tHands\tWinners\tLosers";
    // Runs from the last line down, and the cell loop of each row must do the same to stay under
    // these headings.
    for (int l = lines - 1; l >= 0; --l) text += "\t" + rules.payTable.lines[l].shortDescr;
    text += "\r\n\r\n";
    const bool pickEm = rules.variant.pickEmPiles;
    for (const HoldMask hold : HoldsByValue(h)) {
        const int mask = hold.Bits();
        if (pickEm && hold != pick_em::kFirstPile && hold != pick_em::kSecondPile) continue;
        const long draws = h.holdDraws[mask];
        const long losers = h.holdLosers[mask];
        const long winners = draws - losers;
        const double value = h.holdValue[mask];
        text += Picture(rules, input, h, mask);
        text += "\t" + NumberText("%-9.4f", value) + "\t" + NumberText("%li", draws) + "\t";
        switch (view) {
            case AnalysisView::kHands:
                text += NumberText("%li", winners) + "\t" + NumberText("%li", losers);
                break;
            case AnalysisView::kOdds:
                // The zero tests keep both divisions defined. With 47 draws and 12 winners the two
                // cells read 1:3.92 and 1:1.34.
                if (losers == 0)
                    text += "1:1";
                else if (winners == 0)
                    text += "0";
                else
                    text += "1:" + NumberText("%-9.2f", static_cast<double>(draws) / winners);
                text += "\t";
                if (losers == 0)
                    text += "0";
                else
                    text += "1:" + NumberText("%-9.2f", static_cast<double>(draws) / losers);
                break;
            case AnalysisView::kReturn:
                text += "100.00\t0";
                break;
        }
        for (int l = lines - 1; l >= 0; --l) {
            text += "\t";
            const long count = h.holdLineCounts[mask][l];
            const bool twoAces = TwoAcesDrawAgain(rules, h, mask, l);
            if (twoAces && l >= h.drawAgainLine[mask]) text += "*";
            if (count == 0) {
                text += "0";
                continue;
            }
            switch (view) {
                case AnalysisView::kHands:
                    text += NumberText("%li", count);
                    break;
                case AnalysisView::kOdds: {
                    const double p =
                        twoAces ? h.drawAgainLineProb[mask][l] : static_cast<double>(count) / draws;
                    text += p > 0 ? "1:" + NumberText("%-9.2f", 1.0 / p) : "0";
                    break;
                }
                case AnalysisView::kReturn: {
                    // The coin value turns the line's pay into money, the unit of the hold's
                    // value. A pay of 5 on 2 of 47 draws at 0.25 gives 0.0532, which is 26.60
                    // percent of a value of 0.20.
                    const double share = twoAces ? h.drawAgainLineValue[mask][l]
                                                 : rules.LinePay(l, input.bet) *
                                                       static_cast<double>(count) / draws *
                                                       input.coinValue;
                    text += value != 0.0 ? NumberText("%-6.2f", 100.0 * share / value) : "0";
                    break;
                }
            }
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace quintor
