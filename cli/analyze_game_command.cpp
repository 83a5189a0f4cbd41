/*
 * Runs the whole-game analysis from the command line and prints its totals. Control starts in
 * RunAnalyzeGameCommand, which loads the game into a Machine and turns down requests that cannot
 * be analysed. It then either hands over to RunAtMeter, which works on altered rules and leaves
 * the disk alone, or locks the data directory and runs with the player's files. Both paths drive a
 * GameAnalysis through a TerminalProgress sink, whose cancelled flag an interrupt can set, and
 * both print the summary lines before they look at that flag.
 */
#include "cli/analyze_game_command.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "analysis/analysis_files.h"
#include "cli/game_setup.h"
#include "cli/terminal_progress.h"
#include "document/data_dir_lock.h"
#include "document/game_analysis_report.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "game_analysis/break_even.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace fs = std::filesystem;

namespace {

// The round line of a run with more than one hand a round.
void PrintRoundVariance(const GameAnalysis& analysis, int hands, std::ostream& out) {
    // Both paths call this unconditionally, so a run of one hand a round, or one without round
    // figures, prints nothing here.
    if (hands <= 1 || !analysis.figures.rounds) return;
    const AnalysisFigures& f = analysis.figures;
    // The hands of a round share one deal, so the variance between deals grows with the square of
    // their number, while that of the separate draws grows in proportion. With 3 hands, 15 within
    // deals and 2 between, the terms are 3 x 15 + 9 x 2 = 63.
    out << "Round of " << hands << " hands;Var " << NumberText("%.4f", RoundVariance(f, hands))
        << " in bets of one hand (" << hands << " x " << NumberText("%.4f", f.drawVariance)
        << " within deals + " << hands << "^2 x " << NumberText("%.4f", f.dealVariance)
        << " between deals);Payout% " << NumberText("%.4f", analysis.totals.payoutPct)
        << " as for one hand\n";
}

// The run with the royal paying a progressive meter: the same walk on a copy of the rules whose
// royal pays the meter, with no file written.
int RunAtMeter(Machine& machine, const AnalyzeGameOptions& options, std::ostream& out,
               std::ostream& err, std::ostream& progress, bool progressIsTerminal) {
    const PokerGame& game = machine.View();
    if (options.summary || options.detail) {
        err << "quintor-cli: a run with --royal writes no file: leave out --summary and --detail\n";
        return 1;
    }
    if (game.settings.bet != 5) {
        err << "quintor-cli: the meter pays the royal flush at five coins only: bet 5 or leave "
               "out --royal\n";
        return 1;
    }
    const int line = RoyalFlushLine(*game.rules);
    if (line < 0) {
        err << "quintor-cli: " << game.rules->gameName << "'s table " << options.table
            << " has no royal flush line for --royal to pay\n";
        return 1;
    }
    // In whole cents, so that a meter of $1,220.00 at $0.25 is 4,880 credits exactly.
    const long long cents = std::llround(options.royal * 100.0);
    const long long coinCents = std::llround(game.settings.coinValue * 100.0);
    // The division drops a part credit: $1,220.10 at $0.25 is 122010 / 25, which gives 4,880. A
    // coin value that rounds to zero cents gives 0 credits instead of a division by zero.
    const long long credits = coinCents > 0 ? cents / coinCents : 0;
    // Compared while still 64 bits wide, ahead of the narrowing to int when the pay line is set.
    if (credits > 5LL * kMaxPayPerCoin) {
        err << "quintor-cli: a royal meter of " << NumberText("%.2f", options.royal, true)
            << " pays more than a pay line can (" << CountText(5L * kMaxPayPerCoin)
            << " credits at five coins)\n";
        return 1;
    }
    machine.SetAnalysisFiles(false, false);
    GameAnalysisInput input = AnalysisInputOf(game);
    // The input's rules are replaced by a changed copy, so the machine's own pay table keeps its
    // royal. The line takes the full credits, not a share per coin, because the meter is paid for
    // five coins together.
    auto rules = std::make_shared<Rules>(*input.rules);
    rules->payTable.lines[line].maxPayout = static_cast<int>(credits);
    input.rules = rules;
    input.store = nullptr;

    TerminalLine terminal(progress, progressIsTerminal);
    TerminalProgress sink(terminal);
    GameAnalysis analysis;
    analysis.threads = options.threads;
    {
        // The block ends the interrupt handling as soon as the run returns; sink is declared
        // outside it because the scope uses its flag.
        const InterruptScope interrupt(sink.cancelled);
        analysis.Run(input, sink, options.table);
    }
    // The progress line is closed first, so that the results do not run into it on a shared
    // terminal.
    terminal.Finish();
    out << "Royal flush at a meter of " << NumberText("%.2f", options.royal, true) << ": "
        << CountText(static_cast<long>(credits)) << " credits at five coins of "
        << NumberText("%.2f", game.settings.coinValue, true) << " (no file written)\n";
    for (const std::string& summary : analysis.summaryLines) out << summary << '\n';
    PrintRoundVariance(analysis, options.handsPerRound, out);
    if (analysis.cancelled) {
        err << "quintor-cli: cancelled; these are the totals of the hands analysed so far\n";
        return kCancelledStatus;
    }
    return 0;
}

}  // namespace

