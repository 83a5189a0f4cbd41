// The analysis commands in the running program, headless: each opens its dialogs from the menu
// command, key or button, works on the machine it should and leaves the other alone.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/quintor_app.h"
#include "dialogs/hand_analysis_dialog.h"
#include "dialogs/progress_meter.h"
#include "dialogs/strategy_card_dialog.h"
#include "document/command_ids.h"
#include "document/document_ui.h"
#include "document/main_menu.h"
#include "document/quintor_doc.h"
#include "game/variants.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "tests/dialogs/qt_app.h"
#include "tests/screen/app_session.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {

namespace {

// Answers for the user where the program would show a message, a question or a file dialog, so
// none of them can block the run. Messages are kept as "title: text" for the tests to compare,
// each question gets a yes, and both file choosers report that no file was chosen. One object
// serves both interfaces, which is why init passes it twice.
class ScriptedDialogs final : public MessagePrompter, public FileChooser {
  public:
    void Message(std::string_view text, std::string_view title, MessageIcon) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    bool ChooseSaveFile(std::string_view, const std::string&, const std::string&,
                        std::string&) override {
        return false;
    }
    bool ChooseOpenFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
    std::vector<std::string> messages;
};

using testing_session::ModalScript;

// QVERIFY returns from this helper only. A picture that cannot be saved marks the test as failed,
// but the calling step goes on and can still close its dialog.
void Screenshot(QWidget* w, const char* name) {
    const QString dir = QStringLiteral(QUINTOR_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(dir + "/" + QLatin1String(name)));
}

// The plainest step of a script: closes the dialog as Cancel would. The widget must be a QDialog,
// as the cast is not checked.
void Reject(QWidget* w) {
    qobject_cast<QDialog*>(w)->reject();
}

}  // namespace

// QtTest runs init before and cleanup after each of the test slots, so every test has its own
// directory, its own program and its own recorded messages, and none depends on what another one
// played or saved.
class AnalysisCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void combinationsOpensFromTheMenu();
    void autoplayPlaysTheAnalysisGameAndShowsItsFigures();
    void handAnalysisOpensFromTheMenuTheKeyAndTheErrorDialog();
    void fixedHandIsAssignedThenDealt();
    void analyzeGameRunsTheAnalysisUnderTheMeterAndShowsTheDialogAgain();
    void strategyOpensACardAtHandAtOnceAndCancelKeepsNone();
    void everyDialogFitsTheWindowAtTwoScreenSizes();

  private:
    std::string InDir(const char* name) const { return (dir->path() + "/" + name).toStdString(); }

    // The program uses the prompter and the files in the directory, so it has to go first.
    // Declaring it last gives that order on destruction, and cleanup follows the same order.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> ui;
    std::unique_ptr<CQuintorApp> app;
};

void AnalysisCommandsTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The program works on copies, so whatever a test makes it save stays in the temporary
    // directory and the resource files keep their contents for the next test.
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name, InDir(name));
    }
    ui = std::make_unique<ScriptedDialogs>();
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    QVERIFY(app->InitInstance(ProgramFileSet(dir->path().toStdString(), "")));
    // Key presses, mouse presses and window pictures need a window that is really shown; without
    // the wait the first test step could come too early.
    QVERIFY(QTest::qWaitForWindowExposed(&app->MainWindow()));
    app->PlayMachine().State().settings.sounds = 0;
}

void AnalysisCommandsTest::cleanup() {
    // Program first, then the prompter it points to, then the directory its files are in.
    app.reset();
    ui.reset();
    dir.reset();
}

void AnalysisCommandsTest::combinationsOpensFromTheMenu() {
    QString result;
    // RunCommand returns only after the dialog has closed, so the script that works the dialog
    // must be set up before the call. The step copies the result out while the field still exists,
    // and the comparison is made after the return.
    ModalScript script({{"Combinations", [&](QWidget* w) {
                             w->findChild<QLineEdit*>("1847")->setText("52");
                             w->findChild<QLineEdit*>("1848")->setText("5");
                             w->findChild<QPushButton*>("1")->click();
                             result = w->findChild<QLineEdit*>("1849")->text();
                             w->findChild<QPushButton*>("2")->click();
                         }}});
    app->MainWindow().RunCommand(cmd::kCalculateCombinations);
    QVERIFY(script.Done());
    // The number of five-card hands from 52 cards, 52 x 51 x 50 x 49 x 48 / 120, shown with
    // separators.
    QCOMPARE(result, QStringLiteral("2,598,960"));
}

