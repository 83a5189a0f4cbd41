#pragma once

// "Game Play Analysis": the statistics of a machine, the session beside the game as a whole, in
// four read-only panes (Hands, Credits, Errors, Pay Table). The radio buttons under the pay table
// switch its pane between the hands of each line, their frequency and their share of the return.
// It serves any machine: the play game (Analyze > Game Play, the S key) and the analysis game at
// the end of autoplay. It reads the counters and writes nothing. For the play game it also counts
// the logged errors by the strategy-card rule that best play followed.

#include <QDialog>
#include <array>

#include "play/statistics_text.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quintor {

struct PokerGame;

class GamePlayAnalysisDialog final : public QDialog {
    Q_OBJECT
  public:
    // With errorsByRule, a fifth pane under the others shows the logged errors counted by rule
    // (the play game's; autoplay makes no errors and shows none).
    GamePlayAnalysisDialog(const PokerGame& game, QWidget* parent = nullptr,
                           bool errorsByRule = false);

    QPlainTextEdit* HandsPane() const { return hands_; }
    QPlainTextEdit* CreditsPane() const { return credits_; }
    QPlainTextEdit* ErrorsPane() const { return errors_; }
    QPlainTextEdit* PayTablePane() const { return payTable_; }
    // nullptr without errorsByRule.
    QPlainTextEdit* RulesPane() const { return rules_; }
    QRadioButton* ModeButton(PayTablePaneMode mode) const;
    QPushButton* OkButton() const { return ok_; }
    // The session against the range of sessions at best play (empty without an analysis).
    QLabel* SessionLabel() const { return session_; }
    PayTablePaneMode Mode() const { return mode_; }

  private:
    void ShowPayTable(PayTablePaneMode mode);

    const PokerGame& game_;
    PayTablePaneMode mode_ = PayTablePaneMode::kHands;
    QPlainTextEdit* hands_;
    QPlainTextEdit* credits_;
    QPlainTextEdit* errors_;
    QPlainTextEdit* payTable_;
    QPlainTextEdit* rules_ = nullptr;
    std::array<QRadioButton*, 3> modeButtons_{};
    QPushButton* ok_;
    QLabel* session_;
};

// Shows the dialog for game, modally over parent, until OK closes it; with errorsByRule (the play
// game) also the logged errors by rule.
void ShowGamePlayAnalysis(const PokerGame& game, QWidget* parent, bool errorsByRule = false);

}  // namespace quintor
