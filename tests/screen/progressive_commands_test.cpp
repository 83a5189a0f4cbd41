// The progressive meter in the running program, headless: Options > Progressive Meter sets the
// play game's meter (a bad value is refused and nothing changes) and the screen makes room for it;
// Game Analysis > Break-Even Meter finds the shown table's break-even under the progress meter and
// shows it with the return-against-meter chart. Saves pictures of both dialogs.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/quintor_app.h"
#include "dialogs/bankroll_dialog.h"
#include "dialogs/break_even_dialog.h"
#include "dialogs/progressive_meter_dialog.h"
#include "document/command_ids.h"
#include "document/document_ui.h"
#include "document/main_menu.h"
#include "document/quintor_doc.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "tests/screen/app_session.h"

namespace quintor {

namespace {

// Stands in for both the message and the file-choosing interface of the program, so neither waits
// for a person. What the program says is kept as "title: text", and a test can then check that
// nothing was said.
class ScriptedDialogs final : public MessagePrompter, public FileChooser {
  public:
    void Message(std::string_view text, std::string_view title, MessageIcon) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    // Each question gets a yes, so a confirmation lets the command go on.
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    // False with the path argument left untouched is how a cancelled chooser answers here; opening
    // below does the same.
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

// QVERIFY returns from this helper alone: a failed save marks the test as failed, but the caller
// goes on to its next line.
void Screenshot(QWidget* w, const char* name) {
    const QString dir = QStringLiteral(QUINTOR_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(dir + "/" + QLatin1String(name)));
}

// Puts the values in as text, as a person would type them, so the dialog has to parse "1,220.00"
// with its comma. OK is left to the caller, who may instead cancel.
void SetMeterFields(QWidget* w, bool on, const char* meter, const char* reset, const char* share) {
    auto* d = qobject_cast<ProgressiveMeterDialog*>(w);
    QVERIFY(d != nullptr);
    d->OnBox()->setChecked(on);
    d->MeterEdit()->setText(QString::fromLatin1(meter));
    d->ResetEdit()->setText(QString::fromLatin1(reset));
    d->ShareEdit()->setText(QString::fromLatin1(share));
}

}  // namespace

class ProgressiveCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void theMeterIsSetFromTheOptionsMenu();
    void breakEvenMeterShowsBothMetersAndTheChart();

  private:
    std::string InDir(const char* name) const { return (dir->path() + "/" + name).toStdString(); }

    // The program holds plain pointers to the dialogs and works in the directory, so it is
    // declared last: members are destroyed in reverse order.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> ui;
    std::unique_ptr<CQuintorApp> app;
};

// Runs the program on copies of the resource files in a fresh directory, so the originals stay as
// they are whatever a test sets.
void ProgressiveCommandsTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name, InDir(name));
    }
    ui = std::make_unique<ScriptedDialogs>();
    // One object fills both parameters, once for each interface it implements.
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    QVERIFY(app->InitInstance(ProgramFileSet(dir->path().toStdString(), "")));
    QVERIFY(QTest::qWaitForWindowExposed(&app->MainWindow()));
    app->PlayMachine().State().settings.sounds = 0;
}

// Takes things down in the reverse of init: the program first, while the dialogs and the directory
// it uses still exist.
void ProgressiveCommandsTest::cleanup() {
    app.reset();
    ui.reset();
    dir.reset();
}

