// The Analyze > Strategy command: the strategy card of the play game's game and table, from the
// cards at hand or made on a worker thread under the progress meter, in the Strategy Card dialog.

#include <QString>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "analysis/analysis_files.h"
#include "analysis/strategy_generator.h"
#include "app/qt/analysis_commands.h"
#include "app/qt/strategy_card_shelf.h"
#include "app/quintor_doc.h"
#include "dialogs/progress_meter.h"
#include "dialogs/strategy_card_dialog.h"
#include "play/game_analysis_input.h"
#include "screen/main_frame.h"

namespace quintor {

namespace {

// The generator's progress, reported from the worker, read by the window thread.
class WorkerProgress final : public ProgressSink {
  public:
    void Show(const std::string& text, int percent) override {
        const std::lock_guard lock(mutex_);
        text_ = text;
        percent_ = percent;
        changed_ = true;
    }
    // The latest report when there is a new one.
    bool Take(std::string& text, int& percent) {
        const std::lock_guard lock(mutex_);
        if (!changed_) return false;
        text = text_;
        percent = percent_;
        changed_ = false;
        return true;
    }

  private:
    std::mutex mutex_;
    std::string text_;
    int percent_ = 0;
    bool changed_ = false;
};

}  // namespace

StrategyCard AnalysisCommands::MakeStrategyCard(const PokerGame& game) {
    // The worker has its own copy of the machine: the window keeps playing its idle steps on the
    // play game meanwhile, and only this thread touches the file store.
    const PokerGame copy = game;
    const int table = game.ident.activeTable;
    WorkerProgress progress;
    StrategyCard card;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        card = GenerateStrategyCard(AnalysisInputOf(copy), table, progress);
        done.store(true);
    });
    {
        ProgressMeter meter(&frame_);
        meter.SetProgress(QStringLiteral("Making the strategy card...0%"), 0);
        std::string text;
        int percent = 0;
        while (!done.load()) {
            if (progress.Take(text, percent))
                meter.SetProgress(QString::fromStdString(text), percent);
            meter.Pump();
            if (meter.cancelled) progress.cancelled.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    worker.join();
    return card;
}

void AnalysisCommands::Strategy() {
    const PokerGame& play = doc_.Play();
    std::string why;
    if (!StrategySupported(AnalysisInputOf(play), why)) {
        prompter_.Message(why, "Strategy Card Not Available", MessageIcon::kStop);
        return;
    }
    StrategyCardShelf& shelf = strategyCards_;
    StrategyCard card;
    if (const StrategyCard* kept = shelf.CardFor(play)) {
        card = *kept;
    } else {
        card = MakeStrategyCard(play);
        if (card.status == CardStatus::kCancelled) return;
        if (card.status != CardStatus::kReady) {
            prompter_.Message(card.reason, "Strategy Card Not Available", MessageIcon::kStop);
            return;
        }
        if (!SaveCachedCard(AnalysisInputOf(play), play.ident.activeTable, card)) {
            prompter_.Message("The strategy card could not be kept in \"" +
                                  StrategyCacheFile(AnalysisInputOf(play)) +
                                  "\"; it will be made again next time.",
                              "Strategy Card", MessageIcon::kExclamation);
        }
        shelf.Keep(play, card);
    }
    card.leftOut = BonusRoundsLeftOut(play.rules->payTable);
    StrategyCardDialog dialog(std::move(card), strategyTier_,
                              QString::fromStdString(DataDirectoryOf(play.files.settingsFile)),
                              &frame_);
    dialog.exec();
    strategyTier_ = dialog.Tier();
}

}  // namespace quintor
