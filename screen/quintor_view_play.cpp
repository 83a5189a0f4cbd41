// CQuintorView: the play sequences (deal, draw, second draw, Pick 'Em, preset cards), betting and
// the messages.

#include <algorithm>

#include "game/number_text.h"
#include "play/deal_or_draw.h"
#include "play/money.h"
#include "play/play_sequence.h"
#include "screen/check_prompter.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"
#include "strategy/play_check.h"

namespace quintor {

namespace {

constexpr int kFast = 3;

}  // namespace

CQuintorView::Sequence::~Sequence() {
    if (--v_.busyDepth_ > 0) return;
    // The sequence is over: handle what the player did meanwhile, in order.
    while (!v_.queue_.empty() && v_.busyDepth_ == 0) {
        const Input in = v_.queue_.front();
        v_.queue_.pop_front();
        ++v_.busyDepth_;
        v_.Handle(in);
        --v_.busyDepth_;
    }
}

void CQuintorView::Pause(int ms, bool allowInput) {
    Log("pause " + std::to_string(ms));
    pacer_->Pause(ms, allowInput);
}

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
    return quintor::StageActive(game_);
}

bool CQuintorView::Holding() const {
    return !game_.flow.handComplete;
}

bool CQuintorView::PickEm() const {
    return game_.ident.gameType == kTypePickEm;
}

// ---- Messages ----

void CQuintorView::UpdateStatus() {
    const auto& f = game_.flow;
    std::string text;
    if (!f.handComplete) {
        text = "HOLD/DRAW";
    } else if (stages_.bonusMessage) {
        const long amount = game_.stats.bonusWon;
        text = (game_.settings.showDollar && amount != 0 ? MoneyText(amount) : CountText(amount)) +
               " Bonus Credits";
    } else if (!f.lineMatched) {
        text = "GAME OVER";
    } else {
        text = "WON " + MoneyText(game_.cards.lastWin);
    }
    messageText_ = text.substr(0, 24);
    statusComposed_ = true;
    DrawMessageBox();
}

void CQuintorView::RedrawStatus() {
    DrawMessageBox();
}

void CQuintorView::ToggleShowCash() {
    game_.settings.showDollar = game_.settings.showDollar ? 0 : 1;
    DrawBetMeter();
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
    if (game_.flow.lineMatched) RestorePayLine(game_.cards.finalPayLine);
    DrawButton(ButtonKind::kBet1, layout_.bet1, false);
    RaiseBet(game_);
    DrawBetMeter();
}

void CQuintorView::BetMax() {
    if (!CanChangeBet(game_)) return;
    if (game_.cards.finalPayLine >= 0) RestorePayLine(game_.cards.finalPayLine);
    SetMaxBet(game_);
    DrawBetMeter();
}

void CQuintorView::ToggleHold(int i) {
    if (quintor::ToggleHold(game_, i)) DrawHeldLabel(i);
}

// ---- Count-up ----

void CQuintorView::CountUpPayout() {
    auto& s = game_.settings;
    const int win = game_.cards.lastWin;
    const Rect& box = layout_.creditsBox;
    FillBox(box, QColor(255, 255, 0), QColor(0, 0, 0));
    const long start = static_cast<long>(s.credits) - win;
    inputSeen_ = false;
    Alert(AlertSound::kDefault);
    int step = 0;
    for (int i = 1; i <= win; ++i) {
        messageText_ = ("PAID " + MoneyText(i)).substr(0, 24);
        statusComposed_ = false;
        DrawMessageBox();
        FillBox(box, QColor(255, 255, 0), QColor(0, 0, 0));
        DrawCreditsText(MoneyText(start + i));
        Log("count " + std::to_string(i));
        if (++step >= s.bet) {
            Alert(AlertSound::kDefault);
            step = 0;
        }
        Pause(80, true);
        if (inputSeen_) break;
    }
}

// ---- Deal and draw ----

