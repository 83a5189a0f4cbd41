// The main window and the application object, headless: the menu bar built from the menu data,
// popups prepared as they open, the accelerators, commands reaching the document, the idle work
// after input, and screenshots of the window with a menu open.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <array>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/game_help.h"
#include "desktop/help_page.h"
#include "desktop/quintor_app.h"
#include "dialogs/enter_dollar_amount_dialog.h"
#include "document/command_ids.h"
#include "document/document_ui.h"
#include "document/main_menu.h"
#include "document/quintor_doc.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "screen/trainer_panel.h"
#include "store/profile_file.h"
#include "tests/screen/app_session.h"
#include "tests/support/machine_phases.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {

namespace {

// Message boxes and file dialogs answered from a script, so nothing modal opens.
class ScriptedDialogs final : public MessagePrompter, public FileChooser {
  public:
    void Message(std::string_view text, std::string_view, MessageIcon) override {
        messages.emplace_back(text);
    }
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    bool ChooseSaveFile(std::string_view, const std::string&, const std::string&,
                        std::string& path) override {
        ++dialogs;
        if (paths.empty()) return false;
        path = paths.front();
        paths.pop_front();
        return true;
    }
    bool ChooseOpenFile(const std::string& name, const std::string& dir,
                        std::string& path) override {
        return ChooseSaveFile({}, name, dir, path);
    }

    std::vector<std::string> messages;
    std::deque<std::string> paths;
    int dialogs = 0;
};

struct ShownAction {
    QString text;
    bool enabled, checked;
};

// The actions of a menu as (text, enabled, checked); separators as "-", the submenu by its title.
std::vector<ShownAction> Actions(const QMenu* menu) {
    std::vector<ShownAction> shown;
    for (const QAction* a : menu->actions()) {
        shown.push_back(
            {a->isSeparator() ? QStringLiteral("-") : a->text(), a->isEnabled(), a->isChecked()});
    }
    return shown;
}

// A game entry that opens its tables is the game's action too.
const QAction* ActionOf(const QMenu* menu, int id) {
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->data().toInt() == id) return a;
        if (a->menu() != nullptr) {
            if (const QAction* inner = ActionOf(a->menu(), id)) return inner;
        }
    }
    return nullptr;
}

// Closes the next modal dialog to open (Escape, as a player would), from the event loop the
// dialog runs.
void RejectNextDialog() {
    // Must be called before the dialog is opened, because the opening call does not return until
    // the dialog closes. The timer then fires inside the dialog's own event loop. It keeps polling
    // until a modal dialog turns up, so call it just before something that opens one.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
            // The lambda is running from this timer's own signal, so the timer may not be deleted
            // on the spot.
            poll->deleteLater();
        }
    });
    poll->start();
}

// What a modal dialog showed before it was closed: its title and the text of one of its panes.
struct SeenDialog {
    QString title;
    QString pane;
};

// Closes the next modal dialog as soon as it shows, noting its title and the text of the pane
// named paneId.
void CloseNextDialog(std::vector<SeenDialog>& seen, const char* paneId) {
    // The shot fires once, when an event loop next runs, which is the dialog's own if the caller
    // opens it straight away. If no modal dialog is up by then, nothing is noted and the caller's
    // check of the size of seen fails. The vector is captured by reference and must outlive the
    // shot.
    QTimer::singleShot(0, [&seen, paneId] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const auto* pane = dialog->findChild<QPlainTextEdit*>(QLatin1String(paneId));
        // A pane that is not found is noted as empty text, so a wrong paneId shows up in the
        // caller's check of the contents.
        seen.push_back({dialog->windowTitle(), pane != nullptr ? pane->toPlainText() : QString()});
        dialog->accept();
    });
}

// Answers the modal dialogs as they open, noting each title: Select Game is accepted, the pay table
// manager closed with Cancel after noting the game it shows. Stops when destroyed.
class DialogWatcher {
  public:
    // Polls every 5 ms, so it can answer a chain of dialogs that open one after another within a
    // single call of the test.
    DialogWatcher() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A dialog that is not visible yet, or has just been closed, is left for a later tick;
            // this keeps a title from being noted twice.
            if (dialog == nullptr || !dialog->isVisible()) return;
            seen.push_back(dialog->windowTitle());
            if (dialog->windowTitle() == QStringLiteral("Select Game")) {
                // Accepting lets the caller go on to the dialog that follows. The return keeps the
                // code below from rejecting this one as well.
                dialog->accept();
                return;
            }
            // Dialogs without this field are noted by title alone, so games can be shorter than
            // seen.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("1601"))) {
                games.push_back(name->text());
            }
            dialog->reject();
        });
        poll_.start();
    }
    QStringList seen;
    QStringList games;

  private:
    // Declared last and so destroyed first: the timer is gone before the lists its lambda writes
    // to.
    QTimer poll_;
};

QString ScreenshotDir() {
    const QString dir = QStringLiteral(QUINTOR_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void menuBarHoldsEveryMenu();
    void popupsFollowTheMachine();
    void acceleratorsActAsTheirItems();
    void menuCommandsReachTheDocument();
    void dialogCommandsOpenTheirDialogs();
    void everyWayIntoThePayTableManager();
    void idleWorkFollowsInput();
    void idleWorkWaitsForTheHandsEnd();
    void theWindowKeepsTheMachinesRoom();
    void theTrainerPanelStandsBesideAWideMachine();
    void thePanelLightsTheRuleAndHints();
    void helpPageDescribesTheMachine();
    void specialGamesHaveTheirHelpPages();
    void aGamesPageComesAtItsFirstDealUntilTurnedOff();
    void helpOpensOnTheGamesPage();
    void screenshotsWithAMenuOpen();
    void aGamesTableIsTwoClicksAway();
    void dialogsGiveTheKeyboardBack();
    void aSecondCopyOnTheSameFilesStops();
    void sigtermSavesAsExitDoes();

  private:
    QMenu* Popup(int position) { return app->MainWindow().Popup(position); }
    // Opens the popup as the menu bar does (it is prepared on the way) and closes it again.
    void Prepare(int position) {
        // Emits the signal without showing the popup. The direct connection runs the handlers
        // before the call returns, so the actions can be checked on the next line.
        QMetaObject::invokeMethod(Popup(position), "aboutToShow", Qt::DirectConnection);
    }
    std::string InDir(const char* name) const { return (dir->path() + "/" + name).toStdString(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> ui;
    std::unique_ptr<CQuintorApp> app;
};

// Brings the program up on its own copy of the shipped files. If a check here fails, Qt Test does
// not run the test function itself.
void MainFrameTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name, InDir(name));
    }
    ui = std::make_unique<ScriptedDialogs>();
    // One object plays both parts, the message prompter and the file chooser. The program gets
    // plain pointers, so ui has to outlive app.
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    const std::string d = dir->path().toStdString();
    QVERIFY(app->InitInstance(ProgramFileSet(d, "")));
    // Later steps need a window that is really on screen, to take the focus and to open popups.
    QVERIFY(QTest::qWaitForWindowExposed(&app->MainWindow()));
}

