// Whole-game analysis of four games with one thread and with every core. Each iteration is a
// complete run over every starting hand (the results file is not written). Run with
// --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/game_catalogue.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

void GameAnalysisRun(benchmark::State& state, int id, bool allCores) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, FindBuiltInGame(id)->name, 0);
    game.files.store = nullptr;  // measure the walk and the figures, not the file store
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;

    GameAnalysis analysis;
    analysis.threads = allCores ? 0 : 1;
    SilentProgress quiet;
    const GameAnalysisInput input = AnalysisInputOf(game);
    for (auto _ : state) analysis.Run(input, quiet, 0);

    state.counters["payout%"] = analysis.totals.payoutPct;
    state.counters["threads"] = analysis.threadsUsed;
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(analysis.evaluations),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    // The figure every player of the shipped 9/6 table knows.
    if (id == 300 && std::lround(analysis.totals.payoutPct * 100.0) != 9954) {
        state.SkipWithError("Jacks or Better does not return 99.54%");
    }
}

#define QUINTOR_GAME_BENCH(label, id)                               \
    BENCHMARK_CAPTURE(GameAnalysisRun, label##_1_thread, id, false) \
        ->Unit(benchmark::kMillisecond)                             \
        ->Iterations(1)                                             \
        ->UseRealTime();                                            \
    BENCHMARK_CAPTURE(GameAnalysisRun, label##_all_cores, id, true) \
        ->Unit(benchmark::kMillisecond)                             \
        ->Iterations(1)                                             \
        ->UseRealTime()

QUINTOR_GAME_BENCH(JacksOrBetter, 300);
QUINTOR_GAME_BENCH(DeucesWild, 330);
QUINTOR_GAME_BENCH(JokerPokerKings, 340);
QUINTOR_GAME_BENCH(OneEyedJacks, 317);

}  // namespace
