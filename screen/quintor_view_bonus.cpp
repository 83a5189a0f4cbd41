// CQuintorView: the bonus stages on the screen (Spin, Target, Red and Black). The machine
// (play/stages.h) starts them, decides the prizes and moves the money; the view draws the boxes,
// the wheel and the targets, paces, plays the sounds and tells the amount.

#include "play/play_sequence.h"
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
    machine_.ScriptBonusDraws(std::move(random));
}

// After every completed standard hand, winning or not: the stages its bonus draws started.
void CQuintorView::ShowBonusStarts(const BonusStarts& started) {
    switch (started.wheel) {
        case BonusTrigger::kSpin:
            DrawFifthCardLabel("SPIN");
            ShowSpinStage();
            break;
        case BonusTrigger::kTarget:
            DrawFifthCardLabel("SHOOT");
            ShowTargetStage();
            break;
        case BonusTrigger::kNone:
            break;
    }
    if (started.redBlack) ShowRedBlackStage();
    // The stage's amount, from 0, in place of the hand's GAME OVER.
    if (started.wheel != BonusTrigger::kNone || started.redBlack) UpdateStatus();
}

void CQuintorView::DrawFifthCardLabel(const char* text) {
    const ScreenLayout& L = layout_;
    // Wrapped in a string_view so that the characters are compared; comparing the plain pointers
    // would compare addresses. SHOOT has a rectangle of its own, which ShootTarget erases at the
    // end, while SPIN is placed relative to the fifth card.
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

void CQuintorView::ShowSpinStage() {
    PlaySoundFile("cash.wav", false);
    DrawSpinWindow(0, false);
    DrawSpinButton(false);
    Log("spin stage");
}

void CQuintorView::Spin() {
    Sequence seq(*this);
    // The machine spins and pays at once; the wheel is then shown slowing down to its amount.
    const SpinOutcome spin = machine_.Spin();
    if (!spin.spun) return;
    DrawSpinButton(true);
    PlaySoundFile("drumroll.wav", true);
    Erase(layout_.spinButton);
    for (int k = 0; k < kSpinSteps; ++k) {
        DrawSpinWindow(spin.amounts[k], true);
        Log("spin " + std::to_string(spin.amounts[k]));
        PlaySoundFile("click.wav", false);
        Pause(SpinStepPause(k));
    }
    UpdateStatus();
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
    if (!game_.stages.target.Shot(i)) {
        DrawPixmapAt(r.left, r.top, art_.Target());
        return;
    }
    DrawTargetValue(i, kWhite);
}

void CQuintorView::DrawTargetValue(int i, const QColor& colour) {
    const Rect& r = layout_.targets[i];
    Erase(r);
    const int value = game_.stages.target.Value(i);
    DrawTextInArea(layout_.fontA, r, std::to_string(value), colour, Align::kCentre);
    Log("target " + std::to_string(i + 1) + " " + std::to_string(value));
}

void CQuintorView::ShowTargetStage() {
    PlaySoundFile("cash.wav", false);
    for (int i = 0; i < TargetStage::kTargets; ++i) DrawTarget(i);
    Log("target stage");
}

void CQuintorView::ShootTarget(int i) {
    Sequence seq(*this);
    const ShotResult shot = machine_.ShootTarget(i);
    if (shot == ShotResult::kNone) return;
    PlaySoundFile("arrow.wav", false);
    DrawTargetValue(i, kWhite);
    UpdateStatus();
    if (shot != ShotResult::kPaid) return;
    // The third shot has paid the sum; the others are shown before the targets go.
    Pause(1000);
    for (int k = 0; k < TargetStage::kTargets; ++k) {
        if (!game_.stages.target.Shot(k)) DrawTargetValue(k, kYellow);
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
    // Only the outline tells which box is lit; a value that is neither guess leaves both unlit.
    FillBox(L.redBox, lit == kRedGuess ? kYellow : kRedBox, kRedBox);
    FillBox(L.blackBox, lit == kBlackGuess ? kYellow : kBlack, kBlack);
    Log("red black lit " + std::to_string(lit));
}

void CQuintorView::DrawRedBlackStage() {
    const ScreenLayout& L = layout_;
    Erase(L.redBlackLabel);
    DrawTextAt(L.fontA, L.redBlackLabel.left, L.redBlackLabel.top, "Red or Black?", kWhite);
    DrawRedBlackBoxes(game_.stages.redBlack.Lit());
    DrawTextAt(L.fontB, L.questionMark.left, L.questionMark.top, "?", kWhite);
}

void CQuintorView::ShowRedBlackStage() {
    PlaySoundFile("cash.wav", false);
    DrawRedBlackStage();
    Log("red black stage");
}

void CQuintorView::ChooseRedBlack(int c) {
    Sequence seq(*this);
    const ScreenLayout& L = layout_;
    const ColourOutcome guess = machine_.ChooseColour(c);
    if (guess.came == kNoColour) return;
    const int outcome = guess.came;
    FillBox(L.colourBox, c == kRedGuess ? kRedBox : kBlack, c == kRedGuess ? kRedBox : kBlack);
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
    if (!guess.over) {
        PlaySoundFile("cash.wav", false);
        UpdateStatus();
        Erase(L.colourBox);
        DrawTextAt(L.fontB, L.questionMark.left, L.questionMark.top, "?", kWhite);
        return;
    }
    // The first miss, or a win the credits could not take another of: the stage has paid what
    // was collected. The colour that came is named and stays lit beside the amount paid before
    // the boxes go.
    DrawCreditsMeter();
    UpdateStatus();
    Erase(L.redBlackLabel);
    const char* const came = outcome == kRedGuess ? "It was Red" : "It was Black";
    DrawTextAt(L.fontA, L.redBlackLabel.left, L.redBlackLabel.top, came, kWhite);
    Log(std::string("label ") + came);
    if (guess.paid > 0) PlaySoundFile("applause.wav", false);
    Pause(4000);
    Erase(L.redBlackLabel);
    Erase(L.redBox);
    Erase(L.blackBox);
    Erase(L.colourBox);
}

// The active stages' items over a repainted machine screen.
void CQuintorView::DrawBonusStages() {
    const auto& f = game_.flow;
    if (f.InRedBlack()) DrawRedBlackStage();
    if (f.InSpin()) {
        DrawSpinWindow(0, false);
        DrawSpinButton(false);
        DrawFifthCardLabel("SPIN");
    }
    if (f.InTarget()) {
        DrawFifthCardLabel("SHOOT");
        for (int i = 0; i < TargetStage::kTargets; ++i) DrawTarget(i);
    }
}

}  // namespace quintor
