// The Analyze > Strategy command: the strategy card of the play game's game and table, from the
// cards at hand or made off the window's thread under the progress meter, in the Strategy Card
// dialog.

#include <QString>
#include <string>

#include "analysis/analysis_files.h"
#include "desktop/analysis_commands.h"
#include "desktop/background_run.h"
#include "desktop/strategy_card_shelf.h"
#include "dialogs/strategy_card_dialog.h"
#include "document/quintor_doc.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"

namespace quintor {

StrategyCard AnalysisCommands::MakeStrategyCard(const PokerGame& game) {
    // The run has its own copy of the machine, and the generator leaves the file store alone: the
    // card is kept in the cache from the window's thread afterwards.
    const PokerGame copy = game;
    const int table = game.ident.activeTable;
    StrategyCard card;
    card.status = CardStatus::kCancelled;  // when no run could start
    runner_.Run(&frame_, QStringLiteral("Making the strategy card...0%"), [&](ProgressSink& sink) {
        card = GenerateStrategyCard(AnalysisInputOf(copy), table, sink);
    });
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
    // At a meter, a card made at a lower one is shown while best play is the same.
    if (const StrategyCard* kept = shelf.CardFor(play);
        kept != nullptr && shelf.Fits(play, *kept)) {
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
        card.meterRoyal = MeterRoyalOf(play);
    }
    card.leftOut = BonusRoundsLeftOut(play.rules->payTable);
    card.meter = CardMeterNote(play, card);
    StrategyCardDialog dialog(std::move(card), strategyTier_,
                              QString::fromStdString(DataDirectoryOf(play.files.settingsFile)),
                              &frame_);
    dialog.exec();
    strategyTier_ = dialog.Tier();
}

}  // namespace quintor
