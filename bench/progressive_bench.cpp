// A whole-game analysis at a new progressive meter: the table's hold tables are built once, as the
// machine has them; each iteration moves the meter a credit up, so its run reprices the tables
// for the new royal (no hand paid again) and walks every starting hand. One thread and every core.
// Run with --benchmark_repetitions=N for medians.
#include <benchmark/benchmark.h>

#include "game/game_catalogue.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"
#include "strategy/table_engine.h"

namespace {

using namespace quintor;

void AnalysisAtNewMeter(benchmark::State& state, int id, int table, bool allCores) {
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = QUINTOR_SHIPPED_SETTINGS;
    SelectGame(game, id, FindBuiltInGame(id)->name, table);
    game.files.store = nullptr;
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    game.holdTables = TablesFor(*game.rules, game.deck.CardsInUse(), 5, nullptr);

    ProgressiveMeter meter;
    meter.on = true;
    meter.micros = MeterMicrosOf(1200.0);
    GameAnalysis analysis;
    analysis.threads = allCores ? 0 : 1;
    SilentProgress quiet;
    for (auto _ : state) {
        meter.micros += MeterMicrosOf(0.25);  // one credit more: a meter not seen before
        SetMeter(game, meter, false);
        analysis.Run(AnalysisInputOf(game), quiet, table);
    }
    state.counters["payout%"] = analysis.totals.payoutPct;
    state.counters["royal_credits"] = static_cast<double>(MeterRoyalOf(game));
    state.counters["threads"] = analysis.threadsUsed;
}

#define QUINTOR_METER_BENCH(label, id, table)                                 \
    BENCHMARK_CAPTURE(AnalysisAtNewMeter, label##_1_thread, id, table, false) \
        ->Unit(benchmark::kMillisecond)                                       \
        ->UseRealTime();                                                      \
    BENCHMARK_CAPTURE(AnalysisAtNewMeter, label##_all_cores, id, table, true) \
        ->Unit(benchmark::kMillisecond)                                       \
        ->UseRealTime()

QUINTOR_METER_BENCH(JacksOrBetter96, 300, 0);
QUINTOR_METER_BENCH(JacksOrBetter75, 300, 4);
QUINTOR_METER_BENCH(DeucesWild, 330, 0);

}  // namespace
