// CQuintorView: the play sequences (deal, draw, second draw, Pick 'Em, preset cards), betting and
// the messages.

#include <algorithm>

#include "game/number_text.h"
#include "play/deal_or_draw.h"
#include "play/drill_schedule.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "play/multi_hand_round.h"
#include "play/play_check.h"
#include "play/play_sequence.h"
#include "screen/check_prompter.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// The speed setting at which card backs are skipped when a hand is dealt or drawn and a win goes
// straight to the credits meter instead of being counted up.
constexpr int kFast = 3;

}  // namespace

// Sequences nest, and an inner one returns at once. The outermost handles the queued input with
// the depth raised again, so a sequence started by that input ends above 0 and does not empty the
// queue from within this loop. The signal goes out after the queue has been worked off.
CQuintorView::Sequence::~Sequence() {
    if (--v_.busyDepth_ > 0) return;
    // The sequence is over: handle what the player did meanwhile, in order.
    while (!v_.queue_.empty() && v_.busyDepth_ == 0) {
        // Copied before the pop, which destroys the queue's own element.
        const Input in = v_.queue_.front();
        v_.queue_.pop_front();
        ++v_.busyDepth_;
        v_.Handle(in);
        --v_.busyDepth_;
    }
    if (v_.busyDepth_ == 0) emit v_.sequenceEnded();
}

void CQuintorView::Pause(int ms, bool allowInput) {
    Log("pause " + std::to_string(ms));
    pacer_->Pause(ms, allowInput);
}

// With sounds off the call leaves no log entry either, so the log holds the sounds requested of
// the player object.
void CQuintorView::PlaySoundFile(const char* name, bool wait) {
    if (game_.settings.sounds == 0) return;
    Log(std::string("sound ") + name);
    sounds_->PlayFile(name, wait);
}

void CQuintorView::Alert(AlertSound kind) {
    if (game_.settings.sounds == 0) return;
    Log(kind == AlertSound::kDefault ? "sound beep" : "sound exclamation");
    sounds_->Alert(kind);
}

bool CQuintorView::StageActive() const {
    // The namespace must be spelled out: inside the class the bare name finds this member, which
    // takes no argument.
    return quintor::StageActive(game_);
}

bool CQuintorView::Holding() const {
    return game_.flow.Holding();
}

bool CQuintorView::PickEm() const {
    return game_.rules->variant.pickEmPiles;
}

// ---- Messages ----

void CQuintorView::UpdateStatus() {
    // The first case that applies wins: a hand waiting for holds, then a bonus message, then no
    // win, then the win. The choice is read from the game's state at each call, so it must follow
    // the change it reports.
    const auto& f = game_.flow;
    std::string text;
    if (f.Holding()) {
        text = "HOLD/DRAW";
    } else if (game_.stages.bonusMessage) {
        const long amount = game_.stats.bonusWon;
        // A bonus of 0 is written as a count even when dollars are shown.
        text = (game_.settings.showDollar && amount != 0 ? MoneyText(amount) : CountText(amount)) +
               " Bonus Credits";
    } else if (!game_.cards.lineMatched && !(game_.round.hands > 1 && ShownWin() > 0)) {
        text = "GAME OVER";
    } else {
        text = "WON " + MoneyText(ShownWin());
    }
    // Text beyond 24 characters is cut off. The flag marks the text as built from the game's
    // state, so ToggleShowCash can build it again in the other unit.
    messageText_ = text.substr(0, 24);
    statusComposed_ = true;
    DrawMessageBox();
    DrawProgressiveMeter();  // a royal just paid has reset it
}

// Paints the message as it stands, without composing it anew.
void CQuintorView::RedrawStatus() {
    DrawMessageBox();
}

void CQuintorView::ToggleShowCash() {
    machine_.ToggleShowCash();
    DrawBetMeter();
    // A composed status is rebuilt because its amount changes unit. Other text, such as the PAID
    // line of a count-up, cannot be derived from the state and is painted again unchanged.
    if (statusComposed_) {
        UpdateStatus();
    } else {
        DrawMessageBox();
    }
    DrawCreditsMeter();
}

// ---- Betting and holds ----

// The lit line goes first: its amount belongs to the old bet's column.
void CQuintorView::BetOne() {
    if (!CanChangeBet(game_)) return;
    if (game_.cards.lineMatched) RestorePayLine(game_.cards.finalPayLine);
    DrawButton(ButtonKind::kBet1, layout_.bet1, false);
    machine_.RaiseBet();
    DrawBetMeter();
}