// The order matters: the program goes first, as it holds pointers to ui and works on files in dir,
// and the directory is removed last.
void MainFrameTest::cleanup() {
    app.reset();
    ui.reset();
    dir.reset();
}

void MainFrameTest::menuBarHoldsEveryMenu() {
    CMainFrame& frame = app->MainWindow();
    QStringList titles;
    for (const QAction* a : frame.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Games", "&Options", "&Play Mode", "&Coin",
                                  "&Speed", "&Analyze", "&Help"}));
    QVERIFY(frame.isMaximized());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Jacks or Better"));
    QCOMPARE(frame.Machine().MessageText(), std::string("PRESS DEAL"));

    Prepare(kFileMenu);
    const std::vector<ShownAction> file = Actions(Popup(kFileMenu));
    QCOMPARE(file.size(), std::size_t{6});
    QCOMPARE(file[0].text, QStringLiteral("&New\tCtrl+N"));
    QCOMPARE(file[1].text, QStringLiteral("&Open...\tCtrl+O"));
    QCOMPARE(file[2].text, QStringLiteral("&Save\tCtrl+S"));
    QCOMPARE(file[3].text, QStringLiteral("Save &As..."));
    QCOMPARE(file[4].text, QStringLiteral("-"));
    QCOMPARE(file[5].text, QStringLiteral("E&xit"));

    // The window shows exactly the prepared menu data, popup by popup.
    for (int position = 0; position < kMenuCount; ++position) {
        Prepare(position);
        const Menu data = PreparedPopup(position, app->PlayMachine().State());
        std::vector<ShownAction> shown = Actions(Popup(position));
        if (position == kOptionsMenu) {
            // Beside the data: the trainer panel's switch, after Show Credits as Cash.
            const auto panel = std::find_if(shown.begin(), shown.end(), [](const ShownAction& a) {
                return a.text == QLatin1String("Trainer Panel");
            });
            QVERIFY(panel != shown.end() && panel != shown.begin());
            QCOMPARE((panel - 1)->text, QStringLiteral("Show Credits as Cash"));
            QVERIFY(panel->enabled && panel->checked);
            shown.erase(panel);
        }
        QCOMPARE(shown.size(), data.items.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const MenuItem& item = data.items[i];
            if (item.kind == MenuItemKind::kSeparator) {
                QCOMPARE(shown[i].text, QStringLiteral("-"));
                continue;
            }
            QVERIFY2(shown[i].text.startsWith(QString::fromStdString(item.text)),
                     qPrintable(shown[i].text));
            if (item.kind == MenuItemKind::kCommand) {
                QCOMPARE(shown[i].enabled, item.enabled);
                QCOMPARE(shown[i].checked, item.checked);
            }
        }
    }
}

void MainFrameTest::popupsFollowTheMachine() {
    PokerGame& play = app->PlayMachine().State();
    ProfileFile& store = app->Store();
    const std::string ini = app->Doc().Files().settingsFile;
    store.WriteString("User Games", "3", "9003,My Game", ini);
    store.WriteSection("My Game(0)", store.GetSection("Jacks or Better(0)", ini), ini);

    Prepare(kGamesMenu);
    QMenu* games = Popup(kGamesMenu);
    QVERIFY(ActionOf(games, 300)->isChecked());
    QVERIFY(ActionOf(games, 330)->isEnabled());
    for (int hidden : {316, 318, 351, 352, 356}) QCOMPARE(ActionOf(games, hidden), nullptr);
    const QAction* userGames = games->actions().at(kUserGamesPosition);
    QVERIFY(userGames->menu() != nullptr);
    QCOMPARE(userGames->text(), QStringLiteral("User Games"));
    const QAction* mine = ActionOf(userGames->menu(), 9003);
    QVERIFY(mine != nullptr);
    QCOMPARE(mine->text(), QStringLiteral("My Game"));
    QVERIFY(mine->isEnabled());
    QVERIFY(ActionOf(userGames->menu(), 9004)->isEnabled());  // no table yet: opens the manager

    // A hand held in Casino mode greys the file commands, the games and the modes.
    play.settings.mode = kModeCasino;
    testing_phase::ReachPhase(play, MachinePhase::kDealt);
    for (int position : {kFileMenu, kGamesMenu, kPlayModeMenu}) Prepare(position);
    for (int id : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, cmd::kFileSaveAs}) {
        QVERIFY(!ActionOf(Popup(kFileMenu), id)->isEnabled());
    }
    QVERIFY(ActionOf(Popup(kFileMenu), cmd::kAppExit)->isEnabled());
    QVERIFY(!ActionOf(Popup(kGamesMenu), 300)->isEnabled());
    QVERIFY(!ActionOf(Popup(kGamesMenu), 9003)->isEnabled());
    QVERIFY(!Popup(kGamesMenu)->actions().at(kUserGamesPosition)->isEnabled());
    QVERIFY(!ActionOf(Popup(kPlayModeMenu), cmd::kModeWarning)->isEnabled());
    QVERIFY(ActionOf(Popup(kPlayModeMenu), cmd::kModeCasino)->isChecked());

    // Options, More Games: the games the Games menu takes out, greyed while the hand is held too.
    Prepare(kOptionsMenu);
    const QAction* moreGames = Popup(kOptionsMenu)->actions().back();
    QVERIFY(moreGames->menu() != nullptr);
    QCOMPARE(moreGames->text(), QStringLiteral("More &Games"));
    QCOMPARE(moreGames->menu()->actions().size(), qsizetype{11});
    QVERIFY(!ActionOf(moreGames->menu(), 353)->isEnabled());
    QVERIFY(!moreGames->isEnabled());
    testing_phase::ReachPhase(play, MachinePhase::kBetweenHands);
    Prepare(kOptionsMenu);
    QVERIFY(moreGames->isEnabled());
    Prepare(kGamesMenu);
    QVERIFY(Popup(kGamesMenu)->actions().at(kUserGamesPosition)->isEnabled());
    QAction* charlie = const_cast<QAction*>(ActionOf(moreGames->menu(), 353));
    QCOMPARE(charlie->text(), QStringLiteral("5 Card Charlie"));
    QVERIFY(charlie->isEnabled());
    charlie->trigger();
    QCOMPARE(app->MainWindow().windowTitle(), QStringLiteral("5 Card Charlie"));
    QCOMPARE(play.ident.gameId, 353);
    Prepare(kOptionsMenu);
    QVERIFY(ActionOf(moreGames->menu(), 353)->isChecked());
    QVERIFY(!ActionOf(moreGames->menu(), 356)->isChecked());
    Prepare(kGamesMenu);
    QCOMPARE(ActionOf(Popup(kGamesMenu), 353), nullptr);
    QVERIFY(!ActionOf(Popup(kGamesMenu), 300)->isChecked());

    app->Doc().OnCommand(cmd::kModeErrorLog);
    Prepare(kPlayModeMenu);
    QVERIFY(ActionOf(Popup(kPlayModeMenu), cmd::kModeErrorLog)->isChecked());
    QVERIFY(ActionOf(Popup(kPlayModeMenu), cmd::kFixedHand)->isChecked());
    Prepare(kOptionsMenu);
    QCOMPARE(ActionOf(Popup(kOptionsMenu), cmd::kCreatePayTable), nullptr);
    QVERIFY(ActionOf(Popup(kOptionsMenu), cmd::kEnterCredits)->isEnabled());
    QVERIFY(ActionOf(Popup(kOptionsMenu), cmd::kSoundEffects)->isChecked());
}