void AnalysisCommandsTest::autoplayPlaysTheAnalysisGameAndShowsItsFigures() {
    PokerGame& play = app->PlayMachine().State();
    // Copies, while play is a reference to the live machine: comparing the two at the end shows
    // whether autoplay touched the machine on the screen.
    const int credits = play.settings.credits;
    const auto hand = play.cards.hand;

    // Cancel in the hands dialog plays nothing.
    {
        ModalScript script({{"Autoplay Hands", Reject}});
        app->MainWindow().RunCommand(cmd::kAutoplay);
        QVERIFY(script.Done());
        QCOMPARE(app->AnalysisMachine().State().stats.session.handsPlayed, 0L);
    }

    QString summary;
    // The steps are listed in the order the dialogs appear: the number of hands is typed and
    // accepted, then the summary is read before it is closed.
    ModalScript script({{"Autoplay Hands",
                         [](QWidget* w) {
                             w->findChild<QLineEdit*>("2102")->setText("3");
                             w->findChild<QPushButton*>("1")->click();
                         }},
                        {"Game Play Analysis", [&](QWidget* w) {
                             summary = w->findChild<QPlainTextEdit*>()->toPlainText();
                             Screenshot(w, "autoplay_summary.png");
                             Reject(w);
                         }}});
    app->MainWindow().RunCommand(cmd::kAutoplay);
    QVERIFY(script.Done());
    // A reference to the live state, so the checks after the cancelled run further down read that
    // run's figures, not these.
    const PokerGame& analysis = app->AnalysisMachine().State();
    QCOMPARE(analysis.stats.session.handsPlayed, 3L);
    QCOMPARE(analysis.settings.mode, static_cast<int>(kModeAutoHold));
    QVERIFY2(summary.contains("Hands Played"), qPrintable(summary));
    // The machine on the screen was not touched.
    QCOMPARE(play.settings.credits, credits);
    QVERIFY(play.cards.hand == hand);
    QCOMPARE(play.stats.session.handsPlayed, 0L);

    // Cancel on the progress meter stops a long run early; the figures of what was played show.
    ModalScript cancelRun({{"Autoplay Hands",
                            [](QWidget* w) {
                                // Far more hands than can be played before the cancel, so the run
                                // cannot end by itself and leave the Cancel button untested.
                                w->findChild<QLineEdit*>("2102")->setText("100000000");
                                w->findChild<QPushButton*>("1")->click();
                            }},
                           {"Progress Meter",
                            [](QWidget* w) {
                                // The delayed click lets the run play some hands first, which the
                                // check for more than zero hands relies on. The button is also the
                                // timer's context: if it were destroyed before the 50 ms are over,
                                // the click would be dropped instead of reaching a dead widget.
                                QTimer::singleShot(50, w->findChild<QPushButton*>("2"),
                                                   &QPushButton::click);
                            }},
                           {"Game Play Analysis", Reject}});
    app->MainWindow().RunCommand(cmd::kAutoplay);
    QVERIFY(cancelRun.Done());
    QVERIFY(analysis.stats.session.handsPlayed > 0);
    QVERIFY(analysis.stats.session.handsPlayed < 100000000);
}

