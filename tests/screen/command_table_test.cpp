// Every menu item, key and click of the running program, in each state a player meets: between
// hands, holding a dealt hand, holding a fixed hand, and between hands with DBL UP offered. Each
// row of the tables says what the command does there (or that it does nothing, where the menu
// greys it); the test carries it out as a player would, through the menu bar's actions and real
// mouse and key events, and looks at what happened.

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/quintor_app.h"
#include "document/command_ids.h"
#include "document/main_menu.h"
#include "document/quintor_doc.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"
#include "screen/pacing.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"
#include "tests/screen/app_session.h"
#include "tests/support/machine_phases.h"

namespace quintor {

namespace {

using testing_session::ModalLog;
using testing_session::ScriptedAnswers;

// The menus are tried in the first four; the stages' menus are the machine's own business.
enum State {
    kBetweenHands,
    kHolding,
    kFixedHandHeld,
    kDoubleUpOffered,
    kMenuStates,
    // Takes the value of kMenuStates, which is 4, so the states stay dense from 0 to 5. The menu
    // test loops up to kMenuStates and the key test up to kStates. A state added before
    // kMenuStates joins both tests, one added after it joins the key test alone.
    kPickEmHolding = kMenuStates,
    kDoubleUpStage,
    kStates
};
// Indexed by State, so the names must keep the order of the enumerators. They appear only in
// failure messages.
const char* const kStateNames[kStates] = {"between hands",        "holding",
                                          "fixed hand held",      "double up offered",
                                          "Pick 'Em piles shown", "double-up stage"};

// What a command, key or click did, seen from outside.
enum class Does {
    kNothing,
    kDeal,
    kDraw,
    kRedeal,  // a fixed hand dealt again
    kHold,    // flips the hold of one position
    kBetOne,
    kBetMax,
    kDoubleUp,
    kShowCash,
    kCashOut,
    kZeroStats,
    kMoreHands,  // the next Hands choice, back to one after ten
    kDialog,     // opens the modal window titled `title`
};

// title is read only for kDialog and position only for kHold. Positions count from 0 here, while
// the keys and row names count from 1.
struct Outcome {
    Does does = Does::kNothing;
    const char* title = "";
    int position = 0;  // kHold
};

Outcome Nothing() {
    return {};
}
Outcome Act(Does d) {
    return {d};
}
Outcome Dialog(const char* title) {
    return {Does::kDialog, title};
}
// The empty title is a placeholder needed to reach position in the aggregate initialisation.
Outcome Hold(int position) {
    return {Does::kHold, "", position};
}

// What the checks compare before and after.
struct Snapshot {
    MachinePhase phase;
    bool handOver, inDoubleUp, doubleUpOffered, showDollar;
    std::array<int, 5> hand;
    std::array<std::uint8_t, 5> held;
    int bet, credits, sounds, doubleUpEnabled, mode, speed, gameId, hands;
    double coin;
    long handsPlayed, playErrors;
    std::uint8_t preset;
    std::string message;
};

// The fixed hand of the fixed-hand state.
const std::array<const char*, 5> kFixedHand{"KS", "QS", "JS", "4D", "9C"};

}  // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test finds the private slots by name: initTestCase runs before the two tests and
    // cleanupTestCase after them.
    void initTestCase();
    void cleanupTestCase();
    void everyMenuItemActsUnlessTheMenuGreysIt();
    void everyKeyAndClickActsInEveryState();

  private:
    PokerGame& Play() { return app->PlayMachine().State(); }
    CMainFrame& Frame() { return app->MainWindow(); }
    CQuintorView& Machine() { return Frame().Machine(); }
    Snapshot Take();
    // Puts the running machine into the state as a player would get there.
    void Enter(State state);
    // Whether `outcome` is what happened between before and now; otherwise says what differs.
    QString Check(const Outcome& outcome, const Snapshot& before, const QStringList& dialogs);
    QAction* MenuAction(int id);
    void Key(int key, Qt::KeyboardModifiers atPress = Qt::NoModifier,
             Qt::KeyboardModifiers atRelease = Qt::NoModifier);
    void Mouse(QEvent::Type type, Qt::MouseButton button, const Rect& r);

