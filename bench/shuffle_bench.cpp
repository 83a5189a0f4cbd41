// The idle loop runs up to 101 shuffle passes between messages, so one pass and one draw of the
// random source are the figures to watch.

#include <benchmark/benchmark.h>

#include "cards/clock.h"
#include "cards/combined_random.h"
#include "cards/deck.h"

namespace quintor {
namespace {

void BM_ShuffleOnePass(benchmark::State& state) {
    const ManualClock clock(1700000000);
    Deck deck;
    deck.clock = &clock;
    deck.Bind(DeckRules{});
    deck.Build(0);
    for (auto _ : state) {
        deck.Shuffle(1);
        benchmark::DoNotOptimize(deck.order.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShuffleOnePass);

void BM_CombinedRandomNextUnit(benchmark::State& state) {
    CombinedRandom random;
    random.Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.NextUnit());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CombinedRandomNextUnit);

}  // namespace
}  // namespace quintor