void AnalysisCommandsTest::handAnalysisOpensFromTheMenuTheKeyAndTheErrorDialog() {
    CMainFrame& frame = app->MainWindow();
    CQuintorView& machine = frame.Machine();
    PokerGame& play = app->PlayMachine().State();
    // Makes a script step that copies the table's text into the given string and closes the
    // dialog. The step keeps a reference, so the string has to outlive the script; that is why
    // each use declares the string first.
    auto analysed = [&](QString& table) {
        return [&table](QWidget* w) {
            table = qobject_cast<HandAnalysisDialog*>(w)->TableText();
            Reject(w);
        };
    };
    // The same dialog twice: first by the menu command, then by the H key, which only reaches the
    // machine's view once that has the focus.
    for (int way = 0; way < 2; ++way) {
        QString table;
        ModalScript script({{"Hand Analysis", analysed(table)}});
        if (way == 0) {
            frame.RunCommand(cmd::kAnalyzeHand);
        } else {
            machine.setFocus();
            QTest::keyClick(&machine, Qt::Key_H);
        }
        QVERIFY2(script.Done(), way == 0 ? "menu" : "H key");
        QVERIFY(table.startsWith("Hand\tExp Ret ($)"));
    }

    // A wrong hold in Warning mode: the Best Play Error dialog's Analysis opens the analysis of
    // the hand on the screen on top of it, and the dialog waits for its answer afterwards.
    play.settings.speed = 3;
    play.settings.delayLong = play.settings.delayShort = 1;
    play.settings.credits.Set(100);
    frame.RunCommand(cmd::kModeWarning);
    machine.PressDealDraw();
    QVERIFY(!play.flow.HandOver());
    int wrong = -1;
    // Tries the 32 ways to hold five cards and stops at the first whose value is below the best.
    // The dealt cards are not fixed here, so a wrong hold has to be looked up rather than written
    // down.
    for (int mask = 0; mask < 32 && wrong < 0; ++mask) {
        if (play.holds.holdValue[mask] < play.holds.bestValue) wrong = mask;
    }
    QVERIFY(wrong >= 0);
    // Spreads the mask over the five hold flags, one per card, as if the player had pressed the
    // hold buttons.
    for (int p = 0; p < 5; ++p) play.cards.held[p] = (wrong & HoldBit(p)) != 0 ? 1 : 0;
    const auto hand = play.cards.hand;
    QString table;
    bool errorStillOpen = false;
    ModalScript script(
        {{"Best Play Error", [](QWidget* w) { w->findChild<QPushButton*>("Analysis")->click(); }},
         {"Hand Analysis", [&](QWidget* w) {
              table = qobject_cast<HandAnalysisDialog*>(w)->TableText();
              Screenshot(w, "hand_analysis_over_best_play_error.png");
              // Queued before the analysis is closed and run once control is back in the event
              // loop of the dialog below it. Only then is the error dialog the active one again.
              // Pressing its No also lets PressDealDraw return; without that the test would wait
              // there for good. The captured locals are still alive, since that call has not
              // returned yet.
              QTimer::singleShot(0, [&] {
                  QWidget* error = QApplication::activeModalWidget();
                  errorStillOpen = error != nullptr && error->windowTitle() == "Best Play Error";
                  if (errorStillOpen) error->findChild<QPushButton*>("No")->click();
              });
              Reject(w);
          }}});
    // The hand is already dealt, so this press asks for the draw, and the wrong hold brings up the
    // error dialog instead.
    machine.PressDealDraw();
    QVERIFY(script.Done());
    QVERIFY(errorStillOpen);
    QVERIFY(!table.isEmpty());
    // No: the hand stays on the screen, undrawn.
    QVERIFY(play.cards.hand == hand);
    QVERIFY(!play.flow.HandOver());
    // The analysis was made on the other machine, which was given the same five cards.
    QCOMPARE(app->AnalysisMachine().State().cards.hand, hand);
}

