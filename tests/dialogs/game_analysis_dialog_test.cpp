/*
 * Opens the analysis dialogs on a program run started from a test data directory, and checks the
 * report text, the exit codes and the file flags. The fixture starts the run and shows the play
 * game on the analysis machine; the dialogs then read and change that machine. Whatever a report
 * should contain therefore has to be stored, or shown on the machine, before the dialog is built.
 * Modal runs are ended by clicks queued ahead of exec().
 */
#include "dialogs/game_analysis_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "analysis/analysis_files.h"
#include "document/game_analysis_report.h"
#include "qt_app.h"
#include "tests/document/app_fixture.h"

namespace quintor {
namespace {

// Gives each test its own program run, with the analysis machine already showing the play game.
class GameAnalysisDialogs : public testing_app::DataDirTest {
  protected:
    void SetUp() override {
        testing_dialogs::App();
        DataDirTest::SetUp();
        // A single table, as these tests build the chains they step through.
        testing_app::KeepOnlyFirstTable(Dir(), "Jacks or Better");
        // Start() comes after the tables are cut down, so the run begins with the shortened chain;
        // with a second table the Next button could be enabled.
        run = Start();
        ShowGameForAnalysis(*run->analysisMachine, *run->play);
    }
    // Owned by the fixture, so it outlives the dialogs that the tests build as locals on its
    // analysis machine.
    std::unique_ptr<testing_app::ProgramRun> run;
};

TEST_F(GameAnalysisDialogs, ShowsTheStoredReportPicksGamesAndEndsWithItsCodes) {
    Machine& a = *run->analysisMachine;
    GameAnalysisDialog dialog(a);
    EXPECT_EQ(dialog.windowTitle(), "Game Analysis");
    dialog.show();
    // focusWidget() reports the focus of the active window, so the dialog is activated before the
    // focus is checked.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GameList());
    EXPECT_EQ(dialog.GameList()->currentText(), "Jacks or Better");
    EXPECT_EQ(dialog.GameList()->itemText(0), "Jacks or Better");
    EXPECT_EQ(dialog.IndexEdit()->text(), "0");
    EXPECT_TRUE(dialog.ReportText().contains("Game Payout\t99.5439%"));
    EXPECT_FALSE(dialog.NextButton()->isEnabled());  // a single table
    EXPECT_FALSE(dialog.PrevButton()->isEnabled());
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("1851")->toPlainText(), dialog.ReportText());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_analysis.png"));

    // Changing the selection is enough: the machine's game and the report switch together, without
    // a button.
    dialog.GameList()->setCurrentText("Deuces Wild");
    EXPECT_EQ(a.View().ident.gameName, "Deuces Wild");
    EXPECT_TRUE(dialog.ReportText().startsWith("Game:\tDeuces Wild\n"));

