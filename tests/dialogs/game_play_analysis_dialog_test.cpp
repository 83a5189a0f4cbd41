/*
 * Sets the counters of a game by hand, or fills them by autoplay, and compares the text the
 * statistics dialog builds from them. The fixture supplies a game with a settable clock and
 * temporary files, so times and figures are repeatable. Counters have to be in place before the
 * dialog is built: its panes are filled then, and a mode button rebuilds just the pay table pane.
 * Further tests measure whether the text fits the panes without wrapping, and whether the optional
 * rules pane adds up the errors logged in the game file.
 */
#include "dialogs/game_play_analysis_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <string>

#include "dialogs/dialog_units.h"
#include "play/autoplay.h"
#include "play/poker_game.h"
#include "qt_app.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

// The game points at the store and clock held beside it, so all of them live as long as the test.
// The members are public because the case table's lambdas reach them from outside the class.
class GamePlayAnalysis : public ::testing::Test {
  public:
    void SetUp() override {
        testing_dialogs::App();
        Fresh();
    }

    // A machine on Jacks or Better that has played nothing, its session starting now.
    void Fresh() {
        // Assigning a new PokerGame clears the file and clock pointers along with the counters, so
        // they are set again below, before SelectGame uses the files. The clock goes back too,
        // since a case may have advanced it.
        game = PokerGame{};
        clock.Set(1700000000);
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "[main]\nCoin=0.25\nBet=5\n");
        game.files.clock = &clock;
        SelectGame(game, 300, "Jacks or Better", 0);
        // With the session starting at the present moment, the elapsed time is zero until a test
        // advances the clock.
        game.stats.sessionStart = clock.NowSeconds();
    }

    // The win counters of the line named `descr`.
    struct LineWins {
        // References into game.stats, so a test changes the counters through them. Take them again
        // after Fresh() or SelectGame().
        long& sessionWins;
        long& wins;
    };
    // The pay table and the win counters share their index, so the position of the named line also
    // finds its counters.
    LineWins Line(const std::string& descr) {
        const std::vector<PayLine>& lines = game.rules->payTable.lines;
        std::size_t i = 0;
        while (i < lines.size() && lines[i].descr != descr) ++i;
        if (i == lines.size()) {
            ADD_FAILURE() << "no line " << descr;
            i = 0;
        }
        return LineWins{game.stats.lineSessionWins[i], game.stats.lineWins[i]};
    }

    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
};

// Whether the pane shows `line` as one of its lines.
bool Shows(const QPlainTextEdit& pane, const std::string& line) {
    // Whole lines are compared, so a trailing tab in the expected text counts: "ROYAL
    // FLUSH\t0\t0\t" does not match the same text without its last tab.
    return pane.toPlainText().split('\n').contains(QString::fromStdString(line));
}