void AnalysisCommandsTest::fixedHandIsAssignedThenDealt() {
    CMainFrame& frame = app->MainWindow();
    CQuintorView& machine = frame.Machine();
    PokerGame& play = app->PlayMachine().State();
    play.settings.speed = 3;
    play.settings.delayLong = play.settings.delayShort = 1;
    const Deck& deck = play.deck;
    // Listed in the order in which the buttons are pressed below, because the hands are compared
    // position by position.
    const std::array<int, 5> chosen{deck.FindCard(kAce, kSpades), deck.FindCard(kAce, kHearts),
                                    deck.FindCard(kKing, kClubs), deck.FindCard(7, kDiamonds),
                                    deck.FindCard(2, kSpades)};
    auto choose = [](QWidget* w) {
        // Starts from an empty choice, so cards already marked in the dialog cannot mix with the
        // five chosen here.
        w->findChild<QPushButton*>("Clear")->click();
        // The grid's buttons: 2000 + (suit - 1) x 13 + rank - 1.
        for (int id : {2000, 2013, 2038, 2045, 2001}) {
            w->findChild<QPushButton*>(QString::number(id))->click();
        }
        w->findChild<QPushButton*>("1")->click();
    };

    // Cancel changes nothing and deals nothing.
    {
        ModalScript script({{"Assign Fixed Hand", Reject}});
        frame.RunCommand(cmd::kFixedHand);
        QVERIFY(script.Done());
        QCOMPARE(play.flow.dealPresetCards, std::uint8_t{0});
    }
    // The A key: the dialog, then the machine deals the chosen hand.
    {
        ModalScript script({{"Assign Fixed Hand", choose}});
        machine.setFocus();
        QTest::keyClick(&machine, Qt::Key_A);
        QVERIFY(script.Done());
    }
    // Three separate effects of the one dialog: preset play is on, the chosen cards are stored,
    // and they have already been dealt to the screen.
    QCOMPARE(play.flow.dealPresetCards, std::uint8_t{1});
    QCOMPARE(play.cards.setCards, chosen);
    QCOMPARE(play.cards.hand, chosen);

    // Fixed Hand while preset play is on turns it off without a dialog.
    frame.RunCommand(cmd::kFixedHand);
    QCOMPARE(play.flow.dealPresetCards, std::uint8_t{0});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // A right click on DEAL between hands opens the dialog too.
    if (!play.flow.HandOver()) machine.PressDealDraw();
    const Rect deal = machine.Layout().deal;
    ModalScript script({{"Assign Fixed Hand", Reject}});
    // The press alone opens the dialog, and the call returns after the script has closed it. Two
    // pixels in from the corner is inside the button.
    QTest::mousePress(&machine, Qt::RightButton, Qt::NoModifier,
                      QPoint(deal.left + 2, deal.top + 2));
    QVERIFY(script.Done());
}

void AnalysisCommandsTest::analyzeGameRunsTheAnalysisUnderTheMeterAndShowsTheDialogAgain() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();

    // Sneak Peak Poker cannot be analysed: a message and nothing more.
    const std::string name = play.ident.gameName;
    // Only the name is changed, which is enough for the command to refuse; the pay table stays
    // that of Jacks or Better. The name has to be put back before the analysis below can run.
    play.ident.gameName = "Sneak Peak Poker";
    frame.RunCommand(cmd::kAnalyzeGame);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(ui->messages.back(),
             std::string("Game Analysis Not Available: Game analysis not available for Sneak Peak "
                         "Poker."));
    play.ident.gameName = name;

    // Run Analysis, the files dialog, the meter (cancelled at once: the whole run is the analysis
    // tests' business), then the Game Analysis dialog again on the same table.
    QString first, again;
    int meterShown = 0;
    bool cancelSeen = false;
    // Game Analysis stands in the script twice, because the command opens it again after the run;
    // the second text is compared with the first.
    ModalScript script(
        {{"Game Analysis",
          [&](QWidget* w) {
              first = w->findChild<QPlainTextEdit*>("1851")->toPlainText();
              w->findChild<QPushButton*>("2119")->click();
          }},
         {"Create Analysis Files", [](QWidget* w) { w->findChild<QPushButton*>("1")->click(); }},
         {"Progress Meter",
          [&](QWidget* w) {
              ++meterShown;
              Screenshot(w, "analyzing_game_progress.png");
              w->findChild<QPushButton*>("2")->click();
              auto* meter = qobject_cast<ProgressMeter*>(w);
              // Read directly after the click and in the same step: the flag must be set by the
              // click itself, not by some later event.
              cancelSeen = meter != nullptr && meter->cancelled;
          }},
         {"Game Analysis", [&](QWidget* w) {
              again = w->findChild<QPlainTextEdit*>("1851")->toPlainText();
              w->findChild<QPushButton*>("1")->click();
          }}});
    frame.RunCommand(cmd::kAnalyzeGame);
    QVERIFY(script.Done());
    QCOMPARE(meterShown, 1);
    QVERIFY(cancelSeen);
    QVERIFY(first.startsWith("Game:\tJacks or Better\n"));
    QVERIFY(again.startsWith("Game:\tJacks or Better\n"));
    // The cancelled run left the stored results as they were.
    QVERIFY(first.contains("Game Payout\t99.5439%"));
    QCOMPARE(again, first);
    QCOMPARE(app->AnalysisMachine().State().ident.activeTable, play.ident.activeTable);
}

