/*
 * Carries out the player's actions after a hand by driving the stage objects in game.stages and
 * reporting plain outcomes. The stages settle the game and the money; these functions then read
 * game.flow and the credits to tell what happened. A call that a stage refuses returns early with
 * its default outcome. bonusMessage is the flag they share, raised when the status has a stage's
 * amount to tell.
 */
#include "play/stages.h"

#include "play/play_sequence.h"

namespace quintor {

namespace {

// The returned function keeps a reference to the machine's stages, so it must not outlive them;
// here each one is used within a single call.
BonusRandom DrawsOf(MachineStages& stages) {
    return [&stages](int lo, int hi) { return stages.Draw(lo, hi); };
}

}  // namespace

BonusStarts StartBonusStages(PokerGame& game) {
    MachineStages& stages = game.stages;
    const BonusRandom draw = DrawsOf(stages);
    BonusStarts started;
    started.wheel = DrawBonusTrigger(game, draw);
    // Only Target is set up here. A Spin result is merely passed to the phase, and its stage
    // begins in Spin().
    if (started.wheel == BonusTrigger::kTarget) stages.target.Start(game, draw);
    started.redBlack = RedBlackTriggered(game);
    if (started.redBlack) stages.redBlack.Start(game);
    if (started.wheel != BonusTrigger::kNone || started.redBlack) {
        // The status tells the stage's amount from its start ("0 Bonus Credits"), not the hand's
        // GAME OVER.
        game.stats.bonusWon = 0;
        stages.bonusMessage = true;
    }
    // Called even when nothing started, with both results at once, since a wheel stage and Red and
    // Black can start on the same hand.
    PhaseStartBonus(game, started.wheel, started.redBlack);
    return started;
}

SpinOutcome Spin(PokerGame& game) {
    MachineStages& stages = game.stages;
    SpinOutcome outcome;
    if (!stages.spin.BeginSpin(game)) return outcome;
    const BonusRandom draw = DrawsOf(stages);
    for (long& amount : outcome.amounts) amount = stages.spin.Step(game, draw);
    // Read just before Pay, so the difference afterwards is exactly what the payment added to the
    // credits.
    const long before = game.settings.credits;
    stages.spin.Pay(game);
    outcome.spun = true;
    outcome.paid = game.settings.credits - before;
    stages.bonusMessage = true;
    return outcome;
}

ShotResult ShootTarget(PokerGame& game, int target) {
    if (!game.stages.target.Shoot(game, target)) return ShotResult::kNone;
    game.stages.bonusMessage = true;
    // The shot has already counted, so the phase tells the rest: still in Target means more shots
    // to come, otherwise this one paid.
    return game.flow.InTarget() ? ShotResult::kShot : ShotResult::kPaid;
}

ColourOutcome ChooseColour(PokerGame& game, int colour) {
    MachineStages& stages = game.stages;
    ColourOutcome outcome;
    // Must be read before Choose, which may settle and pay the round within the same call.
    const long before = game.settings.credits;
    outcome.came = stages.redBlack.Choose(game, colour, DrawsOf(stages));
    if (outcome.came == kNoColour) return outcome;
    stages.bonusMessage = true;
    outcome.right = outcome.came == colour;
    // A miss ends the round; so does a win when the credits could not take another.
    outcome.over = !game.flow.InRedBlack();
    outcome.paid = game.settings.credits - before;
    return outcome;
}

bool DoubleUpAvailable(const PokerGame& game) {
    return game.flow.Phase() == MachinePhase::kDoubleUpOffer;
}

bool StartDoubleUp(PokerGame& game) {
    if (game.stages.doubleUp.Begin(game)) return true;
    PhaseWithdrawOffer(game);
    return false;
}

DoubleUpPick PickDoubleUp(PokerGame& game, int position) {
    const MachineFlow& f = game.flow;
    DoubleUpStage& stage = game.stages.doubleUp;
    // Checked before the settled case, so a press outside positions 2 to 5 never ends the stage.
    if (!f.InDoubleUp() || position < 2 || position > 5) return DoubleUpPick::kIgnored;
    // Nothing is changed here: the caller ends the stage itself with EndDoubleUp.
    if (!f.PickAwaited()) return DoubleUpPick::kEndsStage;
    switch (stage.Pick(game, position)) {
        case DoubleUpOutcome::kWon:
            // Asked after Pick, so it judges the amount already doubled.
            return stage.CanDoubleAgain(game) ? DoubleUpPick::kWon : DoubleUpPick::kWonAtLimit;
        case DoubleUpOutcome::kTied:
            return DoubleUpPick::kTied;
        case DoubleUpOutcome::kLost:
            game.stages.bonusMessage = true;  // "0 Bonus Credits"
            return DoubleUpPick::kLost;
        case DoubleUpOutcome::kNone:
            break;
    }
    return DoubleUpPick::kIgnored;
}

long AnswerDoubleUp(PokerGame& game, bool again) {
    DoubleUpStage& stage = game.stages.doubleUp;
    if (game.flow.Phase() != MachinePhase::kDoubleUpSettled) return 0;
    // Asking for another attempt is not enough. After a win at the limit, or after a loss, `again`
    // is overruled and the call goes on to collect.
    const bool anotherPossible =
        stage.Last() == DoubleUpOutcome::kTied ||
        (stage.Last() == DoubleUpOutcome::kWon && stage.CanDoubleAgain(game));
    if (again && anotherPossible) {
        stage.StartDoubleUp(game);
        return 0;
    }
    const long paid = stage.Collect(game);
    // Only a payment is told as bonus credits; a first tie leaves the hand's own win on show.
    game.stages.bonusMessage = paid > 0;
    return paid;
}

void EndDoubleUp(PokerGame& game) {
    game.stages.doubleUp.End(game);
}

}  // namespace quintor