    // The application is handed plain pointers to ui and to pacer and works on files in dir, so it
    // has to go before all three. Since pacer is declared after app, the default destruction order
    // would not do this; cleanupTestCase resets app first.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedAnswers> ui;
    std::unique_ptr<CQuintorApp> app;
    // Deck indices of kFixedHand, looked up once in initTestCase. Enter deals them as the preset
    // cards and Check compares a dealt hand with them.
    std::array<int, 5> fixedCards{};
    ZeroPacer pacer;
};

// Builds the session in the order it depends on: directory, shipped files, scripted answers, then
// the application that uses them. The deck lookups come last because they need the game that
// InitInstance has set up.
void CommandTableTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);  // File Exit is one of the rows
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    testing_session::CopyShippedFiles(dir->path().toStdString());
    ui = std::make_unique<ScriptedAnswers>();
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    QVERIFY(app->InitInstance(ProgramFileSet(dir->path().toStdString(), "")));
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    // The double-up stage's fixed pauses last seconds; what the rows look at does not wait.
    Machine().SetPacer(&pacer);
    // A user game with its table, for the User Games submenu.
    ProfileFile& store = app->Store();
    // Entry 3 gives the game with id 9003 the name My Game, and the copied Jacks or Better section
    // becomes its pay table. Id 9004 gets neither, which is what the Pay Table Manager row of the
    // menu test relies on.
    const std::string ini = app->Doc().Files().settingsFile;
    store.WriteString("User Games", "3", "9003,My Game", ini);
    store.WriteSection("My Game(0)", store.GetSection("Jacks or Better(0)", ini), ini);
    for (int i = 0; i < 5; ++i) {
        fixedCards[static_cast<std::size_t>(i)] = testing_session::CardIndex(Play(), kFixedHand[i]);
    }
}

// Explicit resets fix the order: the application goes while its answers, its pacer and its
// directory still exist.
void CommandTableTest::cleanupTestCase() {
    app.reset();
    ui.reset();
    dir.reset();
}

Snapshot CommandTableTest::Take() {
    const PokerGame& p = Play();
    return {p.flow.Phase(),
            p.flow.HandOver(),
            p.flow.InDoubleUp(),
            p.flow.DoubleUpOffered(),
            p.settings.showDollar != 0,
            p.cards.hand,
            p.cards.held,
            p.settings.bet,
            static_cast<int>(p.settings.credits),
            p.settings.sounds,
            p.settings.doubleUpEnabled,
            p.settings.mode,
            p.settings.speed,
            p.ident.gameId,
            p.settings.handsPerRound,
            p.settings.coinValue,
            p.stats.session.handsPlayed,
            p.stats.game.playErrors,
            p.flow.dealPresetCards,
            Machine().MessageText()};
}

