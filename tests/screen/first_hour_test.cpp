// A new player's first hour on the real main window, headless: the first start moves the shipped
// files into place, money goes in, hands are dealt and drawn in Warning mode (a wrong hold is
// caught) and in AutoHold mode, a win is doubled up, the strategy card is read, the game is
// switched, the hand and the game are analysed, a user game is defined in the pay table manager and
// played, the machine is saved under a name of the player's, and the next start continues from that
// file with the same money and statistics. Every step goes through the menus, keys and dialogs a
// player uses; the deck is stacked before each deal and the double-up cards scripted, so the run is
// the same every time. The screenshots it takes are those of the player's manual.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/quintor_app.h"
#include "dialogs/enter_dollar_amount_dialog.h"
#include "dialogs/hand_analysis_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "dialogs/strategy_card_dialog.h"
#include "document/command_ids.h"
#include "document/pay_table_form.h"
#include "document/quintor_doc.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"
#include "tests/screen/app_session.h"

namespace quintor {

namespace {

using testing_session::ModalLog;
using testing_session::ModalScript;
using testing_session::ScriptedAnswers;
using testing_session::StackDeck;

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

void Screenshot(QWidget* w, const char* name) {
    const QString dir = QStringLiteral(QUINTOR_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(dir + "/" + QLatin1String(name)));
}

QPushButton* Button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// The text of the named pane (any pane for an empty name).
QString Pane(QWidget* w, const char* name) {
    const auto* pane = w->findChild<QPlainTextEdit*>(QLatin1String(name));
    return pane != nullptr ? pane->toPlainText() : QString();
}

// A page's paragraphs and table cells in order, each followed by "|".
QString Cells(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('|')) + QLatin1Char('|');
}

// A return as the strategy card prints it.
QString Pct(double percent) {
    return QString::number(percent, 'f', 4) + QLatin1Char('%');
}

// What a restart must find again.
struct Kept {
    int credits, mode, bet, gameId;
    double coin;
    Counters game;
    std::string title;
};

Kept KeptOf(const CQuintorApp& app) {
    const PokerGame& p = const_cast<CQuintorApp&>(app).PlayMachine().View();
    return {static_cast<int>(p.settings.credits),
            p.settings.mode,
            p.settings.bet,
            p.ident.gameId,
            p.settings.coinValue,
            p.stats.game,
            const_cast<CQuintorApp&>(app).Doc().Title()};
}

bool SameCounters(const Counters& a, const Counters& b) {
    return a.creditsWon == b.creditsWon && a.handsWon == b.handsWon &&
           a.creditsPlayed == b.creditsPlayed && a.handsPlayed == b.handsPlayed &&
           a.dblUpCredits == b.dblUpCredits && a.dblUpTrys == b.dblUpTrys &&
           a.playErrors == b.playErrors;
}

}  // namespace

class FirstHourTest : public QObject {
    Q_OBJECT

  private slots:
    void aNewPlayersFirstHour();

  private:
    CMainFrame& Frame() { return app->MainWindow(); }
    CQuintorView& Machine() { return Frame().Machine(); }
    PokerGame& Play() { return app->PlayMachine().State(); }
    // Chooses a menu item as the player does: the menu opens (and is prepared), the item is
    // clicked. The item must be enabled.
    bool Choose(int id);
    void Key(int key) { QTest::keyClick(&Machine(), static_cast<Qt::Key>(key)); }
    bool Start(const std::string& dir);

    std::unique_ptr<ScriptedAnswers> ui = std::make_unique<ScriptedAnswers>();
    std::unique_ptr<CQuintorApp> app;
};

bool FirstHourTest::Choose(int id) {
    QAction* action = testing_session::MenuAction(Frame(), id);
    if (action == nullptr || !action->isEnabled()) return false;
    action->trigger();
    return true;
}

bool FirstHourTest::Start(const std::string& dir) {
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    if (!app->InitInstance(ProgramFileSet(dir, ""))) return false;
    return QTest::qWaitForWindowExposed(&Frame());
}

