#pragma once

// The commands that open the analysis dialogs: Calculate Combinations, Autoplay, Assign Fixed Hand
// and Fixed Hand (assigning), Analyze Hand (also the H key and the Best Play Error dialog's
// Analysis button), Analyze Game and Analyze Strategy. Autoplay, the hand analysis and the game
// analysis work on the analysis game; the play game on the screen is only read, except by Assign
// Fixed Hand. The long runs (the game analysis, autoplay, the strategy card) go through the
// BackgroundRunner: off the window's thread, under the progress meter.

#include <functional>

#include "desktop/background_card.h"
#include "strategy/strategy_card.h"

class QWidget;

namespace quintor {

class BackgroundRunner;
class CMainFrame;
class CQuintorDoc;
class MessagePrompter;
class StrategyCardShelf;
class Machine;
struct PokerGame;

class AnalysisCommands {
  public:
    AnalysisCommands(CQuintorDoc& doc, CMainFrame& frame, MessagePrompter& prompter,
                     StrategyCardShelf& strategyCards, BackgroundRunner& runner);

    // Carries out one of the commands above; false for any other identifier (and for Fixed Hand
    // while preset play is on, which the document turns off).
    bool Run(int id);

    void CalculateCombinations();
    // The hand analysis of the play game's last dealt hand, over `parent` (the window, or the Best
    // Play Error dialog).
    void HandAnalysis(QWidget* parent);
    // The fixed-hand dialog for the play game; when confirmed, the machine deals the hand.
    void AssignFixedHand();
    // Analyze > Game: the Game Analysis dialog on the analysis game and, for Run Analysis, the
    // whole-game analysis of the table it names under the progress meter, then the dialog again.
    void AnalyzeGame();
    // Plays the asked number of hands on the analysis game by best play, under the progress
    // meter, then shows what the run's statistics say.
    void Autoplay();
    // Analyze > Strategy: the strategy card of the play game's game and table, at once when one
    // is at hand, otherwise made off the window's thread under the progress meter (Cancel stops it)
    // and kept in the cache; a game the cards cannot describe is refused with the reason.
    void Strategy();
    // Options > Progressive Meter: the meter of the play game's table; the screen is laid out
    // again for it.
    void SetProgressiveMeter();
    // Analyze > Bankroll at a progressive meter: the trip planner from a whole-game run at the
    // meter (no stored analysis is of it), made off the window's thread.
    void BankrollAtMeter();
    // After each hand: while the play game's meter is on and its table has a card at some meter,
    // the card follows the meter (made again in the background once best play may differ).
    void FollowMeter();

  private:
    StrategyCard MakeStrategyCard(const PokerGame& game);
    // The break-even meter of the analysis game's table, found off the window's thread and shown
    // with its chart.
    void ShowBreakEven(Machine& analysis);

    CQuintorDoc& doc_;
    CMainFrame& frame_;
    MessagePrompter& prompter_;
    StrategyCardShelf& strategyCards_;
    BackgroundRunner& runner_;
    // A table analysed for the first time gets its strategy card made in the background.
    BackgroundCard backgroundCard_{strategyCards_};
    CardTier strategyTier_ = CardTier::k15;  // the tier the card last showed
};

}  // namespace quintor
