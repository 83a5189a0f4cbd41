#include "strategy/hand_analysis_text.h"

#include <algorithm>

#include "game/hand_evaluator.h"
#include "game/number_text.h"

namespace quintor {

namespace {

int LineCount(const PokerGame& game) {
    return std::clamp(std::min<int>(game.rules->payTable.payLineCount,
                                    static_cast<int>(game.rules->payTable.lines.size())),
                      0, kMaxPayLines);
}

std::string Picture(const PokerGame& game, int mask) {
    std::string picture(5, '_');
    const HandState& c = game.cards;
    if (game.rules->variant.pickEmPiles) {
        picture[0] = RankChar(c.cardRank[0])[0];
        picture[1] = RankChar(c.cardRank[1])[0];
        if (mask == pick_em::kFirstPileMask)
            picture[3] = RankChar(c.cardRank[2])[0];
        else
            picture[4] = RankChar(c.drawRank[0])[0];
        return picture;
    }
    for (int p = 0; p < 5; ++p) {
        if ((mask & HoldBit(p)) != 0) picture[p] = RankChar(c.cardRank[p])[0];
    }
    if (game.rules->variant.sneakPeak) {
        for (int p = 0; p < 5; ++p) {
            if (game.holds.peekPosition[mask] == HoldBit(p)) picture[p] = 'D';
        }
    }
    return picture;
}

bool TwoAcesDrawAgain(const PokerGame& game, int mask, int line) {
    return game.rules->variant.doubleDraw && mask != 31 && game.holds.heldAces[mask] >= 2 &&
           game.rules->payTable.lines[line].pairMatches != 0 &&
           game.holds.holdLineCounts[mask][line] != 0;
}

}  // namespace

std::array<int, 32> HoldsByValue(const PokerGame& game) {
    std::array<int, 32> order{};
    for (int i = 0; i < 32; ++i) order[i] = i;
    for (int i = 0; i < 32; ++i) {
        for (int j = i + 1; j < 32; ++j) {
            if (game.holds.holdValue[order[i]] < game.holds.holdValue[order[j]]) {
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

std::string HandAnalysisTable(const PokerGame& game, AnalysisView view) {
    const HoldResults& h = game.holds;
    const int lines = LineCount(game);
    std::string text = "Hand\tExp Ret ($)\tHands\tWinners\tLosers";
    for (int l = lines - 1; l >= 0; --l) text += "\t" + game.rules->payTable.lines[l].shortDescr;
    text += "\r\n\r\n";
    const bool pickEm = game.rules->variant.pickEmPiles;
    for (const int mask : HoldsByValue(game)) {
        if (pickEm && mask != pick_em::kFirstPileMask && mask != pick_em::kSecondPileMask) continue;
        const long draws = h.holdDraws[mask];
        const long losers = h.holdLosers[mask];
        const long winners = draws - losers;
        const double value = h.holdValue[mask];
        text += Picture(game, mask);
        text += "\t" + NumberText("%-9.4f", value) + "\t" + NumberText("%li", draws) + "\t";
        switch (view) {
            case AnalysisView::kHands:
                text += NumberText("%li", winners) + "\t" + NumberText("%li", losers);
                break;
            case AnalysisView::kOdds:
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
            const bool twoAces = TwoAcesDrawAgain(game, mask, l);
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
                    const double share = twoAces ? h.drawAgainLineValue[mask][l]
                                                 : LinePay(game, l) * static_cast<double>(count) /
                                                       draws * game.settings.coinValue;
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
