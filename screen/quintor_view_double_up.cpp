// CQuintorView: the double-up stage on the screen. The machine (play/stages.h) decides the cards,
// the outcome, the money and what may follow; the view shows the dealer card and the four picks,
// paces, plays the sounds and asks whether to go on.

#include <cstdio>

#include "game/number_text.h"
#include "play/money.h"
#include "screen/quintor_view.h"

namespace quintor {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

std::string Long(long value) {
    return std::to_string(value);
}

}  // namespace

void CQuintorView::StartDoubleUpStage() {
    Sequence seq(*this);
    const bool offered = DoubleUpAvailable(game_);
    if (!machine_.StartDoubleUp()) {
        // No double is possible (the credits are at their limit): the offer went, and the
        // player is told why.
        Erase(layout_.dblUp);
        if (offered) {
            prompts_->Message(CreditLimitText(CreditLimit::kDoubleUp), kCreditLimitTitle,
                              MessageIcon::kExclamation);
        }
        return;
    }
    Log("double up");
    DrawDoubleUpScreen();
}

// Screen position i (0-based): the dealer card on the first, the player's four after it.
void CQuintorView::DrawDoubleUpCard(int i, bool faceUp) {
    const Rect& r = layout_.cards[i];
    const int card = i == 0 ? game_.cards.hand[4] : game_.cards.hand[i - 1];
    DrawCard(faceUp ? card : kCardBackIndex, r.left, r.top, false);
}

void CQuintorView::DrawDoubleUpAmounts() {
    const ScreenLayout& L = layout_;
    Erase(L.creditsWonValue);
    DrawTextInArea(L.fontA, L.creditsWonValue, Long(game_.stats.bonusWon), kYellow, Align::kLeft);
    Erase(L.doubleUpValue);
    const long target = game_.stages.doubleUp.Target();
    DrawTextInArea(L.fontA, L.doubleUpValue, Long(target), kYellow, Align::kLeft);
    Log("double up " + Long(game_.stats.bonusWon) + " to " + Long(target));
}

// The whole double-up screen: the labels, the amounts, the cards and the four PICK buttons, with
// the meters, the message and the machine's buttons as they stand (the stage ignores the latter
// until it ends). Also the repaint while the stage lasts.
void CQuintorView::DrawDoubleUpScreen() {
    const ScreenLayout& L = layout_;
    const bool resolved = !game_.flow.PickAwaited();
    Erase(Rect{0, 0, canvas_.width(), canvas_.height()});
    DrawTextInArea(L.fontA, L.dealerLabel, "DEALER", kWhite, Align::kLeft);
    DrawTextInArea(L.fontA, L.creditsWonLabel, "CREDITS WON ", kWhite, Align::kLeft);
    DrawTextInArea(L.fontA, L.doubleUpLabel, "DOUBLE UP TO", kWhite, Align::kLeft);
    DrawDoubleUpAmounts();
    DrawDoubleUpCard(0, true);
    for (int i = 1; i < 5; ++i) {
        EraseHeldLabel(i);
        if (resolved) DrawHeldLabel(i);
        DrawDoubleUpCard(i, resolved);
    }
    for (int i = 1; i < 5; ++i) DrawButton(ButtonKind::kPick, L.holdButtons[i], false);
    DrawButton(ButtonKind::kDeal, L.deal, false);
    DrawButton(ButtonKind::kBet1, L.bet1, false);
    DrawButton(ButtonKind::kMaxBet, L.maxBet, false);
    DrawMessageBox();
    DrawCreditsLabel();
    DrawCreditsMeter();
    DrawBetMeter();
}

void CQuintorView::PickDoubleUpCard(int position) {
    Sequence seq(*this);
    const DoubleUpPick pick = machine_.PickDoubleUp(position);
    if (pick == DoubleUpPick::kIgnored) return;
    const int i = position - 1;
    DrawButton(ButtonKind::kPick, layout_.holdButtons[i], false);
    if (pick == DoubleUpPick::kEndsStage) {
        // The pick of an attempt already settled.
        EndDoubleUpStage();
        return;
    }
    DrawHeldLabel(i);
    DrawDoubleUpCard(i, true);
    Pause(1000);
    for (int k = 1; k < 5; ++k) {
        if (k == i) continue;
        DrawDoubleUpCard(k, true);
        Pause(game_.settings.delayShort);
    }
    bool again = false;
    char text[160];
    switch (pick) {
        case DoubleUpPick::kWon:
        case DoubleUpPick::kWonAtLimit: {
            DrawDoubleUpAmounts();
            PlaySoundFile("cash.wav", false);
            Pause(4000);
            const long reached = game_.stats.bonusWon;
            Log("dialog Double Up Winner");
            if (pick == DoubleUpPick::kWon) {
                std::snprintf(text, sizeof text, "You doubled up to %li. Double up again to %li?",
                              reached, game_.stages.doubleUp.Target());
                again = prompts_->AskYesNo(text, "Double Up Winner");
            } else {
                // At the limit there is nothing left to double to.
                std::snprintf(text, sizeof text, "You doubled up to %li.", reached);
                prompts_->Message(text, "Double Up Winner", MessageIcon::kExclamation);
            }
            break;
        }
        case DoubleUpPick::kTied:
            Pause(4000);
            Log("dialog Double Up Tie");
            again = prompts_->AskYesNo("You have tied the dealer. Do you want to try again?",
                                       "Double Up Tie");
            break;
        case DoubleUpPick::kLost:
            // The loss is told before the stage goes: nothing reached, the win taken back.
            DrawDoubleUpAmounts();
            DrawCreditsMeter();
            UpdateStatus();
            Pause(4000);
            EndDoubleUpStage();
            return;
        case DoubleUpPick::kIgnored:
        case DoubleUpPick::kEndsStage:
            return;
    }
    const long paid = machine_.AnswerDoubleUp(again);
    if (again) {
        DrawDoubleUpScreen();
        return;
    }
    if (paid > 0) PlaySoundFile("applause.wav", false);
    EndDoubleUpStage();
}

void CQuintorView::EndDoubleUpStage() {
    machine_.EndDoubleUp();
    Log("double up end");
    UpdateStatus();
    Repaint();
}

}  // namespace quintor
