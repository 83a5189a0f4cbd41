// CQuintorView: the hands of a multi-hand round beside the dealt one, drawn small right of the pay
// table. Before the draw they show the cards held in the dealt hand and card backs; after it each
// shows the cards it drew and, under them, the line it made and its pay.

#include <QPainter>

#include "play/multi_hand_round.h"
#include "screen/multi_hand_layout.h"
#include "screen/quintor_view.h"

namespace quintor {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kCardRed(200, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kBackTeal(0, 128, 128);

std::string RankText(int rank) {
    switch (rank) {
        case kAce:
            return "A";
        case kJack:
            return "J";
        case kQueen:
            return "Q";
        case kKing:
            return "K";
        default:
            return std::to_string(rank);
    }
}

}  // namespace

// A multi-hand round shows its total win once its draw is done and the flow is no longer busy.
// Until then, and with a single hand, the figure is the win of the last hand.
long CQuintorView::ShownWin() const {
    const RoundHands& round = game_.round;
    return round.hands > 1 && round.drawn && !game_.flow.Busy() ? round.win : game_.cards.lastWin;
}

// A card is a black rectangle with a white one inset by a pixel, so a box of width or height 2
// would have no inside and is refused. Text and symbol go on top, then the area is marked dirty on
// each way out.
void CQuintorView::DrawMiniCard(int card, const Rect& r) {
    if (canvas_.isNull() || r.width <= 2 || r.height <= 2) return;
    const ScreenLayout& L = layout_;
    {
        QPainter& p = P();
        // An index outside the deck becomes a card back here, which also keeps the lookup in the
        // deck below within its range.
        if (card < 0 || card >= kDeckSlots || card == kCardBackIndex) {
            p.fillRect(QRect(r.left, r.top, r.width, r.height), kWhite);
            p.fillRect(QRect(r.left + 1, r.top + 1, r.width - 2, r.height - 2), kBackTeal);
            Dirty(r);
            return;
        }
        p.fillRect(QRect(r.left, r.top, r.width, r.height), kBlack);
        p.fillRect(QRect(r.left + 1, r.top + 1, r.width - 2, r.height - 2), kWhite);
    }
    const Card& c = game_.deck.cards[card];
    if (c.rank == kJokerRank) {
        DrawTextFitted(L.miniRankFont, r.left + 2, r.top + 1, r.width - 4, "JK", kBlue);
        Dirty(r);
        return;
    }
    const bool red = c.suit == kHearts || c.suit == kDiamonds;
    // Wild outranks the suit colour: a wild heart has its rank in blue, though its symbol is still
    // the heart.
    DrawTextFitted(L.miniRankFont, r.left + 2, r.top + 1, r.width - 4, RankText(c.rank),
                   c.wild ? kBlue : (red ? kCardRed : kBlack));
    const int s = L.miniSymbol;
    {
        QPainter& p = P();
        // Centred across, with its lower edge 2 pixels above the card's: a 16-pixel symbol on a
        // 40-pixel card starts 12 pixels in.
        p.drawPixmap(QRect(r.left + (r.width - s) / 2, r.Bottom() - s - 2, s, s),
                     art_.SuitSymbol(c.suit, s));
    }
    Dirty(r);
}

void CQuintorView::DrawExtraHand(int e) {
    const ScreenLayout& L = layout_;
    if (e < 0 || e >= static_cast<int>(L.extraHands.size()) || canvas_.isNull()) return;
    // One painter for the hand's cards and line (PAINT_SCOPE's, held by the outer drawing).
    struct Scope {
        int& depth;
        std::unique_ptr<QPainter>& painter;
        // The painter is released when the outermost scope ends. Inside a larger drawing the depth
        // stays above 0 and the outer painter lives on.
        ~Scope() {
            if (--depth == 0) painter.reset();
        }
    } scope{++painterDepth_, painter_};
    const MiniHand& h = L.extraHands[static_cast<std::size_t>(e)];
    const MachineFlow& f = game_.flow;
    const HandState& c = game_.cards;
    const RoundHands& round = game_.round;
    const ExtraHand& extra = round.extra[static_cast<std::size_t>(e)];
    // The round must have as many hands as the layout, or cards of a round played with another
    // number of hands would appear in these places.
    const bool drawn = round.drawn && round.hands == L.hands && !f.Busy();
    for (int i = 0; i < 5; ++i) {
        int card = kCardBackIndex;
        if (drawn) {
            card = extra.hand[static_cast<std::size_t>(i)];
        } else if (f.Holding() && c.held[static_cast<std::size_t>(i)]) {
            card = c.hand[static_cast<std::size_t>(i)];
        }
        DrawMiniCard(card, h.cards[static_cast<std::size_t>(i)]);
    }
    // Erased first, since a hand that made no line draws nothing here and would otherwise keep the
    // previous round's text.
    Erase(h.lineBox);
    const auto& lines = game_.rules->payTable.lines;
    if (drawn && extra.payLine >= 0 && extra.payLine < static_cast<int>(lines.size())) {
        FillBox(h.lineBox, kYellow, kBlack);
        DrawTextInArea(
            L.miniLineFont, TextArea(h.lineBox),
            MiniLineText(lines[static_cast<std::size_t>(extra.payLine)].descr, extra.pay), kYellow,
            Align::kCentre);
    }
    Log("extra hand " + std::to_string(e + 1) + (drawn ? " drawn" : ""));
}

void CQuintorView::DrawExtraHands() {
    for (int e = 0; e < static_cast<int>(layout_.extraHands.size()); ++e) DrawExtraHand(e);
}

}  // namespace quintor