// Returns 0 on success, 1 on a refusal or a failed write, and kCancelledStatus when interrupted.
// The refusals that need only the options and the loaded rules come before the lock, so they touch
// none of the result files.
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
    // Given to the filesystem calls below so that they report errors here instead of throwing.
    std::error_code ec;
    if (options.threads < 0) {
        err << "quintor-cli: bad thread count " << options.threads << '\n';
        return 1;
    }
    if (options.handsPerRound < 1 || options.handsPerRound > kMaxHandsPerRound) {
        err << "quintor-cli: the hands a round must be from 1 to " << kMaxHandsPerRound << '\n';
        return 1;
    }
    if (options.handsPerRound > 1 && !RoundFiguresApply(*game.rules)) {
        err << "quintor-cli: " << game.rules->gameName
            << " plays one hand a round: its hand is not one hold and one draw\n";
        return 1;
    }
    // A run at a meter writes nothing of the player's: no lock needed.
    if (options.royal >= 0.0)
        return RunAtMeter(machine, options, out, err, progress, progressIsTerminal);
    // The results and export files are the player's: not while the desktop program (or another
    // writing command) works on the same directory.
    const std::string dataDir = DataDirectoryOf(game.files.settingsFile);
    // Declared at function level, so it outlives the copy, the analysis and the final flush of the
    // store.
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
    // Results already there are never replaced by the shipped ones. A failed copy does not stop
    // the run.
    if (!fs::exists(results, ec) && fs::exists(shipped, ec)) {
        fs::copy_file(shipped, results, ec);
    }

    TerminalLine line(progress, progressIsTerminal);
    TerminalProgress sink(line);
    GameAnalysis analysis;
    analysis.threads = options.threads;
    {
        const InterruptScope interrupt(sink.cancelled);
        // Unlike the meter run, this one passes its outcome back to the machine, and does so
        // before the store is flushed.
        machine.TakeAnalysisOutcome(analysis.Run(AnalysisInputOf(game), sink, options.table));
    }
    line.Finish();

    for (const std::string& summary : analysis.summaryLines) out << summary << '\n';
    PrintRoundVariance(analysis, options.handsPerRound, out);
    // Every file the run could not write is named: results that never reached the disk are no
    // success.
    std::vector<std::string> failed = analysis.failedFiles;
    // The store's file joins the analysis's own failures, so one loop reports them all.
    if (!store.Flush()) failed.push_back(store.FailedFile());
    for (const std::string& file : failed) {
        err << "quintor-cli: could not write " << file;
        if (file == results && !analysis.failedReason.empty()) {
            err << ": " << analysis.failedReason << "; it was left as it is";
        }
        err << '\n';
    }
    // Tested before cancellation: a run that was both cancelled and unable to write returns 1.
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