void CQuintorView::BetMax() {
    if (!CanChangeBet(game_)) return;
    // A negative index means that the last hand has no final line to put out.
    if (game_.cards.finalPayLine >= 0) RestorePayLine(game_.cards.finalPayLine);
    machine_.SetMaxBet();
    DrawBetMeter();
}

void CQuintorView::ToggleHold(int i) {
    // A hold the machine refuses changes nothing on the screen.
    if (!machine_.ToggleHold(i)) return;
    DrawHeldLabel(i);
    // The held card goes into every other hand of the round at once.
    if (layout_.hands > 1) DrawExtraHands();
}

// ---- Count-up ----

void CQuintorView::CountUpPayout() {
    // The credits already contain the win, so this only animates it: with credits of 120 and a win
    // of 20 the meter starts from 100 and shows 101 to 120. At 80 ms a credit that takes about 1.6
    // seconds, and input may cut it short.
    auto& s = game_.settings;
    const long win = ShownWin();
    const Rect& box = layout_.creditsBox;
    FillBox(box, QColor(255, 255, 0), QColor(0, 0, 0));
    const long start = static_cast<long>(s.credits) - win;
    // Cleared before the loop, or a press made earlier would stop the count at its first credit.
    inputSeen_ = false;
    Alert(AlertSound::kDefault);
    int step = 0;
    for (long i = 1; i <= win; ++i) {
        messageText_ = ("PAID " + MoneyText(i)).substr(0, 24);
        // Marks the text as not composed, so switching between cash and credits does not replace
        // it with the status in mid-count.
        statusComposed_ = false;
        DrawMessageBox();
        FillBox(box, QColor(255, 255, 0), QColor(0, 0, 0));
        DrawCreditsText(MoneyText(start + i));
        Log("count " + std::to_string(i));
        // One beep for each bet's worth of credits: at bet 5 a win of 12 beeps at 5 and at 10,
        // besides the beep before the loop.
        if (++step >= s.bet) {
            Alert(AlertSound::kDefault);
            step = 0;
        }
        Pause(80, true);
        if (inputSeen_) {
            // Whatever stopped it (a press, a message box of a failed write), the meters do not
            // stay mid-count: they show what the machine holds, the whole pay already in.
            DrawCreditsMeter();
            UpdateStatus();
            break;
        }
    }
}

// ---- Deal and draw ----

// The standard hand's sequence (play/hand_sequence.h) told to the screen: what each step shows,
// the pauses between them and the "Draw Again?" question.
class CQuintorView::HandScreen final : public HandDriver {
  public:
    explicit HandScreen(CQuintorView& v) : v_(v) {}

    const StrategyCard* CardAtHand() override { return v_.CardForCheck(); }

