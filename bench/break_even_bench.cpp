// The break-even search: the walk collecting every starting hand's envelope of holds and the sweep
// for the crossing of 100%, on one thread and on every core, the game's hold tables built before.
// Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include "game_analysis/break_even.h"
#include "game/game_catalogue.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "store/profile_file.h"
#include "strategy/table_engine.h"

namespace {

using namespace quintor;

void BreakEvenSearch(benchmark::State& state, int id, int table, bool allCores) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, FindBuiltInGame(id)->name, table);
    game.files.store = nullptr;
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    GameAnalysisInput input = AnalysisInputOf(game);
    input.tables = TablesFor(*input.rules, input.deck, 5, input.tables);

    BreakEvenAnalysis analysis;
    for (auto _ : state) {
        if (!analysis.Run(input, allCores ? 0 : 1)) state.SkipWithError(analysis.refusal.c_str());
    }
    state.counters["meter_credits"] = static_cast<double>(analysis.breakEven);
    state.counters["fixed_strategy_credits"] = static_cast<double>(analysis.fixedStrategyBreakEven);
    state.counters["steps"] = static_cast<double>(analysis.steps.size());
}

#define QUINTOR_BREAK_EVEN_BENCH(label, id, table)                         \
    BENCHMARK_CAPTURE(BreakEvenSearch, label##_1_thread, id, table, false) \
        ->Unit(benchmark::kMillisecond)                                    \
        ->UseRealTime();                                                   \
    BENCHMARK_CAPTURE(BreakEvenSearch, label##_all_cores, id, table, true) \
        ->Unit(benchmark::kMillisecond)                                    \
        ->UseRealTime()

QUINTOR_BREAK_EVEN_BENCH(JacksOrBetter75, 300, 4);
QUINTOR_BREAK_EVEN_BENCH(DeucesWild, 330, 0);
QUINTOR_BREAK_EVEN_BENCH(OneEyedJacks, 317, 0);

}  // namespace