void AnalysisCommandsTest::strategyOpensACardAtHandAtOnceAndCancelKeepsNone() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();
    StrategyCardShelf& shelf = app->StrategyCards();
    QCOMPARE(play.ident.gameName, std::string("Jacks or Better"));
    QVERIFY(IsCommandEnabled(play, cmd::kAnalyzeStrategy));

    // No card yet: it is made under the meter, whose Cancel stops it; no card is kept or shown.
    int meterShown = 0;
    {
        ModalScript script({{"Progress Meter", [&](QWidget* w) {
                                 ++meterShown;
                                 w->findChild<QPushButton*>("2")->click();
                             }}});
        frame.RunCommand(cmd::kAnalyzeStrategy);
        QVERIFY(script.Done());
    }
    QCOMPARE(meterShown, 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // A card stopped half way must not be put on the shelf, or the next command would open it as
    // if it were complete.
    QCOMPARE(shelf.CardFor(play), nullptr);
    QVERIFY(ui->messages.empty());

    // A card at hand opens at once, on the tier shown last.
    shelf.Keep(play, testing_support::SmallJacksCard());
    QString page;
    {
        ModalScript script({{"Strategy Card", [&](QWidget* w) {
                                 auto* dialog = qobject_cast<StrategyCardDialog*>(w);
                                 QVERIFY(dialog != nullptr);
                                 // The page is read before the tier button is pressed, so it holds
                                 // the tier the dialog opened on, at most 15 rules. The press on
                                 // the 30 tier is what the second opening must remember.
                                 page = dialog->Page()->toPlainText();
                                 dialog->TierButton(CardTier::k30)->click();
                                 Screenshot(w, "strategy_card_from_menu.png");
                                 dialog->CloseButton()->click();
                             }}});
        frame.RunCommand(cmd::kAnalyzeStrategy);
        QVERIFY(script.Done());
    }
    QVERIFY(page.contains("High pair (J-A)"));
    QVERIFY(page.contains("At most 15 rules"));
    QString again;
    {
        ModalScript script({{"Strategy Card", [&](QWidget* w) {
                                 again =
                                     qobject_cast<StrategyCardDialog*>(w)->Page()->toPlainText();
                                 Reject(w);
                             }}});
        frame.RunCommand(cmd::kAnalyzeStrategy);
        QVERIFY(script.Done());
    }
    QVERIFY(again.contains("At most 30 rules"));

    // Pick 'Em: its card is made under the meter and names the piles.
    frame.RunCommand(350);  // Pick Em Poker
    QCOMPARE(play.ident.gameName, std::string("Pick Em Poker"));
    // The shelf goes by the game: the card kept for Jacks or Better above must not be offered for
    // this one.
    QCOMPARE(shelf.CardFor(play), nullptr);
    {
        ModalScript script({{"Strategy Card", [&](QWidget* w) {
                                 page = qobject_cast<StrategyCardDialog*>(w)->Page()->toPlainText();
                                 Screenshot(w, "strategy_card_pick_em.png");
                                 Reject(w);
                             }}});
        frame.RunCommand(cmd::kAnalyzeStrategy);
        QVERIFY(script.Done());
    }
    QVERIFY(page.contains("Take the pile whose top card"));
    QVERIFY2(page.contains("99.9531%"), qPrintable(page));
    // In plain text the cells of a table come out one to a line, so the three column headings are
    // joined by line breaks.
    QVERIFY(page.contains("Pile\nDecides\nCosts"));
    QVERIFY(page.contains("Either pile"));
    QVERIFY(shelf.CardFor(play) != nullptr);
    QVERIFY(ui->messages.empty());

    // A game the rules cannot describe: the reason, and nothing opens. Sneak Peak Poker is out of
    // the Games menu; the game is switched to it as a stored game definition would.
    app->Doc().OnSwitchGame(kSneakPeakPokerId);
    QCOMPARE(play.ident.gameName, std::string("Sneak Peak Poker"));
    frame.RunCommand(cmd::kAnalyzeStrategy);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The list was still empty a moment ago, so this one message is the refusal. Only its opening
    // is checked; the wording of the reason is left free.
    QCOMPARE(ui->messages.size(), std::size_t{1});
    QVERIFY(ui->messages.back().starts_with("Strategy Card Not Available: "));
}