TEST_F(GamePlayAnalysis, ShowsTheFiguresAndGuardsOfTheCounters) {
    // One set-up of the counters and the lines it must produce. The play step runs on a fresh
    // game, before the dialog exists; mode is the button clicked before the pane is read.
    struct Case {
        const char* what;
        std::function<void(GamePlayAnalysis&)> play;
        int pane;  // 0 Hands, 1 Credits, 2 Errors, 3 Pay Table
        PayTablePaneMode mode;
        std::vector<std::string> lines;
    };
    // The cases with nothing played guard the divisions: percentages, hands per hour and
    // frequencies must read as zeros rather than inf or nan.
    const std::vector<Case> cases = {
        {"nothing played",
         [](GamePlayAnalysis&) {},
         0,
         PayTablePaneMode::kHands,
         {"Pct Hands Won:\t0.00\t0.00", "Hands Per Hour:\t0\t0",
          "Pct Dbl Up Attempts Won:\t0.00\t0.00"}},
        {"nothing played: credits",
         [](GamePlayAnalysis&) {},
         1,
         PayTablePaneMode::kHands,
         {"Pct Payout w/o Bonus:\t0.00\t0.00", "Pct Payout w/Bonus:\t0.00\t0.00"}},
        {"nothing played: frequency",
         [](GamePlayAnalysis&) {},
         3,
         PayTablePaneMode::kFrequency,
         {"ROYAL FLUSH\t0\t0\t", "JACKS OR BETTER\t0\t0\t"}},
        {"90 minutes, 45 hands",
         [](GamePlayAnalysis& t) {
             // 45 hands in 90 minutes are 45 / 1.5 = 30 an hour. The time comes from the clock's
             // distance to the session start, so advancing the clock is all it takes.
             t.game.stats.session.handsPlayed = 45;
             t.game.stats.game.handsPlayed = 45;
             t.clock.Advance(90 * 60);
         },
         0,
         PayTablePaneMode::kHands,
         {"Total Playing Time (hh:mm):\t1:30\t1:30", "Hands Per Hour:\t30\t30"}},
        {"twelve double ups, 4 lost, 2 tied",
         [](GamePlayAnalysis& t) {
             // The two figures treat ties differently: attempts won are 12 - 4 = 8 with the ties
             // in, while the percentage is (12 - 4 - 2) / 12 = 50.00 without them. The game column
             // stays at zero because just the session counters are set.
             t.game.stats.session.dblUpTrys = 12;
             t.game.stats.session.dblUpsLost = 4;
             t.game.stats.session.dblUpsTied = 2;
         },
         0,
         PayTablePaneMode::kHands,
         {"Dbl Up Attempts Won:\t8\t0", "Pct Dbl Up Attempts Won:\t50.00\t0.00"}},
        {"a royal flush of 4000 out of 8000 credits won at five coins",
         [](GamePlayAnalysis& t) {
             // One royal flush at five coins returns 4000 credits, and 4000 / 8000 is 50.00
             // percent. A line that never won shows a bare 0 instead of 0.00.
             t.game.settings.bet = 5;
             t.Line("ROYAL FLUSH").sessionWins = 1;
             t.Line("ROYAL FLUSH").wins = 1;
             t.game.stats.session.creditsWon = 8000;
             t.game.stats.game.creditsWon = 8000;
         },
         3,
         PayTablePaneMode::kPercentOfReturn,
         {"ROYAL FLUSH\t50.00\t50.00\t", "STRAIGHT FLUSH\t0\t0\t"}},
        {"errors without a best-play return",
         [](GamePlayAnalysis& t) {
             // Errors and a cost are present, but without a best-play return the error figures
             // built on it stay at zero, the cost in coins included.
             t.game.stats.session.playErrors = 3;
             t.game.stats.errCost = 2.5;
         },
         2,
         PayTablePaneMode::kHands,
         {"Pct Return:\t0.0000\t0.0000", "Cost in Coins:\t0.0000\t0.0000",
          "Pct Correct Plays:\t0.0000\t0.0000"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new game; otherwise the double ups or wins of the case before
        // would leak into its figures.
        Fresh();
        c.play(*this);
        GamePlayAnalysisDialog dialog(game);
        dialog.ModeButton(c.mode)->click();
        // The order has to match the pane numbers in Case: 0 Hands, 1 Credits, 2 Errors, 3 Pay
        // Table.
        const QPlainTextEdit* panes[] = {dialog.HandsPane(), dialog.CreditsPane(),
                                         dialog.ErrorsPane(), dialog.PayTablePane()};
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(Shows(*panes[c.pane], line))
                << c.what << ": no line \"" << line << "\" in\n"
                << panes[c.pane]->toPlainText().toStdString();
        }
    }
}

TEST_F(GamePlayAnalysis, OpensOnHandsAndTheButtonsRefillOnlyThePayTable) {
    // Two wins in 8 hands give the frequency 1:4.00 in the table below.
    game.stats.session.handsPlayed = 8;
    game.stats.game.handsPlayed = 8;
    Line("JACKS OR BETTER").sessionWins = 2;
    Line("JACKS OR BETTER").wins = 2;
    GamePlayAnalysisDialog dialog(game);
    EXPECT_EQ(dialog.windowTitle(), "Game Play Analysis");
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(dialog.OkButton()->objectName(), "1");
    EXPECT_EQ(dialog.HandsPane()->objectName(), "2141");
    EXPECT_EQ(dialog.PayTablePane()->objectName(), "2144");
    EXPECT_TRUE(dialog.HandsPane()->isReadOnly());
    // Sizes are given in dialog units, converted for this dialog, so the check does not depend on
    // a fixed pixel size.
    const DialogUnits units(dialog);
    EXPECT_EQ(dialog.size(), units.Size(510, 238));

    // The last entry returns to the first mode, to show that the hands view comes back unchanged
    // after the others.
    const std::pair<PayTablePaneMode, const char*> modes[] = {
        {PayTablePaneMode::kHands, "JACKS OR BETTER\t2\t2\t"},
        {PayTablePaneMode::kFrequency, "JACKS OR BETTER\t1:4.00\t1:4.00\t"},
        {PayTablePaneMode::kPercentOfReturn, "JACKS OR BETTER\t0.00\t0.00\t"},  // none won
        {PayTablePaneMode::kHands, "JACKS OR BETTER\t2\t2\t"},
    };
    EXPECT_EQ(dialog.Mode(), PayTablePaneMode::kHands);
    EXPECT_TRUE(dialog.ModeButton(PayTablePaneMode::kHands)->isChecked());
    EXPECT_TRUE(dialog.PayTablePane()->toPlainText().startsWith(
        "Jacks or Better\tSession\tGame\n========================\n"));
    const QString hands = dialog.HandsPane()->toPlainText();
    // The counters change behind the dialog: only the pay table pane is built again.
    game.stats.session.handsPlayed = 99;
    for (const auto& [mode, line] : modes) {
        dialog.ModeButton(mode)->click();
        EXPECT_EQ(dialog.Mode(), mode);
        for (PayTablePaneMode other : {PayTablePaneMode::kHands, PayTablePaneMode::kFrequency,
                                       PayTablePaneMode::kPercentOfReturn}) {
            EXPECT_EQ(dialog.ModeButton(other)->isChecked(), other == mode);
        }
        // The frequency line is skipped because handsPlayed is 99 by now: 2 wins no longer make
        // 1:4.00. The other two modes do not depend on the number of hands.
        if (mode != PayTablePaneMode::kFrequency) {
            EXPECT_TRUE(Shows(*dialog.PayTablePane(), line)) << line;
        }
        EXPECT_EQ(dialog.HandsPane()->toPlainText(), hands);
    }
    QTimer::singleShot(0, [&] { dialog.OkButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// Counts the lines of a pane that the pane had to wrap: a column pushed past the right edge.
int WrappedLines(QPlainTextEdit& pane) {
    pane.grab();  // lays the document out at the pane's width
    int wrapped = 0;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
        // A text block is one line of the pane's text; more than one layout line in it means that
        // it was wrapped.
        if (b.layout() != nullptr && b.layout()->lineCount() > 1) ++wrapped;
    }
    return wrapped;
}

TEST_F(GamePlayAnalysis, TheSessionIsSetAgainstBestPlayOnlyWhenThereIsOne) {
    struct Case {
        long hands, played, won;
        const char* says;  // empty: no line
    };
    // The net result is won less played: 400 - 500 = -100, 5000 - 500 = +4500 above the best-play
    // range, and 0 - 500 = -500 below it. Without hands there is nothing to compare, so the label
    // stays empty.
    const Case cases[] = {
        {0, 0, 0, ""},
        {100, 500, 400, "This session: -100 credits in 100 hands"},
        {100, 500, 5000, "(yours is above)"},
        {100, 500, 0, "(yours is below)"},
    };
    for (const Case& c : cases) {
        game.stats.session.handsPlayed = c.hands;
        game.stats.session.creditsPlayed = c.played;
        game.stats.session.creditsWon = c.won;
        GamePlayAnalysisDialog dialog(game);
        const QString text = dialog.SessionLabel()->text();
        if (*c.says == 0) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(c.says)) << c.says << ": " << text.toStdString();
        }
    }
}

TEST_F(GamePlayAnalysis, APlayedSessionFitsItsPanes) {
    // The fixed seed makes the 300 hands the same in each run, so the widths of the figures and
    // the screenshots are repeatable.
    AutoplayOptions options;
    options.gameName = "Jacks or Better";
    options.hands = 300;
    options.seeded = true;
    options.seed = 5;
    options.passesBetweenHands = 3;
    SilentProgress silent;
    // The rest of the test needs the played hands, so it stops here if autoplay does not start.
    ASSERT_TRUE(Autoplay(game, options, silent).started);
    // What the machine's own play adds beside best play: time, double ups and errors.
    game.stats.elapsedHours = 12.5;
    clock.Advance(47 * 60);
    for (Counters* c : {&game.stats.session, &game.stats.game}) {
        c->dblUpTrys = 40;
        c->dblUpsLost = 17;
        c->dblUpsTied = 3;
        c->dblUpCredits = 1210;
        c->dblUpCreditsLost = 980;
        c->playErrors = 9;
    }
    // The game's totals hold earlier sessions too.
    game.stats.game.handsPlayed += 12345;
    game.stats.game.handsWon += 5601;
    game.stats.game.creditsPlayed += 61725;
    game.stats.game.creditsWon += 60140;
    game.stats.sessionErrCost = 1.8375;
    game.stats.errCost = 1.8375;

    GamePlayAnalysisDialog dialog(game);
    dialog.show();
    for (QPlainTextEdit* pane :
         {dialog.HandsPane(), dialog.CreditsPane(), dialog.ErrorsPane(), dialog.PayTablePane()}) {
        EXPECT_EQ(WrappedLines(*pane), 0) << pane->objectName().toStdString() << "\n"
                                          << pane->toPlainText().toStdString();
    }
    // The 300 is the number of hands asked of autoplay. No hands were added to the session
    // afterwards, just to the game's totals.
    EXPECT_TRUE(
        dialog.SessionLabel()->text().contains("in 300 hands. At best play 90% end between"))
        << dialog.SessionLabel()->text().toStdString();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_play_analysis.png"));
    dialog.ModeButton(PayTablePaneMode::kFrequency)->click();
    EXPECT_EQ(WrappedLines(*dialog.PayTablePane()), 0);
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_play_analysis_frequency.png"));

    // Enlarged (within a 1366x768 screen), the panes grow with the dialog and show every line
    // without scrolling, still without a wrapped line.
    dialog.resize(1300, 720);
    // The resize reaches the panes through the event loop; without this the scroll bars would
    // still be measured at the old size.
    QApplication::processEvents();
    for (QPlainTextEdit* pane :
         {dialog.HandsPane(), dialog.CreditsPane(), dialog.ErrorsPane(), dialog.PayTablePane()}) {
        // A scroll bar whose maximum is 0 has nowhere to go, so all lines are in view.
        EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0) << pane->objectName().toStdString();
        EXPECT_EQ(WrappedLines(*pane), 0) << pane->objectName().toStdString();
    }
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_play_analysis_enlarged.png"));

    // The longest line names of the shipped games, with long figures, still fit.
    SelectGame(game, 332, "Deuces Deluxe", 0);
    long won = 0;
    // Credits won are summed from the same wins and payouts as the lines, so the shares of the
    // return stay in proportion. The frequencies become long as well: 98765432 / 123456 is about
    // 800 hands to a win.
    for (std::size_t i = 0; i < game.rules->payTable.lines.size(); ++i) {
        game.stats.lineSessionWins[i] = game.stats.lineWins[i] = 123456;
        won += 123456L * game.rules->payTable.lines[i].maxPayout;
    }
    game.stats.session.handsPlayed = game.stats.game.handsPlayed = 98765432;
    game.stats.session.creditsWon = game.stats.game.creditsWon = won;
    GamePlayAnalysisDialog deuces(game);
    deuces.show();
    for (PayTablePaneMode mode : {PayTablePaneMode::kHands, PayTablePaneMode::kFrequency,
                                  PayTablePaneMode::kPercentOfReturn}) {
        deuces.ModeButton(mode)->click();
        EXPECT_EQ(WrappedLines(*deuces.PayTablePane()), 0)
            << deuces.PayTablePane()->toPlainText().toStdString();
    }
}

