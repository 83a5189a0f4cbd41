#pragma once

// "Autoplay Hands": asks how many hands the machine should play by itself. OK reports the edit's
// leading digits as the number; with no number (or 0) it says so and the dialog stays open. Only
// Cancel or closing reports Cancel. For a game that plays rounds of several hands it also asks the
// hands a round (1, 3, 5 or 10, the machine's own count first), and the number is of rounds.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quintor {

class AutoplayHandsDialog final : public QDialog {
    Q_OBJECT
  public:
    // handsPerRound: the machine's hands a round where the game plays several, 0 where it plays
    // single hands (the dialog then has no choice of them).
    explicit AutoplayHandsDialog(QWidget* parent = nullptr, int handsPerRound = 0);

    // The number read by OK: hands, or rounds where the hands a round are asked.
    int Hands() const { return hands_; }
    // The hands a round chosen; 1 where they are not asked.
    int HandsPerRound() const;
    // The choice of the hands a round, or nullptr.
    QComboBox* HandsPerRoundBox() const { return perRound_; }

    QLineEdit* HandsEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // Counts the OK presses refused for want of a number of hands.
    int refusals = 0;

  public slots:
    void accept() override;

  private:
    QLineEdit* edit_;
    QComboBox* perRound_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancel_;
    int hands_ = 0;
};

}  // namespace quintor