void CQuintorView::PressDealDraw() {
    Sequence seq(*this);
    auto& f = game_.flow;
    auto& s = game_.settings;
    auto& c = game_.cards;
    if (StageActive()) return;
    if (f.dealPresetCards) {
        PlayPresetHand();
        return;
    }
    if (NeedsMoney(game_)) {
        Log("dialog Enter Dollar Amount");
        unsigned amount = static_cast<unsigned>(std::max(0L, s.dollarIn));
        if (prompts_->EnterDollarAmount(amount)) {
            EnterDollars(game_, amount);
            DrawCreditsMeter();
        }
        return;
    }
    stages_.bonusMessage = false;
    if (PickEm()) {
        PlayPickEm(0);
        return;
    }
    const bool fast = s.speed == kFast;
    if (f.handComplete) {
        if (f.lineMatched) RestorePayLine(c.finalPayLine);
        StartHand(game_);
        Erase(layout_.dblUp);
        ShowMessage("GOOD LUCK!");
        for (int i = 0; i < 5; ++i) {
            EraseHeldLabel(i);
            if (!fast) DrawBackAt(i);
        }
        DrawCreditsMeter();
        Pause(s.delayLong);
    }
    bool secondDraw = false;
    for (;;) {
        const bool dealing = f.handComplete != 0;
        if (!dealing) {
            if (ChecksHold(game_) && !CheckHold(game_, *checkPrompter_)) return;
            if (!fast) {
                for (int i = 0; i < 5; ++i) {
                    if (!c.held[i]) DrawBackAt(i);
                }
            }
            if (VariantOf(game_.ident).sneakPeak) EraseSneakPeak();
            Pause(s.delayLong);
        }
        DealOrDraw(game_);
        for (int i = 0; i < 5; ++i) {
            if (c.held[i]) continue;
            DrawPosition(i);
            Pause(s.delayShort);
        }
        if (dealing) {
            AfterDeal();
            return;
        }
        if (!f.lineMatched) {
            if (c.dealtPayLine >= 0) RestorePayLine(c.dealtPayLine);
            UpdateStatus();
            RunBonusTriggers();
            EndHand(game_);
            return;
        }
        if (c.dealtPayLine >= 0 && c.dealtPayLine != c.finalPayLine) RestorePayLine(c.dealtPayLine);
        const bool charlieWin = game_.payTable.charlieBonus && !f.charlie21Dealt && f.finalWin;
        if (c.finalPayLine != c.dealtPayLine || charlieWin || secondDraw) {
            HighlightPayLine(c.finalPayLine);
        }
        if (SecondDrawOffered(game_)) {
            UpdateStatus();
            Pause(1000);
            Log("dialog Draw Again?");
            const bool yes = prompts_->AskYesNo("Do you wish to draw again?", "Draw Again?");
            if (TakeSecondDraw(game_, yes, *checkPrompter_)) {
                RestorePayLine(c.finalPayLine);
                ShowMessage("GOOD LUCK!");
                secondDraw = true;
                continue;
            }
        }
        break;
    }
    // A winning hand: offer double up and pay.
    if (OfferDoubleUp(game_)) DrawButton(ButtonKind::kDblUp, layout_.dblUp, false);
    UpdateStatus();
    if (fast) {
        DrawCreditsMeter();
    } else {
        CountUpPayout();
    }
    RunBonusTriggers();
    EndHand(game_);
}

void CQuintorView::AfterDeal() {
    if (game_.flow.lineMatched) HighlightPayLine(game_.cards.dealtPayLine);
    FinishDeal(game_);
    UpdateStatus();
    if (VariantOf(game_.ident).sneakPeak) DrawSneakPeak();
    if (game_.settings.mode == kModeAutoHold) {
        for (int i = 0; i < 5; ++i) DrawHeldLabel(i);
    }
}

// ---- Pick 'Em ----

void CQuintorView::ShowPickPiles() {
    const auto& s = game_.settings;
    const auto& c = game_.cards;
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
    DrawPickCard(c.hand[2], 3);
    Pause(s.delayShort);
    DrawPickCard(c.drawCards[0], 4);
}

void CQuintorView::PlayPickEm(int choice) {
    Sequence seq(*this);
    auto& f = game_.flow;
    auto& s = game_.settings;
    auto& c = game_.cards;
    if (choice == 0) {
        if (!f.handComplete) return;
        if (f.lineMatched) RestorePayLine(c.finalPayLine);
        StartHand(game_);
        DrawCreditsMeter();
        ShowMessage("GOOD LUCK!");
        for (int i = 0; i < 3; ++i) Erase(layout_.cards[i]);
        ErasePileArea(3);
        ErasePileArea(4);
        Erase(layout_.dblUp);
        Pause(s.delayLong);
        DealOrDraw(game_);
        ShowPickPiles();
        if (f.lineMatched) HighlightPayLine(c.dealtPayLine);
        UpdateStatus();
        return;
    }
    if (f.handComplete || (choice != 3 && choice != 4)) return;
    DrawButton(ButtonKind::kHoldCancel, layout_.holdButtons[choice], false);
    const bool firstPile = choice == 3;
    if (ChecksHold(game_)) {
        HoldPileForCheck(game_, firstPile);
        if (!CheckHold(game_, *checkPrompter_)) {
            HoldNothing(game_);
            return;
        }
    }
    HoldPileForDraw(game_, firstPile);
    ErasePileArea(3);
    ErasePileArea(4);
    DealOrDraw(game_);
    DrawPosition(2);
    if (s.speed != kFast) {
        Pause(s.delayShort);
        DrawBackAt(3);
        Pause(s.delayShort);
        DrawBackAt(4);
        Pause(s.delayLong);
    }
    DrawPosition(3);
    Pause(s.delayShort);
    DrawPosition(4);
    if (f.lineMatched) {
        if (c.dealtPayLine >= 0 && c.dealtPayLine != c.finalPayLine) RestorePayLine(c.dealtPayLine);
        HighlightPayLine(c.finalPayLine);
        UpdateStatus();
        if (s.speed == kFast) {
            DrawCreditsMeter();
        } else {
            CountUpPayout();
        }
        if (OfferDoubleUp(game_)) DrawButton(ButtonKind::kDblUp, layout_.dblUp, false);
    } else {
        if (c.dealtPayLine >= 0) RestorePayLine(c.dealtPayLine);
        UpdateStatus();
    }
    EndHand(game_);
}

