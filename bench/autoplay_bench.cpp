// Autoplay of 100,000 hands of the shipped Jacks or Better from one seed: the deal, the shuffle
// passes before it, the valuation of the 32 holds, the draw and the statistics together, the hold
// tables' build included. BM_AutoplayRounds plays 100,000 rounds of several hands (ten: a
// million hands from 100,000 holds). Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/progress_sink.h"
#include "play/autoplay.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

void PlayRounds(benchmark::State& state, long rounds, int handsPerRound) {
    // The game file the run writes its statistics to lives in a folder of its own.
    std::string folder = (std::filesystem::temp_directory_path() / "quintor-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string gameFile = folder + "/Autoplay.qgm";
    long hands = 0;
    for (auto _ : state) {
        state.PauseTiming();
        { std::ofstream create(gameFile, std::ios::trunc); }
        ProfileFile store;
        PokerGame game;
        game.files.store = &store;
        game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
        game.files.gameFile = gameFile;
        AutoplayOptions options;
        options.gameName = "Jacks or Better";
        options.hands = rounds;
        options.handsPerRound = handsPerRound;
        options.seeded = true;
        options.seed = 7;
        SilentProgress quiet;
        state.ResumeTiming();
        const AutoplayResult result = Autoplay(game, options, quiet);
        hands = result.handsPlayed;
    }
    std::filesystem::remove_all(folder);
    if (hands != rounds * handsPerRound) state.SkipWithError("not every hand was played");
    state.counters["hands"] = static_cast<double>(hands);
}

void BM_Autoplay(benchmark::State& state) {
    PlayRounds(state, state.range(0), 1);
}

void BM_AutoplayRounds(benchmark::State& state) {
    PlayRounds(state, state.range(0), static_cast<int>(state.range(1)));
}

BENCHMARK(BM_Autoplay)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AutoplayRounds)
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
