// The Options > Progressive Meter command: the meter of the play game's table in its dialog, and
// the screen laid out again with the meter above the pay table (or without it). Analyze > Bankroll
// at a meter: the trip planner from a run at the meter.

#include <QDialog>
#include <QString>
#include <string>

#include "analysis/hand_distribution.h"
#include "analysis/progress_sink.h"
#include "desktop/background_run.h"
#include "dialogs/bankroll_dialog.h"
#include "game/number_text.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/multi_hand_round.h"
#include "strategy/strategy_card.h"

#include "desktop/analysis_commands.h"
#include "dialogs/progressive_meter_dialog.h"
#include "document/quintor_doc.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"

namespace quintor {

void AnalysisCommands::SetProgressiveMeter() {
    Machine& machine = doc_.PlayMachine();
    const PokerGame& play = machine.View();
    if (!MeterApplies(TableRulesOf(play))) return;
    std::string table = play.ident.gameName;
    if (!TableRulesOf(play).payTable.name.empty()) table += " " + TableRulesOf(play).payTable.name;
    ProgressiveMeterDialog dialog(play.progressive.meter, table, play.settings.coinValue, &frame_);
    if (dialog.exec() != QDialog::Accepted) return;
    machine.SetMeter(dialog.Meter());
    CQuintorView& view = frame_.Machine();
    view.OnResize(view.width(), view.height());
}

void AnalysisCommands::FollowMeter() {
    const PokerGame& play = doc_.Play();
    if (!ShowsMeter(play) || !strategyCards_.HasCardOfTable(play)) return;
    backgroundCard_.StartFor(play);
}

void AnalysisCommands::BankrollAtMeter() {
    // The run reads a copy of the play game, which stays free for the window meanwhile.
    const PokerGame copy = doc_.Play();
    GameAnalysisInput input = AnalysisInputOf(copy);
    input.store = nullptr;
    // The same walk gives the best holds' draws for rounds of several hands at the meter.
    const bool rounds = MultiPlayAllowed(copy);
    input.collectDeals = rounds;
    GameAnalysis run;
    if (!runner_.Run(&frame_, QStringLiteral("Analyzing game...0%"),
                     [&](ProgressSink& sink) { run.Run(input, sink, copy.ident.activeTable); })) {
        return;
    }
    if (run.cancelled) return;
    HandDistribution hand;
    std::string error = run.refusal;
    if (!error.empty() ||
        !HandDistributionOfTotals(copy.rules->payTable, run.totals, copy.settings.bet,
                                  copy.settings.coinValue, hand, error)) {
        prompter_.Message(error, "Bankroll", MessageIcon::kInformation);
        return;
    }
    const QString title =
        QStringLiteral("%1(%2), %3 coins of %4, royal at %5")
            .arg(QString::fromStdString(copy.ident.gameName))
            .arg(copy.ident.activeTable)
            .arg(copy.settings.bet)
            .arg(QString::fromStdString(NumberText("%.2f", copy.settings.coinValue, true)),
                 QString::fromStdString(MeterText(copy.progressive.meter.micros)));
    RoundSource source;
    if (rounds) {
        source.table = copy.rules->payTable;
        source.bet = copy.settings.bet;
        source.coin = copy.settings.coinValue;
        source.handsPerRound = HandsPerRound(copy);
        source.deals = [&run](std::vector<DealDraws>& deals, std::string&) {
            deals = run.deals;
            return true;
        };
    }
    BankrollDialog dialog(hand, title, &frame_, BonusRoundsLeftOut(copy.rules->payTable),
                          std::move(source));
    dialog.exec();
}

}  // namespace quintor
