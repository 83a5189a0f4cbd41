// The trip planner on the shipped Jacks or Better and Deuces Wild analyses: 10,000 hands from a
// bankroll of 10,000 credits at five coins, every figure (forward pass, top-line pass and the
// backward pass for the bankrolls that keep the chance of going broke under 5% and 1%). Run with
// --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/hand_distribution.h"
#include "analysis/trip_planner.h"
#include "game/game_catalogue.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

void PlanTripBench(benchmark::State& state, int id) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, FindBuiltInGame(id)->name, 0);
    HandDistribution hand;
    std::string error;
    if (!ReadHandDistribution(store, QUINTOR_SHIPPED_ANALYSES, game.ident.gameName, 0,
                              game.rules->payTable, 5, 0.25, hand, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const long bankroll = state.range(0);
    const int hands = static_cast<int>(state.range(1));
    TripFigures figures;
    for (auto _ : state) {
        PlanTrip(hand, bankroll, hands, figures, error);
        benchmark::DoNotOptimize(figures.brokeChance);
    }
    state.counters["broke%"] = figures.brokeChance * 100.0;
    state.counters["for5%"] = static_cast<double>(figures.bankrollFor5);
    state.counters["dropped"] = figures.dropped;
}

BENCHMARK_CAPTURE(PlanTripBench, JacksOrBetter, 300)
    ->Args({10'000, 10'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanTripBench, DeucesWild, 330)
    ->Args({10'000, 10'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
