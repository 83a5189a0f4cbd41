// Game Analysis > Break-Even Meter: the break-even search of the shown table off the window's
// thread under the progress meter, then its report and the return-against-meter chart.

#include <QString>
#include <algorithm>
#include <string>

#include "analysis/progress_sink.h"
#include "desktop/analysis_commands.h"
#include "desktop/background_run.h"
#include "dialogs/break_even_dialog.h"
#include "document/quintor_doc.h"
#include "game/number_text.h"
#include "game_analysis/break_even.h"
#include "game_analysis/break_even_text.h"
#include "play/game_analysis_input.h"
#include "play/machine.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"

namespace quintor {

namespace {

constexpr int kChartPoints = 241;

BreakEvenView ViewOf(const BreakEvenAnalysis& a, const PokerGame& game) {
    const double coin = game.settings.coinValue;
    const int table = game.ident.activeTable;
    BreakEvenView view;
    view.title = game.ident.gameName + " (table " + std::to_string(table) + "), five coins of " +
                 NumberText("%.2f", coin, true);
    view.text = BreakEvenText(a, game.ident.gameName, table, coin, true);
    view.fixedRoyal = static_cast<double>(a.fixedRoyal) * coin;
    view.breakEven = a.breakEven >= 0 ? static_cast<double>(a.breakEven) * coin : -1.0;
    view.fixedStrategyBreakEven =
        a.fixedStrategyBreakEven >= 0 ? static_cast<double>(a.fixedStrategyBreakEven) * coin : -1.0;
    // From the fixed royal to twice the break-even (twice the fixed royal when there is none).
    const std::int64_t from = a.fixedRoyal;
    const std::int64_t to = std::max(from + 1, 2 * (a.breakEven > 0 ? a.breakEven : a.fixedRoyal));
    for (int i = 0; i < kChartPoints; ++i) {
        const std::int64_t credits = from + (to - from) * i / (kChartPoints - 1);
        view.points.push_back({static_cast<double>(credits) * coin, a.ReturnPct(credits),
                               a.FixedStrategyReturnPct(credits)});
    }
    return view;
}

}  // namespace

void AnalysisCommands::ShowBreakEven(Machine& analysis) {
    // The table's own rules: the search varies the royal itself.
    GameAnalysisInput input = AnalysisInputOf(analysis.View());
    input.rules = TableRulesPtrOf(analysis.View());
    input.meterRoyal = 0;
    input.bet = 5;
    input.store = nullptr;
    BreakEvenAnalysis search;
    bool found = false;
    if (!runner_.Run(&frame_, QStringLiteral("Finding the break-even meter..."),
                     [&](ProgressSink&) { found = search.Run(input); })) {
        return;
    }
    if (!found) {
        prompter_.Message(search.refusal, "Break-Even Meter Not Available", MessageIcon::kStop);
        return;
    }
    BreakEvenDialog dialog(ViewOf(search, analysis.View()), &frame_);
    dialog.exec();
}

}  // namespace quintor
