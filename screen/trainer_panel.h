#pragma once

// The trainer's panel beside the machine, where the window is wider than the machine needs: the
// table's return and its progressive meter when it has one, the session's accuracy and the cost of
// its play errors, the hint key, and the table's strategy card with the rule that fits the dealt
// hand lit. It reads the machine's const view and changes nothing; the hint only marks the cards.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "play/poker_game.h"
#include "strategy/strategy_card.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quintor {

// What the panel shows of a machine, from its const view alone.
struct TrainerFigures {
    long hands = 0;          // session hands played
    long errors = 0;         // session play errors
    double correctPct = 0;   // of the session's hands, played as best play; 100 before a hand
    double errorCost = 0;    // dollars lost to play errors this session
    double costPer100 = 0;   // the same per hundred hands
    bool checked = false;    // the mode checks the holds (Warning, AutoHold)
    int litRule = 0;         // the card's rule that fits the dealt hand (1-based), 0 for none
    bool exception = false;  // the hand is an exception of the card: best play is another hold
    HoldMask bestHold;       // best play's hold while holding, else none
};
TrainerFigures ComputeTrainerFigures(const PokerGame& game, const StrategyCard* card);

// The width the machine needs at a client height: from it up its cards keep the size the height
// allows (the width gives the cards four fifths of itself).
int MachineWidthNeeded(int height);
// The panel shows when the window leaves it at least this much beside the machine.
inline constexpr int kTrainerPanelMinWidth = 340;
inline constexpr int kTrainerPanelMaxWidth = 560;

class TrainerPanel final : public QWidget {
    Q_OBJECT
  public:
    explicit TrainerPanel(const PokerGame& play, QWidget* parent = nullptr);

    // Where the card of the play game's table is found (none is made here), and the table's
    // return from its analysis when there is no card.
    void SetStrategyCards(std::function<const StrategyCard*()> cardAtHand) {
        cardAtHand_ = std::move(cardAtHand);
    }
    void SetTableReturn(std::function<std::optional<double>()> tableReturn) {
        tableReturn_ = std::move(tableReturn);
    }

    // Reads the machine again.
    void Refresh();

    QListWidget* Rules() const { return rules_; }
    QLabel* Session() const { return session_; }
    QLabel* Table() const { return table_; }
    QLabel* Meter() const { return meter_; }
    QLabel* Hint() const { return hint_; }
    QPushButton* HintButton() const { return hintButton_; }
    const TrainerFigures& Figures() const { return figures_; }

  signals:
    // The hint key: the machine screen marks best play's cards.
    void hintRequested();

  private:
    void FillCard(const StrategyCard* card);

    const PokerGame& play_;
    std::function<const StrategyCard*()> cardAtHand_;
    std::function<std::optional<double>()> tableReturn_;
    TrainerFigures figures_;
    QLabel* table_;
    QLabel* meter_;
    QLabel* session_;
    QPushButton* hintButton_;
    QLabel* hint_;
    QLabel* cardTitle_;
    QListWidget* rules_;
    QLabel* cardNote_;
    // The card the list shows: its table's key and game, so it is filled again only on a change.
    std::string shownCard_;
};

}  // namespace quintor
