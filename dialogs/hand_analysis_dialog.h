#pragma once

// "Hand Analysis": every hold of a hand, best first, with its value, draws, winners, losers and
// the draws ending on each pay line, counted ("Hands"), as odds ("Odds") or as shares of the
// hold's return ("% of Return"). It works on the analysis machine, loaded with the game, table,
// bet and coin of the machine it was opened for and that machine's last dealt hand; "Change Hand"
// picks another hand with the fixed-hand dialog.

#include <QDialog>
#include <QString>
#include <array>

#include "play/machine.h"
#include "play/poker_game.h"
#include "strategy/hand_analysis_text.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quintor {

class HandAnalysisDialog final : public QDialog {
    Q_OBJECT
  public:
    HandAnalysisDialog(Machine& analysis, const PokerGame& source, QWidget* parent = nullptr);

    // The table as text, one line per hold (the Hand column and the figures joined by a tab).
    QString TableText() const;
    // The Hand column, holds written with their cards' suits, and the figures beside it.
    QPlainTextEdit* Holds() const { return holds_; }
    AnalysisView View() const { return view_; }
    QPlainTextEdit* Table() const { return table_; }
    QRadioButton* ViewButton(AnalysisView view) const;
    QPushButton* ChangeHandButton() const { return changeHand_; }
    QPushButton* OkButton() const { return ok_; }
    // Hand position i's rank (upper) or suit (lower) image.
    QPushButton* HandImage(int i, bool upper) const { return hand_[i * 2 + (upper ? 0 : 1)]; }

  public slots:
    void ChangeHand();

  private:
    void SetView(AnalysisView view);
    void Fill();
    void DrawHand();
    void SetTabStops();
    // The cards at the starting hand's five places (Pick 'Em: the kept two, none, the piles').
    std::array<int, 5> ShownCards() const;
    QString HoldWithSuits(const QString& picture) const;

    Machine& analysisMachine_;
    const PokerGame& analysis_;  // analysisMachine_.View()
    AnalysisView view_ = AnalysisView::kHands;
    QPlainTextEdit* holds_;
    QPlainTextEdit* table_;
    QString text_;
    std::array<QPushButton*, 10> hand_{};
    std::array<QLabel*, 2> peek_{};
    std::array<QRadioButton*, 3> views_{};
    QPushButton* changeHand_;
    QPushButton* ok_;
};

}  // namespace quintor
