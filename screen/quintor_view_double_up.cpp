// CQuintorView: the double-up stage on the screen. The machine's stage (game/double_up.h) decides
// the cards, the outcome and the money; the view shows the dealer card and the four picks, paces,
// plays the sounds and asks whether to go on.

#include <cstdio>

#include "game/number_text.h"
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
    if (!doubleUp_.Begin(game_)) {
        // No double is possible (the credits are at their limit): the offer goes.
        game_.flow.doubleUpOffered = 0;
        Erase(layout_.dblUp);
        return;
    }
    Log("double up");
    DrawDoubleUpScreen();
}

void CQuintorView::NextDoubleUp() {
    doubleUp_.StartDoubleUp(game_);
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
    DrawTextInArea(L.fontA, L.doubleUpValue, Long(doubleUp_.Target()), kYellow, Align::kLeft);
    Log("double up " + Long(game_.stats.bonusWon) + " to " + Long(doubleUp_.Target()));
}

// The whole double-up screen: only the labels, the amounts, the cards and the four buttons; no
// pay table, meters or message. Also the repaint while the stage lasts.
void CQuintorView::DrawDoubleUpScreen() {
    const ScreenLayout& L = layout_;
    const bool resolved = game_.flow.doubleUpPicked != 0;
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
    for (int i = 1; i < 5; ++i) DrawButton(ButtonKind::kHoldCancel, L.holdButtons[i], false);
}

void CQuintorView::PickDoubleUpCard(int position) {
    Sequence seq(*this);
    auto& f = game_.flow;
    if (!f.inDoubleUp || position < 2 || position > 5) return;
    const int i = position - 1;
    DrawButton(ButtonKind::kHoldCancel, layout_.holdButtons[i], false);
    if (f.doubleUpPicked) {
        // The pick of an attempt already settled: the stage ends.
        EndDoubleUp();
        return;
    }
    const DoubleUpOutcome outcome = doubleUp_.Pick(game_, position);
    DrawHeldLabel(i);
    DrawDoubleUpCard(i, true);
    Pause(1000);
    for (int k = 1; k < 5; ++k) {
        if (k == i) continue;
        DrawDoubleUpCard(k, true);
        Pause(game_.settings.delayShort);
    }
    char text[160];
    switch (outcome) {
        case DoubleUpOutcome::kWon: {
            DrawDoubleUpAmounts();
            PlaySoundFile("cash.wav", false);
            Pause(4000);
            const long reached = game_.stats.bonusWon;
            bool again = false;
            if (doubleUp_.CanDoubleAgain(game_)) {
                std::snprintf(text, sizeof text, "You doubled up to %li. Double up again to %li?",
                              reached, doubleUp_.Target());
                Log("dialog Double Up Winner");
                again = prompts_->Question(text, "Double Up Winner");
            } else {
                // At the limit there is nothing left to double to.
                std::snprintf(text, sizeof text, "You doubled up to %li.", reached);
                Log("dialog Double Up Winner");
                prompts_->Notice(text, "Double Up Winner");
            }
            if (again) {
                NextDoubleUp();
                return;
            }
            CollectDoubleUp();
            break;
        }
        case DoubleUpOutcome::kTied:
            Pause(4000);
            Log("dialog Double Up Tie");
            if (prompts_->Question("You have tied the dealer. Do you want to try again?",
                                   "Double Up Tie")) {
                NextDoubleUp();
                return;
            }
            // A tie is a push: stopping keeps what the earlier wins reached.
            CollectDoubleUp();
            break;
        case DoubleUpOutcome::kLost:
            Pause(4000);
            bonusMessage_ = true;  // "0 Bonus Credits"
            break;
        case DoubleUpOutcome::kNone:
            return;
    }
    EndDoubleUp();
}

void CQuintorView::CollectDoubleUp() {
    const long bonus = doubleUp_.Collect(game_);
    // Only a payment is told as bonus credits; a first tie leaves the hand's own win on show.
    bonusMessage_ = bonus > 0;
    if (bonus > 0) PlaySoundFile("applause.wav", false);
}

void CQuintorView::EndDoubleUp() {
    doubleUp_.End(game_);
    Log("double up end");
    UpdateStatus();
    Repaint();
}

}  // namespace quintor