void CommandTableTest::Enter(State state) {
    PokerGame& play = Play();
    CQuintorDoc& doc = app->Doc();
    if (!Frame().isVisible()) Frame().show();
    // A double-up stage left by a row ends with its pick (its question answered No).
    while (play.flow.InDoubleUp()) {
        ModalLog answer;
        Machine().PickDoubleUpCard(2);
    }
    if (play.ident.gameId != 300) doc.OnCommand(300);
    doc.OnCommand(cmd::kModeAutoHold);  // ends a hand or preset play: between hands
    if (std::abs(play.settings.coinValue - 0.25) > 0.001) doc.ChangeCoin(0.25);
    PlayerSettings& s = play.settings;
    s.credits.Set(100);
    s.bet = 2;
    s.sounds = 0;
    s.speed = 3;
    s.delayLong = s.delayShort = 1;
    s.doubleUpEnabled = 1;
    s.showDollar = 0;
    // The states are those of single hands (a round of several has no double up).
    if (s.handsPerRound != 1) doc.OnCommand(cmd::kHandsOne);
    testing_phase::ReachPhase(play, MachinePhase::kBetweenHands);
    play.stats.game.playErrors = 0;
    Machine().Repaint();

    switch (state) {
        case kBetweenHands:
            break;
        case kHolding:
            QVERIFY(testing_session::StackDeck(
                play, {"AS", "KD", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"}));
            Machine().PressDealDraw();
            QVERIFY(!play.flow.HandOver());
            break;
        case kFixedHandHeld:
            play.cards.setCards = fixedCards;
            play.flow.dealPresetCards = 1;
            Machine().PressDealDraw();
            QVERIFY(!play.flow.HandOver());
            QCOMPARE(play.cards.hand, fixedCards);
            break;
        case kDoubleUpOffered:
            // Two pair, held as dealt.
            QVERIFY(testing_session::StackDeck(
                play, {"AS", "AH", "KC", "KD", "9S", "2C", "3D", "5S", "8H", "TC"}));
            Machine().PressDealDraw();
            play.cards.held = {1, 1, 1, 1, 0};
            Machine().PressDealDraw();
            QVERIFY(play.flow.DoubleUpOffered());
            break;
        case kPickEmHolding:
            // Pile 4 makes three aces, pile 5 keeps the pair only.
            app->Doc().OnCommand(350);
            QVERIFY(testing_session::StackDeck(
                play, {"AS", "AH", "AD", "3C", "4D", "2C", "7H", "9S", "5D", "6C"}));
            Machine().PressDealDraw();
            QVERIFY(!play.flow.HandOver());
            break;
        case kDoubleUpStage:
            Enter(kDoubleUpOffered);
            // Every card of the player's beats the dealer's.
            Machine().SetDoubleUpCards([](PokerGame& game) {
                std::array<int, 5> next{};
                const std::array<const char*, 5> codes{"KH", "KS", "KC", "KD", "2C"};
                for (std::size_t i = 0; i < 5; ++i) {
                    next[i] = testing_session::CardIndex(game, codes[i]);
                }
                return next;
            });
            Machine().StartDoubleUpStage();
            QVERIFY(play.flow.InDoubleUp());
            return;
        case kStates:
            break;
    }
    play.settings.credits.Set(100);
    play.stats.session.handsPlayed = 17;
    Machine().RedrawMeters();
}

QString CommandTableTest::Check(const Outcome& outcome, const Snapshot& b,
                                const QStringList& dialogs) {
    const Snapshot a = Take();
    const auto expect = [](bool ok, const char* what) { return ok ? QString() : QString(what); };
    if (outcome.does == Does::kDialog) {
        return expect(!dialogs.isEmpty() && dialogs.first().startsWith(outcome.title),
                      "the dialog did not open");
    }
    if (!dialogs.isEmpty()) return "opened " + dialogs.first();
    switch (outcome.does) {
        case Does::kNothing: {
            const bool same = a.phase == b.phase && a.hand == b.hand && a.held == b.held &&
                              a.bet == b.bet && a.credits == b.credits &&
                              a.showDollar == b.showDollar && a.handsPlayed == b.handsPlayed &&
                              a.message == b.message && a.hands == b.hands && ui->messages.empty();
            return expect(same, "something changed");
        }
        case Does::kDeal:
            return expect(b.handOver && !a.handOver && a.credits == b.credits - b.bet, "no deal");
        case Does::kDraw:
            return expect(!b.handOver && a.handOver, "no draw");
        case Does::kRedeal:
            return expect(!a.handOver && a.hand == fixedCards && a.credits == b.credits &&
                              Machine().MessageText() == "HOLD/DRAW",
                          "the fixed hand was not dealt again");
        case Does::kHold: {
            const auto i = static_cast<std::size_t>(outcome.position);
            auto flipped = b.held;
            flipped[i] = flipped[i] != 0 ? 0 : 1;
            return expect(a.held == flipped && a.handOver == b.handOver,
                          "the hold did not flip alone");
        }
        case Does::kBetOne:
            return expect(a.bet == b.bet + 1, "the bet did not go up by one");
        case Does::kBetMax:
            return expect(a.bet == 5, "the bet is not the most");
        case Does::kDoubleUp:
            return expect(a.inDoubleUp, "no double-up stage");
        case Does::kShowCash:
            return expect(a.showDollar != b.showDollar, "credits and cash did not switch");
        case Does::kCashOut:
            return expect(a.credits == 0 && a.message.rfind("Paid $", 0) == 0, "not paid out");
        case Does::kZeroStats:
            return expect(b.handsPlayed != 0 && a.handsPlayed == 0, "the statistics stand");
        case Does::kMoreHands: {
            const int next = b.hands == 1 ? 3 : b.hands == 3 ? 5 : b.hands == 5 ? 10 : 1;
            return expect(a.hands == next, "the hands did not step on");
        }
        case Does::kDialog:
            break;
    }
    return {};
}

// Goes through the shared helper, which emits aboutToShow first, so the enabled state seen is the
// one for the present moment.
QAction* CommandTableTest::MenuAction(int id) {
    return testing_session::MenuAction(Frame(), id);
}

void CommandTableTest::Key(int key, Qt::KeyboardModifiers atPress,
                           Qt::KeyboardModifiers atRelease) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, type == QEvent::KeyPress ? atPress : atRelease);
        QApplication::sendEvent(&Machine(), &e);
    }
}

