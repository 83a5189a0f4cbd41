#include "desktop/background_card.h"

#include <chrono>
#include <string>
#include <utility>

#include "game_analysis/strategy_cache.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/progressive_meter.h"

namespace quintor {

namespace {

constexpr int kPollMs = 200;

// Whether a card made at a royal of `madeAt` credits may hold otherwise than best play at `now`:
// without the table's steps only a card at a meter above `now` (none at hand) is no use.
bool Stale(const std::optional<std::vector<BreakEvenStep>>& steps, std::int64_t madeAt,
           std::int64_t now) {
    if (madeAt == now) return false;
    return steps.has_value() && StepBetween(*steps, madeAt, now);
}

// The royal of the card at hand: its meter's, else the table's own.
std::int64_t MadeAt(const PokerGame& game, const StrategyCard& card) {
    if (card.meterRoyal > 0) return card.meterRoyal;
    const Rules& table = TableRulesOf(game);
    return table.payTable.lines[static_cast<std::size_t>(MeterLine(table))].maxPayout;
}

}  // namespace

BackgroundCard::BackgroundCard(StrategyCardShelf& shelf, Maker maker, StepFinder steps)
    : shelf_(shelf), maker_(std::move(maker)), stepFinder_(std::move(steps)) {
    if (!maker_) {
        maker_ = [](const PokerGame& game, ProgressSink& sink) {
            return GenerateStrategyCard(AnalysisInputOf(game), game.ident.activeTable, sink);
        };
    }
    if (!stepFinder_) {
        stepFinder_ = [](const PokerGame& game) -> std::optional<std::vector<BreakEvenStep>> {
            // The table's own rules at five coins: the search varies the royal itself.
            GameAnalysisInput input = AnalysisInputOf(game);
            input.rules = TableRulesPtrOf(game);
            input.meterRoyal = 0;
            input.bet = 5;
            input.store = nullptr;
            BreakEvenAnalysis search;
            if (!search.Run(input)) return std::nullopt;
            return std::move(search.steps);
        };
    }
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &BackgroundCard::Poll);
}

BackgroundCard::~BackgroundCard() {
    if (!pending_.valid()) return;
    sink_->cancelled = true;
    pending_.wait();
}

bool BackgroundCard::StartFor(const PokerGame& game) {
    if (Busy()) return false;
    const StrategyCard* atHand = shelf_.CardFor(game);
    const std::int64_t meter = MeterRoyalOf(game);
    const bool atMeter = meter > 0 && ShowsMeter(game);
    if (atHand != nullptr && !atMeter) return false;
    const std::optional<std::vector<BreakEvenStep>>* known =
        atMeter ? shelf_.StepsFor(game) : nullptr;
    if (atHand != nullptr && known != nullptr && !Stale(*known, MadeAt(game, *atHand), meter))
        return false;
    if (atHand != nullptr && atHand->meterRoyal == meter) return false;
    std::string why;
    if (!StrategySupported(AnalysisInputOf(game), why)) return false;
    // The worker has a copy of its own and leaves the file store alone: the window's thread
    // writes the cache afterwards.
    game_ = std::make_shared<const PokerGame>(game);
    sink_ = std::make_unique<SilentProgress>();
    const bool findSteps = atMeter && known == nullptr;
    const std::int64_t madeAt = atHand != nullptr ? MadeAt(game, *atHand) : -1;
    pending_ = std::async(std::launch::async, [maker = maker_, finder = stepFinder_, copy = game_,
                                               sink = sink_.get(), findSteps, madeAt, meter]() {
        Result result;
        if (findSteps) {
            result.stepsFound = true;
            result.steps = finder(*copy);
            if (madeAt >= 0 && !Stale(result.steps, madeAt, meter)) return result;
        }
        if (!sink->cancelled.load()) result.card = maker(*copy, *sink);
        return result;
    });
    poll_.start();
    return true;
}

void BackgroundCard::Poll() {
    if (!pending_.valid() ||
        pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    poll_.stop();
    Result result = pending_.get();
    if (result.stepsFound) shelf_.KeepSteps(*game_, std::move(result.steps));
    if (result.card.status != CardStatus::kReady) return;
    SaveCachedCard(AnalysisInputOf(*game_), game_->ident.activeTable, result.card);
    shelf_.Keep(*game_, std::move(result.card));
    emit cardKept();
}

}  // namespace quintor
