// CQuintorView: construction, the canvas, and the drawing of every element.

#include "screen/quintor_view.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <algorithm>
#include <ctime>

#include "game/number_text.h"
#include "game/variants.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"
#include "play/progressive_meter.h"
#include "screen/check_prompter.h"
#include "screen/meter_layout.h"

namespace quintor {

namespace {

const QColor kYellow(255, 255, 0);
const QColor kDarkRed(200, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kOlive(190, 190, 60);

// The length is passed along because a string_view need not end in a null character; the bytes are
// read as UTF-8.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// An amount of the pay table: "%5i" right-aligned in its column, the padding done by the
// alignment.
std::string AmountText(int amount) {
    return std::to_string(amount);
}

QRect ToQ(const Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

}  // namespace

// The pacer, sound and prompt pointers start at the view's own implementations, and the setters
// below swap them. The check's prompter keeps a reference to the view and reads prompts_ at the
// moment of asking, so a later SetPrompts reaches it too.
CQuintorView::CQuintorView(Machine& machine, const std::string& soundDirectory, QWidget* parent)
    : QWidget(parent),
      machine_(machine),
      game_(machine.View()),
      realSounds_(soundDirectory),
      realPrompts_(
          std::make_unique<DialogPrompts>(this, [this] { Alert(AlertSound::kExclamation); })),
      pacer_(&realPacer_),
      sounds_(&realSounds_),
      prompts_(realPrompts_.get()),
      checkPrompter_(std::make_unique<CheckPrompter>(*this)) {
    // Qt need not clear the background before a paint event, since paintEvent copies canvas pixels
    // over the whole exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    // Installed on the application rather than on this widget, so the view's event filter also
    // sees events meant for other widgets, before they receive them.
    qApp->installEventFilter(this);
    InitialUpdate();
}

// Defaulted here and not in the header because deleting checkPrompter_ needs the complete
// CheckPrompter type, which this file includes.
CQuintorView::~CQuintorView() = default;

// The view keeps a bare pointer and does not take ownership, so the object passed in must outlive
// its use here. Null goes back to the built-in implementation; the next two setters follow the
// same rule.
void CQuintorView::SetPacer(Pacer* pacer) {
    pacer_ = pacer ? pacer : &realPacer_;
}
void CQuintorView::SetSoundPlayer(SoundPlayer* player) {
    sounds_ = player ? player : &realSounds_;
}
void CQuintorView::SetPrompts(ScreenPrompts* prompts) {
    prompts_ = prompts ? prompts : realPrompts_.get();
}

void CQuintorView::SetHandAnalysis(std::function<void(QWidget* over)> open) {
    realPrompts_->SetHandAnalysis(std::move(open));
}

// Null when no source for the card has been set, so callers must be ready for having none.
const StrategyCard* CQuintorView::CardForCheck() {
    return cardAtHand_ ? cardAtHand_() : nullptr;
}

void CQuintorView::InitialUpdate() {
    machine_.ShowCardBacks();
    messageText_ = "PRESS DEAL";
    statusComposed_ = false;
    // The seed is the clock in whole seconds, cut to 32 bits, so two starts within the same second
    // get the same one.
    machine_.SeedBonusDraws(static_cast<std::uint32_t>(std::time(nullptr)));
    // During construction there is no canvas yet and nothing is drawn; the first resize that
    // yields a layout creates it and paints the start screen.
    if (!canvas_.isNull()) Repaint();
}

// ---- ScreenSink and document redraws ----

void CQuintorView::UpdateTitle() {
    emit titleUpdateRequested();
}

void CQuintorView::LayoutChanged(bool fullRepaint) {
    machine_.HoldNothing();
    // A switch from or to Pick 'Em starts from card backs: the hand left belongs to the other
    // screen, and a Pick 'Em start screen showing it would deal the old five cards to the eye.
    if (fullRepaint) machine_.ShowCardBacks();
    // Called even though the size is unchanged, because the layout also depends on the number of
    // pay lines, the meter and the hands per round. It ends in a full repaint whatever fullRepaint
    // says, once a layout could be computed.
    OnResize(width(), height());
}

void CQuintorView::ShowMessage(std::string_view text) {
    // The message is cut to 24 bytes and copied, since the view it arrives in may not outlive the
    // call. Keeping it lets Repaint draw the same message again.
    messageText_ = std::string(text.substr(0, 24));
    statusComposed_ = false;
    DrawMessageBox();
}

void CQuintorView::RedrawMeters() {
    DrawCreditsMeter();
    DrawBetMeter();
}

void CQuintorView::RedrawCoinSign() {
    DrawCoinSign();
}

void CQuintorView::Beep() {
    Alert(AlertSound::kDefault);
}

void CQuintorView::OnResize(int cx, int cy) {
    ScreenLayout fresh;
    const bool meter = ShowsMeter(game_);
    // The layout is computed into a fresh object, so when the computation refuses, the old layout
    // and canvas stay in use together. With a meter one extra row is asked for and then handed
    // over: a table of 10 lines is laid out as 11, and MakeRoomForMeter turns the first into the
    // meter box and leaves 10.
    if (!ComputeLayout(cx, cy,
                       static_cast<int>(game_.rules->payTable.lines.size()) + (meter ? 1 : 0),
                       HandsPerRound(game_), fonts_, fresh)) {
        return;
    }
    if (meter) MakeRoomForMeter(fresh);
    layout_ = std::move(fresh);
    if (canvas_.width() != cx || canvas_.height() != cy) {
        // A painter must be ended before the image it paints on is replaced. With an unchanged
        // size the canvas is kept, as Repaint covers it completely.
        painter_.reset();
        painterDepth_ = 0;
        canvas_ = QImage(cx, cy, QImage::Format_RGB32);
    }
    Repaint();
}

void CQuintorView::resizeEvent(QResizeEvent* event) {
    OnResize(event->size().width(), event->size().height());
}

// Nothing is composed here: the drawing methods work on the canvas and mark what they changed, and
// this copies the exposed part. An uncovered window therefore needs no game state to restore
// itself.
void CQuintorView::paintEvent(QPaintEvent* event) {
    if (canvas_.isNull()) return;
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, canvas_, r);
}

// ---- Canvas primitives ----

// One painter serves every drawing step that runs while another holds it (the full repaint).
QPainter& CQuintorView::P() {
    // Made on demand, so the outermost scope's first call creates the painter and nested steps get
    // the same one, with whatever font, pen and transform it currently has. A step that changes
    // the transform must put it back.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&canvas_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

namespace {
// Holds the canvas painter open for the drawing steps in its scope and ends it afterwards, so the
// canvas can be shown or saved between steps.
class PaintScope {
  public:
    // The depth counts scopes nested through calls. Repaint opens at 1, a DrawCard inside it makes
    // 2 and its DrawTextAt 3; the inner two leave the painter alive on their way out, and the
    // return to 0 ends it.
    PaintScope(int& depth, std::unique_ptr<QPainter>& painter) : depth_(depth), painter_(painter) {
        ++depth_;
    }
    ~PaintScope() {
        if (--depth_ == 0) painter_.reset();
    }

  private:
    int& depth_;
    std::unique_ptr<QPainter>& painter_;
};
}  // namespace

// This expands to several statements with a return among them, so it belongs in a void method, at
// most once per block and not as the body of an unbraced if. Without a canvas everything after it
// in the method is skipped, log entries included.
#define PAINT_SCOPE                                  \
    if (canvas_.isNull()) return;                    \
    PaintScope paintScope_(painterDepth_, painter_); \
    QPainter& p = P()

// Only schedules a repaint, with two spare pixels on each side; the window shows the change once
// the event loop runs, which is why the sequences' pauses make single steps visible.
void CQuintorView::Dirty(const Rect& r) {
    update(ToQ(r).adjusted(-2, -2, 2, 2));
}

void CQuintorView::Log(std::string entry) {
    if (logEnabled_) drawLog_.push_back(std::move(entry));
}

// Clears one pixel more on each side than asked. A caller that must stay within a box passes it
// shrunk by one, as the HELD labels do. The tile offset is brought into range even left of the
// window: for a left edge of -1, -1 % 20 is -1, plus 20 is 19, so the cloth starts at its column
// 19.
void CQuintorView::Erase(const Rect& r) {
    PAINT_SCOPE;
    const Rect wide{r.left - 1, r.top - 1, r.width + 2, r.height + 2};
    // The tiles line up with the window's origin wherever the erased rectangle starts.
    p.drawTiledPixmap(ToQ(wide), art_.Cloth(),
                      QPoint(((wide.left % 20) + 20) % 20, ((wide.top % 19) + 19) % 19));
    Dirty(wide);
}

void CQuintorView::DrawPixmapAt(int x, int y, const QPixmap& picture) {
    PAINT_SCOPE;
    p.drawPixmap(x, y, picture);
    Dirty(Rect{x, y, picture.width(), picture.height()});
}

void CQuintorView::FillBox(const Rect& r, const QColor& outline, const QColor& inside) {
    PAINT_SCOPE;
    // The whole rectangle is filled with the outline colour and the inside painted over it,
    // leaving a one-pixel frame. A box two pixels wide or high, or less, stays all outline; the
    // same colour twice gives a plain block.
    p.fillRect(ToQ(r), outline);
    if (r.width > 2 && r.height > 2) {
        p.fillRect(QRect(r.left + 1, r.top + 1, r.width - 2, r.height - 2), inside);
    }
    Dirty(r);
}

void CQuintorView::DrawTextAt(int fontHeight, int x, int y, std::string_view text,
                              const QColor& colour) {
    PAINT_SCOPE;
    const QString s = Q(text);
    const QFontMetrics& fm = fonts_.Metrics(fontHeight);
    const QRect box(x, y, fm.horizontalAdvance(s) + 2, fm.height());
    p.setFont(fonts_.Font(fontHeight));
    p.setPen(colour);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
    Dirty(Rect{box.x(), box.y(), box.width(), box.height()});
}

// A text still too wide for its place at the smallest font (a long description in a tiny window)
// is drawn narrower rather than over its neighbours.
void CQuintorView::DrawTextFitted(int fontHeight, int x, int y, int maxWidth, std::string_view text,
                                  const QColor& colour) {
    const QString s = Q(text);
    const QFontMetrics& fm = fonts_.Metrics(fontHeight);
    const int w = fm.horizontalAdvance(s);
    // The test for a width of zero or less also keeps the division below from dividing by zero.
    if (w <= maxWidth || w <= 0) {
        DrawTextAt(fontHeight, x, y, text, colour);
        return;
    }
    PAINT_SCOPE;
    p.save();
    // Moving the origin to the text's place first makes the scaling work from its left edge. A
    // text 120 wide with 90 to fill is scaled by 0.75 across and keeps its height. The save and
    // restore matter because callers may share this painter.
    p.translate(x, y);
    p.scale(static_cast<double>(maxWidth) / w, 1.0);
    p.setFont(fonts_.Font(fontHeight));
    p.setPen(colour);
    p.drawText(QRect(0, 0, w + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
    p.restore();
    Dirty(Rect{x, y, maxWidth + 2, fm.height()});
}

void CQuintorView::DrawTextIn(int fontHeight, const Rect& r, std::string_view text,
                              const QColor& colour) {
    // Centred across only, starting at the top of the rectangle. The text is not shrunk, so one
    // that is too wide sticks out equally on both sides; DrawTextInArea is for places where that
    // must not happen.
    const int w = fonts_.Measure(fontHeight, text).width;
    DrawTextAt(fontHeight, r.left + (r.width - w) / 2, r.top, text, colour);
}

// Text that must stay inside its area: drawn in the largest font up to fontHeight that fits the
// area's width (squeezed at the smallest readable one), centred on the area's height.
void CQuintorView::DrawTextInArea(int fontHeight, const Rect& area, std::string_view text,
                                  const QColor& colour, Align align) {
    const int h = FitTextHeight(fonts_, fontHeight, text, area.width);
    const TextSize s = fonts_.Measure(h, text);
    // A text taller than the area starts at its top edge instead of above it.
    const int y = area.top + std::max(0, (area.height - s.height) / 2);
    if (s.width > area.width) {
        DrawTextFitted(h, area.left, y, area.width, text, colour);
        return;
    }
    // Here the text fits, so the leftover width is not negative: 60 in an area of 100 starts 20
    // further right when centred.
    int x = area.left;
    if (align == Align::kCentre) x += (area.width - s.width) / 2;
    if (align == Align::kRight) x = area.Right() - s.width;
    DrawTextAt(h, x, y, text, colour);
}

// ---- Elements ----

void CQuintorView::DrawCard(int card, int x, int y, bool onCard) {
    PAINT_SCOPE;
    const ScreenLayout& L = layout_;
    // Tested before the deck is indexed, so a number outside its slots shows a back instead of
    // reading past the array. The value -2 asks for the back that lies on another card, whatever
    // onCard says.
    if (card == kCardBackIndex || card == -2 || card < 0 || card >= kDeckSlots) {
        const bool lying = card == -2 || onCard;
        p.drawPixmap(x, y, art_.Back(L.cardSize, lying));
        Dirty(Rect{x, y, L.cardW, L.cardH});
        Log(lying ? "back on card" : "back");
        return;
    }
    const Card& c = game_.deck.cards[card];
    // The joker is finished here: its face carries its own picture, so the rank, suit and corner
    // picture steps below must not run for it.
    if (c.rank == kJokerRank) {
        p.drawPixmap(x, y, art_.JokerFace(L.cardSize));
        DrawTextAt(L.fontB, x + L.labelDx, y + L.labelDy, "WILD", kBlue);
        Dirty(Rect{x, y, L.cardW, L.cardH});
        Log("card " + std::string(c.name.data()) + " WILD");
        return;
    }
    p.drawPixmap(x, y, art_.BlankFace(L.cardSize, onCard));
    const bool red = c.suit == kHearts || c.suit == kDiamonds;
    std::string rank;
    switch (c.rank) {
        case kAce:
            rank = "A";
            break;
        case kJack:
            rank = "J";
            break;
        case kQueen:
            rank = "Q";
            break;
        case kKing:
            rank = "K";
            break;
        default:
            rank = std::to_string(c.rank);
            break;
    }
    const bool large = L.cardSize == CardSize::kLarge;
    const int rankX = x + (large ? 20 : 10);
    const TextSize rankSize = fonts_.Measure(L.fontC, rank);
    DrawTextAt(L.fontC, rankX, y, rank, red ? kDarkRed : kBlack);
    if (c.rank == kJack || c.rank == kQueen || c.rank == kKing || c.rank == kAce) {
        p.drawPixmap(x + L.cardW - 5 - L.facePicture, y + (large ? 10 : 5),
                     art_.FacePicture(c.rank, L.facePicture));
    }
    // The suit symbol is centred under the rank as measured, so one and two characters both line
    // up. With a 20-pixel symbol, a rank 24 wide shifts it 2 right and one 12 wide shifts it 4
    // left.
    const int suit = std::clamp<int>(c.suit, kSpades, kStars);
    p.drawPixmap(rankX + (rankSize.width - L.smallSymbol) / 2, y - 5 + rankSize.height,
                 art_.SuitSymbol(suit, L.smallSymbol));
    const bool wild = c.wild != 0;
    if (wild) DrawTextAt(L.fontB, x + L.labelDx, y + L.labelDy, "WILD", kBlue);
    const int symX = x + (L.cardW - L.largeSymbol) / 2;
    const int symY = y + L.cardH - 10 - L.largeSymbol;
    // In this variant an ace's letter replaces its large symbol: suits 1 to 4 give A, C, E and $.
    // The suit test also keeps the index inside the four letters, since stars are suit 5.
    if (game_.rules->variant.acesBonusOrder && c.rank == kAce && c.suit >= kSpades &&
        c.suit <= kDiamonds) {
        static const char* const kLetters[] = {"A", "C", "E", "$"};
        DrawTextIn(L.fontC, Rect{symX, symY, L.largeSymbol, L.largeSymbol}, kLetters[c.suit - 1],
                   kOlive);
    } else {
        p.drawPixmap(symX, symY, art_.SuitSymbol(suit, L.largeSymbol));
    }
    Dirty(Rect{x, y, L.cardW, L.cardH});
    Log("card " + std::string(c.name.data()) + (wild ? " WILD" : ""));
}

void CQuintorView::DrawPickCard(int card, int position) {
    const Rect& r = layout_.cards[position];
    DrawCard(card, r.left, r.top, true);
    // The hint compares stored hold values, so these must belong to the current hand before the
    // piles are drawn.
    if (game_.settings.mode != kModeAutoHold) return;
    // The hint compares keeping the first pile (positions 1-3) with the second (1, 2 and 5).
    const double first = game_.holds.holdValue[pick_em::kFirstPile.Bits()];
    const double second = game_.holds.holdValue[pick_em::kSecondPile.Bits()];
    const char* hint = nullptr;
    // Position 3 is the first pile's card and position 4 the second's. With values 2.5 and 1.75,
    // position 3 gets PLAY and position 4 nothing; the other way round they swap, and equal values
    // put EITHER on both.
    if (first == second) {
        hint = "EITHER";
    } else if ((position == 3) == (first > second)) {
        hint = "PLAY";
    }
    if (hint == nullptr) return;
    const TextSize s = fonts_.Measure(layout_.fontA, hint);
    DrawTextAt(layout_.fontA, r.left + (r.width - s.width) / 2, r.top + (r.height - s.height) / 2,
               hint, kBlue);
    Log(std::string("hint ") + hint);
}

void CQuintorView::DrawHeldLabel(int i) {
    const Rect& b = layout_.heldLabels[i];
    Erase(Rect{b.left + 1, b.top + 1, b.width - 2, b.height - 2});
    if (game_.cards.held[i]) {
        DrawTextIn(layout_.fontB, b, "HELD", kWhite);
        Log("held " + std::to_string(i + 1));
    }
}

void CQuintorView::MarkBestPlay() {
    // Not while a hand's sequence runs (the panel's button can be pressed in its pauses).
    if (busyDepth_ > 0) return;
    DrawBestPlayMarks();
}

void CQuintorView::DrawBestPlayMarks() {
    if (!Holding()) return;
    PAINT_SCOPE;
    const int best = game_.cards.bestHold.Bits();
    p.setPen(QPen(QColor(0, 220, 255), 4));
    p.setBrush(Qt::NoBrush);
    std::string marked;
    for (int i = 0; i < 5; ++i) {
        // The hold is a bit mask with 16 for the first card down to 1 for the fifth, so 18 (16 +
        // 2) marks cards 1 and 4. In Pick 'Em 25 (16 + 8 + 1) keeps cards 1, 2 and 5, which marks
        // the second pile; otherwise the first pile is marked.
        const bool mark = PickEm() ? (best == 25 ? i == 4 : i == 3) : (best & (16 >> i)) != 0;
        if (!mark) continue;
        const Rect& r = layout_.cards[i];
        // The four-pixel pen reaches about two pixels to either side of its path, and these insets
        // keep the frame within the card's rectangle. Redrawing the card is then enough to remove
        // the mark.
        p.drawRect(r.left + 2, r.top + 2, r.width - 5, r.height - 5);
        Dirty(r);
        marked += " " + std::to_string(i + 1);
    }
    // Set even when no card was marked, as happens when the best play is to hold nothing.
    hintShown_ = true;
    Log("hint" + marked);
}

void CQuintorView::ClearBestPlayMarks() {
    if (!hintShown_) return;
    // Reset before the early return, so marks that another step paints over are not cleared a
    // second time later.
    hintShown_ = false;
    // Pick 'Em's pick erases the piles itself.
    if (!Holding() || PickEm()) return;
    for (int i = 0; i < 5; ++i) DrawPosition(i);
}

void CQuintorView::DrawButton(ButtonKind kind, const Rect& where, bool pressed) {
    PAINT_SCOPE;
    Erase(where);
    p.drawPixmap(where.left, where.top, art_.Button(kind, layout_.buttonSize, pressed));
    Dirty(where);
    // Indexed by ButtonKind, so the names must stay in the order of that enum and a new kind needs
    // an entry here.
    static const char* const kNames[] = {"HOLD", "DEAL", "BET 1", "MAX BET", "DBL UP", "PICK"};
    Log(std::string("button ") + kNames[static_cast<int>(kind)] + (pressed ? " down" : " up"));
}

std::string CQuintorView::MoneyText(long credits) const {
    if (game_.settings.showDollar) {
        // The credits are multiplied by the coin's value: 150 credits at 0.25 stand for 37.50.
        return NumberText("%7.2f", static_cast<double>(credits) * game_.settings.coinValue, true);
    }
    return CountText(credits);
}

void CQuintorView::DrawCreditsMeter() {
    const Rect& b = layout_.creditsBox;
    FillBox(b, kYellow, kBlack);
    const std::string text = MoneyText(game_.settings.credits);
    DrawCreditsText(text);
    Log("credits " + text);
    DrawProgressiveMeter();  // a bet feeds it, a royal resets it
}

// The credits box's value, right-aligned (the box itself is filled by the caller).
void CQuintorView::DrawCreditsText(const std::string& text) {
    DrawTextInArea(layout_.fontM, TextArea(layout_.creditsBox), text, kWhite, Align::kRight);
}

void CQuintorView::DrawBetMeter() {
    const ScreenLayout& L = layout_;
    Erase(L.betLabel);
    DrawTextInArea(
        L.fontM, Rect{L.betLabel.left, L.betLabel.top + 1, L.betLabel.width, L.betLabel.height - 2},
        "BET", kWhite, Align::kCentre);
    FillBox(L.betBox, kYellow, kBlack);
    // The box shows RoundBet's amount in either form, while the pay table's column and amounts go
    // by settings.bet.
    const std::string text =
        game_.settings.showDollar
            ? NumberText("%3.2f", RoundBet(game_) * game_.settings.coinValue, true)
            : std::to_string(RoundBet(game_));
    DrawTextInArea(L.fontM, TextArea(L.betBox), text, kWhite, Align::kCentre);
    Log("bet " + text);
}

void CQuintorView::DrawMessageBox() {
    const Rect& b = layout_.messageBox;
    FillBox(b, kYellow, kBlack);
    DrawTextInArea(layout_.fontM, TextArea(b), messageText_, kWhite, Align::kCentre);
    Log("message " + messageText_);
}

void CQuintorView::DrawCoinSign() {
    PAINT_SCOPE;
    const Rect& r = layout_.coinSign;
    Erase(r);
    // The sign is scaled to its box, hence the smoothing; the restore takes that hint off again
    // for later steps on the same painter.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(ToQ(r), art_.CoinSign(game_.settings.coinValue));
    p.restore();
    Dirty(r);
}

int CQuintorView::LineAmount(int line) const {
    const PayLine& pl = game_.rules->payTable.lines[line];
    const int bet = game_.settings.bet;
    // The fifth coin has its own payout instead of a multiple. A line with payout 250 and
    // maxPayout 4000 gives 750 at a bet of 3, but 4000 and not 1250 at 5. The line must be a valid
    // index; the callers check it first.
    return bet == 5 ? pl.maxPayout : pl.payout * bet;
}

// The 5 Card Charlie picture and five-fold amount belong to a lit Charlie hand, except a complete
// hand whose Charlie was already dealt and did not win again.
bool CQuintorView::CharlieShown() const {
    const auto& c = game_.cards;
    if (!game_.rules->payTable.charlieBonus || !c.charlie21) return false;
    // A finished hand loses the bonus display only when both conditions hold, so a Charlie
    // completed by the draw keeps it.
    return !(game_.flow.HandOver() && c.charlie21Dealt && !c.finalWin);
}

void CQuintorView::PaintPayLine(int line, bool lit) {
    // Callers may pass a negative line for a hand without a win; that and a line beyond the layout
    // draw nothing.
    if (line < 0 || line >= static_cast<int>(layout_.payLines.size())) return;
    const ScreenLayout& L = layout_;
    const Rect& r = L.payLines[line];
    const QColor ground = lit ? kDarkRed : kBlack;
    FillBox(r, ground, ground);
    DrawTextInArea(L.fontA, L.DescrTextArea(line), game_.rules->payTable.lines[line].descr, kYellow,
                   Align::kLeft);
    // Columns count from 0, so a bet of 3 uses column 2; a bet below 1 falls back to the first
    // column.
    const int column = std::clamp(game_.settings.bet, 1, 5) - 1;
    const Rect& col = L.columns[column];
    // One pixel narrower on each side, so the column's yellow outlines survive the fill.
    const Rect cell{col.left + 1, r.top, col.width - 2, r.height};
    FillBox(cell, ground, ground);
    int amount = LineAmount(line);
    const bool charlie = lit && CharlieShown();
    // A lit Charlie line shows five times its amount, 30 becoming 150. Drawing a line without the
    // bonus clears the picture, so restoring the line also removes it.
    if (charlie) amount *= 5;
    DrawAmount(line, column, amount);
    if (charlie) {
        PAINT_SCOPE;
        Erase(L.charlie);
        p.drawPixmap(L.charlie.left, L.charlie.top, art_.Charlie());
    } else {
        Erase(L.charlie);
    }
}

void CQuintorView::RestorePayLine(int line) {
    if (line < 0 || line >= static_cast<int>(layout_.payLines.size())) return;
    PaintPayLine(line, false);
    Log("restore " + std::to_string(line));
}

bool CQuintorView::LineSoundWanted() const {
    const auto& c = game_.cards;
    if (painting_ || game_.settings.sounds == 0) return false;
    if (game_.flow.Holding()) return c.dealtPayLine >= 0;
    if (c.dealtPayLine < 0 && c.finalPayLine >= 0) return true;
    if (c.dealtPayLine >= 0 && c.finalPayLine >= 0 && c.dealtPayLine != c.finalPayLine) {
        return true;
    }
    return game_.rules->payTable.charlieBonus && c.charlie21 && !c.charlie21Dealt && c.finalWin;
}

void CQuintorView::HighlightPayLine(int line) {
    if (line < 0 || line >= static_cast<int>(layout_.payLines.size())) return;
    PaintPayLine(line, true);
    Log("highlight " + std::to_string(line));
    // This stops the flashing as well as the sound, so highlighting a line during a full repaint
    // does not pause.
    if (!LineSoundWanted()) return;
    const bool charlie = CharlieShown();
    const int amount = LineAmount(line) * (charlie ? 5 : 1);
    // An amount of 99 gets the single alert and 100 the flashing; a Charlie flashes whatever its
    // amount.
    if (amount < 100 && !charlie) {
        Alert(AlertSound::kDefault);
        return;
    }
    // A big win flashes its amount five times with the exclamation alert.
    const Rect& r = layout_.payLines[line];
    const int column = std::clamp(game_.settings.bet, 1, 5) - 1;
    const Rect& col = layout_.columns[column];
    const Rect cell{col.left + 1, r.top, col.width - 2, r.height};
    for (int flash = 0; flash < 5; ++flash) {
        Alert(AlertSound::kExclamation);
        FillBox(cell, kBlack, kBlack);
        DrawAmount(line, column, amount);
        Pause(600);
        // Each round ends on the red ground, so the line is still lit after the last one. Five
        // rounds of two 600 ms pauses ask for 6 seconds in total.
        FillBox(cell, kDarkRed, kDarkRed);
        DrawAmount(line, column, amount);
        Pause(600);
    }
}

void CQuintorView::DrawAmount(int line, int column, int amount) {
    // Draws on whatever is there, so the caller must have filled the cell first, or the old digits
    // would show through.
    DrawTextInArea(layout_.fontA, layout_.AmountTextArea(line, column), AmountText(amount), kYellow,
                   Align::kRight);
}

void CQuintorView::DrawPayTable() {
    const ScreenLayout& L = layout_;
    FillBox(L.descrBox, kYellow, kBlack);
    for (const Rect& c : L.columns) FillBox(c, kYellow, kBlack);
    const auto& lines = game_.rules->payTable.lines;
    // Stops at the shorter of the table and the layout, so neither is read past its end if their
    // line counts differ.
    for (std::size_t k = 0; k < lines.size() && k < L.payLines.size(); ++k) {
        const int line = static_cast<int>(k);
        DrawTextInArea(L.fontA, L.DescrTextArea(line), lines[k].descr, kYellow, Align::kLeft);
        for (int coins = 1; coins <= 5; ++coins) {
            DrawAmount(line, coins - 1, coins == 5 ? lines[k].maxPayout : lines[k].payout * coins);
        }
    }
    DrawProgressiveMeter();
}

// ---- The full repaint ----

void CQuintorView::Repaint() {
    PAINT_SCOPE;
    // Keeps HighlightPayLine silent and without pauses while the screen is redrawn. Each way out
    // of this method has to reset it, or later wins would make no sound.
    painting_ = true;
    const ScreenLayout& L = layout_;
    const auto& f = game_.flow;
    const auto& c = game_.cards;
    Log("repaint");
    // The brush tiles from the canvas's origin, the same grid Erase uses, so cleared patches blend
    // in.
    p.fillRect(canvas_.rect(), QBrush(art_.Cloth()));
    Dirty(Rect{0, 0, canvas_.width(), canvas_.height()});
    if (f.InDoubleUp()) {
        DrawDoubleUpScreen();
        painting_ = false;
        return;
    }

    DrawPayTable();
    if (c.lineMatched) HighlightPayLine(f.HandOver() ? c.finalPayLine : c.dealtPayLine);
    DrawCoinSign();

    const bool pickEm = PickEm();
    for (int i = 0; i < 5; ++i) {
        // Pick 'Em is played by choosing a pile, so just the two places under the piles keep a
        // button.
        if (pickEm && i < 3) {
            Erase(L.holdButtons[i]);
        } else {
            DrawButton(ButtonKind::kHoldCancel, L.holdButtons[i], false);
        }
    }

    if (pickEm && f.Holding()) {
        DrawPosition(0);
        DrawPosition(1);
        Erase(L.cards[2]);
        // A pile is drawn from the bottom up: a back 6 right and 12 up, another 3 right and 6 up,
        // then the face card in its own place. Another order would cover the face. The choices
        // shown are the hand's third card and the first draw card.
        for (int i = 3; i < 5; ++i) {
            const Rect& r = L.cards[i];
            DrawCard(kCardBackIndex, r.left + 6, r.top - 12, false);
            DrawCard(-2, r.left + 3, r.top - 6, true);
            DrawPickCard(i == 3 ? c.hand[2] : c.drawCards[0], i);
        }
    } else {
        if (f.Holding() && game_.rules->variant.sneakPeak) DrawSneakPeak();
        for (int i = 0; i < 5; ++i) {
            // The third place stays bare cloth in Pick 'Em until the hand has a card for it.
            if (pickEm && i == 2 && c.hand[2] == kCardBackIndex) {
                Erase(L.cards[2]);
            } else {
                DrawPosition(i);
            }
            if (!pickEm) DrawHeldLabel(i);
        }
    }
    if (L.hands > 1) DrawExtraHands();

    DrawButton(ButtonKind::kDeal, L.deal, false);
    DrawButton(ButtonKind::kBet1, L.bet1, false);
    DrawButton(ButtonKind::kMaxBet, L.maxBet, false);
    // Without the offer the button's place simply stays cloth, as the whole canvas was filled at
    // the start.
    if (game_.settings.doubleUpEnabled && c.lineMatched && f.DoubleUpOffered()) {
        DrawButton(ButtonKind::kDblUp, L.dblUp, false);
    }

    DrawMessageBox();
    DrawCreditsLabel();
    DrawCreditsMeter();
    DrawBetMeter();
    DrawBonusStages();
    painting_ = false;
}

void CQuintorView::DrawCreditsLabel() {
    const ScreenLayout& L = layout_;
    Erase(L.creditsLabel);
    DrawTextInArea(L.fontM,
                   Rect{L.creditsLabel.left, L.creditsLabel.top + 1, L.creditsLabel.width,
                        L.creditsLabel.height - 2},
                   "CREDITS", kWhite, Align::kLeft);
}

void CQuintorView::DrawPosition(int i) {
    const Rect& r = layout_.cards[i];
    DrawCard(game_.cards.hand[i], r.left, r.top, false);
}

void CQuintorView::DrawBackAt(int i) {
    const Rect& r = layout_.cards[i];
    DrawCard(kCardBackIndex, r.left, r.top, false);
}

void CQuintorView::ErasePileArea(int i) {
    const Rect& r = layout_.cards[i];
    // Covers the card together with the two backs behind it, which stick out up to 12 above and 6
    // to the right. A card of 80 x 110 at (300, 200) gives 86 x 122 at (300, 188).
    Erase(Rect{r.left, r.top - 12, r.width + 6, r.height + 12});
}

void CQuintorView::EraseHeldLabel(int i) {
    const Rect& b = layout_.heldLabels[i];
    // Clears the label without looking at the held flag, unlike DrawHeldLabel, which writes HELD
    // again for a held card.
    Erase(Rect{b.left + 1, b.top + 1, b.width - 2, b.height - 2});
}

void CQuintorView::DrawSneakPeak() {
    const ScreenLayout& L = layout_;
    Erase(L.sneakLabel);
    DrawTextAt(L.fontA, L.sneakLabel.left, L.sneakLabel.top, "First Draw Card", kWhite);
    // Shows the first of the draw cards ahead of the draw, so drawCards must already be set;
    // Repaint calls this only while cards are being held.
    DrawCard(game_.cards.drawCards[0], L.sneakCard.left, L.sneakCard.top, false);
    Log("sneak peak");
}

void CQuintorView::EraseSneakPeak() {
    Erase(layout_.sneakLabel);
    Erase(layout_.sneakCard);
}

}  // namespace quintor
