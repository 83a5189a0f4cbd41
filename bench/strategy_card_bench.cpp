// Generating every tier of the strategy card of one table (9/6 Jacks or Better, full-pay Deuces
// Wild, Joker Poker with kings or better, Pick 'Em's piles, and the slowest games: One-Eyed Jacks,
// Aces Bonus Poker over every order, Atlantic City 5K Joker Poker, and the double draw game with
// the most lines, whose holds are valued by the hand analysis): the walk over every starting hand,
// the ranking and the tiers, on two worker threads (threads:2; run under `taskset -c 0,1` for two
// cores) and on every usable core (threads:0). Run with --benchmark_repetitions=N for medians, and
// --benchmark_filter to pick games and thread counts.
#include <benchmark/benchmark.h>

#include "game/game_catalogue.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

void StrategyCardAllTiers(benchmark::State& state, int id) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, FindBuiltInGame(id)->name, 0);
    game.files.store = nullptr;
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    SilentProgress quiet;
    StrategyCard card;
    for (auto _ : state)
        card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet,
                                    {static_cast<int>(state.range(0))});
    if (card.status != CardStatus::kReady) {
        state.SkipWithError("no card");
        return;
    }
    state.counters["optimal%"] = card.optimalReturnPct;
    state.counters["tier15%"] = card.Tier(CardTier::k15).returnPct;
    state.counters["tier30%"] = card.Tier(CardTier::k30).returnPct;
}

void TwoAndEveryCore(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(2)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
}

BENCHMARK_CAPTURE(StrategyCardAllTiers, JacksOrBetter, 300)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, DeucesWild, 330)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, JokerPokerKings, 340)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, PickEm, 350)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, OneEyedJacks, 317)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, AcesBonusPoker, 316)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, AtlanticCity5KJoker, 343)->Apply(TwoAndEveryCore);
BENCHMARK_CAPTURE(StrategyCardAllTiers, DoubleDrawSuperDoubleDouble, 321)->Apply(TwoAndEveryCore);

}  // namespace
