#pragma once

// A table's strategy card made on a worker thread after the table's first whole-game analysis, so
// that the play-error check, the skill records and the drills name rules from then on without the
// player asking for the card (the built-in tables' cards come with the program). At a progressive
// meter the card is made again when the meter has crossed one of the table's steps (where some
// starting hand's best play changes) since the card at hand was made; the steps are found once per
// table, on the same thread. One run at a time; what it finds is kept on the shelf (the card also
// in the cache) from the window's thread.

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/progress_sink.h"
#include "desktop/strategy_card_shelf.h"
#include "game_analysis/break_even.h"
#include "play/poker_game.h"
#include "strategy/strategy_card.h"

namespace quintor {

class BackgroundCard final : public QObject {
    Q_OBJECT
  public:
    // How a card is made: the generator by default; tests give their own.
    using Maker = std::function<StrategyCard(const PokerGame&, ProgressSink&)>;
    // How the table's steps are found: the break-even search by default; an empty optional when
    // they cannot be found for the table.
    using StepFinder = std::function<std::optional<std::vector<BreakEvenStep>>(const PokerGame&)>;
    explicit BackgroundCard(StrategyCardShelf& shelf, Maker maker = {}, StepFinder steps = {});
    // Stops a card being made (it is not kept) and waits for its thread.
    ~BackgroundCard() override;

    // Starts making the card of the game's game and table, unless one is at hand (at a meter: one
    // best play has not moved away from since it was made) or being made, or the rules cannot
    // describe the game's holds. At a meter whose table's steps are not known yet, starts finding
    // them, and then makes the card when it is needed. True when it started.
    bool StartFor(const PokerGame& game);
    bool Busy() const { return pending_.valid(); }

  signals:
    // A card was made, kept and (when it could be) written to the cache.
    void cardKept();

  private:
    struct Result {
        bool stepsFound = false;  // the run looked for the steps: `steps` holds what it found
        std::optional<std::vector<BreakEvenStep>> steps;
        StrategyCard card;  // kReady when one was made
    };
    // Takes the finished run, if it is.
    void Poll();

    StrategyCardShelf& shelf_;
    Maker maker_;
    StepFinder stepFinder_;
    QTimer poll_;
    std::unique_ptr<SilentProgress> sink_;
    std::future<Result> pending_;
    std::shared_ptr<const PokerGame> game_;  // the copy the card is made for
};

}  // namespace quintor