// Every dialog the menus open, over the window at 1366x768 and at 1920x1080: it fits the
// window, its contents are inside it at the size it opens at, and a picture of both is saved.
void AnalysisCommandsTest::everyDialogFitsTheWindowAtTwoScreenSizes() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();
    // Credits for the one hand played below; casino mode and the fast speed are set first so that
    // they hold for both presses.
    play.settings.credits.Set(1000);
    frame.RunCommand(cmd::kModeCasino);
    frame.RunCommand(cmd::kSpeedFast);
    frame.Machine().PressDealDraw();  // a hand for the hand analysis, played out
    frame.Machine().PressDealDraw();
    // With a card on the shelf the strategy command opens its dialog at once. Without one it would
    // bring up the progress meter first, and that would be measured in its place.
    app->StrategyCards().Keep(play, testing_support::SmallJacksCard());
    // The name goes into the picture's file name and into the failure message, so each has to be
    // different or one picture would overwrite another.
    const struct {
        int id;
        const char* name;
    } commands[] = {
        {cmd::kAnalyzeGamePlay, "game_play_analysis"},
        {cmd::kAnalyzeHand, "hand_analysis"},
        {cmd::kAnalyzeGame, "game_analysis"},
        {cmd::kAnalyzeStrategy, "strategy_card"},
        {cmd::kAnalyzeBankroll, "trip_planner"},
        {cmd::kCalculateCombinations, "combinations"},
        {cmd::kEnterCredits, "enter_credits"},
        {cmd::kAutoplay, "autoplay"},
        {cmd::kEditPayTable, "select_game"},
        {cmd::kAnalyzeSkill, "skill"},
        {cmd::kProgressiveMeter, "progressive_meter"},
        {cmd::kHelpIndex, "help"},
    };
    // A maximized window may not take the size given to resize.
    frame.showNormal();
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        frame.resize(size);
        // The window system may apply the new size later, so the comparison is repeated until it
        // holds or times out.
        QTRY_COMPARE(frame.size(), size);
        for (const auto& c : commands) {
            QString title;
            QSize opened;
            std::string outside;
            // RunCommand does not return while its dialog is open, so the dialog has to be looked
            // at from inside its own event loop. This timer does that every 5 ms until a visible
            // one turns up.
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // A title that is already set means the dialog was handled; later ticks must not
                // measure or reject a second time.
                if (dialog == nullptr || !dialog->isVisible() || !title.isEmpty()) return;
                title = dialog->windowTitle();
                opened = dialog->size();
                // Measured and drawn while the dialog is still open, because reject at the end of
                // the handler closes it and lets RunCommand return.
                outside = testing_dialogs::ContentsOutside(*dialog);
                QPixmap shot = frame.grab();
                {
                    // Grabbing the frame does not include the dialog, which is a window of its
                    // own, so it is painted over the middle: a dialog 600 wide in a frame 1,366
                    // wide starts at 383. The block ends the painter before the picture is saved.
                    QPainter painter(&shot);
                    const QPoint at((shot.width() - dialog->width()) / 2,
                                    (shot.height() - dialog->height()) / 2);
                    painter.drawPixmap(at, dialog->grab());
                }
                shot.save(QStringLiteral("%1/window_%2_%3x%4.png")
                              .arg(QStringLiteral(QUINTOR_SCREENSHOT_DIR), QLatin1String(c.name))
                              .arg(size.width())
                              .arg(size.height()));
                dialog->reject();
            });
            poll.start();
            frame.RunCommand(c.id);
            // Stopped before the results are read and before the next command gets its own timer.
            // The variables the handler refers to belong to this pass of the loop.
            poll.stop();
            const QByteArray what = QByteArray(c.name) + " at " + QByteArray::number(size.width());
            // An empty title means that the command opened no dialog at all. The failure text
            // names the command and the window width, since the loop runs through many cases.
            QVERIFY2(!title.isEmpty(), what.constData());
            QVERIFY2(opened.width() <= size.width() && opened.height() <= size.height(),
                     what.constData());
            QVERIFY2(outside.empty(),
                     (what + ": " + QByteArray::fromStdString(outside)).constData());
        }
    }
}

}  // namespace quintor

// Supplies main with a QApplication and runs the slots of the class. The class with Q_OBJECT is
// defined in a .cpp file, so the code moc generates for it has to be included at the end, after
// the definition.
QTEST_MAIN(quintor::AnalysisCommandsTest)
#include "analysis_commands_test.moc"
