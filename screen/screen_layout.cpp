#include "screen/screen_layout.h"

#include <algorithm>

#include "screen/multi_hand_layout.h"

namespace quintor {

namespace {

// trunc(f x v) for the decimal factors of the layout, computed in integers so that 0.45 x 768
// gives exactly 345 with no rounding surprise.
int Percent(int percent, int v) {
    return percent * v / 100;
}

int FitDown(int start, bool (*fits)(const TextMeasurer&, int, const void*), const TextMeasurer& m,
            const void* context) {
    int h = start;
    while (true) {
        const bool fitted = fits(m, h, context);
        h -= 2;
        if (fitted || h < kMinFontHeight) break;
    }
    return std::max(h, kMinFontHeight);
}

struct PayTableFit {
    int cx, top, lines, percent;
};

Rect TextRectAt(int left, int top, TextSize s) {
    return Rect{left, top, s.width, s.height};
}

// The description box holds "STRAIGHT FLUSH W/2" between its outline and kDescrPad of room on
// each side; a coin column holds "4000" within its outline and kTextPad of room.
int DescrBoxWidth(const TextMeasurer& m, int fontHeight) {
    return m.Measure(fontHeight, "STRAIGHT FLUSH W/2").width + 2 + 2 * kDescrPad;
}
int ColumnWidth(const TextMeasurer& m, int fontHeight) {
    return m.Measure(fontHeight, "4000").width + 2 + 2 * kTextPad;
}

// An outlined box for a measured text: the text's size, the outline and kTextPad of room.
TextSize BoxFor(TextSize text) {
    return TextSize{text.width + 2 + 2 * kTextPad, text.height + 2};
}

// The row under the cards: the BET label and box at the left, the message under the middle card,
// CREDITS and its box ending at DEAL's right edge.
struct MeterRow {
    Rect betLabel, betBox, messageBox, creditsLabel, creditsBox;
};

MeterRow PlaceMeterRow(const ScreenLayout& L, const TextMeasurer& m, int h) {
    MeterRow row;
    const int top = L.holdButtons[0].Bottom() + 10;
    const TextSize bet = m.Measure(h, "BET");
    row.betLabel = Rect{L.cards[0].left, top, bet.width, bet.height + 2};
    const TextSize betValue = m.Measure(h, "$99.99");
    row.betBox = Rect{row.betLabel.Right() + 5, top, betValue.width + 10, betValue.height + 2};
    const TextSize message = BoxFor(m.Measure(h, "$99,999.99 Bonus Credits"));
    const Rect& hold3 = L.holdButtons[2];
    row.messageBox =
        Rect{hold3.left + (hold3.width - message.width) / 2, top, message.width, message.height};
    const TextSize credits = BoxFor(m.Measure(h, "$999,999,999.99"));
    row.creditsBox = Rect{L.deal.Right() - credits.width, top, credits.width, credits.height};
    const TextSize label = m.Measure(h, "CREDITS");
    row.creditsLabel =
        Rect{row.creditsBox.left - 5 - label.width, top, label.width, row.creditsBox.height};
    return row;
}

// The meter font: from 36 down in steps of 2 until the row's boxes leave 5 pixels between each
// other and the row fits the window. It depends on the window only, so the meters keep their
// size from game to game.
int FitMeterFont(const ScreenLayout& L, const TextMeasurer& m, MeterRow& row) {
    int h = 36;
    for (;; h -= 2) {
        row = PlaceMeterRow(L, m, h);
        const bool fits = row.betBox.Right() + 5 <= row.messageBox.left &&
                          row.messageBox.Right() + 5 <= row.creditsLabel.left &&
                          row.creditsBox.Bottom() <= L.cy;
        if (fits || h - 2 < kMinFontHeight) break;
    }
    return h;
}

template <typename F>
void ForEachRect(ScreenLayout& L, F f) {
    for (auto* group : {&L.cards, &L.heldLabels, &L.holdButtons, &L.columns, &L.targets}) {
        for (Rect& r : *group) f(r);
    }
    for (Rect& r : L.payLines) f(r);
    for (Rect* r : {&L.descrBox,      &L.dealerLabel,   &L.betLabel,        &L.betBox,
                    &L.doubleUpLabel, &L.doubleUpValue, &L.creditsWonLabel, &L.creditsWonValue,
                    &L.messageBox,    &L.bet1,          &L.maxBet,          &L.dblUp,
                    &L.deal,          &L.creditsBox,    &L.creditsLabel,    &L.coinSign,
                    &L.charlie,       &L.sneakCard,     &L.sneakLabel,      &L.redBox,
                    &L.blackBox,      &L.colourBox,     &L.redBlackLabel,   &L.questionMark,
                    &L.spinButton,    &L.spinWindow,    &L.spinLabel,       &L.shootLabel}) {
        f(*r);
    }
}

// Centres the machine (the cards, the button column, the meters and the coin sign; the pay table
// goes with them) in a window wider than it needs.
void CentreHorizontally(ScreenLayout& L) {
    const int left = L.cards[0].left;
    const int right =
        std::max({L.cards[4].Right(), L.deal.Right(), L.coinSign.Right(), L.creditsBox.Right()});
    const int dx = (L.cx - right - left) / 2;
    if (dx <= 0) return;
    ForEachRect(L, [dx](Rect& r) { r.left += dx; });
}

}  // namespace

int FitHeldFont(const TextMeasurer& m, int lowerBandHeight, int cardH) {
    const int limit = Percent(10, lowerBandHeight);
    return FitDown(
        24 * cardH / 220,
        [](const TextMeasurer& mm, int h, const void* c) {
            return mm.Measure(h, "HELD").height <= *static_cast<const int*>(c);
        },
        m, &limit);
}

int FitPayTableFont(const TextMeasurer& m, int cx, int top, int payLineCount, int widthPercent) {
    const PayTableFit fit{cx, top, payLineCount, widthPercent};
    return FitDown(
        36,
        [](const TextMeasurer& mm, int h, const void* c) {
            const auto& f = *static_cast<const PayTableFit*>(c);
            const TextSize descr = mm.Measure(h, "STRAIGHT FLUSH W/2  ");
            const TextSize amount = mm.Measure(h, "99999");
            const int width = descr.width + 5 * amount.width;
            const int height = descr.height * f.lines + 2;
            // The table as laid out, with room around its texts, must fit as well.
            const int laidOut = DescrBoxWidth(mm, h) + 5 * (ColumnWidth(mm, h) + 2);
            return width <= Percent(f.percent, f.cx) && laidOut <= Percent(f.percent, f.cx) &&
                   height <= f.top;
        },
        m, &fit);
}

int FitTextHeight(const TextMeasurer& m, int height, std::string_view text, int width) {
    for (int h = height; h > kMinFontHeight; --h) {
        if (m.Measure(h, text).width <= width) return h;
    }
    return kMinFontHeight;
}

bool ComputeLayout(int cx, int cy, int payLineCount, const TextMeasurer& m, ScreenLayout& out) {
    return ComputeLayout(cx, cy, payLineCount, 1, m, out);
}

bool ComputeLayout(int cx, int cy, int payLineCount, int hands, const TextMeasurer& m,
                   ScreenLayout& out) {
    if (cx <= 0 || cy <= 0) return false;
    ScreenLayout L;
    L.cx = cx;
    L.cy = cy;
    payLineCount = std::max(payLineCount, 0);

    // Bands and card space.
    L.top = Percent(45, cy);
    L.gap = Percent(10, cx) / 6;
    const int lowerBand = cy - (L.top + 1);
    const int roomW = Percent(80, cx) / 5;
    const int roomH = Percent(65, lowerBand);

    // Card and button classes.
    if (roomW >= 160 && roomH >= 220) {
        L.cardSize = CardSize::kLarge;
        L.cardW = 160, L.cardH = 220;
        L.smallSymbol = 40, L.largeSymbol = 80, L.facePicture = 70, L.fontC = 72;
    } else if (roomW >= 120 && roomH >= 160) {
        L.cardSize = CardSize::kMedium;
        L.cardW = 120, L.cardH = 160;
        L.smallSymbol = 30, L.largeSymbol = 60, L.facePicture = 50, L.fontC = 48;
    } else {
        L.cardSize = CardSize::kSmall;
        L.cardW = 90, L.cardH = 120;
        L.smallSymbol = 20, L.largeSymbol = 40, L.facePicture = 35, L.fontC = 36;
    }
    const int bh = L.cardH / 4;
    if (bh >= 50) {
        L.buttonSize = ButtonSize::kLarge;
        L.buttonW = 80, L.buttonH = 50;
    } else if (bh < 40) {
        L.buttonSize = ButtonSize::kSmall;
        L.buttonW = 45, L.buttonH = 30;
    } else {
        L.buttonSize = ButtonSize::kMedium;
        L.buttonW = 50, L.buttonH = 40;
    }

    // Fonts.
    L.fontB = FitHeldFont(m, lowerBand, L.cardH);
    L.fontA =
        FitPayTableFont(m, cx, L.top, payLineCount, hands > 1 ? kMultiHandPayTablePercent : 60);

    // Cards with their HELD labels and HOLD/CANCEL buttons.
    const TextSize held = m.Measure(L.fontB, "HELD");
    int x = L.gap;
    const int y = L.top + 1 + held.height + 5;
    for (int i = 0; i < 5; ++i) {
        L.cards[i] = Rect{x, y, L.cardW, L.cardH};
        L.heldLabels[i] = Rect{x + (L.cardW - held.width) / 2 - 2, y - held.height - 5,
                               held.width + 2, held.height};
        L.holdButtons[i] =
            Rect{x + (L.cardW - L.buttonW) / 2, L.cards[i].Bottom() + 5, L.buttonW, L.buttonH};
        x += L.cardW + L.gap;
    }

    // The centred label on a card.
    const TextSize wild = m.Measure(L.fontB, "WILD");
    L.labelDx = (L.cardW - wild.width) / 2;
    L.labelDy = (L.cardH - wild.height) / 2;

    // Pay table.
    const TextSize descr = m.Measure(L.fontA, "STRAIGHT FLUSH W/2");
    L.descrWidth = DescrBoxWidth(m, L.fontA);
    L.rowHeight = descr.height;
    L.columnWidth = ColumnWidth(m, L.fontA);
    L.descrBox = Rect{L.gap, 5, L.descrWidth, L.rowHeight * payLineCount + 2};
    int colLeft = L.descrBox.Right() + 2;
    for (auto& c : L.columns) {
        c = Rect{colLeft, L.descrBox.top, L.columnWidth, L.descrBox.height};
        colLeft = c.Right() + 2;
    }
    L.payLines.clear();
    for (int k = 0; k < payLineCount; ++k) {
        L.payLines.push_back(
            Rect{L.descrBox.left + 1, 6 + k * L.rowHeight, L.descrWidth - 2, L.rowHeight});
    }

    // Labels and boxes measured with font A.
    const Rect& card1 = L.cards[0];
    const Rect& card3 = L.cards[2];
    const Rect& card5 = L.cards[4];
    const TextSize dealer = m.Measure(L.fontA, "DEALER");
    L.dealerLabel = TextRectAt(card1.left + (L.cardW - dealer.width) / 2,
                               card1.top - 5 - dealer.height, dealer);

    const TextSize upTo = m.Measure(L.fontA, "DOUBLE UP TO");
    const TextSize six9 = m.Measure(L.fontA, "999999");
    L.doubleUpLabel = TextRectAt(card3.left, card3.top - 5 - L.fontB - upTo.height, upTo);
    L.doubleUpValue = TextRectAt(L.doubleUpLabel.Right() + 5, L.doubleUpLabel.top, six9);
    const TextSize won = m.Measure(L.fontA, "CREDITS WON ");
    L.creditsWonLabel = TextRectAt(card3.left, L.doubleUpLabel.top - 5 - won.height, won);
    L.creditsWonValue = TextRectAt(L.doubleUpLabel.Right() + 5, L.creditsWonLabel.top, six9);

    // The button column at the right.
    const int colX = card5.Right() + 10;
    L.bet1 = Rect{colX, card5.top, L.buttonW, L.buttonH};
    L.maxBet = Rect{colX, L.bet1.Bottom() + 5, L.buttonW, L.buttonH};
    L.dblUp = Rect{colX, L.maxBet.Bottom() + 5, L.buttonW, L.buttonH};
    L.deal = Rect{colX, L.holdButtons[4].top, L.buttonW, L.buttonH};

    MeterRow row;
    L.fontM = FitMeterFont(L, m, row);
    L.betLabel = row.betLabel;
    L.betBox = row.betBox;
    L.messageBox = row.messageBox;
    L.creditsLabel = row.creditsLabel;
    L.creditsBox = row.creditsBox;

    // Top band extras. The coin sign is scaled with the buttons (80 x 40 beside large ones).
    L.coinSign = Rect{L.deal.left, 5, L.buttonW, L.buttonW / 2};
    L.charlie = Rect{L.columns[4].Right() + 10, L.columns[4].top, 100, 100};
    L.sneakCard = Rect{card5.left, L.descrBox.Bottom() - L.cardH, L.cardW, L.cardH};
    const TextSize first = m.Measure(L.fontA, "First Draw Card");
    L.sneakLabel = TextRectAt(card5.left + (L.cardW - first.width) / 2,
                              L.sneakCard.top - 1 - first.height, first);

    // Red and Black, Spin and Target.
    const int lastLineBottom =
        L.payLines.empty() ? L.descrBox.Bottom() : L.payLines.back().Bottom();
    L.redBox = Rect{card5.left, lastLineBottom - L.buttonH, L.buttonW / 2, L.buttonH};
    L.blackBox = Rect{L.redBox.Right(), L.redBox.top, L.buttonW / 2, L.buttonH};
    L.colourBox = Rect{L.blackBox.Right() + 10, L.redBox.top, L.buttonW, L.buttonH};
    const TextSize redOrBlack = m.Measure(L.fontA, "Red or Black?");
    L.redBlackLabel = TextRectAt(L.redBox.left, L.redBox.top - 5 - redOrBlack.height, redOrBlack);
    const TextSize question = m.Measure(L.fontB, "?");
    L.questionMark = TextRectAt(L.blackBox.left - question.width / 2,
                                L.redBox.top + (L.buttonH - question.height) / 2, question);
    L.spinButton = L.colourBox;
    L.spinWindow = Rect{L.redBox.left, L.redBox.top, L.blackBox.Right() - L.redBox.left, L.buttonH};
    L.spinLabel = L.spinButton;
    int tx = L.columns[4].Right() + 5;
    for (auto& t : L.targets) {
        t = Rect{tx, lastLineBottom - 50, 50, 50};
        tx = t.Right() + 5;
    }
    const TextSize shoot = m.Measure(L.fontA, "SHOOT");
    L.shootLabel = TextRectAt(card5.left + (L.cardW - shoot.width) / 2,
                              card5.top + (L.cardH - shoot.height) / 2, shoot);

    CentreHorizontally(L);
    if (hands > 1) PlaceExtraHands(L, hands, m);
    out = std::move(L);
    return true;
}

}  // namespace quintor