void MainFrameTest::acceleratorsActAsTheirItems() {
    CMainFrame& frame = app->MainWindow();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    PokerGame& play = app->PlayMachine().State();

    // Held hand: Ctrl+N does nothing, as its greyed item would.
    testing_phase::ReachPhase(play, MachinePhase::kDealt);
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(ui->dialogs, 0);

    testing_phase::ReachPhase(play, MachinePhase::kBetweenHands);
    ui->paths = {InDir("Fresh.qgm")};
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(ui->dialogs, 1);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Jacks or Better (Fresh.qgm)"));
    QCOMPARE(play.settings.mode, 2);

    play.settings.credits.Set(64);
    QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
    ProfileFile reader;
    QCOMPARE(reader.GetInt("main", "Credits", 0, InDir("Fresh.qgm")), 64);

    ui->paths = {app->Doc().Files().defaultGameFile};
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Jacks or Better"));
    QVERIFY(ui->messages.empty());
}

void MainFrameTest::menuCommandsReachTheDocument() {
    CMainFrame& frame = app->MainWindow();
    Prepare(kGamesMenu);
    QAction* deuces = const_cast<QAction*>(ActionOf(Popup(kGamesMenu), 330));
    deuces->trigger();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Deuces Wild"));
    QCOMPARE(app->PlayMachine().State().ident.gameId, 330);
    QCOMPARE(frame.Machine().MessageText(), std::string("GAME OVER"));

    app->PlayMachine().State().settings.credits.Set(8);
    Prepare(kOptionsMenu);
    const_cast<QAction*>(ActionOf(Popup(kOptionsMenu), cmd::kCashOut))->trigger();
    QCOMPARE(frame.Machine().MessageText(), std::string("Paid $2.00"));  // the shipped quarter

    // A greyed item does nothing even when triggered: a game while a hand is held.
    testing_phase::ReachPhase(app->PlayMachine().State(), MachinePhase::kDealt);
    Prepare(kGamesMenu);
    QVERIFY(!ActionOf(Popup(kGamesMenu), 300)->isEnabled());
    frame.RunCommand(300);
    QCOMPARE(app->PlayMachine().State().ident.gameId, 330);
    testing_phase::ReachPhase(app->PlayMachine().State(), MachinePhase::kBetweenHands);
}

void MainFrameTest::dialogCommandsOpenTheirDialogs() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();
    play.stats.session.handsPlayed = 17;
    std::vector<SeenDialog> seen;

    // Analyze > Game Play and the S key: the statistics of the play game.
    Prepare(kAnalyzeMenu);
    CloseNextDialog(seen, "2141");
    const_cast<QAction*>(ActionOf(Popup(kAnalyzeMenu), cmd::kAnalyzeGamePlay))->trigger();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CloseNextDialog(seen, "2141");
    QTest::keyClick(&frame.Machine(), Qt::Key_S);
    QCOMPARE(seen.size(), std::size_t{2});
    for (const SeenDialog& d : seen) {
        QCOMPARE(d.title, QStringLiteral("Game Play Analysis"));
        QVERIFY2(d.pane.contains(QStringLiteral("Hands Played:\t17\t")), qPrintable(d.pane));
    }

    // View Error Log: the empty log's message, then the viewer on the logged entry.
    Prepare(kOptionsMenu);
    QVERIFY(ActionOf(Popup(kOptionsMenu), cmd::kViewErrorLog)->isEnabled());
    frame.RunCommand(cmd::kViewErrorLog);
    QCOMPARE(ui->messages, std::vector<std::string>{"No errors in log"});
    const std::string file = app->Doc().CurrentGameFile();
    app->Store().WriteString("Jacks or Better(0)", "Error0",
                             "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750", file.c_str());
    app->Store().WriteString("Jacks or Better(0)", "PlayErrors", "1", file.c_str());
    CloseNextDialog(seen, "2092");
    frame.RunCommand(cmd::kViewErrorLog);
    QCOMPARE(seen.size(), std::size_t{3});
    QCOMPARE(seen.back().title, QStringLiteral("View Error Log"));
    QVERIFY2(seen.back().pane.contains(QStringLiteral("Cost ($)\t0.3750")),
             qPrintable(seen.back().pane));
    QCOMPARE(ui->messages.size(), std::size_t{1});
    // The viewer's retire choice is the play machine's, kept with its settings.
    QCOMPARE(play.errorLog.retireAfter, 3);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("2098"))) {
            const int index = box->findText(QStringLiteral("5"));
            box->setCurrentIndex(index);
            emit box->activated(index);
        }
        dialog->accept();
    });
    frame.RunCommand(cmd::kViewErrorLog);
    QCOMPARE(play.errorLog.retireAfter, 5);
    QVERIFY(app->PlayMachine().SaveSettings(false));
    QCOMPARE(app->Store().GetLong("main", "RetireErrors", 0, file), 5L);

    // Enter Credits: the amount's credits, and its dollars counted as entered; Cancel adds
    // nothing.
    play.settings.credits.Set(10);
    play.settings.coinValue = 0.25;
    const long entered = play.settings.creditsEntered;
    const long session = play.stats.sessionCreditsEntered;
    for (const bool ok : {true, false}) {
        QTimer::singleShot(0, [ok] {
            auto* dialog =
                qobject_cast<EnterDollarAmountDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->AmountEdit()->setText(QStringLiteral("20"));
            (ok ? dialog->OkButton() : dialog->CancelButton())->click();
        });
        Prepare(kOptionsMenu);
        const_cast<QAction*>(ActionOf(Popup(kOptionsMenu), cmd::kEnterCredits))->trigger();
        QCOMPARE(play.settings.credits, 90);
        QCOMPARE(play.settings.dollarIn, 20L);
        QCOMPARE(play.settings.creditsEntered, entered + 20);
        QCOMPARE(play.stats.sessionCreditsEntered, session + 20);
    }
}

