#include "cli/analyze_game_command.h"

#include <filesystem>
#include <vector>

#include "analysis/analysis_files.h"
#include "cli/game_setup.h"
#include "cli/terminal_progress.h"
#include "document/data_dir_lock.h"
#include "document/game_analysis_report.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace fs = std::filesystem;

int RunAnalyzeGameCommand(const std::string& settingsFile, const AnalyzeGameOptions& options,
                          std::ostream& out, std::ostream& err, std::ostream& progress,
                          bool progressIsTerminal) {
    ProfileFile store;
    Machine machine;
    const PokerGame& game = machine.View();
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, options.bet, options.coin},
                           store, machine, err)) {
        return 1;
    }
    const std::string refusal = WholeGameAnalysisRefusal(*game.rules);
    if (!refusal.empty()) {
        err << "quintor-cli: " << refusal << '\n';
        return 1;
    }
    std::error_code ec;
    if (options.threads < 0) {
        err << "quintor-cli: bad thread count " << options.threads << '\n';
        return 1;
    }
    // The results and export files are the player's: not while the desktop program (or another
    // writing command) works on the same directory.
    const std::string dataDir = DataDirectoryOf(game.files.settingsFile);
    DataDirLock lock;
    if (lock.TryLock(dataDir) == DataDirLock::Result::kHeld) {
        err << "quintor-cli: Quintor is running on the files in \"" << dataDir
            << "\"; close it first, since analyze-game writes the analysis results there\n";
        return 1;
    }
    machine.SetAnalysisFiles(options.summary, options.detail);

    // Before the desktop program's first run the results are still the shipped file.
    const std::string results = ResultsFileOf(game.files.settingsFile);
    const fs::path shipped =
        fs::path(DataDirectoryOf(game.files.settingsFile)) / "Game Analyses.114";
    if (!fs::exists(results, ec) && fs::exists(shipped, ec)) {
        fs::copy_file(shipped, results, ec);
    }

    TerminalLine line(progress, progressIsTerminal);
    TerminalProgress sink(line);
    GameAnalysis analysis;
    analysis.threads = options.threads;
    {
        const InterruptScope interrupt(sink.cancelled);
        machine.TakeAnalysisOutcome(analysis.Run(AnalysisInputOf(game), sink, options.table));
    }
    line.Finish();

    for (const std::string& summary : analysis.summaryLines) out << summary << '\n';
    // Every file the run could not write is named: results that never reached the disk are no
    // success.
    std::vector<std::string> failed = analysis.failedFiles;
    if (!store.Flush()) failed.push_back(store.FailedFile());
    for (const std::string& file : failed) {
        err << "quintor-cli: could not write " << file;
        if (file == results && !analysis.failedReason.empty()) {
            err << ": " << analysis.failedReason << "; it was left as it is";
        }
        err << '\n';
    }
    if (!failed.empty()) return 1;
    if (analysis.cancelled) {
        err << "quintor-cli: cancelled; these are the totals of the hands analysed so far, and "
               "the stored results were left as they were\n";
        return kCancelledStatus;
    }
    // The bonus rounds are not in the figures above: what each adds, where it can be counted.
    for (const BonusRoundValue& b : BonusRoundValues(game.rules->payTable)) {
        out << b.name << ": ";
        if (b.counted) {
            out << NumberText("%.4f", b.returnPct) << "% of the bet more, not in Payout% (starts 1 "
                << "hand in " << NumberText("%.0f", b.startsOneIn) << ", pays "
                << NumberText("%.3f", b.meanPrizeBets) << " bets on average)\n";
        } else {
            out << "not counted (" << b.why << ")\n";
        }
    }
    return 0;
}

}  // namespace quintor::cli
