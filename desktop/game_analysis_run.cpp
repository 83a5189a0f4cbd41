// The Analyze > Game command: its refusals, the Game Analysis dialog, and for Run Analysis the
// Create Analysis Files dialog and the whole-game analysis off the window's thread under the
// progress meter.

#include <QDialog>
#include <string>

#include "analysis/progress_sink.h"
#include "desktop/analysis_commands.h"
#include "desktop/background_run.h"
#include "dialogs/game_analysis_dialog.h"
#include "document/game_analysis_report.h"
#include "document/quintor_doc.h"
#include "game/number_text.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"

namespace quintor {

void AnalysisCommands::AnalyzeGame() {
    const PokerGame& play = doc_.PlayMachine().View();
    Machine& analysis = doc_.AnalysisMachine();
    std::string text, title;
    if (AnalyzeGameRefused(play, text, title)) {
        prompter_.Message(text, title, MessageIcon::kStop);
        return;
    }
    ShowGameForAnalysis(analysis, play);
    for (;;) {
        int result = 0;
        {
            GameAnalysisDialog dialog(analysis, &frame_);
            result = dialog.exec();
        }
        if (result >= kBreakEvenBase) {
            ShowBreakEven(analysis);
            continue;
        }
        if (result < kRunAnalysisBase) return;
        const int table = result - kRunAnalysisBase;
        {
            CreateAnalysisFilesDialog files(analysis, &frame_);
            if (files.exec() != QDialog::Accepted) return;
        }
        SelectTableForAnalysis(analysis, table);
        // The run writes the results and export files through the store; nothing else touches
        // the store or the analysis game until it has ended. The game takes the outcome here.
        GameAnalysisInput input = AnalysisInputOf(analysis.View());
        // The stored results are the table's own royal's: a run at a progressive meter writes
        // none and tells its figures instead.
        const bool atMeter = input.meterRoyal > 0;
        if (atMeter) input.store = nullptr;
        GameAnalysis run;
        GameAnalysisOutcome outcome;
        if (!runner_.Run(&frame_, QStringLiteral("Analyzing game...0%"),
                         [&](ProgressSink& sink) { outcome = run.Run(input, sink, table); })) {
            return;
        }
        analysis.TakeAnalysisOutcome(outcome);
        if (atMeter && !run.cancelled) {
            const PokerGame& game = analysis.View();
            std::string text = "Royal flush at a meter of " +
                               MeterText(game.progressive.meter.micros) + ": " +
                               CountText(static_cast<long>(MeterRoyalOf(game))) +
                               " credits at five coins (no results file written).\n";
            for (const std::string& line : run.summaryLines) text += "\n" + line;
            prompter_.Message(text, "Game Analysis at the Progressive Meter",
                              MessageIcon::kInformation);
        }
        // A card is made for the table's own royal, not for a meter.
        if (!atMeter && !run.cancelled) backgroundCard_.StartFor(analysis.View());
        for (const std::string& file : run.failedFiles) {
            prompter_.Message("Could not write \"" + file + "\"." +
                                  (run.failedReason.empty() ||
                                           file != ResultsFileOf(analysis.View().files.settingsFile)
                                       ? std::string()
                                       : " Quintor left it as it is: " + run.failedReason + "."),
                              "Error", MessageIcon::kStop);
        }
    }
}

}  // namespace quintor
