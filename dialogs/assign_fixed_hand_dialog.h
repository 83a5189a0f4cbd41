#pragma once

// "Assign Fixed Hand": the player picks the five starting cards of a machine from a grid of the
// whole deck. OK makes them the machine's preset hand (and switches preset dealing on); Cancel
// changes nothing. The choice itself lives in FixedHandChoice; this dialog shows it.

#include <QDialog>
#include <array>

#include "play/fixed_hand.h"
#include "play/machine.h"

class QLabel;
class QPushButton;

namespace quintor {

class AssignFixedHandDialog final : public QDialog {
    Q_OBJECT
  public:
    // Shows machine.View(); OK assigns the hand through the machine.
    AssignFixedHandDialog(Machine& machine, QWidget* parent = nullptr);

    const FixedHandChoice& Choice() const { return choice_; }
    // The grid button of a card (rank 1..13, suit 1..4; the Ace of Stars is rank 1, suit 5).
    QPushButton* CardButton(int rank, int suit) const;
    QPushButton* JokerButton(int i) const { return jokers_[i]; }
    // Slot i's rank (upper) and suit (lower) images.
    QPushButton* SlotButton(int i, bool upper) const { return slots_[i * 2 + (upper ? 0 : 1)]; }
    QPushButton* DrawButton(int i, bool upper) const { return draws_[i * 2 + (upper ? 0 : 1)]; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* LastDealtButton() const { return lastDealt_; }

  public slots:
    void accept() override;

  private:
    void Refresh();

    Machine& machine_;
    const PokerGame& game_;  // machine_.View()
    FixedHandChoice choice_;
    std::array<QPushButton*, 53> grid_{};  // 13 per suit, then the Ace of Stars
    QLabel* starIcon_ = nullptr;
    std::array<QPushButton*, 5> jokers_{};
    std::array<QPushButton*, 10> slots_{};
    std::array<QPushButton*, 10> draws_{};
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* clear_;
    QPushButton* lastDealt_;
};

}  // namespace quintor