    // Clears what the last hand left: its lit line, the double-up button and the held labels. At
    // fast speed no backs are drawn, so the old cards stay until the new ones cover them.
    void DealStarting() override {
        const auto& s = v_.game_.settings;
        if (v_.game_.cards.lineMatched) v_.RestorePayLine(v_.game_.cards.finalPayLine);
        v_.Erase(v_.layout_.dblUp);
        v_.ShowMessage("GOOD LUCK!");
        for (int i = 0; i < 5; ++i) {
            v_.EraseHeldLabel(i);
            if (!Fast()) v_.DrawBackAt(i);
        }
        if (v_.layout_.hands > 1) v_.DrawExtraHands();
        v_.DrawCreditsMeter();
        v_.Pause(s.delayLong);
    }
    // The line is lit after the last card is shown, so it does not give the hand away.
    void CardsDealt() override {
        ShowNewCards();
        v_.ShowDealtLine();
    }
    void DealFinished() override { v_.ShowDealFinished(); }
    // Held cards stay face up; the others turn to backs before the pause, except at fast speed.
    void DrawStarting() override {
        const auto& c = v_.game_.cards;
        if (!Fast()) {
            for (int i = 0; i < 5; ++i) {
                if (!c.held[i]) v_.DrawBackAt(i);
            }
        }
        if (v_.game_.rules->variant.sneakPeak) v_.EraseSneakPeak();
        v_.Pause(v_.game_.settings.delayLong);
    }
    void CardsDrawn(bool secondDraw) override {
        const auto& c = v_.game_.cards;
        ShowNewCards();
        // Then each other hand of the round, from the one nearest the dealt hand up.
        for (int e = 0; e + 1 < v_.layout_.hands; ++e) {
            v_.DrawExtraHand(e);
            if (!Fast()) v_.Pause(v_.game_.settings.delayShort);
        }
        // Without a line the message is set here and nothing is lit. For a matched line the
        // message is left to HandWon.
        if (!c.lineMatched) {
            if (c.dealtPayLine >= 0) v_.RestorePayLine(c.dealtPayLine);
            v_.UpdateStatus();
            return;
        }
        if (c.dealtPayLine >= 0 && c.dealtPayLine != c.finalPayLine) {
            v_.RestorePayLine(c.dealtPayLine);
        }
        // A line lit after the deal is not lit again (nor its sound repeated), unless a Charlie
        // or the second draw paid it anew.
        const bool charlieWin =
            v_.game_.rules->payTable.charlieBonus && !c.charlie21Dealt && c.finalWin;
        // The second draw needs its own test: SecondDrawStarting has put the line out, so even an
        // unchanged line must be lit again.
        if (c.finalPayLine != c.dealtPayLine || charlieWin || secondDraw) {
            v_.HighlightPayLine(c.finalPayLine);
        }
    }
    // The result of the first draw is shown for a second before the question covers the screen.
    // The prompt's answer is passed on as it comes, including an empty one.
    std::optional<bool> AskDrawAgain() override {
        v_.UpdateStatus();
        v_.Pause(1000);
        v_.Log("dialog Draw Again?");
        return v_.prompts_->AskYesNo("Do you wish to draw again?", "Draw Again?");
    }
    void SecondDrawStarting() override {
        v_.RestorePayLine(v_.game_.cards.finalPayLine);
        v_.ShowMessage("GOOD LUCK!");
    }
    // The status is composed before the count-up, which then replaces it with its running PAID
    // text.
    void HandWon(bool doubleUpOffered) override {
        if (doubleUpOffered) v_.DrawButton(ButtonKind::kDblUp, v_.layout_.dblUp, false);
        v_.UpdateStatus();
        if (Fast()) {
            v_.DrawCreditsMeter();
        } else {
            v_.CountUpPayout();
        }
    }
    void BonusStagesStarted(const BonusStarts& started) override { v_.ShowBonusStarts(started); }

  private:
    bool Fast() const { return v_.game_.settings.speed == kFast; }
    // The positions not held, each followed by the short pause.
    void ShowNewCards() {
        for (int i = 0; i < 5; ++i) {
            // A held position needs no drawing and costs no pause, so holding four cards leaves
            // one short pause.
            if (v_.game_.cards.held[i]) continue;
            v_.DrawPosition(i);
            v_.Pause(v_.game_.settings.delayShort);
        }
    }

    CQuintorView& v_;
};

// One button serves both deal and draw, and the state decides. The sequence is opened first so
// that each early return below also ends it and lets queued input be handled. The checks run from
// the layout through preset cards, money and the credit limit to the hand itself, so a refused
// press has not started a deal.
void CQuintorView::PressDealDraw() {
    Sequence seq(*this);
    const auto& f = game_.flow;
    if (StageActive()) return;
    // A mode that deals another number of hands (Drill plays one) lays the screen out for it.
    if (f.HandOver() && layout_.hands != HandsPerRound(game_)) {
        // The window size is unchanged; the call lays the screen out again for the new number of
        // hands.
        OnResize(width(), height());
        RedrawMeters();
    }
    if (f.dealPresetCards) {
        PlayPresetHand();
        return;
    }
    // The dialog uses up this press: even when the money is accepted, the hand waits for another
    // one.
    if (NeedsMoney(game_)) {
        Log("dialog Enter Dollar Amount");
        // Floored at 0 before the cast, because a negative amount would turn into a huge unsigned
        // number: -1 would become 4294967295 with 32 bits.
        unsigned amount = static_cast<unsigned>(std::max(0L, game_.settings.dollarIn));
        if (prompts_->EnterDollarAmount(amount)) {
            if (machine_.EnterDollars(amount)) {
                DrawCreditsMeter();
            } else {
                prompts_->Message(CreditLimitText(CreditLimit::kMoneyIn), kCreditLimitTitle,
                                  MessageIcon::kExclamation);
            }
        }
        return;
    }
    // Tested between hands only, so a hand already dealt can still be drawn to its end.
    if (f.HandOver() && !HandPayFits(game_)) {
        prompts_->Message(CreditLimitText(CreditLimit::kDeal), kCreditLimitTitle,
                          MessageIcon::kExclamation);
        return;
    }
    if (PickEm()) {
        // Choice 0 asks for a deal; a pile is taken through choices 3 and 4.
        PlayPickEm(0);
        return;
    }
    ClearBestPlayMarks();
    HandScreen screen(*this);
    if (f.HandOver()) {
        machine_.Deal(screen);
    } else {
        machine_.Draw(*checkPrompter_, screen);
    }
}