// One long session in which each stage builds on the last: set the meter, plan at it with one hand
// and then three, cancel a change, switch it off. The order matters, since the later checks expect
// the $1,220.00 meter set first.
void ProgressiveCommandsTest::theMeterIsSetFromTheOptionsMenu() {
    CMainFrame& frame = app->MainWindow();
    const PokerGame& play = app->PlayMachine().View();
    app->PlayMachine().SetBetAndCoin(5, 0.25, 5);
    // A copy, not a reference: the layout changes once the meter is on, and this rectangle is
    // compared with it then and again at the end.
    const Rect plainTable = frame.Machine().Layout().descrBox;
    QCOMPARE(frame.Machine().Layout().meterBox.width, 0);

    // A share over 10% is refused and the dialog stays; then a good meter is taken.
    int refusals = 0;
    QString refusal;
    // The script is set up before the command runs, because RunCommand comes back after the dialog
    // has closed.
    ModalScript script({{"Progressive Meter", [&](QWidget* w) {
                             SetMeterFields(w, true, "1,220.00", "500", "12");
                             Screenshot(w, "progressive_meter_dialog.png");
                             // Queued before the click on OK, because the refusal box runs its own
                             // event loop inside that click. The timer fires in that loop, reads
                             // the box's text and accepts it; without it the click would not
                             // return.
                             QTimer::singleShot(0, w, [&refusal] {
                                 auto* box =
                                     qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                 if (box != nullptr) {
                                     refusal = box->text();
                                     box->accept();
                                 }
                             });
                             qobject_cast<ProgressiveMeterDialog*>(w)->OkButton()->click();
                             // Read between the two tries, while the dialog is still open after
                             // the refused 12%.
                             refusals = qobject_cast<ProgressiveMeterDialog*>(w)->refusals;
                             SetMeterFields(w, true, "1,220.00", "500", "0.5");
                             qobject_cast<ProgressiveMeterDialog*>(w)->OkButton()->click();
                         }}});
    frame.RunCommand(cmd::kProgressiveMeter);
    QVERIFY(script.Done());
    QCOMPARE(refusals, 1);
    QVERIFY2(refusal.contains("share of each bet"), qPrintable(refusal));
    QVERIFY(play.progressive.meter.on);
    QCOMPARE(play.progressive.meter.micros, MeterMicrosOf(1220.0));
    QCOMPARE(play.progressive.meter.resetMicros, MeterMicrosOf(500.0));
    // The share is held in hundredths of a percent: 0.5% is 50.
    QCOMPARE(play.progressive.meter.share, 50);
    // The royal in credits is the meter divided by the coin: $1,220.00 / $0.25 = 4880.
    QCOMPARE(MeterRoyalOf(play), std::int64_t{4880});
    // The screen has the meter row and the pay table moved down under it.
    const ScreenLayout& L = frame.Machine().Layout();
    QVERIFY(L.meterBox.width > 0);
    // The meter row takes the place where the pay table began, which is why the table's top must
    // now be lower.
    QCOMPARE(L.meterBox.top, plainTable.top);
    QVERIFY(L.descrBox.top > plainTable.top);
    Screenshot(&frame, "progressive_meter_window.png");

    // The trip planner at the meter plans from a run at it: 100% at the break-even meter.
    QString bankrollTitle, bankrollText;
    {
        // The expected title is itself a check: it carries the bet, the coin and the royal taken
        // from the meter.
        ModalScript bankroll(
            {{"Bankroll - Jacks or Better(0), 5 coins of $0.25, royal at $1,220.00",
              [&](QWidget* w) {
                  for (QPushButton* b : w->findChildren<QPushButton*>()) {
                      // The button's text includes the ampersand that marks its shortcut key.
                      if (b->text() == "&Compute") b->click();
                  }
                  bankrollText.clear();
                  for (const QLabel* l : w->findChildren<QLabel*>()) {
                      bankrollText += l->text() + "\n";
                  }
                  qobject_cast<QDialog*>(w)->reject();
              }}});
        frame.RunCommand(cmd::kAnalyzeBankroll);
        QVERIFY(bankroll.Done());
    }
    QVERIFY2(bankrollText.contains("Return 100.00%"), qPrintable(bankrollText));
    // Three-play at the meter: the planner offers the machine's rounds, of the same return.
    QVERIFY(app->PlayMachine().SetHandsPerRound(3));
    {
        QString roundHands;
        bool roundsOffered = false;
        ModalScript bankroll(
            {{"Bankroll - Jacks or Better(0), 5 coins of $0.25, royal at $1,220.00",
              [&](QWidget* w) {
                  auto* d = qobject_cast<BankrollDialog*>(w);
                  roundsOffered = d->RoundHandsBox()->isEnabled();
                  roundHands = d->RoundHandsBox()->currentText();
                  d->ComputeButton()->click();
                  // Read straight after the click, so the figures must be ready by the time the
                  // click returns.
                  bankrollText = d->FiguresLabel()->text();
                  d->reject();
              }}});
        frame.RunCommand(cmd::kAnalyzeBankroll);
        QVERIFY(bankroll.Done());
        QVERIFY(roundsOffered);
        QCOMPARE(roundHands, QStringLiteral("3"));
    }
    QVERIFY2(bankrollText.contains("rounds of 3 hands"), qPrintable(bankrollText));
    QVERIFY2(bankrollText.contains("Return 100.00%"), qPrintable(bankrollText));
    // Back to one hand, since the number of hands is part of the layout compared at the end.
    QVERIFY(app->PlayMachine().SetHandsPerRound(1));

    // Cancel changes nothing; switching the meter off gives the plain screen back.
    {
        ModalScript cancel({{"Progressive Meter", [](QWidget* w) {
                                 // A share of 9 is under the 10% limit, so it is the cancelling
                                 // that must keep these values out.
                                 SetMeterFields(w, true, "9", "9", "9");
                                 qobject_cast<QDialog*>(w)->reject();
                             }}});
        frame.RunCommand(cmd::kProgressiveMeter);
        QVERIFY(cancel.Done());
    }
    QCOMPARE(play.progressive.meter.micros, MeterMicrosOf(1220.0));
    {
        ModalScript off({{"Progressive Meter", [](QWidget* w) {
                              SetMeterFields(w, false, "1220", "500", "0.5");
                              qobject_cast<ProgressiveMeterDialog*>(w)->OkButton()->click();
                          }}});
        frame.RunCommand(cmd::kProgressiveMeter);
        QVERIFY(off.Done());
    }
    QVERIFY(!play.progressive.meter.on);
    QCOMPARE(MeterRoyalOf(play), std::int64_t{0});
    // The whole rectangle must match, so no space is left behind for the meter row.
    QCOMPARE(frame.Machine().Layout().descrBox, plainTable);
}