// ---- Preset cards: Fixed Hand and Error Log ----

bool CQuintorView::CheckErrorLogHand() {
    if (ErrorLogHandReady(game_)) return true;
    if (game_.files.store == nullptr) return false;
    Log("dialog No errors in log");
    prompts_->Message("No errors in log", "Play Error Log", MessageIcon::kExclamation);
    return false;
}

void CQuintorView::PlayPresetHand() {
    Sequence seq(*this);
    auto& f = game_.flow;
    auto& s = game_.settings;
    auto& c = game_.cards;
    if (PickEm()) {
        BeginPresetPickEm(game_);
        PlayPresetPickEm(0);
        return;
    }
    const bool errorLog = s.mode == kModeErrorLog;
    if (f.handComplete) {
        if (errorLog && !CheckErrorLogHand()) return;
        if (f.lineMatched) RestorePayLine(c.finalPayLine);
        if (c.dealtPayLine >= 0) RestorePayLine(c.dealtPayLine);
        DrawCreditsMeter();
        ShowMessage("GOOD LUCK!");
        for (int i = 0; i < 5; ++i) {
            EraseHeldLabel(i);
            if (s.speed != kFast) DrawBackAt(i);
        }
        StartPresetHand(game_);
        Pause(s.delayLong);
    } else {
        if (ChecksPresetHold(game_) && !CheckHold(game_, *checkPrompter_)) return;
        if (f.lineMatched) RestorePayLine(c.dealtPayLine);
        if (errorLog && !CheckErrorLogHand()) return;
        RestartPresetHand(game_);
        HoldNothing(game_);
        if (c.dealtPayLine >= 0) RestorePayLine(c.dealtPayLine);
        for (int i = 0; i < 5; ++i) {
            DrawHeldLabel(i);
            DrawBackAt(i);
        }
        EraseSneakPeak();
        Pause(s.delayLong);
    }
    DealOrDraw(game_);
    for (int i = 0; i < 5; ++i) {
        DrawPosition(i);
        Pause(s.delayShort);
    }
    AfterDeal();
}

void CQuintorView::PlayPresetPickEm(int choice) {
    Sequence seq(*this);
    auto& f = game_.flow;
    auto& s = game_.settings;
    auto& c = game_.cards;
    const bool errorLog = s.mode == kModeErrorLog;
    if (choice == 3 || choice == 4) {
        if (f.handComplete) return;
        DrawButton(ButtonKind::kHoldCancel, layout_.holdButtons[choice], false);
        const bool firstPile = choice == 3;
        HoldPileForCheck(game_, firstPile);
        // Preset Pick 'Em leaves the first-check flag as the preset play found it.
        if (ChecksPresetHold(game_) && !CheckHoldKeepingCount(game_, *checkPrompter_)) {
            HoldNothing(game_);
            return;
        }
        if (errorLog && !CheckErrorLogHand()) return;
        HoldPileForDraw(game_, firstPile);
    } else if (choice != 0) {
        return;
    }
    // Deal the preset hand (again).
    RestartPresetHand(game_);
    if (f.lineMatched) RestorePayLine(c.finalPayLine);
    if (c.dealtPayLine >= 0) RestorePayLine(c.dealtPayLine);
    ShowMessage("GOOD LUCK!");
    for (int i = 0; i < 3; ++i) Erase(layout_.cards[i]);
    ErasePileArea(3);
    ErasePileArea(4);
    Pause(s.delayLong);
    DealOrDraw(game_);
    ShowPickPiles();
    if (f.lineMatched) HighlightPayLine(c.dealtPayLine);
    UpdateStatus();
}

}  // namespace quintor
