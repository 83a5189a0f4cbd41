/*
 * Prints the break-even report of one pay table. The request passes a bet of 0, which
 * LoadRequestedGame turns into the table's most coins, and the analysis takes its input from the
 * game so loaded. Each step that fails writes a message to err and returns 1 before anything has
 * gone to out.
 */
#include "cli/breakeven_command.h"

#include <algorithm>

#include "cli/game_setup.h"
#include "game/number_text.h"
#include "game_analysis/break_even.h"
#include "game_analysis/break_even_text.h"
#include "play/game_analysis_input.h"
#include "play/machine.h"
#include "play/poker_game.h"

namespace quintor::cli {

int RunBreakEvenCommand(const std::string& settingsFile, const BreakEvenOptions& options,
                        std::ostream& out, std::ostream& err) {
    ProfileFile store;
    Machine machine;
    // A reference taken before the load: the code below reads the loaded game through it.
    const PokerGame& game = machine.View();
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, 0, options.coin}, store,
                           machine, err)) {
        return 1;
    }
    if (options.threads < 0) {
        err << "quintor-cli: bad thread count " << options.threads << '\n';
        return 1;
    }
    BreakEvenAnalysis analysis;
    if (!analysis.Run(AnalysisInputOf(game), options.threads)) {
        err << "quintor-cli: " << analysis.refusal << '\n';
        return 1;
    }
    out << BreakEvenText(analysis, game.rules->gameName, options.table, options.coin,
                         options.allSteps);
    return 0;
}

}  // namespace quintor::cli