// The script follows three dialogs in turn: the analysis menu, the break-even report opened from
// it, and the menu again, which has to be closed before the command returns.
void ProgressiveCommandsTest::breakEvenMeterShowsBothMetersAndTheChart() {
    CMainFrame& frame = app->MainWindow();
    app->PlayMachine().SetBetAndCoin(5, 0.25, 5);
    QString report;
    ModalScript script(
        {{"Game Analysis",
          [&](QWidget* w) {
              // Found by object name, not by the text on the button.
              auto* button = w->findChild<QPushButton*>("2200");
              QVERIFY(button != nullptr && button->isEnabled());
              button->click();
          }},
         {"Break-Even Meter",
          [&](QWidget* w) {
              auto* d = qobject_cast<BreakEvenDialog*>(w);
              QVERIFY(d != nullptr);
              report = d->ReportText();
              Screenshot(w, "break_even_meter.png");
              d->OkButton()->click();
          }},
         {"Game Analysis", [](QWidget* w) { w->findChild<QPushButton*>("1")->click(); }}});
    frame.RunCommand(cmd::kAnalyzeGame);
    QVERIFY(script.Done());
    // 9/6 at quarters: the meter the command-line tool gives, both ways.
    QVERIFY2(report.startsWith("Jacks or Better (table 0), five coins of $0.25: a royal meter"),
             qPrintable(report));
    // The same $1,220.00 and 4,880 credits that the other test sets by hand, where the planner
    // then gives a return of 100.00%.
    QVERIFY2(report.contains("Break-even meter, strategy re-optimised at every meter: $1,220.00 "
                             "(4,880 credits"),
             qPrintable(report));
    // Checks that the second figure is there, without fixing its amount.
    QVERIFY(report.contains("Break-even meter keeping the fixed table's strategy: $"));
    QVERIFY(ui->messages.empty());
}

}  // namespace quintor

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(quintor::ProgressiveCommandsTest)
#include "progressive_commands_test.moc"
