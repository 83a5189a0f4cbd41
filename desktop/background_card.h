#pragma once

// A table's strategy card made on a worker thread after the table's first whole-game analysis, so
// that the play-error check, the skill records and the drills name rules from then on without the
// player asking for the card (the built-in tables' cards come with the program). One card at a
// time; the finished card is kept on the shelf and in the cache from the window's thread.

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>

#include "analysis/progress_sink.h"
#include "desktop/strategy_card_shelf.h"
#include "play/poker_game.h"
#include "strategy/strategy_card.h"

namespace quintor {

class BackgroundCard final : public QObject {
    Q_OBJECT
  public:
    // How a card is made: the generator by default; tests give their own.
    using Maker = std::function<StrategyCard(const PokerGame&, ProgressSink&)>;
    explicit BackgroundCard(StrategyCardShelf& shelf, Maker maker = {});
    // Stops a card being made (it is not kept) and waits for its thread.
    ~BackgroundCard() override;

    // Starts making the card of the game's game and table, unless one is at hand or being made,
    // or the rules cannot describe the game's holds. True when it started.
    bool StartFor(const PokerGame& game);
    bool Busy() const { return pending_.valid(); }

  signals:
    // A card was made, kept and (when it could be) written to the cache.
    void cardKept();

  private:
    // Takes the finished card, if it is.
    void Poll();

    StrategyCardShelf& shelf_;
    Maker maker_;
    QTimer poll_;
    std::unique_ptr<SilentProgress> sink_;
    std::future<StrategyCard> pending_;
    std::shared_ptr<const PokerGame> game_;  // the copy the card is made for
};

}  // namespace quintor
