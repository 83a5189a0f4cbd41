// Speed of the hold analysis: AnalyzeHand per dealt hand over a fixed set of 10,000 hands, the
// table engine's values of the same hands beside it, the table build, and the oracle (every draw
// of all 32 holds dealt out and paid) per hand on the first hands of the same set. Also counts heap
// allocations made while analysing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "play/hand_analysis.h"
#include "play/hold_tables.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/builtin_games.h"
#include "tests/support/draw_oracle.h"
#include "tests/support/edit_rules.h"

namespace {

using namespace quintor;
using namespace quintor::testing_support;

constexpr int kHands = 10000;

struct Dealt {
    std::array<int, 5> hand;
    std::array<int, 5> draws;
};

// The same 10,000 hands for every game of a deck size.
const std::vector<Dealt>& Hands(const PokerGame& game) {
    static std::vector<Dealt> sets[58];
    std::vector<Dealt>& set = sets[game.deck.Size()];
    if (set.empty()) {
        std::mt19937 random(20261218u);
        std::vector<int> deck(game.deck.Size());
        for (int h = 0; h < kHands; ++h) {
            for (int i = 0; i < game.deck.Size(); ++i) deck[i] = i;
            std::shuffle(deck.begin(), deck.end(), random);
            Dealt d{};
            for (int i = 0; i < 5; ++i) {
                d.hand[i] = deck[i];
                d.draws[i] = deck[5 + i];
            }
            set.push_back(d);
        }
    }
    return set;
}

void BM_AnalyzeHand(benchmark::State& state) {
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, static_cast<int>(state.range(0)))) {
        state.SkipWithError("game not found");
        return;
    }
    state.SetLabel(game.ident.gameName);
    const std::vector<Dealt>& hands = Hands(game);
    std::size_t i = 0;
    long allocations = 0;
    double sink = 0;
    for (auto _ : state) {
        const Dealt& d = hands[i];
        i = (i + 1) % hands.size();
        game.cards.hand = d.hand;
        game.cards.drawCards = d.draws;
        const long before = quintor::testing_support::AllocationCount();
        AnalyzeHand(game, false);
        allocations += quintor::testing_support::AllocationCount() - before;
        sink += game.holds.bestValue;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["hands"] = static_cast<double>(kHands);
}

// The table engine: all 32 hold values and the best hold, values only, as play asks for them.
void BM_TableValues(benchmark::State& state) {
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, static_cast<int>(state.range(0)))) {
        state.SkipWithError("game not found");
        return;
    }
    state.SetLabel(game.ident.gameName);
    PrepareHoldTables(game);
    if (game.holdTables == nullptr) {
        state.SkipWithError("no tables for this game");
        return;
    }
    const std::vector<Dealt>& hands = Hands(game);
    std::size_t i = 0;
    long allocations = 0;
    double sink = 0;
    for (auto _ : state) {
        const Dealt& d = hands[i];
        i = (i + 1) % hands.size();
        game.cards.hand = d.hand;
        game.cards.drawCards = d.draws;
        const long before = quintor::testing_support::AllocationCount();
        AnalyzeDealtHand(game);
        allocations += quintor::testing_support::AllocationCount() - before;
        sink += game.holds.bestValue;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["allocations"] = static_cast<double>(allocations);
}

// Building the tables of one game: every final hand paid once, the smaller sets summed; on one
// thread and on every core (second argument 0).
void BM_TableBuild(benchmark::State& state) {
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, static_cast<int>(state.range(0)))) {
        state.SkipWithError("game not found");
        return;
    }
    const int threads = static_cast<int>(state.range(1));
    state.SetLabel(game.ident.gameName + " (" + std::to_string(game.deck.Size()) + " cards, " +
                   (threads == 0 ? std::string("all cores") : std::to_string(threads) + " thread") +
                   ")");
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto tables =
            HoldTables::Build(*game.rules, game.deck.CardsInUse(), game.settings.bet, threads);
        bytes = tables != nullptr ? tables->Bytes() : 0;
        benchmark::DoNotOptimize(tables);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// A user table the closed form does not trust (the game's flush line above its straight flush
// line), as play values a dealt hand of it: by the tables (second argument 1; built before the
// timing) or by the closed form dealing out every draw (0), as play still values Pick 'Em (350).
void BM_UntrustedTableDeal(benchmark::State& state) {
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, static_cast<int>(state.range(0)))) {
        state.SkipWithError("game not found");
        return;
    }
    PayTable table = game.rules->payTable;
    int flush = -1;
    int straightFlush = -1;
    for (int l = 0; l < table.payLineCount; ++l) {
        if (table.lines[l].rank == kFlush) flush = l;
        if (table.lines[l].rank == kStraightFlush) straightFlush = l;
    }
    if (flush < 0 || straightFlush < 0) {
        state.SkipWithError("no flush or straight flush line");
        return;
    }
    std::swap(table.lines[flush], table.lines[straightFlush]);
    SetPayTable(game, table);
    const bool byTables = state.range(1) != 0;
    state.SetLabel(game.ident.gameName + (byTables ? ", tables" : ", every draw dealt out"));
    if (byTables) {
        PrepareHoldTables(game);
        if (game.holdTables == nullptr) {
            state.SkipWithError("no tables for this game");
            return;
        }
    }
    const std::vector<Dealt>& hands = Hands(game);
    std::size_t i = 0;
    double sink = 0;
    for (auto _ : state) {
        const Dealt& d = hands[i];
        i = (i + 1) % hands.size();
        game.cards.hand = d.hand;
        game.cards.drawCards = d.draws;
        if (byTables)
            AnalyzeDealtHand(game);
        else
            AnalyzeHand(game, false);
        sink += game.holds.bestValue;
    }
    benchmark::DoNotOptimize(sink);
}

void BM_Oracle(benchmark::State& state) {
    ProfileFile store;
    PokerGame game;
    if (!LoadBuiltInGame(game, store, static_cast<int>(state.range(0)))) {
        state.SkipWithError("game not found");
        return;
    }
    state.SetLabel(game.ident.gameName);
    const std::vector<Dealt>& hands = Hands(game);
    std::size_t i = 0;
    long sink = 0;
    for (auto _ : state) {
        const Dealt& d = hands[i++ % hands.size()];
        SetHandCards(game, d.hand, d.draws);
        for (int mask = 0; mask < 32; ++mask) sink += EnumerateDraws(game, mask).losers;
    }
    benchmark::DoNotOptimize(sink);
}

#define QUINTOR_GAMES Arg(300)->Arg(303)->Arg(330)->Arg(340)->Arg(313)->Arg(317)

BENCHMARK(BM_AnalyzeHand)->QUINTOR_GAMES->Iterations(kHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableValues)->QUINTOR_GAMES->Iterations(kHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableBuild)
    ->ArgsProduct({{300, 330, 317, 313, 340, 344, 345, 346}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UntrustedTableDeal)
    ->Args({300, 1})
    ->Args({318, 1})
    ->Args({316, 1})
    ->Args({351, 1})
    ->Iterations(kHands)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UntrustedTableDeal)
    ->Args({300, 0})
    ->Args({318, 0})
    ->Args({316, 0})
    ->Args({350, 0})
    ->Args({351, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oracle)->QUINTOR_GAMES->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
