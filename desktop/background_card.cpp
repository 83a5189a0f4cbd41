#include "desktop/background_card.h"

#include <chrono>
#include <string>
#include <utility>

#include "game_analysis/strategy_cache.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"

namespace quintor {

namespace {

constexpr int kPollMs = 200;

}  // namespace

BackgroundCard::BackgroundCard(StrategyCardShelf& shelf, Maker maker)
    : shelf_(shelf), maker_(std::move(maker)) {
    if (!maker_) {
        maker_ = [](const PokerGame& game, ProgressSink& sink) {
            return GenerateStrategyCard(AnalysisInputOf(game), game.ident.activeTable, sink);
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
    if (Busy() || shelf_.CardFor(game) != nullptr) return false;
    std::string why;
    if (!StrategySupported(AnalysisInputOf(game), why)) return false;
    // The worker has a copy of its own and leaves the file store alone: the window's thread
    // writes the cache afterwards.
    game_ = std::make_shared<const PokerGame>(game);
    sink_ = std::make_unique<SilentProgress>();
    pending_ = std::async(std::launch::async, [maker = maker_, copy = game_, sink = sink_.get()]() {
        return maker(*copy, *sink);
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
    StrategyCard card = pending_.get();
    if (card.status != CardStatus::kReady) return;
    SaveCachedCard(AnalysisInputOf(*game_), game_->ident.activeTable, card);
    shelf_.Keep(*game_, std::move(card));
    emit cardKept();
}

}  // namespace quintor