void CommandTableTest::Mouse(QEvent::Type type, Qt::MouseButton button, const Rect& r) {
    // One pixel inside the top left corner, so the point belongs to the rectangle itself and not
    // to its edge.
    const QPointF pt(r.left + 1, r.top + 1);
    // Qt reports the buttons still down after the event, so a release carries the button as its
    // cause but none as held.
    QMouseEvent e(type, pt, Machine().mapToGlobal(pt), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&Machine(), &e);
}

void CommandTableTest::everyMenuItemActsUnlessTheMenuGreysIt() {
    // What each command does, and whether the menu greys it while a hand is held (a fixed hand is
    // no held hand: its play may be left at any time).
    struct Row {
        int id;
        bool greyedWhileHeld;
        std::function<void()> prepare;  // makes the effect visible
        std::function<QString(State, const Snapshot&, const QStringList&)> acted;
    };
    const auto ok = [](bool b, const char* what) { return b ? QString() : QString(what); };
    const auto opens = [this](const char* title) {
        return [this, title](State, const Snapshot& b, const QStringList& d) {
            return Check(Dialog(title), b, d);
        };
    };
    const auto does = [this](Does what) {
        return [this, what](State, const Snapshot& b, const QStringList& d) {
            return Check(Act(what), b, d);
        };
    };
    const auto flag = [this, ok](auto field) {
        return [this, ok, field](State, const Snapshot& b, const QStringList&) {
            return ok(field(Take()) != field(b), "the option did not change");
        };
    };
    const auto fileDialog = [this, ok](State, const Snapshot&, const QStringList&) {
        return ok(ui->fileDialogs == 1, "no file dialog");
    };
    const auto setting = [this, ok](auto field, auto value) {
        return [this, ok, field, value](State, const Snapshot&, const QStringList&) {
            return ok(field(Take()) == value, "the setting is not the item's");
        };
    };
    const auto mode = [](const Snapshot& s) { return s.mode; };
    const auto coin = [](const Snapshot& s) { return static_cast<int>(s.coin * 100 + 0.5); };
    const auto speed = [](const Snapshot& s) { return s.speed; };
    const auto hands = [](const Snapshot& s) { return s.hands; };
    PokerGame& play = Play();
    const std::string gameFile = app->Doc().CurrentGameFile();

    const std::vector<Row> rows = {
        {cmd::kFileNew, true, {}, fileDialog},
        {cmd::kFileOpen, true, {}, fileDialog},
        {cmd::kFileSave, true, [&] { app->Store().WriteString("main", "Credits", "-1", gameFile); },
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(app->Store().GetInt("main", "Credits", -1, gameFile) == 100,
                       "the game file was not written");
         }},
        {cmd::kFileSaveAs, true, {}, fileDialog},
        {cmd::kAppExit,
         false,
         {},
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(!Frame().isVisible(), "the window stays");
         }},
        {330, true, {}, setting([](const Snapshot& s) { return s.gameId; }, 330)},
        {9003, true, {}, setting([](const Snapshot& s) { return s.gameId; }, 9003)},
        // Options > More Games: a game the Games menu does not show.
        {352, true, {}, setting([](const Snapshot& s) { return s.gameId; }, 352)},
        // A user game without a table is defined in the pay table manager first.
        {9004, true, {}, opens("Pay Table Manager")},
        {cmd::kCashOut, false, {}, does(Does::kCashOut)},
        {cmd::kEnterCredits, false, {}, opens("Enter Dollar Amount")},
        {cmd::kResetStatistics, false, {}, does(Does::kZeroStats)},
        {cmd::kViewErrorLog,
         false,
         {},
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(
                 ui->messages == std::vector<std::string>{"Empty Error Log: No errors in log"},
                 "the empty log was not told");
         }},
        {cmd::kClearErrorLog, true, [&] { play.stats.game.playErrors = 3; },
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(Take().playErrors == 0, "the log was not cleared");
         }},
        {cmd::kEditPayTable, true, {}, opens("Select Game")},
        {cmd::kAssignFixedHand, false, {}, opens("Assign Fixed Hand")},
        {cmd::kProgressiveMeter, true, {}, opens("Progressive Meter")},
        {cmd::kSoundEffects, true, {}, flag([](const Snapshot& s) { return s.sounds; })},
        {cmd::kDoubleUp, true, {}, flag([](const Snapshot& s) { return s.doubleUpEnabled; })},
        {cmd::kShowCash, true, {}, does(Does::kShowCash)},
        {cmd::kCalculateCombinations, false, {}, opens("Combinations")},
        {cmd::kModeCasino, true, {}, setting(mode, 1)},
        {cmd::kModeWarning, true, {}, setting(mode, 2)},
        {cmd::kModeAutoHold, true, [&] { play.settings.mode = kModeCasino; }, setting(mode, 3)},
        {cmd::kModeErrorLog,
         true,
         {},
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(Take().mode == 4 && Take().preset == 1, "not in Error Log mode");
         }},
        {cmd::kModeDrill,
         true,
         {},
         [&, ok](State, const Snapshot&, const QStringList&) {
             return ok(Take().mode == 5 && Take().preset == 1, "not in Drill mode");
         }},
        {cmd::kAutoplay, false, {}, opens("Autoplay Hands")},
        {cmd::kFixedHand,
         true,
         {},
         [&, ok](State state, const Snapshot& b, const QStringList& d) {
             // Fixed Hand during fixed-hand play ends it; otherwise it asks for the hand.
             if (state == kFixedHandHeld) {
                 return ok(Take().preset == 0 && Take().handOver, "fixed-hand play goes on");
             }
             return Check(Dialog("Assign Fixed Hand"), b, d);
         }},
        {cmd::kCoinNickel, false, {}, setting(coin, 5)},
        {cmd::kCoinQuarter, false, [&] { app->Doc().ChangeCoin(1.0); }, setting(coin, 25)},
        {cmd::kCoinHalf, false, {}, setting(coin, 50)},
        {cmd::kCoinDollar, false, {}, setting(coin, 100)},
        // Greyed like a game while a hand is held: the round's hands are dealt.
        {cmd::kHandsOne, true, [&] { play.settings.handsPerRound = 10; }, setting(hands, 1)},
        {cmd::kHandsThree, true, {}, setting(hands, 3)},
        {cmd::kHandsFive, true, {}, setting(hands, 5)},
        {cmd::kHandsTen, true, {}, setting(hands, 10)},
        {cmd::kSpeedFast, false, [&] { play.settings.speed = 1; }, setting(speed, 3)},
        {cmd::kSpeedNormal, false, {}, setting(speed, 2)},
        {cmd::kSpeedSlow, false, {}, setting(speed, 1)},
        {cmd::kAnalyzeGamePlay, false, {}, opens("Game Play Analysis")},
        {cmd::kAnalyzeHand, false, {}, opens("Hand Analysis")},
        {cmd::kAnalyzeGame, false, {}, opens("Game Analysis")},
        // No card is at hand yet: it is made under the meter (closed here, which cancels it).
        {cmd::kAnalyzeStrategy, false, {}, opens("Progress Meter")},
        {cmd::kAnalyzeSkill, false, {}, opens("Skill")},
        {cmd::kAnalyzeBankroll, false, {}, opens("Bankroll")},
        {cmd::kHelpIndex, false, {}, opens("Quintor Help")},
        {cmd::kAppAbout, false, {}, opens("About Quintor")},
    };

    // Every item the menus show has its row (the Edit items aside).
    QStringList missing;
    for (int position = 0; position < kMenuCount; ++position) {
        if (position == kEditMenu) continue;
        const std::function<void(const std::vector<MenuItem>&)> visit =
            [&](const std::vector<MenuItem>& items) {
                for (const MenuItem& item : items) {
                    if (item.kind == MenuItemKind::kSubmenu) visit(item.items);
                    if (item.kind != MenuItemKind::kCommand) continue;
                    // The games stand in for the others of their kind.
                    const bool game =
                        (item.id >= cmd::kFirstBuiltInGame && item.id <= cmd::kLastBuiltInGame) ||
                        (item.id >= cmd::kFirstUserGame && item.id <= cmd::kLastUserGame);
                    const bool known = std::any_of(rows.begin(), rows.end(),
                                                   [&](const Row& r) { return r.id == item.id; });
                    if (!game && !known) missing << QString::fromStdString(item.text);
                }
            };
        visit(PreparedPopup(position, play).items);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));

    for (int s = 0; s < kMenuStates; ++s) {
        const auto state = static_cast<State>(s);
        for (const Row& row : rows) {
            Enter(state);
            if (row.prepare) row.prepare();
            ui->messages.clear();
            ui->fileDialogs = 0;
            const Snapshot before = Take();
            QAction* action = MenuAction(row.id);
            const QString where = QStringLiteral("%1 (%2), %3")
                                      .arg(action != nullptr ? action->text() : QString())
                                      .arg(row.id)
                                      .arg(kStateNames[s]);
            QVERIFY2(action != nullptr, qPrintable(where));
            const bool greyed = row.greyedWhileHeld && state == kHolding;
            QVERIFY2(action->isEnabled() == !greyed, qPrintable(where + ": enabled"));
            ModalLog dialogs;
            action->trigger();
            if (greyed) {
                // A greyed item does nothing, also when reached another way.
                Frame().RunCommand(row.id);
                QVERIFY2(dialogs.seen.isEmpty() && ui->fileDialogs == 0,
                         qPrintable(where + ": acted while greyed"));
                continue;
            }
            const QString failed = row.acted(state, before, dialogs.seen);
            QVERIFY2(failed.isEmpty(), qPrintable(where + ": " + failed));
        }
    }

    // The Edit items are greyed in every state; Create Pay Table is never shown.
    Enter(kBetweenHands);
    for (int id : {cmd::kEditUndo, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste}) {
        QAction* action = MenuAction(id);
        QVERIFY(action != nullptr && !action->isEnabled());
    }
    QCOMPARE(MenuAction(cmd::kCreatePayTable), nullptr);
}

