/*
 * Turns command ids into analysis actions and runs the combinations dialog modally over the main
 * frame.
 */
#include "app/qt/analysis_commands.h"

#include "app/command_ids.h"
#include "app/quintor_doc.h"
#include "dialogs/combinations_dialog.h"
#include "screen/main_frame.h"

namespace quintor {

AnalysisCommands::AnalysisCommands(CQuintorDoc& doc, CMainFrame& frame, DocumentPrompter& prompter)
    : doc_(doc), frame_(frame), prompter_(prompter) {}

// True means the id was handled here, even if the user then cancelled the dialog; false leaves the
// id to the caller.
bool AnalysisCommands::Run(int id) {
    switch (id) {
        case cmd::kCalculateCombinations:
            CalculateCombinations();
            return true;
        case cmd::kAutoplay:
            Autoplay();
            return true;
        default:
            return false;
    }
}

void AnalysisCommands::CalculateCombinations() {
    CombinationsDialog dialog(&frame_);
    dialog.exec();
}

}  // namespace quintor
