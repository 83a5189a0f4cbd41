#include "play/stages.h"

#include "play/play_sequence.h"

namespace quintor {

BonusStarts StartBonusStages(PokerGame& game, MachineStages& stages) {
    BonusStarts started;
    started.wheel = DrawBonusTrigger(game, stages.random);
    if (started.wheel == BonusTrigger::kTarget) stages.target.Start(game, stages.random);
    started.redBlack = RedBlackTriggered(game);
    if (started.redBlack) stages.redBlack.Start(game);
    PhaseStartBonus(game, started.wheel, started.redBlack);
    return started;
}

bool Spin(PokerGame& game, MachineStages& stages, std::array<long, kSpinSteps>& amounts) {
    if (!stages.spin.BeginSpin(game)) return false;
    for (long& amount : amounts) amount = stages.spin.Step(game, stages.random);
    stages.spin.Pay(game);
    stages.bonusMessage = true;
    return true;
}

ShotResult ShootTarget(PokerGame& game, MachineStages& stages, int target) {
    if (!stages.target.Shoot(game, target)) return ShotResult::kNone;
    stages.bonusMessage = true;
    return game.flow.InTarget() ? ShotResult::kShot : ShotResult::kPaid;
}

int ChooseColour(PokerGame& game, MachineStages& stages, int colour) {
    const int outcome = stages.redBlack.Choose(game, colour, stages.random);
    if (outcome != kNoColour) stages.bonusMessage = true;
    return outcome;
}

bool DoubleUpAvailable(const PokerGame& game) {
    return game.flow.Phase() == MachinePhase::kDoubleUpOffer;
}

bool StartDoubleUp(PokerGame& game, MachineStages& stages) {
    if (stages.doubleUp.Begin(game)) return true;
    PhaseWithdrawOffer(game);
    return false;
}

DoubleUpPick PickDoubleUp(PokerGame& game, MachineStages& stages, int position) {
    const MachineFlow& f = game.flow;
    if (!f.InDoubleUp() || position < 2 || position > 5) return DoubleUpPick::kIgnored;
    if (!f.PickAwaited()) return DoubleUpPick::kEndsStage;
    switch (stages.doubleUp.Pick(game, position)) {
        case DoubleUpOutcome::kWon:
            return stages.doubleUp.CanDoubleAgain(game) ? DoubleUpPick::kWon
                                                        : DoubleUpPick::kWonAtLimit;
        case DoubleUpOutcome::kTied:
            return DoubleUpPick::kTied;
        case DoubleUpOutcome::kLost:
            stages.bonusMessage = true;  // "0 Bonus Credits"
            return DoubleUpPick::kLost;
        case DoubleUpOutcome::kNone:
            break;
    }
    return DoubleUpPick::kIgnored;
}

long AnswerDoubleUp(PokerGame& game, MachineStages& stages, bool again) {
    const DoubleUpStage& stage = stages.doubleUp;
    if (game.flow.Phase() != MachinePhase::kDoubleUpSettled) return 0;
    const bool anotherPossible =
        stage.Last() == DoubleUpOutcome::kTied ||
        (stage.Last() == DoubleUpOutcome::kWon && stage.CanDoubleAgain(game));
    if (again && anotherPossible) {
        stages.doubleUp.StartDoubleUp(game);
        return 0;
    }
    const long paid = stages.doubleUp.Collect(game);
    // Only a payment is told as bonus credits; a first tie leaves the hand's own win on show.
    stages.bonusMessage = paid > 0;
    return paid;
}

void EndDoubleUp(PokerGame& game, MachineStages& stages) {
    stages.doubleUp.End(game);
}

}  // namespace quintor
