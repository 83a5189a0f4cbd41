// The trip planner on the shipped Jacks or Better and Deuces Wild analyses: 10,000 hands from a
// bankroll of 10,000 credits at five coins, every figure (forward pass, top-line pass and the
// backward pass for the bankrolls that keep the chance of going broke under 5% and 1%). Run with
// --benchmark_repetitions=N for medians.
// Rounds of several hands on 9/6 Jacks or Better: the walk that keeps every deal's best-hold
// draws, the round distribution made from them, and a trip of 1,000 rounds from 4,000 credits
// planned with it (the round made, on a grid where the exact plan is too large, and planned).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/hand_distribution.h"
#include "analysis/round_distribution.h"
#include "analysis/trip_planner.h"
#include "game/game_catalogue.h"
#include "play/game_analysis_input.h"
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

struct JacksOrBetterRounds {
    ProfileFile store;
    PokerGame game;
    JacksOrBetterRounds() {
        game.files.store = &store;
        game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
        SelectGame(game, 300, "Jacks or Better", 0);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
    }
};

void RoundDealsBench(benchmark::State& state) {
    JacksOrBetterRounds j;
    std::vector<DealDraws> deals;
    std::string error;
    for (auto _ : state) {
        RoundDealsOf(j.game, deals, error);
        benchmark::DoNotOptimize(deals.data());
    }
    state.counters["groups"] = static_cast<double>(deals.size());
}

const std::vector<DealDraws>& Deals(const PokerGame& game) {
    static const std::vector<DealDraws> deals = [&] {
        std::vector<DealDraws> d;
        std::string error;
        RoundDealsOf(game, d, error);
        return d;
    }();
    return deals;
}

void RoundDistributionBench(benchmark::State& state) {
    JacksOrBetterRounds j;
    const std::vector<DealDraws>& deals = Deals(j.game);
    const int hands = static_cast<int>(state.range(0));
    HandDistribution round;
    RoundMethod method;
    std::string error;
    for (auto _ : state) {
        MakeRoundDistribution(j.game.rules->payTable, 5, 0.25, deals, hands, round, method, error);
        benchmark::DoNotOptimize(round.outcomes.data());
    }
    state.counters["outcomes"] = static_cast<double>(round.outcomes.size());
}

void PlanRoundsBench(benchmark::State& state) {
    JacksOrBetterRounds j;
    const std::vector<DealDraws>& deals = Deals(j.game);
    const int hands = static_cast<int>(state.range(0));
    HandDistribution round;
    RoundMethod method;
    TripFigures figures;
    std::string error;
    for (auto _ : state) {
        MakeRoundForTrip(j.game.rules->payTable, 5, 0.25, deals, hands, 4000, 1000, round, method,
                         error);
        PlanTrip(round, 4000, 1000, figures, error);
        benchmark::DoNotOptimize(figures.brokeChance);
    }
    state.counters["grid"] = static_cast<double>(method.grid);
    state.counters["for5%"] = static_cast<double>(figures.bankrollFor5);
}

BENCHMARK(RoundDealsBench)->Unit(benchmark::kMillisecond);
BENCHMARK(RoundDistributionBench)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanRoundsBench)->Arg(3)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(PlanTripBench, JacksOrBetter, 300)
    ->Args({10'000, 10'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlanTripBench, DeucesWild, 330)
    ->Args({10'000, 10'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