void CQuintorView::ShowDealtLine() {
    if (game_.cards.lineMatched) HighlightPayLine(game_.cards.dealtPayLine);
}

void CQuintorView::ShowDealFinished() {
    UpdateStatus();
    if (layout_.hands > 1) DrawExtraHands();
    if (game_.rules->variant.sneakPeak) DrawSneakPeak();
    // In this mode the labels are drawn for the five positions without a press from the player.
    if (game_.settings.mode == kModeAutoHold) {
        for (int i = 0; i < 5; ++i) DrawHeldLabel(i);
    }
}

// ---- Pick 'Em ----

void CQuintorView::ShowPickPiles() {
    const auto& s = game_.settings;
    const auto& c = game_.cards;
    // Each pile is built from the back forward: a card 6 right and 12 up of its place, then one 3
    // right and 6 up over it. For a place at (400, 300) these are at (406, 288) and (403, 294).
    for (int lift = 0; lift < 2; ++lift) {
        for (int i = 3; i < 5; ++i) {
            const Rect& r = layout_.cards[i];
            if (lift == 0) {
                DrawCard(kCardBackIndex, r.left + 6, r.top - 12, false);
            } else {
                DrawCard(-2, r.left + 3, r.top - 6, true);
            }
            Pause(s.delayShort);
        }
    }
    DrawPosition(0);
    Pause(s.delayShort);
    DrawPosition(1);
    Pause(s.delayShort);
    // The piles' front cards come from different arrays: the hand's third card lies on pile 3, the
    // first draw card on pile 4.
    DrawPickCard(c.hand[2], 3);
    Pause(s.delayShort);
    DrawPickCard(c.drawCards[0], 4);
}

// The Pick 'Em hand (play/hand_sequence.h) told to the screen: the piles lifted, the pile taken
// drawn in, the payout.
class CQuintorView::PickEmScreen final : public HandDriver {
  public:
    explicit PickEmScreen(CQuintorView& v) : v_(v) {}

    const StrategyCard* CardAtHand() override { return v_.CardForCheck(); }

    void DealStarting() override {
        const ScreenLayout& L = v_.layout_;
        v_.DrawCreditsMeter();
        v_.ShowMessage("GOOD LUCK!");
        // Positions 3 and 4 need ErasePileArea instead, since their lifted cards reach above and
        // to the right of the card rectangle.
        for (int i = 0; i < 3; ++i) v_.Erase(L.cards[i]);
        v_.ErasePileArea(3);
        v_.ErasePileArea(4);
        v_.Erase(L.dblUp);
        v_.Pause(v_.game_.settings.delayLong);
    }
    void CardsDealt() override {
        v_.ShowPickPiles();
        if (v_.game_.cards.lineMatched) v_.HighlightPayLine(v_.game_.cards.dealtPayLine);
        v_.UpdateStatus();
    }
    void DrawStarting() override {
        v_.ErasePileArea(3);
        v_.ErasePileArea(4);
    }
    // Position 2 is shown first, then 3 and 4, which are laid as backs beforehand unless the speed
    // is fast. This step also lights the line and shows the payout, work that HandScreen splits
    // with its HandWon.
    void CardsDrawn(bool) override {
        const auto& s = v_.game_.settings;
        const auto& c = v_.game_.cards;
        v_.DrawPosition(2);
        if (s.speed != kFast) {
            v_.Pause(s.delayShort);
            v_.DrawBackAt(3);
            v_.Pause(s.delayShort);
            v_.DrawBackAt(4);
            v_.Pause(s.delayLong);
        }
        v_.DrawPosition(3);
        v_.Pause(s.delayShort);
        v_.DrawPosition(4);
        if (!v_.game_.cards.lineMatched) {
            if (c.dealtPayLine >= 0) v_.RestorePayLine(c.dealtPayLine);
            v_.UpdateStatus();
            return;
        }
        if (c.dealtPayLine >= 0 && c.dealtPayLine != c.finalPayLine) {
            v_.RestorePayLine(c.dealtPayLine);
        }
        // Lit on each win, even when the line is the one already lit after the deal.
        v_.HighlightPayLine(c.finalPayLine);
        v_.UpdateStatus();
        if (s.speed == kFast) {
            v_.DrawCreditsMeter();
        } else {
            v_.CountUpPayout();
        }
    }
    // The payout belongs to CardsDrawn, so just the button is added; counting here as well would
    // run the count-up twice.
    void HandWon(bool doubleUpOffered) override {
        if (doubleUpOffered) v_.DrawButton(ButtonKind::kDblUp, v_.layout_.dblUp, false);
    }