void FirstHourTest::aNewPlayersFirstHour() {
    QApplication::setQuitOnLastWindowClosed(false);  // the program is started twice
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const std::string dir = tmp.path().toStdString();
    const auto in = [&](const char* name) { return dir + "/" + name; };
    testing_session::CopyShippedFiles(dir);

    // The first start renames the shipped files into place and shows card backs.
    QVERIFY(Start(dir));
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        QVERIFY2(!Exists(in(name)), name);
    }
    for (const char* name : {"Quintor.ini", "Default.qgm", "Game Analyses.ini"}) {
        QVERIFY2(Exists(in(name)), name);
    }
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Jacks or Better"));
    QCOMPARE(Machine().MessageText(), std::string("PRESS DEAL"));
    PokerGame& play = Play();
    QCOMPARE(play.settings.credits, 0);
    QCOMPARE(play.settings.mode, static_cast<int>(kModeWarning));
    QVERIFY(testing_session::MenuAction(Frame(), cmd::kModeWarning)->isChecked());
    Screenshot(&Frame(), "manual_first_start.png");

    // F1: the manual.
    QString manual;
    {
        ModalScript script({{"Quintor Help", [&](QWidget* w) {
                                 Screenshot(w, "manual_help.png");
                                 for (const auto* page : w->findChildren<QTextBrowser*>()) {
                                     manual += page->toPlainText();
                                 }
                                 qobject_cast<QDialog*>(w)->accept();
                             }}});
        Key(Qt::Key_F1);
        QVERIFY(script.Done());
    }
    for (const char* topic :
         {"The five play modes", "Reading the hand analysis", "Reading the strategy card",
          "The trip planner", "Defining a pay table"}) {
        QVERIFY2(manual.contains(QLatin1String(topic)), topic);
    }

    // No sounds on a machine without speakers; cards turned at once.
    QVERIFY(Choose(cmd::kSoundEffects));
    QCOMPARE(play.settings.sounds, 0);
    QVERIFY(Choose(cmd::kSpeedFast));
    QCOMPARE(play.settings.speed, 3);

    // DEAL without money asks for it, and so does Enter Credits: $20 in quarters.
    {
        ModalScript script({{"Enter Dollar Amount", [](QWidget* w) {
                                 auto* d = qobject_cast<EnterDollarAmountDialog*>(w);
                                 d->AmountEdit()->setText(QStringLiteral("20"));
                                 Screenshot(w, "manual_enter_dollar_amount.png");
                                 d->OkButton()->click();
                             }}});
        QVERIFY(Choose(cmd::kEnterCredits));
        QVERIFY(script.Done());
    }
    QCOMPARE(play.settings.credits, 80);
    QCOMPARE(play.settings.creditsEntered, 20L);

    // Warning mode: a pair of jacks dealt. Drawing five new cards is caught; the player keeps the
    // hand, holds the pair and draws a third jack.
    QVERIFY(StackDeck(play, {"JH", "JD", "4C", "7S", "9D", "JS", "2C", "3D", "5H", "8C"}));
    Key(Qt::Key_Space);
    QVERIFY(!play.flow.HandOver());
    QCOMPARE(play.settings.credits, 75);
    Screenshot(&Frame(), "manual_dealt.png");
    QString warning;
    {
        ModalScript script({{"Best Play Error", [&](QWidget* w) {
                                 warning = Pane(w, "");
                                 Screenshot(w, "manual_best_play_error.png");
                                 Button(w, "No")->click();
                             }}});
        Key(Qt::Key_Space);
        QVERIFY(script.Done());
    }
    QVERIFY2(warning.contains("is the best play for this hand"), qPrintable(warning));
    QVERIFY2(warning.contains("Cost of error ($)"), qPrintable(warning));
    QVERIFY(!play.flow.HandOver());
    QCOMPARE(play.stats.game.playErrors, 1L);
    QVERIFY(!app->Store()
                 .GetString(play.ident.statsSection, "Error0", "", 255, play.files.gameFile)
                 .empty());
    {
        ModalLog none;
        Key(Qt::Key_1);
        Key(Qt::Key_2);
        Key(Qt::Key_Space);
        QVERIFY2(none.seen.isEmpty(), qPrintable(none.seen.join(", ")));
    }
    QVERIFY(play.flow.HandOver());
    QCOMPARE(play.cards.lastWin, 15);  // three of a kind, 3 for 1 on five coins
    QCOMPARE(play.settings.credits, 90);
    QCOMPARE(play.stats.game.playErrors, 1L);
    QVERIFY(play.flow.DoubleUpOffered());

    // Double up: U, then the card at position 2 beats the dealer's; the player stops there.
    Machine().SetDoubleUpCards([](PokerGame& g) {
        std::array<int, 5> next{};
        const std::array<const char*, 5> codes{"KH", "3S", "4C", "5D", "9C"};
        for (std::size_t i = 0; i < 5; ++i) next[i] = testing_session::CardIndex(g, codes[i]);
        return next;
    });
    Key(Qt::Key_U);
    QVERIFY(play.flow.InDoubleUp());
    Screenshot(&Frame(), "manual_double_up.png");
    {
        ModalScript script({{"Double Up Winner", [](QWidget* w) {
                                 qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
                             }}});
        Key(Qt::Key_2);
        QVERIFY(script.Done());
    }
    QVERIFY(!play.flow.InDoubleUp());
    QCOMPARE(play.settings.credits, 105);
    QCOMPARE(play.stats.game.dblUpCredits, 15L);

    // AutoHold: four to a royal flush held at once; the draw fills it.
    QVERIFY(Choose(cmd::kModeAutoHold));
    QVERIFY(StackDeck(play, {"AS", "KS", "QS", "JS", "3D", "TS", "2C", "4H", "6D", "8S"}));
    Key(Qt::Key_Space);
    QCOMPARE(play.cards.held, (std::array<std::uint8_t, 5>{1, 1, 1, 1, 0}));
    Key(Qt::Key_Space);
    QCOMPARE(play.cards.lastWin, 4000);
    QCOMPARE(play.settings.credits, 4100);
    Screenshot(&Frame(), "manual_royal_flush.png");

    // Analyze > Strategy: the card of the table in play. Making it takes the generator minutes
    // under the sanitizers, so the card comes from an earlier session's cache file: the one
    // recorded under tests/golden/strategy, which the generator's own test checks is what it makes
    // for this table. The card opens at once on the 15-rule tier; the player reads it, turns to the
    // 30-rule tier and closes it.
    std::filesystem::copy_file(QUINTOR_SOURCE_DIR "/tests/golden/strategy/Strategy Cards.ini",
                               in("Strategy Cards.ini"));
    StrategyCard cached;
    QVERIFY2(LoadCachedCard(AnalysisInputOf(play), play.ident.activeTable, cached),
             "the recorded card no longer fits the table or the cache's version: record it again");
    QString page15, page30;
    CardTier shownLast = CardTier::k15;
    {
        ModalScript script({{"Strategy Card", [&](QWidget* w) {
                                 auto* card = qobject_cast<StrategyCardDialog*>(w);
                                 QVERIFY(card != nullptr);
                                 QVERIFY(card->TierButton(CardTier::k15)->isChecked());
                                 page15 = Cells(card->Page()->toPlainText());
                                 card->TierButton(CardTier::k30)->click();
                                 page30 = Cells(card->Page()->toPlainText());
                                 Screenshot(w, "manual_strategy_card.png");
                                 shownLast = card->Tier();
                                 card->CloseButton()->click();
                             }}});
        QVERIFY(Choose(cmd::kAnalyzeStrategy));
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QCOMPARE(shownLast, CardTier::k30);
    const CardTierResult& tier15 = cached.Tier(CardTier::k15);
    QVERIFY2(page15.startsWith(QStringLiteral("Jacks or Better|Pay table 0 \u2014 At most 15 rules "
                                              "(%1 here)|")
                                   .arg(tier15.rules.size())),
             qPrintable(page15));
    // The best play's return is the whole-game analysis's for 9/6 Jacks or Better.
    QVERIFY2(page15.contains("|Return of this card|" + Pct(tier15.returnPct) +
                             "|Return of best play|99.5439%|Cost against best play|" +
                             Pct(tier15.costPct) + "|"),
             qPrintable(page15));
    // Every rule of the tier in its place, the first at the top and "Discard everything" last.
    QVERIFY(tier15.rules.size() >= 2);
    QCOMPARE(tier15.rules.back().name, std::string("Discard everything"));
    qsizetype at = page15.indexOf("|#|Hold|Decides|Costs|");
    QVERIFY2(at > 0, qPrintable(page15));
    for (std::size_t i = 0; i < tier15.rules.size(); ++i) {
        const QString row =
            QStringLiteral("|%1|%2|").arg(i + 1).arg(QString::fromStdString(tier15.rules[i].name));
        const qsizetype found = page15.indexOf(row, at);
        QVERIFY2(found >= at, qPrintable(row + " not in its place in " + page15));
        at = found + row.size() - 1;
    }
    const CardTierResult& tier30 = cached.Tier(CardTier::k30);
    QVERIFY2(page30.startsWith(QStringLiteral("Jacks or Better|Pay table 0 \u2014 At most 30 rules "
                                              "(%1 here)|")
                                   .arg(tier30.rules.size())),
             qPrintable(page30));
    QVERIFY2(page30.contains("|Return of this card|" + Pct(tier30.returnPct) + "|"),
             qPrintable(page30));
    QVERIFY(tier30.returnPct >= tier15.returnPct);
    QVERIFY(ui->messages.empty());

    // Another game from the Games menu; its hand analysed while it is held.
    QVERIFY(Choose(330));
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Deuces Wild"));
    QVERIFY(StackDeck(play, {"2S", "2H", "7C", "9D", "KS", "2C", "5D", "8H", "TC", "3S"}));
    Key(Qt::Key_Space);
    QCOMPARE(play.cards.held, (std::array<std::uint8_t, 5>{1, 1, 0, 0, 0}));
    QString table;
    {
        ModalScript script({{"Hand Analysis", [&](QWidget* w) {
                                 table = qobject_cast<HandAnalysisDialog*>(w)->TableText();
                                 Screenshot(w, "manual_hand_analysis.png");
                                 qobject_cast<QDialog*>(w)->reject();
                             }}});
        QVERIFY(Choose(cmd::kAnalyzeHand));
        QVERIFY(script.Done());
    }
    QVERIFY2(table.startsWith("Hand\tExp Ret ($)"), qPrintable(table));
    QCOMPARE(app->AnalysisMachine().State().cards.hand, play.cards.hand);
    Key(Qt::Key_Space);
    QCOMPARE(play.cards.lastWin, 25);  // three deuces and a card: four of a kind, 5 for 1
    QCOMPARE(play.stats.game.handsPlayed, 1L);

    // Game Analysis of the table, run again: full-pay deuces returns 100.76%.
    QString before, after;
    {
        ModalScript script(
            {{"Game Analysis",
              [&](QWidget* w) {
                  before = Pane(w, "1851");
                  Button(w, "2119")->click();
              }},
             {"Create Analysis Files", [](QWidget* w) { Button(w, "1")->click(); }},
             {"Progress Meter", [](QWidget* w) { Screenshot(w, "manual_progress.png"); }},
             {"Game Analysis", [&](QWidget* w) {
                  after = Pane(w, "1851");
                  Screenshot(w, "manual_game_analysis.png");
                  Button(w, "1")->click();
              }}});
        QVERIFY(Choose(cmd::kAnalyzeGame));
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QVERIFY2(before.startsWith("Game:\tDeuces Wild\n"), qPrintable(before));
    QVERIFY2(after.contains("Game Payout\t100.7620%"), qPrintable(after));

    // The trip planner works from the analysis just stored: $100 for 1000 hands.
    QString trip;
    {
        ModalScript script({{"Bankroll - Deuces Wild(0), 5 coins of $0.25", [&](QWidget* w) {
                                 for (QPushButton* b : w->findChildren<QPushButton*>()) {
                                     if (b->text() == "&Compute") b->click();
                                 }
                                 for (QLabel* label : w->findChildren<QLabel*>()) {
                                     trip += label->text();
                                 }
                                 Screenshot(w, "manual_trip_planner.png");
                                 qobject_cast<QDialog*>(w)->reject();
                             }}});
        QVERIFY(Choose(cmd::kAnalyzeBankroll));
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QVERIFY2(trip.contains("Chance of going broke"), qPrintable(trip));

    // A user game: the first empty slot opens the pay table manager; the player names the game,
    // starts from the Jacks or Better table, pays 10 for a full house and saves.
    {
        ModalScript script(
            {{"Pay Table Manager",
              [](QWidget* w) {
                  w->findChild<QLineEdit*>(QString::number(ptm::kName))->setText("My Jacks");
                  Button(w, "2108")->click();  // Load Template: asks for the game
                  for (int row = 0; row < kMaxPayLines; ++row) {
                      auto* rank = w->findChild<QComboBox*>(
                          QString::number(ptm::RowControl(row, ptm::kRankColumn)));
                      if (rank == nullptr || rank->currentText() != "FULL HOUSE") continue;
                      w->findChild<QLineEdit*>(
                           QString::number(ptm::RowControl(row, ptm::kPayoutColumn)))
                          ->setText("10");
                      w->findChild<QLineEdit*>(
                           QString::number(ptm::RowControl(row, ptm::kMaxPayoutColumn)))
                          ->setText("50");
                  }
                  Screenshot(w, "manual_pay_table_manager.png");
                  Button(w, "2111")->click();  // Save Tbl
                  Button(w, "1")->click();     // Done
              }},
             {"Select Game", [](QWidget* w) {
                  auto* select = qobject_cast<SelectGameDialog*>(w);
                  select->GameList()->setCurrentIndex(
                      select->GameList()->findText("Jacks or Better"));
                  select->OkButton()->click();
              }}});
        QVERIFY(Choose(cmd::kFirstUserGame));
        QVERIFY2(script.Done(), qPrintable(script.Waiting()));
    }
    QCOMPARE(Frame().windowTitle(), QStringLiteral("My Jacks"));
    QCOMPARE(play.ident.gameId, cmd::kFirstUserGame);
    QVERIFY(StackDeck(play, {"KS", "KH", "KD", "4C", "4D", "2C", "5D", "8H", "TC", "3S"}));
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    QCOMPARE(play.cards.lastWin, 50);  // the player's own full house
    QVERIFY(ui->messages.empty());

    // Save As under a name of the player's: the title says so.
    ui->paths = {in("Mine.qgm")};
    QVERIFY(Choose(cmd::kFileSaveAs));
    QCOMPARE(Frame().windowTitle(), QStringLiteral("My Jacks (Mine.qgm)"));
    const Kept kept = KeptOf(*app);
    QCOMPARE(kept.game.handsPlayed, 1L);

    // File Exit, and a new start: the same file, game, money and statistics; nothing migrated.
    QVERIFY(Choose(cmd::kAppExit));
    QVERIFY(!Frame().isVisible());
    app.reset();
    QVERIFY(Start(dir));
    const Kept again = KeptOf(*app);
    QCOMPARE(QString::fromStdString(again.title), QStringLiteral("My Jacks (Mine.qgm)"));
    QCOMPARE(again.credits, kept.credits);
    QCOMPARE(again.mode, kept.mode);
    QCOMPARE(again.bet, kept.bet);
    QCOMPARE(again.gameId, kept.gameId);
    QCOMPARE(again.coin, kept.coin);
    QVERIFY(SameCounters(again.game, kept.game));
    QVERIFY(!Exists(in("Quintor.114")));
    QVERIFY(ui->messages.empty());
}

}  // namespace quintor

QTEST_MAIN(quintor::FirstHourTest)
#include "first_hour_test.moc"
