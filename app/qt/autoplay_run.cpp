// The Autoplay command: the hands dialog, the run under the progress meter, the statistics of
// the run.

#include <QDialog>
#include <string>

#include "app/qt/analysis_commands.h"
#include "app/quintor_doc.h"
#include "dialogs/autoplay_hands_dialog.h"
#include "dialogs/game_play_analysis_dialog.h"
#include "dialogs/progress_meter.h"
#include "play/autoplay.h"
#include "screen/main_frame.h"

namespace quintor {

void AnalysisCommands::Autoplay() {
    AutoplayHandsDialog ask(&frame_);
    if (ask.exec() != QDialog::Accepted) return;

    Machine& analysis = doc_.AnalysisMachine();
    AutoplayOptions options;
    options.gameName = doc_.Play().ident.gameName;
    options.hands = ask.Hands();
    {
        ProgressMeter meter(&frame_);
        MeterProgress progress(meter);
        analysis.Autoplay(options, progress);
    }
    ShowGamePlayAnalysis(analysis.View(), &frame_);
}

}  // namespace quintor
