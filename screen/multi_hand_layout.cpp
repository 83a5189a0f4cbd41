#include "screen/multi_hand_layout.h"

#include <algorithm>
#include <string>

namespace quintor {

namespace {

// Room between the small hands, and between a small hand's cards.
constexpr int kHandGap = 6;
constexpr int kMaxColumns = 3;

struct Grid {
    int columns = 1, rows = 1;
    int boxW = 0, boxH = 0;
    int lineH = 0;
    int cardW = 0, cardH = 0;
};

// The grid of `count` hands in an area: each hand's box split into the card row and the line
// under it, the cards as large as the box allows at the cards' 3:4 shape.
Grid GridFor(int count, int columns, int areaW, int areaH) {
    Grid g;
    g.columns = columns;
    g.rows = (count + columns - 1) / columns;
    g.boxW = (areaW - (columns - 1) * kHandGap) / columns;
    g.boxH = (areaH - (g.rows - 1) * kHandGap) / g.rows;
    g.lineH = std::clamp(g.boxH / 4, kMinFontHeight + 2, 24);
    const int cardGap = std::max(2, g.boxW / 60);
    g.cardH = g.boxH - g.lineH - 2;
    g.cardW = std::min((g.boxW - 4 * cardGap) / 5, g.cardH * 3 / 4);
    g.cardH = g.cardW * 4 / 3;
    return g;
}

}  // namespace

std::string MiniLineText(const std::string& description, int pay) {
    return description + "  " + std::to_string(pay);
}

void PlaceExtraHands(ScreenLayout& L, int hands, const TextMeasurer& m) {
    L.hands = hands;
    L.extraHands.clear();
    const int count = hands - 1;
    if (count <= 0) return;
    // Only games that play single hands have a 5 Card Charlie; its place (which every pay line's
    // drawing clears) is the small hands' here.
    L.charlie = Rect{L.charlie.left, L.charlie.top, 0, 0};

    // Right of the pay table and under the coin sign, down to the top band's bottom, no further
    // right than the button column: a wide window centres the machine, and hands past its edge
    // would hang in the felt beside it. Only where the hands would be too small there (a short
    // band, a pay table about as wide as the machine) do they take the felt to its right.
    const int room = m.Measure(kMinFontHeight, kMiniLineRoom).width + 2 + 2 * kTextPad;
    const int left = L.columns[4].Right() + std::max(L.gap, 10);
    const int top = L.coinSign.Bottom() + 5;
    const int areaH = std::max(L.top - 2 - top, 3 * (kMinFontHeight + 2));
    // The most columns give the largest cards where the area is wide; a grid whose boxes are too
    // narrow for the longest lines at the smallest font is not taken.
    auto bestGrid = [&](int right) {
        const int areaW = std::max(right - left, 5 * 6);
        Grid best = GridFor(count, 1, areaW, areaH);
        for (int columns = 2; columns <= kMaxColumns && columns <= count; ++columns) {
            const Grid g = GridFor(count, columns, areaW, areaH);
            if (g.cardW > best.cardW && g.boxW >= room) best = g;
        }
        return best;
    };
    Grid best = bestGrid(L.deal.Right());
    if (best.cardW < kMinMiniCardWidth || best.boxW < room) {
        best =
            bestGrid(std::max(L.deal.Right(), std::min(L.cx - 5, left + L.PayTableArea().width)));
    }
    const Grid& g = best;
    const int cardGap = std::max(2, g.boxW / 60);
    const int rowW = 5 * g.cardW + 4 * cardGap;

    // The line under a hand: the reference text at the largest font the box takes.
    L.miniLineFont = FitTextHeight(m, g.lineH - 2, kMiniLineReference, g.boxW - 2 - 2 * kTextPad);
    L.miniRankFont = std::max(kMinFontHeight, g.cardH * 2 / 5);
    L.miniSymbol = std::max(4, std::min(g.cardW - 4, g.cardH - L.miniRankFont - 3));

    for (int e = 0; e < count; ++e) {
        // From the bottom row up, left to right: the first extra hand sits nearest the dealt one.
        const int row = g.rows - 1 - e / g.columns;
        const int column = e % g.columns;
        MiniHand h;
        const int used = g.cardH + 2 + g.lineH;
        h.box = Rect{left + column * (g.boxW + kHandGap),
                     top + row * (g.boxH + kHandGap) + (g.boxH - used) / 2, g.boxW, used};
        int x = h.box.left + (g.boxW - rowW) / 2;
        for (Rect& c : h.cards) {
            c = Rect{x, h.box.top, g.cardW, g.cardH};
            x += g.cardW + cardGap;
        }
        h.lineBox = Rect{h.box.left, h.box.top + g.cardH + 2, g.boxW, g.lineH};
        L.extraHands.push_back(h);
    }
}

}  // namespace quintor
