/*
 * Turns command identifiers into dialogs and runs, and reports whether the identifier was dealt
 * with. The short handlers here each open one modal dialog; the longer runs it dispatches to go
 * through the BackgroundRunner.
 */
#include "desktop/analysis_commands.h"

#include "dialogs/assign_fixed_hand_dialog.h"
#include "dialogs/combinations_dialog.h"
#include "dialogs/hand_analysis_dialog.h"
#include "dialogs/skill_dialog.h"
#include "document/command_ids.h"
#include "document/quintor_doc.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"

namespace quintor {

// Keeps references only, so all five arguments must outlive this object. The background card is
// built from strategyCards_, which therefore has to stay declared ahead of it.
AnalysisCommands::AnalysisCommands(CQuintorDoc& doc, CMainFrame& frame, MessagePrompter& prompter,
                                   StrategyCardShelf& strategyCards, BackgroundRunner& runner)
    : doc_(doc),
      frame_(frame),
      prompter_(prompter),
      strategyCards_(strategyCards),
      runner_(runner) {}

bool AnalysisCommands::Run(int id) {
    switch (id) {
        case cmd::kCalculateCombinations:
            CalculateCombinations();
            return true;
        case cmd::kAutoplay:
            Autoplay();
            return true;
        case cmd::kAnalyzeHand:
            HandAnalysis(&frame_);
            return true;
        case cmd::kFixedHand:
            // With preset play on, Fixed Hand turns it off: the document's part.
            if (doc_.Play().flow.dealPresetCards != 0) return false;
            AssignFixedHand();
            return true;
        // Unlike Fixed Hand, this opens the dialog even while preset play is on.
        case cmd::kAssignFixedHand:
            AssignFixedHand();
            return true;
        case cmd::kAnalyzeGame:
            AnalyzeGame();
            return true;
        case cmd::kAnalyzeStrategy:
            Strategy();
            return true;
        case cmd::kAnalyzeBankroll:
            // Without a meter the command is returned as not handled, so BankrollAtMeter starts
            // only for a game that shows one.
            if (!ShowsMeter(doc_.Play())) return false;
            BankrollAtMeter();
            return true;
        case cmd::kProgressiveMeter:
            SetProgressiveMeter();
            return true;
        // The braces end the dialog's scope before default, since a case label may not jump past
        // its initialization.
        case cmd::kAnalyzeSkill: {
            SkillDialog dialog(doc_.Play(), &frame_);
            dialog.exec();
            return true;
        }
        default:
            return false;
    }
}

void AnalysisCommands::CalculateCombinations() {
    CombinationsDialog dialog(&frame_);
    dialog.exec();
}

// The dialog gets the analysis machine itself but only a view of the play game.
void AnalysisCommands::HandAnalysis(QWidget* parent) {
    HandAnalysisDialog dialog(doc_.AnalysisMachine(), doc_.PlayMachine().View(), parent);
    dialog.exec();
}

void AnalysisCommands::AssignFixedHand() {
    AssignFixedHandDialog dialog(doc_.PlayMachine(), &frame_);
    // The deal is pressed after the dialog has closed with Accepted; cancelling deals nothing.
    if (dialog.exec() == QDialog::Accepted) frame_.Machine().PressDealDraw();
}

}  // namespace quintor