void CommandTableTest::everyKeyAndClickActsInEveryState() {
    const Outcome n = Nothing();
    const Outcome deal = Act(Does::kDeal), draw = Act(Does::kDraw), again = Act(Does::kRedeal);
    const Outcome one = Act(Does::kBetOne), max = Act(Does::kBetMax), dbl = Act(Does::kDoubleUp);
    const Outcome cash = Act(Does::kShowCash), out = Act(Does::kCashOut);
    const Outcome more = Act(Does::kMoreHands);
    // The 0 key asks before it zeroes the statistics (the question is closed: No).
    const Outcome reset = Dialog("Reset Statistics");
    const Outcome fixed = Dialog("Assign Fixed Hand"), manager = Dialog("Pay Table Manager");
    const Outcome select = Dialog("Select Game"), hand = Dialog("Hand Analysis");
    const Outcome stats = Dialog("Game Play Analysis"), help = Dialog("Quintor Help");
    // A pick in the double-up stage wins (the stage's cards are scripted) and asks to go on.
    const Outcome pick = Dialog("Double Up Winner");

    struct Row {
        const char* what;
        std::function<void()> act;
        // Between hands, holding, fixed hand held, DBL UP offered, Pick 'Em piles shown, double-up
        // stage.
        std::array<Outcome, kStates> outcome;
    };
    const ScreenLayout& L = Machine().Layout();
    const auto key = [this](int k) { return [this, k] { Key(k); }; };
    // The places are read when the row runs: the layout is the window's of that moment.
    const auto leftClick = [this](const Rect& r) {
        return [this, at = &r] {
            Mouse(QEvent::MouseButtonPress, Qt::LeftButton, *at);
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, *at);
        };
    };
    const auto rightClick = [this](const Rect& r) {
        return [this, at = &r] { Mouse(QEvent::MouseButtonPress, Qt::RightButton, *at); };
    };
    // A double click as the window system gives it: press, release, double click, release.
    const auto doubleClick = [this](std::function<Rect()> where,
                                    Qt::MouseButton button = Qt::LeftButton) {
        return [this, where, button] {
            const Rect r = where();
            for (const QEvent::Type type :
                 {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                  QEvent::MouseButtonRelease}) {
                Mouse(type, button, r);
            }
        };
    };
    // A key with Ctrl, Alt or Meta is not the machine's key, also when the modifier goes up first;
    // Shift and the keypad leave it the key.
    const auto chord = [this](int k, Qt::KeyboardModifiers atPress,
                              Qt::KeyboardModifiers atRelease) {
        return [this, k, atPress, atRelease] { Key(k, atPress, atRelease); };
    };
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);

    // clang-format off
    std::vector<Row> rows = {
        {"Space", key(Qt::Key_Space),                {deal, draw, again, deal, n, n}},
        {"D", key(Qt::Key_D),                        {deal, draw, again, deal, n, n}},
        {"B", key(Qt::Key_B),                        {one, n, n, one, n, n}},
        {"M", key(Qt::Key_M),                        {max, n, n, max, n, n}},
        {"U", key(Qt::Key_U),                        {n, n, n, dbl, n, n}},
        {"C", key(Qt::Key_C),                        {cash, cash, cash, cash, cash, n}},
        {"O", key(Qt::Key_O),                        {out, out, out, out, out, n}},
        {"0", key(Qt::Key_0),                        {reset, reset, reset, reset, reset, n}},
        {"A", key(Qt::Key_A),                        {fixed, fixed, fixed, fixed, fixed, n}},
        // The pay table manager may change the table of a hand being held: it waits.
        {"E", key(Qt::Key_E),                        {select, n, select, select, n, n}},
        {"T", key(Qt::Key_T),                        {manager, n, manager, manager, n, n}},
        {"H", key(Qt::Key_H),                        {hand, hand, hand, hand, hand, n}},
        {"S", key(Qt::Key_S),                        {stats, stats, stats, stats, stats, n}},
        {"F1", key(Qt::Key_F1),                      {help, help, help, help, help, n}},
        // Pick 'Em plays single hands.
        {"N", key(Qt::Key_N),                        {more, n, more, more, n, n}},
        {"X (no key of the machine)", key(Qt::Key_X), {n, n, n, n, n, n}},
        {"Ctrl+S", chord(Qt::Key_S, ctrl, ctrl),     {n, n, n, n, n, n}},
        {"Ctrl+S, Ctrl up first", chord(Qt::Key_S, ctrl, none), {n, n, n, n, n, n}},
        {"Alt+D", chord(Qt::Key_D, Qt::AltModifier, Qt::AltModifier), {n, n, n, n, n, n}},
        {"Ctrl+0", chord(Qt::Key_0, ctrl, ctrl),     {n, n, n, n, n, n}},
        // A menu's shortcut takes the press (the window hears of it as the shortcut check only),
        // then Ctrl goes up before the S.
        {"Ctrl+S taken by a shortcut", [this] {
             QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
             QApplication::sendEvent(&Machine(), &check);
             QKeyEvent release(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier);
             QApplication::sendEvent(&Machine(), &release);
         },                                          {n, n, n, n, n, n}},
        {"Shift+D", chord(Qt::Key_D, Qt::ShiftModifier, Qt::ShiftModifier),
                                                     {deal, draw, again, deal, n, n}},
        {"keypad 3", chord(Qt::Key_3, Qt::KeypadModifier, Qt::KeypadModifier),
                                                     {n, Hold(2), Hold(2), n, n, pick}},
        {"left click on DEAL", leftClick(L.deal),    {deal, draw, again, deal, n, n}},
        {"left click on BET 1", leftClick(L.bet1),   {one, n, n, one, n, n}},
        {"left click on the bet", leftClick(L.betBox), {one, n, n, one, n, n}},
        {"left click on MAX BET", leftClick(L.maxBet), {max, n, n, max, n, n}},
        {"left click on DBL UP", leftClick(L.dblUp), {n, n, n, dbl, n, n}},
        {"left press on the credits", leftClick(L.creditsBox), {cash, n, n, cash, n, n}},
        {"right click on DEAL", rightClick(L.deal),  {fixed, draw, fixed, fixed, n, n}},
        {"right click on the bet", rightClick(L.betBox), {max, n, n, max, n, n}},
        {"right click on the credits", rightClick(L.creditsBox), {out, draw, again, out, n, n}},
        {"right click on card 3", rightClick(L.cards[2]), {deal, draw, again, deal, n, n}},
        {"double click on the pay table", doubleClick([&L] { return L.PayTableArea(); }),
                                                     {manager, n, manager, manager, n, n}},
        // A double click anywhere else is one press.
        {"double click on card 3", doubleClick([&L] { return L.cards[2]; }), {n, Hold(2), Hold(2), n, n, pick}},
        {"double click on HOLD button 3", doubleClick([&L] { return L.holdButtons[2]; }),
                                                     {n, Hold(2), Hold(2), n, n, pick}},
        {"double click on DEAL", doubleClick([&L] { return L.deal; }), {deal, draw, again, deal, n, n}},
        {"double click on BET 1", doubleClick([&L] { return L.bet1; }), {one, n, n, one, n, n}},
        {"double click on pile 4", doubleClick([&L] { return L.cards[3]; }),
                                                     {n, Hold(3), Hold(3), n, draw, pick}},
        {"right double click on card 3", doubleClick([&L] { return L.cards[2]; }, Qt::RightButton),
                                                     {deal, draw, again, deal, n, n}},
    };
    // Position 1 is the dealer's card in double up; in Pick 'Em positions 4 and 5 are the piles,
    // the first of which is best play here and the second not.
    const Outcome pile4 = draw, pile5 = Dialog("Best Play Error");
    const std::array<std::array<Outcome, kStates>, 5> byPosition{{
        {n, Hold(0), Hold(0), n, n, n},
        {n, Hold(1), Hold(1), n, n, pick},
        {n, Hold(2), Hold(2), n, n, pick},
        {n, Hold(3), Hold(3), n, pile4, pick},
        {n, Hold(4), Hold(4), n, pile5, pick},
    }};
    // clang-format on
    static const char* const keys[5] = {"1", "2", "3", "4", "5"};
    static const char* const cards[5] = {"left click on card 1", "left click on card 2",
                                         "left click on card 3", "left click on card 4",
                                         "left click on card 5"};
    static const char* const buttons[5] = {"HOLD button 1", "HOLD button 2", "HOLD button 3",
                                           "HOLD button 4", "HOLD button 5"};
    for (std::size_t p = 0; p < 5; ++p) {
        // Keys 1 to 5 stand for a press on the card: no pile is picked by them.
        std::array<Outcome, kStates> byKey = byPosition[p];
        byKey[kPickEmHolding] = n;
        rows.push_back({keys[p], key(Qt::Key_1 + static_cast<int>(p)), byKey});
        rows.push_back({cards[p], leftClick(L.cards[p]), byPosition[p]});
        rows.push_back({buttons[p], leftClick(L.holdButtons[p]), byPosition[p]});
    }

    for (int s = 0; s < kStates; ++s) {
        for (const Row& row : rows) {
            Enter(static_cast<State>(s));
            Machine().setFocus();
            ui->messages.clear();
            const Snapshot before = Take();
            ModalLog dialogs;
            row.act();
            QTRY_VERIFY(!Machine().SequenceRunning());
            const QString failed =
                Check(row.outcome[static_cast<std::size_t>(s)], before, dialogs.seen);
            QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1, %2: %3")
                                                      .arg(QLatin1String(row.what),
                                                           QLatin1String(kStateNames[s]), failed)));
        }
    }
}

}  // namespace quintor

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(quintor::CommandTableTest)
#include "command_table_test.moc"
