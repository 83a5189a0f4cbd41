#pragma once

// "Game Analysis": the stored results of a game's pay table as a tab-aligned report, a list to
// pick another game, Next Table and Prev Table to step through the game's tables, and Run
// Analysis, which ends the dialog with kRunAnalysisBase + the shown table. It works on the
// analysis machine and leaves it holding the game and table shown last.

#include <QDialog>
#include <string>

#include "play/machine.h"
#include "play/poker_game.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quintor {

// Break-Even Meter ends the dialog with this + the shown table.
inline constexpr int kBreakEvenBase = 1000;

class GameAnalysisDialog final : public QDialog {
    Q_OBJECT
  public:
    GameAnalysisDialog(Machine& analysis, QWidget* parent = nullptr);

    QString ReportText() const;
    QComboBox* GameList() const { return games_; }
    QLineEdit* IndexEdit() const { return index_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* RunButton() const { return run_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PrevButton() const { return prev_; }
    QPushButton* BreakEvenButton() const { return breakEven_; }

  public slots:
    // Closing the dialog ends it with 2, as its Cancel would.
    void reject() override;

  private:
    void ShowReport();
    void GamePicked(int entry);

    Machine& analysis_;
    QComboBox* games_;
    QLineEdit* index_;
    QPlainTextEdit* report_;
    QPushButton* ok_;
    QPushButton* run_;
    QPushButton* next_;
    QPushButton* prev_;
    QPushButton* breakEven_;
    int shownEntry_ = -1;
};

// "Create Analysis Files": asks, before each analysis, whether to write the Summary and Detail
// files and tells where they go. OK sets the analysis machine's file flags from the check boxes.
class CreateAnalysisFilesDialog final : public QDialog {
    Q_OBJECT
  public:
    CreateAnalysisFilesDialog(Machine& analysis, QWidget* parent = nullptr);

    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  public slots:
    void accept() override;

  private:
    Machine& analysis_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quintor
