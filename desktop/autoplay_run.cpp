// The Autoplay command: the hands dialog, the run off the window's thread under the progress
// meter, the statistics of the run.

#include <QDialog>
#include <string>

#include "desktop/analysis_commands.h"
#include "desktop/background_run.h"
#include "dialogs/autoplay_hands_dialog.h"
#include "dialogs/game_play_analysis_dialog.h"
#include "document/quintor_doc.h"
#include "play/autoplay.h"
#include "play/multi_hand_round.h"
#include "screen/main_frame.h"

namespace quintor {

void AnalysisCommands::Autoplay() {
    const PokerGame& play = doc_.Play();
    AutoplayHandsDialog ask(&frame_, MultiPlayAllowed(play) ? HandsPerRound(play) : 0);
    if (ask.exec() != QDialog::Accepted) return;

    Machine& analysis = doc_.AnalysisMachine();
    AutoplayOptions options;
    options.gameName = doc_.Play().ident.gameName;
    options.hands = ask.Hands();
    options.handsPerRound = ask.HandsPerRound();
    // Only the run works on the analysis game and the store until it ends.
    const bool ran = runner_.Run(
        &frame_, QString(), [&](ProgressSink& progress) { analysis.Autoplay(options, progress); });
    if (ran) ShowGamePlayAnalysis(analysis.View(), &frame_);
}

}  // namespace quintor
