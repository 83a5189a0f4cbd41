// CQuintorView: the bonus stages on the screen (Spin, Target, Red and Black). The machine's stages
// (game/bonus_rounds.h) decide the prizes and the money; the view draws the boxes, the wheel and
// the targets, paces, plays the sounds and tells the amount.

#include "screen/quintor_view.h"

namespace quintor {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kRedBox(200, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kSilver(192, 192, 192);

}  // namespace

void CQuintorView::SetViewRandom(BonusRandom random) {
    viewRandomDraw_ =
        random ? std::move(random)
               : BonusRandom([this](int lo, int hi) { return viewRandom_.RandomInt(lo, hi); });
}

// After every completed standard hand, winning or not.
void CQuintorView::RunBonusTriggers() {
    switch (DrawBonusTrigger(game_, viewRandomDraw_)) {
        case BonusTrigger::kSpin:
            DrawFifthCardLabel("SPIN");
            StartSpinBonus();
            break;
        case BonusTrigger::kTarget:
            DrawFifthCardLabel("SHOOT");
            StartTargetBonus();
            break;
        case BonusTrigger::kNone:
            break;
    }
    if (RedBlackTriggered(game_)) StartRedBlack();
}

void CQuintorView::DrawFifthCardLabel(const char* text) {
    const ScreenLayout& L = layout_;
    if (std::string_view(text) == "SHOOT") {
        DrawTextAt(L.fontA, L.shootLabel.left, L.shootLabel.top, text, kBlue);
    } else {
        const Rect& card = L.cards[4];
        DrawTextAt(L.fontB, card.left + L.labelDx, card.top + L.labelDy, text, kBlue);
    }
    Log(std::string("label ") + text);
}

// ---- Spin ----

void CQuintorView::DrawSpinWindow(long amount, bool withAmount) {
    const ScreenLayout& L = layout_;
    FillBox(L.spinWindow, kYellow, kBlack);
    if (withAmount) {
        DrawTextInArea(L.fontA, L.spinWindow, std::to_string(amount), kWhite, Align::kCentre);
    }
}

void CQuintorView::DrawSpinButton(bool pressed) {
    const ScreenLayout& L = layout_;
    FillBox(L.spinButton, pressed ? kYellow : kWhite, kSilver);
    DrawTextInArea(L.fontA, L.spinLabel, "SPIN", kBlack, Align::kCentre);
}

void CQuintorView::StartSpinBonus() {
    PlaySoundFile("cash.wav", false);
    spin_.Start(game_);
    DrawSpinWindow(0, false);
    DrawSpinButton(false);
    Log("spin stage");
}

void CQuintorView::Spin() {
    Sequence seq(*this);
    if (!spin_.BeginSpin(game_)) return;
    DrawSpinButton(true);
    PlaySoundFile("drumroll.wav", true);
    Erase(layout_.spinButton);
    for (int k = 0; k < kSpinSteps; ++k) {
        const long amount = spin_.Step(game_, viewRandomDraw_);
        DrawSpinWindow(amount, true);
        Log("spin " + std::to_string(amount));
        PlaySoundFile("click.wav", false);
        Pause(SpinStepPause(k));
    }
    bonusMessage_ = true;
    UpdateStatus();
    spin_.Pay(game_);
    DrawCreditsMeter();
    PlaySoundFile("applause.wav", false);
    Pause(4000);
    Erase(layout_.spinWindow);
    Erase(layout_.spinButton);
}

// ---- Target ----

void CQuintorView::DrawTarget(int i) {
    const Rect& r = layout_.targets[i];
    Erase(r);
    if (!target_.Shot(i)) {
        DrawPixmapAt(r.left, r.top, art_.Target());
        return;
    }
    DrawTargetValue(i, kWhite);
}

void CQuintorView::DrawTargetValue(int i, const QColor& colour) {
    const Rect& r = layout_.targets[i];
    Erase(r);
    DrawTextInArea(layout_.fontA, r, std::to_string(target_.Value(i)), colour, Align::kCentre);
    Log("target " + std::to_string(i + 1) + " " + std::to_string(target_.Value(i)));
}

void CQuintorView::StartTargetBonus() {
    PlaySoundFile("cash.wav", false);
    target_.Start(game_, viewRandomDraw_);
    for (int i = 0; i < TargetStage::kTargets; ++i) DrawTarget(i);
    Log("target stage");
}

void CQuintorView::ShootTarget(int i) {
    Sequence seq(*this);
    if (!game_.flow.inTarget || i < 0 || i >= TargetStage::kTargets || target_.Shot(i)) return;
    bonusMessage_ = true;
    PlaySoundFile("arrow.wav", false);
    target_.Shoot(game_, i);
    DrawTargetValue(i, kWhite);
    UpdateStatus();
    if (target_.ShotsTaken() < TargetStage::kShots) return;
    // The third shot has paid the sum; the others are shown before the targets go.
    Pause(1000);
    for (int k = 0; k < TargetStage::kTargets; ++k) {
        if (!target_.Shot(k)) DrawTargetValue(k, kYellow);
    }
    PlaySoundFile("applause.wav", false);
    Pause(4000);
    DrawCreditsMeter();
    for (const Rect& r : layout_.targets) Erase(r);
    Erase(layout_.shootLabel);
    DrawPosition(4);
}

// ---- Red and Black ----

void CQuintorView::DrawRedBlackBoxes(int lit) {
    const ScreenLayout& L = layout_;
    FillBox(L.redBox, lit == kRedGuess ? kYellow : kRedBox, kRedBox);
    FillBox(L.blackBox, lit == kBlackGuess ? kYellow : kBlack, kBlack);
    Log("red black lit " + std::to_string(lit));
}

void CQuintorView::DrawRedBlackStage() {
    const ScreenLayout& L = layout_;
    Erase(L.redBlackLabel);
    DrawTextAt(L.fontA, L.redBlackLabel.left, L.redBlackLabel.top, "Red or Black?", kWhite);
    DrawRedBlackBoxes(redBlack_.Lit());
    DrawTextAt(L.fontB, L.questionMark.left, L.questionMark.top, "?", kWhite);
}

void CQuintorView::StartRedBlack() {
    PlaySoundFile("cash.wav", false);
    redBlack_.Start(game_);
    DrawRedBlackStage();
    Log("red black stage");
}

void CQuintorView::ChooseRedBlack(int c) {
    Sequence seq(*this);
    const ScreenLayout& L = layout_;
    if (!game_.flow.inRedBlack || (c != kRedGuess && c != kBlackGuess)) return;
    FillBox(L.colourBox, c == kRedGuess ? kRedBox : kBlack, c == kRedGuess ? kRedBox : kBlack);
    const int outcome = redBlack_.Choose(game_, c, viewRandomDraw_);
    for (int k = 0; k < 5; ++k) {
        PlaySoundFile("click.wav", false);
        DrawRedBlackBoxes(kRedGuess);
        Pause(250);
        PlaySoundFile("click.wav", false);
        DrawRedBlackBoxes(kBlackGuess);
        Pause(250);
    }
    if (outcome == kRedGuess) {
        PlaySoundFile("click.wav", false);
        DrawRedBlackBoxes(kRedGuess);
    }
    Pause(2000);
    bonusMessage_ = true;
    if (outcome == c) {
        PlaySoundFile("cash.wav", false);
        UpdateStatus();
        Erase(L.colourBox);
        DrawTextAt(L.fontB, L.questionMark.left, L.questionMark.top, "?", kWhite);
        return;
    }
    // The first miss: the stage has paid what was collected.
    DrawCreditsMeter();
    UpdateStatus();
    Erase(L.redBlackLabel);
    Erase(L.redBox);
    Erase(L.blackBox);
    Erase(L.colourBox);
}

// The active stages' items over a repainted machine screen.
void CQuintorView::DrawBonusStages() {
    const auto& f = game_.flow;
    if (f.inRedBlack) DrawRedBlackStage();
    if (f.inSpin) {
        DrawSpinWindow(0, false);
        DrawSpinButton(false);
        DrawFifthCardLabel("SPIN");
    }
    if (f.inTarget) {
        DrawFifthCardLabel("SHOOT");
        for (int i = 0; i < TargetStage::kTargets; ++i) DrawTarget(i);
    }
}

}  // namespace quintor