TEST_F(GamePlayAnalysis, ThePlayGameAddsItsLoggedErrorsByRule) {
    const char* section = game.ident.statsSection.c_str();
    const std::string& file = game.files.gameFile;
    // The last two fields are the returns whose difference is an error's cost: 1.2500 - 0.8750 =
    // 0.3750 and 1.5370 - 0.3592 = 1.1778, together the 1.5528 expected for the rule.
    const char* entries[] = {"0,13,26,40,51,1,2,3,4,5,24,16,1.2500,0.8750",
                             "9,22,35,48,8,6,7,10,11,12,31,15,1.5370,0.3592",
                             "12,25,1,14,44,15,16,17,18,19,3,0,0.6350,0.3211"};
    // The first part repeats the five leading numbers of the matching entry, joined by dots. The
    // third entry gets no rule, so it is counted on the line for errors without a strategy card
    // and its cost stays out of the 1.5528.
    const char* rules[] = {"0.13.26.40.51|1|High pair (J-A)|2|4 to a flush",
                           "9.22.35.48.8|1|High pair (J-A)|14|3 to a royal flush, 2 high", nullptr};
    for (int slot = 0; slot < 3; ++slot) {
        store.WriteString(section, ("Error" + std::to_string(slot)).c_str(), entries[slot], file);
        if (rules[slot] != nullptr) {
            store.WriteString(section, ("ErrorRule" + std::to_string(slot)).c_str(), rules[slot],
                              file);
        }
    }
    // Autoplay's statistics have no such pane: the dialog keeps its size.
    {
        // Built without the third argument, the dialog has no rules pane even though the errors
        // are already in the file.
        GamePlayAnalysisDialog autoplay(game);
        EXPECT_EQ(autoplay.RulesPane(), nullptr);
        EXPECT_EQ(autoplay.size(), DialogUnits(autoplay).Size(510, 238));
    }
    GamePlayAnalysisDialog dialog(game, nullptr, true);
    dialog.show();
    ASSERT_NE(dialog.RulesPane(), nullptr);
    // The rules pane makes the dialog 308 - 238 = 70 units taller; the width stays.
    EXPECT_EQ(dialog.size(), DialogUnits(dialog).Size(510, 308));
    // Compared as a whole, so the order of the sections and the signs on zero count too. The luck
    // and skill figures are zero because no hands were played here; the errors come from the file
    // alone.
    EXPECT_EQ(dialog.RulesPane()->toPlainText().toStdString(),
              "Rule best play follows\tErrors\tCost ($)\n1. High pair (J-A)\t2\t1.5528\n"
              "Errors logged without a strategy card\t1\n\n"
              "Luck against skill\tSession\tAll time\nHands\t0\t0\nWon ($)\t0.00\t0.00\n"
              "Best play on the same cards ($)\t0.00\t0.00\n"
              "Exp. return of your holds ($)\t0.00\t0.00\n"
              "Exp. return of best play ($)\t0.00\t0.00\n"
              "Luck: won less your holds' ($)\t+0.00\t+0.00\n"
              "Skill: your holds' less best ($)\t+0.00\t+0.00");
    EXPECT_EQ(WrappedLines(*dialog.RulesPane()), 0);
    // The OK button and the session line moved below the new pane.
    EXPECT_GT(dialog.OkButton()->geometry().top(), dialog.RulesPane()->geometry().bottom());
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_game_play_analysis_rules.png"));
}

}  // namespace
}  // namespace quintor
