// The Options > Progressive Meter command: the meter of the play game's table in its dialog, and
// the screen laid out again with the meter above the pay table (or without it).

#include <QDialog>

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

}  // namespace quintor