void MainFrameTest::everyWayIntoThePayTableManager() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();
    const QString manager = QStringLiteral("Pay Table Manager");
    {
        DialogWatcher watch;
        QTest::keyClick(&frame.Machine(), Qt::Key_T);
        QCOMPARE(watch.seen, QStringList{manager});
        QCOMPARE(watch.games, QStringList{QStringLiteral("Jacks or Better")});
    }
    {
        DialogWatcher watch;
        QTest::keyClick(&frame.Machine(), Qt::Key_E);
        QCOMPARE(watch.seen, (QStringList{QStringLiteral("Select Game"), manager}));
    }
    {
        DialogWatcher watch;
        Prepare(kOptionsMenu);
        QAction* edit = const_cast<QAction*>(ActionOf(Popup(kOptionsMenu), cmd::kEditPayTable));
        QVERIFY(edit->isEnabled());
        edit->trigger();
        QCOMPARE(watch.seen, (QStringList{QStringLiteral("Select Game"), manager}));
    }
    {
        // An empty user slot is defined in the manager first; closed without a table, the
        // machine stays on its game.
        DialogWatcher watch;
        Prepare(kGamesMenu);
        const_cast<QAction*>(ActionOf(Popup(kGamesMenu), 9004))->trigger();
        QCOMPARE(watch.games, QStringList{QStringLiteral("User Game 4")});
        QCOMPARE(play.ident.gameName, std::string("Jacks or Better"));
    }
    {
        // Not while a hand is held.
        DialogWatcher watch;
        testing_phase::ReachPhase(play, MachinePhase::kDealt);
        QTest::keyClick(&frame.Machine(), Qt::Key_T);
        QTest::keyClick(&frame.Machine(), Qt::Key_E);
        QTest::qWait(20);
        QVERIFY(watch.seen.isEmpty());
        testing_phase::ReachPhase(play, MachinePhase::kBetweenHands);
    }
}

void MainFrameTest::idleWorkFollowsInput() {
    // The wait at start-up: 101 steps, then none until the next input.
    QTRY_COMPARE(app->IdleSteps(), 101L);
    QTest::qWait(30);
    QCOMPARE(app->IdleSteps(), 101L);

    PokerGame& play = app->PlayMachine().State();
    const int shuffles = play.deck.shuffleCount;
    Prepare(kCoinMenu);
    const_cast<QAction*>(ActionOf(Popup(kCoinMenu), cmd::kCoinDollar))->trigger();
    QVERIFY(app->Store().IsDirty());
    QTest::keyClick(&app->MainWindow(), Qt::Key_X);
    QTRY_COMPARE(app->IdleSteps(), 202L);
    QTest::qWait(30);
    QCOMPARE(app->IdleSteps(), 202L);
    QCOMPARE(play.deck.shuffleCount - shuffles, 101);
    QVERIFY(!app->Store().IsDirty());  // the coin reached the game file
    ProfileFile reader;
    QCOMPARE(reader.GetString("main", "Coin", "", 16, app->Doc().CurrentGameFile()),
             std::string("1.00"));

    // Preset play leaves the deck alone.
    play.flow.dealPresetCards = 1;
    const auto order = play.deck.order;
    QTest::keyClick(&app->MainWindow(), Qt::Key_X);
    QTRY_COMPARE(app->IdleSteps(), 303L);
    QVERIFY(play.deck.order == order);
}

// A hand's pauses run the event loop, and with it the idle timer, while the deck must not be
// shuffled: the steps are kept for the hand's end, which starts a full wait without any input. And
// hands clicked one after another without a pointer move (the right button deals, a pile is
// picked) are never the same deal again.
void MainFrameTest::idleWorkWaitsForTheHandsEnd() {
    QTRY_COMPARE(app->IdleSteps(), 101L);
    CMainFrame& frame = app->MainWindow();
    CQuintorView& machine = frame.Machine();
    PokerGame& play = app->PlayMachine().State();
    play.settings.sounds = 0;
    play.settings.credits.Set(10000);
    frame.RunCommand(cmd::kModeCasino);
    frame.RunCommand(cmd::kSpeedNormal);

    QTest::keyClick(&machine, Qt::Key_Space);  // the deal, with its pauses
    QVERIFY(play.flow.Holding());
    QTest::qWait(120);
    QCOMPARE(app->IdleSteps(), 101L);  // none while the deal ran or the hand is held
    const int shuffles = play.deck.shuffleCount;
    QTest::keyClick(&machine, Qt::Key_Space);  // the draw
    QVERIFY(play.flow.HandOver());
    QTRY_COMPARE(app->IdleSteps(), 202L);
    QCOMPARE(play.deck.shuffleCount - shuffles, 101);
    QTest::qWait(30);
    QCOMPARE(app->IdleSteps(), 202L);

    frame.RunCommand(350);  // Pick Em Poker
    frame.RunCommand(cmd::kSpeedFast);
    const Rect& pile = machine.Layout().cards[3];
    const QPoint pilePoint(pile.left + 1, pile.top + 1);
    const QPoint elsewhere(2, machine.height() - 2);
    QVector<std::array<int, 5>> deals;
    for (int hand = 0; hand < 6; ++hand) {
        QTest::mouseClick(&machine, Qt::RightButton, {}, elsewhere);
        QVERIFY(play.flow.Holding());
        deals << play.cards.dealtHand;
        QTest::mouseClick(&machine, Qt::LeftButton, {}, pilePoint);
        QVERIFY(play.flow.HandOver());
        QTest::qWait(10);
    }
    for (int i = 1; i < deals.size(); ++i) QVERIFY2(deals[i] != deals[i - 1], "a deal repeated");
}

