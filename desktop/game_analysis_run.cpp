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
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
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
        if (result < kRunAnalysisBase) return;
        const int table = result - kRunAnalysisBase;
        {
            CreateAnalysisFilesDialog files(analysis, &frame_);
            if (files.exec() != QDialog::Accepted) return;
        }
        SelectTableForAnalysis(analysis, table);
        // The run writes the results and export files through the store; nothing else touches
        // the store or the analysis game until it has ended. The game takes the outcome here.
        const GameAnalysisInput input = AnalysisInputOf(analysis.View());
        GameAnalysis run;
        GameAnalysisOutcome outcome;
        if (!runner_.Run(&frame_, QStringLiteral("Analyzing game...0%"),
                         [&](ProgressSink& sink) { outcome = run.Run(input, sink, table); })) {
            return;
        }
        analysis.TakeAnalysisOutcome(outcome);
        backgroundCard_.StartFor(analysis.View());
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
