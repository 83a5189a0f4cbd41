/*
 * Checks the tier and thread count before touching any file, then loads the requested game into a
 * Machine and sets the royal meter on it. The card comes from the cache when it has one for the
 * table, and is otherwise generated here under a terminal progress line. Both paths end in the
 * same step, which adds the notes and prints.
 */
#include "cli/strategy_command.h"

#include "analysis/analysis_files.h"
#include "cli/game_setup.h"
#include "cli/terminal_progress.h"
#include "document/data_dir_lock.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/machine.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"

namespace quintor::cli {

int RunStrategyCommand(const std::string& settingsFile, const StrategyCommandOptions& options,
                       std::ostream& out, std::ostream& err, std::ostream& progress,
                       bool progressIsTerminal) {
    CardTier tier = CardTier::k15;
    if (!ParseTier(options.tier, tier)) {
        err << "quintor-cli: bad tier \"" << options.tier << "\"; use 15, 30, 60 or full\n";
        return 1;
    }
    if (options.threads < 0) {
        err << "quintor-cli: bad thread count " << options.threads << '\n';
        return 1;
    }
    ProfileFile store;
    Machine machine;
    // Bound before the load, so everything below relies on this reference showing what the load
    // and the meter then put into the machine.
    const PokerGame& game = machine.View();
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, 0, options.coin}, store,
                           machine, err) ||
        !SetRoyalMeter(options.royal, machine, err)) {
        return 1;
    }
    std::string why;
    if (!StrategySupported(AnalysisInputOf(game), why)) {
        err << "quintor-cli: no strategy card for " << game.ident.gameName << ": " << why << '\n';
        return 1;
    }
    StrategyCard card;
    if (!LoadCachedCard(AnalysisInputOf(game), options.table, card)) {
        TerminalLine line(progress, progressIsTerminal);
        TerminalProgress sink(line);
        {
            // Declared after the sink and closed right after the generator, so the handler never
            // outlives the flag it sets, and Ctrl-C acts as before during the cache write.
            const InterruptScope interrupt(sink.cancelled);
            card =
                GenerateStrategyCard(AnalysisInputOf(game), options.table, sink, {options.threads});
        }
        line.Finish();
        // Returning here keeps a half-made card out of the cache.
        if (card.status == CardStatus::kCancelled) {
            err << "quintor-cli: cancelled\n";
            return kCancelledStatus;
        }
        if (card.status == CardStatus::kUnsupported) {
            err << "quintor-cli: no strategy card for " << game.ident.gameName << ": "
                << card.reason << '\n';
            return 1;
        }
        // The cache is the desktop program's too: not written while it works on the directory.
        DataDirLock lock;
        // Only kHeld skips the save. A failed write is reported, but the card is still printed and
        // the status stays 0.
        if (lock.TryLock(DataDirectoryOf(game.files.settingsFile)) != DataDirLock::Result::kHeld &&
            !SaveCachedCard(AnalysisInputOf(game), options.table, card)) {
            err << "quintor-cli: could not write " << StrategyCacheFile(AnalysisInputOf(game))
                << '\n';
        }
    }
    // Set after the save, so a newly cached card lacks these two notes; cached and new cards both
    // get them here.
    card.leftOut = BonusRoundsLeftOut(game.rules->payTable);  // as the window's card says
    card.meter = MeterCardNote(game);
    out << FormatCard(card, tier);
    return 0;
}

}  // namespace quintor::cli