  private:
    CQuintorView& v_;
};

// Choice 0 deals the piles; 3 or 4 takes that pile. Other values, and a pile chosen while no hand
// is in play, are ignored before a button is drawn.
void CQuintorView::PlayPickEm(int choice) {
    Sequence seq(*this);
    const auto& f = game_.flow;
    PickEmScreen screen(*this);
    if (choice == 0) {
        // The lit line goes before the bet is taken.
        if (f.HandOver() && game_.cards.lineMatched) RestorePayLine(game_.cards.finalPayLine);
        machine_.DealPickEm(screen);
        return;
    }
    if (f.HandOver() || (choice != 3 && choice != 4)) return;
    DrawButton(ButtonKind::kHoldCancel, layout_.holdButtons[choice], false);
    // The choice becomes a flag: true for pile 3, false for pile 4.
    machine_.PickPile(choice == 3, checkPrompter_.get(), screen);
}

// ---- Preset cards: Fixed Hand and Error Log ----

// The preset hand (Fixed Hand, Error Log, Drill) told to the screen. `again`: the hand held is
// dealt anew.
class CQuintorView::PresetScreen final : public HandDriver {
  public:
    PresetScreen(CQuintorView& v, bool again) : v_(v), again_(again) {}

    const StrategyCard* CardAtHand() override { return v_.CardForCheck(); }

    void DrawStarting() override {
        if (v_.game_.cards.lineMatched) v_.RestorePayLine(v_.game_.cards.dealtPayLine);
    }
    // Fixed Hand on several hands: the hold drawn out shows as a round played does.
    void CardsDrawn(bool secondDraw) override {
        // A temporary HandScreen does the drawing, so the cards and the other hands appear as in a
        // normal round.
        HandScreen(v_).CardsDrawn(secondDraw);
        // DrawStarting put out the dealt line; a draw that made it again lights it again.
        const auto& c = v_.game_.cards;
        if (c.lineMatched && c.finalPayLine == c.dealtPayLine) v_.HighlightPayLine(c.finalPayLine);
        // HandScreen composes the message here just for a hand without a line, and this class has
        // no HandWon of its own, so a win needs this call.
        v_.UpdateStatus();
    }
    void ErrorLogEmpty() override {
        v_.Log("dialog No errors in log");
        v_.prompts_->Message("No errors in log", "Play Error Log", MessageIcon::kExclamation);
    }
    void PresetHandJudged(bool right) override { v_.ShowMessage(right ? "CORRECT" : "PRESS DEAL"); }
    void DrillOver(const DrillScore& score) override {
        v_.Log("dialog Drill over");
        v_.prompts_->Message(DrillScoreText(score), "Drill", MessageIcon::kNone);
    }
    void DealStarting() override {
        const auto& s = v_.game_.settings;
        const auto& c = v_.game_.cards;
        // A repeated hand redraws its held labels, turns its cards to backs at each speed and
        // leaves the credits and message alone. A new one clears the labels, shows the credits and
        // message and skips the backs at fast speed.
        if (again_) {
            if (c.dealtPayLine >= 0) v_.RestorePayLine(c.dealtPayLine);
            for (int i = 0; i < 5; ++i) {
                v_.DrawHeldLabel(i);
                v_.DrawBackAt(i);
            }
            v_.EraseSneakPeak();
        } else {
            if (v_.game_.cards.lineMatched) v_.RestorePayLine(c.finalPayLine);
            // The dealt and final lines of the last hand may differ, so both are put out.
            if (c.dealtPayLine >= 0) v_.RestorePayLine(c.dealtPayLine);
            v_.DrawCreditsMeter();
            v_.ShowMessage(DealMessage());
            for (int i = 0; i < 5; ++i) {
                v_.EraseHeldLabel(i);
                if (s.speed != kFast) v_.DrawBackAt(i);
            }
        }
        v_.Pause(s.delayLong);
    }
    void CardsDealt() override {
        // Held positions are drawn too, unlike in ShowNewCards: when a hand is dealt again, its
        // held cards have been turned to backs as well.
        for (int i = 0; i < 5; ++i) {
            v_.DrawPosition(i);
            v_.Pause(v_.game_.settings.delayShort);
        }
        v_.ShowDealtLine();
    }
    void DealFinished() override { v_.ShowDealFinished(); }