// However small the player drags the window, the machine keeps the room its layout needs.
void MainFrameTest::theWindowKeepsTheMachinesRoom() {
    CMainFrame& frame = app->MainWindow();
    frame.showNormal();
    frame.resize(400, 300);
    QTRY_VERIFY(frame.Machine().width() >= kMachineMinWidth);
    QCOMPARE(frame.Machine().width(), kMachineMinWidth);
    QCOMPARE(frame.Machine().height(), kMachineMinHeight);
    QCOMPARE(frame.Machine().Layout().cx, kMachineMinWidth);
    const ScreenLayout& L = frame.Machine().Layout();
    for (const Rect& r : {L.cards[4], L.holdButtons[4], L.deal, L.bet1, L.maxBet, L.dblUp,
                          L.creditsBox, L.coinSign}) {
        QVERIFY(r.Right() <= frame.Machine().width() && r.Bottom() <= frame.Machine().height());
    }
    QVERIFY(frame.grab().save(ScreenshotDir() + "/main_frame_smallest.png"));
}

// Where the window is wider than the machine needs, the panel stands beside it, the machine
// keeping the width its cards need; narrower, or turned off in Options, it is hidden.
void MainFrameTest::theTrainerPanelStandsBesideAWideMachine() {
    CMainFrame& frame = app->MainWindow();
    frame.showNormal();
    const struct {
        int cx, cy;
        bool shown;
    } sizes[] = {{1920, 1080, true},
                 {1366, 768, true},
                 {1024, 768, false},
                 {640, 480, false},
                 // Straight down from the widest: the shown panel holds the window no wider.
                 {1920, 1080, true},
                 {1024, 768, false},
                 {1920, 1080, true},
                 {640, 480, false},
                 {1366, 768, true},
                 {640, 480, false}};
    for (const auto& size : sizes) {
        frame.resize(size.cx, size.cy);
        QTRY_COMPARE(frame.width(), size.cx);
        QTest::qWait(20);
        const QString what = QStringLiteral("%1x%2").arg(size.cx).arg(size.cy);
        QVERIFY2(frame.Panel().isVisible() == size.shown, qPrintable(what));
        const CQuintorView& machine = frame.Machine();
        QVERIFY2(machine.width() >= MachineWidthNeeded(machine.height()) ||
                     machine.width() >= frame.centralWidget()->width(),
                 qPrintable(what));
        if (size.shown) {
            const QRect panel = frame.Panel().geometry();
            QVERIFY(panel.left() >= machine.geometry().right());
            QVERIFY(panel.right() < frame.centralWidget()->width());
            QVERIFY(panel.width() >= kTrainerPanelMinWidth);
            // The panel's contents fit it: nothing is cut at its bottom.
            QVERIFY(frame.Panel().minimumSizeHint().height() <= panel.height());
        }
        QVERIFY(frame.grab().save(ScreenshotDir() + "/trainer_panel_" + what + ".png"));
    }

    // With a progressive meter its line joins the table's: every text of the panel keeps the
    // room its wrapped lines need, inside the panel.
    ProgressiveMeter meter;
    meter.on = true;
    meter.micros = MeterMicrosOf(2501.12);
    meter.resetMicros = MeterMicrosOf(2000.0);
    app->PlayMachine().SetMeter(meter, false);
    for (const int cx : {1920, 1366}) {
        frame.resize(cx, 768);
        QTRY_COMPARE(frame.width(), cx);
        QTest::qWait(20);
        QVERIFY(frame.Panel().isVisible());
        frame.Panel().Refresh();
        QVERIFY(frame.Panel().Meter()->isVisible());
        for (const QLabel* label : frame.Panel().findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QString what = QStringLiteral("%1: %2").arg(cx).arg(label->text());
            const QRect box(label->mapTo(&frame.Panel(), QPoint(0, 0)), label->size());
            QVERIFY2(frame.Panel().rect().contains(box), qPrintable(what));
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(what));
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            QVERIFY2(label->height() >= needed, qPrintable(what));
        }
    }
    QVERIFY(frame.grab().save(ScreenshotDir() + "/trainer_panel_meter_1366x768.png"));
    app->PlayMachine().SetMeter(ProgressiveMeter{}, false);

    frame.resize(1920, 1080);
    QTRY_VERIFY(frame.Panel().isVisible());
    Prepare(kOptionsMenu);
    auto* item = Popup(kOptionsMenu)->findChild<QAction*>(QStringLiteral("trainerPanelItem"));
    QVERIFY(item != nullptr && item->isChecked());
    item->trigger();
    QTRY_VERIFY(!frame.Panel().isVisible());
    QTRY_COMPARE(frame.Machine().width(), frame.centralWidget()->width());
    Prepare(kOptionsMenu);
    item = Popup(kOptionsMenu)->findChild<QAction*>(QStringLiteral("trainerPanelItem"));
    QVERIFY(!item->isChecked());
    item->trigger();
    QTRY_VERIFY(frame.Panel().isVisible());
}