    struct Ending {
        QPushButton* button;
        int result;
    };
    // Run answers kRunAnalysisBase plus 0, and the index field shows 0 as well. Closing the window
    // answers 2, which is neither Accepted (1) nor Rejected (0), so a caller can tell the endings
    // apart.
    for (const Ending& e : {Ending{dialog.RunButton(), kRunAnalysisBase + 0},
                            Ending{dialog.OkButton(), 1}, Ending{nullptr, 2}}) {
        // The references stay valid, as exec() returns within the same pass of the loop.
        QTimer::singleShot(0, &dialog, [&] {
            if (e.button != nullptr)
                e.button->click();
            else
                dialog.close();
        });
        EXPECT_EQ(dialog.exec(), e.result);
    }
    // The analysis game keeps the game shown last.
    EXPECT_EQ(a.View().ident.gameName, "Deuces Wild");
}

// Stored beside the variance, the round variances show below it, aligned with the figures.
TEST_F(GameAnalysisDialogs, ShowsTheRoundVariancesBelowTheVariance) {
    // A round of n hands has variance n * draw + n * n * deal, because the hands share the deal
    // but draw separately. One hand: 17.5483 + 1.9664 = 19.5147. Three: 52.6449 + 17.6976 =
    // 70.3425. Ten: 175.4830 + 196.6400 = 372.1230.
    AnalysisFigures parts;
    parts.drawVariance = 17.5483;
    parts.dealVariance = 1.9664;
    WriteRoundsSection(*run->store, files.analysesFile, "Jacks or Better(0)", 5, parts, "19.5147");
    GameAnalysisDialog dialog(*run->analysisMachine);
    dialog.show();
    EXPECT_TRUE(dialog.ReportText().contains(
        "Variance\t19.5147\nVariance, 3 Hands\t70.3425\t(a round from one hold, in bets of one "
        "hand)\n"))
        << dialog.ReportText().toStdString();
    EXPECT_TRUE(dialog.ReportText().contains("Variance, 10 Hands\t372.1230\t"));
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_analysis_rounds.png"));
}

// The dialog shows the results of the play game's bet, and a bonus-round game's report says what
// its rounds add beside the figures.
TEST_F(GameAnalysisDialogs, ShowsTheBetsResultsAndTheBonusRounds) {
    Machine& a = *run->analysisMachine;
    {
        // A copy, so the bet of 2 does not reach the run's own play game, which the second half
        // uses again.
        PokerGame play = *run->play;
        play.settings.bet = 2;
        ShowGameForAnalysis(a, play);
        GameAnalysisDialog dialog(a);
        EXPECT_TRUE(dialog.ReportText().startsWith("Game:\tJacks or Better\nBet\t2 coins\n\n"));
        EXPECT_TRUE(dialog.ReportText().contains("Analysis has not been run"));
    }
    // Spin Bonus Poker is out of the game list, but a game file may still play it.
    PokerGame play = *run->play;
    // Just the name changes; the payout expected below is the same 99.5439% as for Jacks or
    // Better.
    play.ident.gameName = "Spin Bonus Poker";
    ShowGameForAnalysis(a, play);
    GameAnalysisDialog dialog(a);
    const QString report = dialog.ReportText();
    EXPECT_TRUE(report.contains("Game Payout\t99.5439%")) << report.toStdString();
    EXPECT_TRUE(report.contains("\nSpin Bonus\t11.1033%\t(starts 1 hand in 150"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("** The Spin Bonus bonus round is not in these returns"));
    dialog.resize(900, 560);
    dialog.show();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_analysis_bonus.png"));
}

TEST_F(GameAnalysisDialogs, CreateAnalysisFilesSetsTheFileFlagsOnOkOnly) {
    Machine& a = *run->analysisMachine;
    // Both flags start cleared, so the boxes open unticked and a flag set later must come from the
    // dialog.
    a.SetAnalysisFiles(false, false);
    CreateAnalysisFilesDialog dialog(a);
    EXPECT_EQ(dialog.windowTitle(), "Create Analysis Files");
    auto* summary = dialog.findChild<QCheckBox*>("1852");
    auto* detail = dialog.findChild<QCheckBox*>("1854");
    ASSERT_TRUE(summary && detail);
    EXPECT_FALSE(summary->isChecked());
    EXPECT_FALSE(detail->isChecked());
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("2118")->toPlainText().endsWith(
        "Jacks or Better(0) Summary.txt."));
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("1853")->toPlainText().endsWith(
        "Jacks or Better(0) Detail.txt."));
    dialog.show();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_create_analysis_files.png"));

    summary->setChecked(true);
    // The same dialog runs twice. Cancel leaves the flag at 0 although the box is ticked; the tick
    // survives, so OK in the second run stores it without setting it again.
    QTimer::singleShot(0, dialog.CancelButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(a.View().writeSummaryFile, 0);
    QTimer::singleShot(0, dialog.OkButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(a.View().writeSummaryFile, 1);
    EXPECT_EQ(a.View().writeDetailFile, 0);
}

}  // namespace
}  // namespace quintor