  private:
    // Where the player is in the log or the drill.
    std::string DealMessage() const {
        const PokerGame& g = v_.game_;
        if (g.settings.mode == kModeErrorLog) {
            const ErrorLogPlace place = ErrorLogReplayPlace(g);
            return CFormat("ERROR %i OF %i", place.entry, place.replayed);
        }
        if (g.settings.mode == kModeDrill) {
            // The score counts the hands already played, so after 4 the message names hand 5.
            return CFormat("DRILL HAND %i OF %i", g.drill.score.hands + 1, kDrillLength);
        }
        return "GOOD LUCK!";
    }

    CQuintorView& v_;
    bool again_;
};

void CQuintorView::PlayPresetHand() {
    // When PressDealDraw calls this, its own sequence is still open and this one nests inside it;
    // queued input waits for the outer one.
    Sequence seq(*this);
    if (PickEm()) {
        PlayPresetPickEm(0);
        return;
    }
    // Whether this is a repeat is read before the machine deals: a hand still waiting for holds is
    // dealt again, otherwise a new one comes.
    PresetScreen screen(*this, game_.flow.Holding());
    machine_.DealPreset(*checkPrompter_, screen);
}

// The preset Pick 'Em piles (play/hand_sequence.h) told to the screen: the lit lines go, the
// piles are dealt again.
class CQuintorView::PresetPickEmScreen final : public HandDriver {
  public:
    explicit PresetPickEmScreen(CQuintorView& v) : v_(v) {}

    const StrategyCard* CardAtHand() override { return v_.CardForCheck(); }
    void ErrorLogEmpty() override {
        v_.Log("dialog No errors in log");
        v_.prompts_->Message("No errors in log", "Play Error Log", MessageIcon::kExclamation);
    }
    // Both lines of the last hand go out before the piles are cleared. There is no fast-speed
    // case, as no backs are laid here.
    void DealStarting() override {
        const auto& c = v_.game_.cards;
        if (c.lineMatched) v_.RestorePayLine(c.finalPayLine);
        if (c.dealtPayLine >= 0) v_.RestorePayLine(c.dealtPayLine);
        v_.ShowMessage("GOOD LUCK!");
        for (int i = 0; i < 3; ++i) v_.Erase(v_.layout_.cards[i]);
        v_.ErasePileArea(3);
        v_.ErasePileArea(4);
        v_.Pause(v_.game_.settings.delayLong);
    }
    void CardsDealt() override {
        const auto& c = v_.game_.cards;
        v_.ShowPickPiles();
        if (c.lineMatched) v_.HighlightPayLine(c.dealtPayLine);
        v_.UpdateStatus();
    }

  private:
    CQuintorView& v_;
};

// The optional passed to the machine has three states: empty deals the piles, true takes pile 3
// and false pile 4.
void CQuintorView::PlayPresetPickEm(int choice) {
    Sequence seq(*this);
    PresetPickEmScreen screen(*this);
    if (choice == 0) {
        machine_.DealPresetPickEm(std::nullopt, *checkPrompter_, screen);
        return;
    }
    if (choice != 3 && choice != 4) return;
    // A pile can be taken only while the dealt piles wait for a choice.
    if (!game_.flow.Holding()) return;
    DrawButton(ButtonKind::kHoldCancel, layout_.holdButtons[choice], false);
    machine_.DealPresetPickEm(choice == 3, *checkPrompter_, screen);
}

}  // namespace quintor