// With the table's card at hand the rule that fits the dealt hand is lit; the hint outlines best
// play's cards and holds none; the session's figures follow the statistics.
void MainFrameTest::thePanelLightsTheRuleAndHints() {
    CMainFrame& frame = app->MainWindow();
    frame.showNormal();
    frame.resize(1920, 1080);
    QTRY_VERIFY(frame.Panel().isVisible());
    PokerGame& play = app->PlayMachine().State();
    play.settings.sounds = 0;
    play.settings.credits.Set(1000);
    frame.RunCommand(cmd::kModeCasino);
    frame.RunCommand(cmd::kSpeedFast);
    const StrategyCard card = testing_support::SmallJacksCard();
    frame.Panel().SetStrategyCards([&card] { return &card; });
    CQuintorView& machine = frame.Machine();
    machine.SetDrawLogEnabled(true);

    const struct {
        std::initializer_list<const char*> deck;
        int rule;
        const char* hint;
    } hands[] = {
        {{"KS", "7H", "KH", "4C", "2D", "9S", "2C", "3S", "8D", "TH"}, 1, "hint 1 3"},
        {{"2H", "7H", "9H", "KH", "4C", "9S", "2C", "3S", "8D", "TS"}, 2, "hint 1 2 3 4"},
        {{"5S", "7H", "5H", "9C", "2D", "9S", "2C", "3S", "8D", "TH"}, 3, "hint 1 3"},
    };
    for (const auto& h : hands) {
        if (play.flow.Holding()) machine.PressDealDraw();
        QVERIFY(testing_session::StackDeck(play, h.deck));
        machine.PressDealDraw();
        QVERIFY(play.flow.Holding());
        QCOMPARE(frame.Panel().Figures().litRule, h.rule);
        const QListWidgetItem* lit = frame.Panel().Rules()->item(h.rule - 1);
        QVERIFY(lit->font().bold());
        QVERIFY(!frame.Panel().Rules()->item(h.rule == 1 ? 1 : 0)->font().bold());

        machine.DrawLog().clear();
        frame.Panel().HintButton()->click();
        QVERIFY(std::find(machine.DrawLog().begin(), machine.DrawLog().end(), h.hint) !=
                machine.DrawLog().end());
        QVERIFY(frame.Panel().Hint()->text().startsWith(QLatin1String("Best play:")));
        QCOMPARE(play.cards.held, (std::array<std::uint8_t, 5>{}));
        // The ? key marks the same cards.
        machine.DrawLog().clear();
        QTest::keyClick(&machine, Qt::Key_Question);
        QVERIFY(std::find(machine.DrawLog().begin(), machine.DrawLog().end(), h.hint) !=
                machine.DrawLog().end());
    }
    QVERIFY(frame.grab().save(ScreenshotDir() + "/trainer_panel_lit_rule.png"));
    machine.PressDealDraw();
    QCOMPARE(frame.Panel().Figures().litRule, 0);
    QVERIFY(!frame.Panel().HintButton()->isEnabled());

    play.stats.session.handsPlayed = 200;  // single hands: a round each
    play.stats.session.roundsPlayed = 200;
    play.stats.session.playErrors = 10;
    play.stats.sessionErrCost = 3.0;
    frame.RunCommand(cmd::kModeWarning);
    const TrainerFigures& f = frame.Panel().Figures();
    QCOMPARE(f.correctPct, 95.0);
    QCOMPARE(f.costPer100, 1.5);
    QVERIFY(f.checked);
    QVERIFY(frame.Panel().Session()->text().contains(QLatin1String("$3.00 ($1.50 per 100 hands)")));
    // The same hands played in rounds of ten: one hold a round, so ten errors in twenty holds.
    play.stats.session.roundsPlayed = 20;
    frame.RunCommand(cmd::kModeWarning);
    QCOMPARE(f.correctPct, 50.0);
    QCOMPARE(f.costPer100, 1.5);

    // At a progressive meter the panel says which meter the card in use was made for.
    StrategyCard atMeter = testing_support::SmallJacksCard();
    atMeter.meterRoyal = 4801;
    frame.Panel().SetStrategyCards([&atMeter] { return &atMeter; });
    ProgressiveMeter meter;
    meter.on = true;
    meter.micros = 1'250'000'000;
    meter.resetMicros = meter.micros;
    app->PlayMachine().SetMeter(meter, false);
    frame.RunCommand(cmd::kModeWarning);
    QVERIFY2(frame.Panel().Meter()->text().contains(
                 QLatin1String("\nStrategy card: Made for a progressive royal flush of 4,801 "
                               "credits at five coins: a meter of ")),
             qPrintable(frame.Panel().Meter()->text()));
    app->PlayMachine().SetMeter(ProgressiveMeter{}, false);
    frame.Panel().SetStrategyCards([&card] { return &card; });
}

void MainFrameTest::helpPageDescribesTheMachine() {
    const QString page = QString::fromUtf8(HelpPageHtml());
    for (const char* words : {"Casino", "Warning", "AutoHold", "Error Log", "Fixed Hand", "Space",
                              "Cash Out", "Ctrl+N", "F1"}) {
        // The word itself is the failure message, so a missing topic is named.
        QVERIFY2(page.contains(QLatin1String(words)), words);
    }
}

// Each special game's rule or bonus has its page, named by what the table's rules say; a plain
// game has none.
void MainFrameTest::specialGamesHaveTheirHelpPages() {
    PokerGame& play = app->PlayMachine().State();
    const struct {
        int id;
        const char* name;
        QStringList pages;
    } cases[] = {
        {300, "Jacks or Better", {}},
        {350, "Pick Em Poker", {"pick-em"}},
        {351, "Sneak Peak Poker", {"sneak-peak"}},
        {318, "Dbl Draw Bonus", {"double-draw"}},
        {352, "Red and Black Poker", {"red-and-black"}},
        {354, "Spin Bonus Poker", {"spin"}},
        {355, "Target Bonus Poker", {"target"}},
        {353, "5 Card Charlie", {"charlie"}},
        {313, "5 Aces Bonus Poker", {"five-aces"}},
        {317, "One-Eyed Jacks", {"one-eyed-jacks"}},
    };
    for (const auto& c : cases) {
        app->PlayMachine().SelectGame(c.id, c.name, 0);
        QStringList keys;
        for (const GameHelpPage* page : GameHelpPagesFor(*play.rules)) {
            keys << QString::fromUtf8(page->key);
            // The page names its game and says what it does.
            const QString html = QString::fromUtf8(page->html);
            QVERIFY2(html.contains(QLatin1String("The rule.")) ||
                         html.contains(QLatin1String("The bonus.")),
                     page->key);
        }
        QVERIFY2(keys == c.pages, c.name);
    }
    // Every page the manual links to exists.
    const QString manual = QString::fromUtf8(HelpPageHtml());
    for (const GameHelpPage& page : GameHelpPages()) {
        QVERIFY2(manual.contains(QStringLiteral("href=\"page:%1\"").arg(QLatin1String(page.key))),
                 page.key);
    }
    QVERIFY(FindGameHelpPage("no such page") == nullptr);
}

// The first deal of a special game shows its page; with "Show this again" left off it never comes
// again, with it on it comes at the game's next first deal. A plain game shows nothing.
void MainFrameTest::aGamesPageComesAtItsFirstDealUntilTurnedOff() {
    CQuintorView& machine = app->MainWindow().Machine();
    PokerGame& play = app->PlayMachine().State();
    play.settings.sounds = 0;
    play.settings.credits.Set(1000);
    app->MainWindow().RunCommand(cmd::kModeCasino);
    app->MainWindow().RunCommand(cmd::kSpeedFast);
    QStringList shown;
    bool again = true;
    app->SetGameHelpWindow([&](const GameHelpPage& page) {
        shown << QString::fromUtf8(page.key);
        return again;
    });
    const auto firstDeal = [&](int id) {
        app->Doc().OnSwitchGame(id);
        QCOMPARE(play.ident.gameId, id);
        machine.PressDealDraw();  // deal
        QTest::qWait(20);
        machine.PressDealDraw();  // draw
        machine.PressDealDraw();  // a second deal of the same game offers nothing
        QTest::qWait(20);
    };
    firstDeal(300);
    QCOMPARE(shown, QStringList{});
    // 5 Card Charlie: no bonus round can start and hold the next deal up.
    firstDeal(353);  // "Show this again" on
    QCOMPARE(shown, QStringList{"charlie"});
    again = false;
    firstDeal(300);
    firstDeal(353);  // shown again, now turned off
    QCOMPARE(shown, (QStringList{"charlie", "charlie"}));
    firstDeal(300);
    firstDeal(353);
    firstDeal(317);  // another game's page is its own
    QCOMPARE(shown, (QStringList{"charlie", "charlie", "one-eyed-jacks"}));
    QCOMPARE(ProfileFile().GetInt(kGameHelpSection, "charlie", 1, InDir("Quintor.ini")), 0);
}

// F1 opens Help on the page of the game played, with the contents beside it; a link of the manual
// goes to its page.
void MainFrameTest::helpOpensOnTheGamesPage() {
    CMainFrame& frame = app->MainWindow();
    frame.RunCommand(352);  // Red and Black Poker
    QString title, row, text, linked;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        title = dialog->windowTitle();
        auto* contents = dialog->findChild<QListWidget*>(QStringLiteral("contents"));
        auto* page = dialog->findChild<QTextBrowser*>(QStringLiteral("page"));
        rows = contents->count();
        row = contents->currentItem()->text();
        text = page->toPlainText();
        contents->setCurrentRow(0);
        emit page->anchorClicked(QUrl(QStringLiteral("page:charlie")));
        linked = contents->currentItem()->text();
        dialog->grab().save(ScreenshotDir() + "/help_charlie.png");
        dialog->reject();
    });
    QTest::keyClick(&frame.Machine(), Qt::Key_F1);
    QCOMPARE(title, QStringLiteral("Quintor Help"));
    QCOMPARE(rows, static_cast<int>(GameHelpPages().size()) + 1);
    QCOMPARE(row, QStringLiteral("Red and Black Poker"));
    QVERIFY(text.contains(QLatin1String("The first guess is always right")));
    QCOMPARE(linked, QStringLiteral("5 Card Charlie"));
}

void MainFrameTest::screenshotsWithAMenuOpen() {
    CMainFrame& frame = app->MainWindow();
    app->PlayMachine().State().settings.sounds = 0;
    for (const auto& [position, name] :
         {std::pair{static_cast<int>(kOptionsMenu), "main_frame_options_menu.png"},
          std::pair{static_cast<int>(kGamesMenu), "main_frame_games_menu.png"}}) {
        QMenu* popup = Popup(position);
        frame.menuBar()->setActiveAction(popup->menuAction());
        QTRY_VERIFY(popup->isVisible());
        QTest::qWait(50);

        QPixmap shot = frame.grab();
        {
            QPainter painter(&shot);
            painter.drawPixmap(frame.mapFromGlobal(popup->pos()), popup->grab());
        }
        QVERIFY(!shot.isNull());
        const QString path = ScreenshotDir() + "/" + QLatin1String(name);
        QVERIFY(shot.save(path));
        QVERIFY(QFileInfo(path).size() > 0);
        // The popup shows the menu prepared just now, and Options the trainer panel's item.
        QCOMPARE(popup->actions().size(),
                 static_cast<qsizetype>(
                     PreparedPopup(position, app->PlayMachine().State()).items.size() +
                     (position == kOptionsMenu ? 1 : 0)));
        popup->close();
        frame.menuBar()->setActiveAction(nullptr);
        QTRY_VERIFY(!popup->isVisible());
    }
}

// Games, Jacks or Better, 8/5: the game's entry opens its tables with their names and returns,
// the machine's checked, and the one chosen is played. While a hand is held the entry is greyed.
void MainFrameTest::aGamesTableIsTwoClicksAway() {
    CMainFrame& frame = app->MainWindow();
    PokerGame& play = app->PlayMachine().State();
    play.settings.sounds = 0;
    QMenu* games = Popup(kGamesMenu);
    frame.menuBar()->setActiveAction(games->menuAction());
    QTRY_VERIFY(games->isVisible());
    QAction* jacks = const_cast<QAction*>(ActionOf(games, 300));
    QVERIFY(jacks != nullptr && jacks->menu() != nullptr);
    QVERIFY(jacks->isChecked());
    QMenu* tables = jacks->menu();
    QCOMPARE(tables->title(), QStringLiteral("Jacks or Better"));
    QStringList texts;
    for (const QAction* a : tables->actions()) texts << a->text();
    QCOMPARE(texts, (QStringList{"9/6  99.54%", "9/5  98.45%", "8/6  98.39%", "8/5  97.30%",
                                 "7/5  96.15%", "6/5  95.00%"}));
    QVERIFY(tables->actions().at(0)->isChecked());
    QVERIFY(!tables->actions().at(3)->isChecked());
    QVERIFY(ActionOf(games, 309)->menu() == nullptr);  // a single table: the game alone

    games->setActiveAction(jacks);
    tables->popup(games->mapToGlobal(games->actionGeometry(jacks).topRight()));
    QTRY_VERIFY(tables->isVisible());
    QTest::qWait(50);
    QPixmap shot = frame.grab();
    {
        QPainter painter(&shot);
        painter.drawPixmap(frame.mapFromGlobal(games->pos()), games->grab());
        painter.drawPixmap(frame.mapFromGlobal(tables->pos()), tables->grab());
    }
    const QString path = ScreenshotDir() + "/main_frame_games_tables.png";
    QVERIFY(shot.save(path));

    tables->actions().at(3)->trigger();
    tables->close();
    games->close();
    frame.menuBar()->setActiveAction(nullptr);
    QCOMPARE(play.ident.gameId, 300);
    QCOMPARE(play.ident.activeTable, 3);
    QCOMPARE(QString::fromStdString(play.rules->payTable.name), QStringLiteral("8/5"));
    Prepare(kGamesMenu);
    QVERIFY(ActionOf(Popup(kGamesMenu), GameTableCommand(300, 3))->isChecked());
    QVERIFY(!ActionOf(Popup(kGamesMenu), GameTableCommand(300, 0))->isChecked());

    play.settings.mode = kModeCasino;
    testing_phase::ReachPhase(play, MachinePhase::kDealt);
    Prepare(kGamesMenu);
    QVERIFY(!ActionOf(Popup(kGamesMenu), 300)->isEnabled());
    QVERIFY(!ActionOf(Popup(kGamesMenu), GameTableCommand(300, 1))->isEnabled());
    frame.RunCommand(GameTableCommand(300, 1));
    QCOMPARE(play.ident.activeTable, 3);
    testing_phase::ReachPhase(play, MachinePhase::kBetweenHands);
    frame.RunCommand(GameTableCommand(300, 1));
    QCOMPARE(play.ident.activeTable, 1);
}

void MainFrameTest::dialogsGiveTheKeyboardBack() {
    CMainFrame& frame = app->MainWindow();
    CQuintorView& machine = frame.Machine();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QCOMPARE(QApplication::focusWidget(), &machine);
    PokerGame& play = app->PlayMachine().State();
    play.settings.sounds = 0;

    struct Opener {
        const char* what;
        std::function<void()> open;
    };
    const std::vector<Opener> openers = {
        {"About box", [&] { frame.RunCommand(cmd::kAppAbout); }},
        {"Help Index", [&] { frame.RunCommand(cmd::kHelpIndex); }},
        // DEAL without the credits for the bet asks for money.
        {"Enter Dollar Amount",
         [&] {
             play.settings.credits.Set(0);
             machine.PressDealDraw();
         }},
    };
    for (const Opener& o : openers) {
        RejectNextDialog();
        o.open();
        QTRY_VERIFY2(QApplication::focusWidget() == &machine, o.what);
        QVERIFY2(frame.isActiveWindow(), o.what);
        // The keys reach the machine again: B raises the bet.
        play.settings.bet = 1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        QVERIFY2(play.settings.bet == 2, o.what);
    }
}

// A second copy on the same data directory says so and stops before it touches a file; once the
// first copy is gone the lock is gone too.
void MainFrameTest::aSecondCopyOnTheSameFilesStops() {
    const std::string d = dir->path().toStdString();
    const std::string settings = InDir("Quintor.ini");
    // Taken before the second copy starts; the same time afterwards shows that the settings file
    // was not rewritten.
    const auto written = std::filesystem::last_write_time(settings);
    QVERIFY(std::filesystem::exists(InDir(kLockFileName)));
    {
        // The second copy gets its own answers, so its message does not mix with those of the
        // first. The block destroys the refused copy before the lock file is checked, which shows
        // that its destructor leaves the lock alone.
        ScriptedDialogs second;
        CQuintorApp copy(&second, &second);
        QVERIFY(!copy.InitInstance(ProgramFileSet(d, "")));
        QCOMPARE(second.messages.size(), std::size_t{1});
        // find returning 0 means that the message begins with this text; what follows the
        // directory is left open.
        QVERIFY(second.messages[0].find("Quintor is already running on the files in \"" + d) == 0);
    }
    QCOMPARE(std::filesystem::last_write_time(settings), written);
    QVERIFY(std::filesystem::exists(InDir(kLockFileName)));  // still the first copy's
    // Ends the first copy ahead of cleanup, where resetting the now empty pointer does nothing.
    app.reset();
    QVERIFY(!std::filesystem::exists(InDir(kLockFileName)));
    ScriptedDialogs third;
    CQuintorApp again(&third, &third);
    // This start finds the files already renamed by the first one and must come up without a
    // message.
    QVERIFY(again.InitInstance(ProgramFileSet(d, "")));
    QVERIFY(third.messages.empty());
}

// A SIGTERM (a shutdown, kill) is an Exit: what only the machine held reaches the files, and the
// program does not die before it is written.
void MainFrameTest::sigtermSavesAsExitDoes() {
    PokerGame& play = app->PlayMachine().State();
    const std::string gameFile = play.files.gameFile;
    play.settings.speed = 3;  // changed in memory only: no save point writes the speed
    play.settings.mode = kModeAutoHold;
    QCOMPARE(ProfileFile().GetInt("main", "Speed", 0, gameFile), 2);
    QVERIFY(std::raise(SIGTERM) == 0);
    QTRY_COMPARE(ProfileFile().GetInt("main", "Speed", 0, gameFile), 3);
    QCOMPARE(ProfileFile().GetInt("main", "Mode", 0, gameFile), static_cast<int>(kModeAutoHold));
    QCOMPARE(QString::fromStdString(
                 ProfileFile().GetString("main", "CurrGame", "", 256, InDir("Quintor.ini"))),
             QString::fromStdString(gameFile));
}

}  // namespace quintor

QTEST_MAIN(quintor::MainFrameTest)
#include "main_frame_test.moc"
