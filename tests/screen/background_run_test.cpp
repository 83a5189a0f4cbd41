// The long runs of the running program, headless: a run goes on a worker thread under the
// progress meter, its reports reach the meter, the meter's Cancel stops it, no second run starts
// meanwhile, the program's idle work leaves the file store alone until the run has ended, a
// whole-game analysis from the menu writes what a one-thread run writes, byte for byte, and a
// SIGTERM saves only once the run has stopped.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "analysis/analysis_files.h"
#include "analysis/progress_sink.h"
#include "desktop/background_run.h"
#include "desktop/quintor_app.h"
#include "document/command_ids.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"
#include "tests/screen/app_session.h"

namespace quintor {

namespace {

using testing_session::ModalScript;
using testing_session::ScriptedAnswers;

// Long enough for any test machine; a run that outlives it has not been stopped.
constexpr auto kRunLimit = std::chrono::seconds(20);

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Calls `act` on the window thread every few milliseconds until it returns true.
void Poll(QObject* context, std::function<bool()> act) {
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (act()) timer->deleteLater();
    });
    timer->start();
}

}  // namespace

class BackgroundRunTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void progressArrivesCancelStopsTheRunAndNoSecondRunStarts();
    void keysWaitWhileARunGoesOn();
    void idleWorkLeavesTheStoreAloneUntilTheRunEnds();
    void aGameAnalysisFromTheMenuWritesWhatAOneThreadRunWrites();
    void sigtermStopsTheRunBeforeTheSave();

  private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedAnswers> ui;
    std::unique_ptr<CQuintorApp> app;
};

void BackgroundRunTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    testing_session::CopyShippedFiles(dir->path().toStdString());
    ui = std::make_unique<ScriptedAnswers>();
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    QVERIFY(app->InitInstance(ProgramFileSet(dir->path().toStdString(), "")));
    QVERIFY(QTest::qWaitForWindowExposed(&app->MainWindow()));
    app->PlayMachine().State().settings.sounds = 0;
}

void BackgroundRunTest::cleanup() {
    app.reset();
    ui.reset();
    dir.reset();
}

void BackgroundRunTest::progressArrivesCancelStopsTheRunAndNoSecondRunStarts() {
    BackgroundRunner& runner = app->Runner();
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id runThread;
    std::atomic<bool> stopped{false};
    QString shown;
    bool secondRefused = false;
    bool secondRan = false;
    bool runningSeen = false;

    // On the meter: wait for a report of the run, try a second run, then Cancel.
    ModalScript script({{"Progress Meter", [&](QWidget* w) {
                             runningSeen = runner.Running();
                             auto* text = w->findChild<QLineEdit*>("1847");
                             QPointer<QPushButton> cancel = w->findChild<QPushButton*>("2");
                             Poll(w, [&, w, text, cancel] {
                                 if (!text->text().startsWith("Working...")) return false;
                                 shown = text->text();
                                 secondRefused = !runner.Run(
                                     w, "Again", [&](ProgressSink&) { secondRan = true; });
                                 if (cancel) cancel->click();
                                 return true;
                             });
                         }}});
    const bool ran = runner.Run(&app->MainWindow(), "Starting...0%", [&](ProgressSink& sink) {
        runThread = std::this_thread::get_id();
        const auto until = std::chrono::steady_clock::now() + kRunLimit;
        for (int step = 0; std::chrono::steady_clock::now() < until; ++step) {
            sink.Show("Working..." + std::to_string(step % 100) + "%", step % 100);
            sink.Pump();
            if (sink.cancelled.load()) {
                stopped.store(true);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QVERIFY(ran);
    QVERIFY(script.Done());
    QVERIFY(runningSeen);
    QVERIFY(stopped.load());
    QVERIFY2(shown.startsWith("Working..."), qPrintable(shown));
    QVERIFY(runThread != std::thread::id());
    QVERIFY(runThread != windowThread);
    QVERIFY(secondRefused);
    QVERIFY(!secondRan);
    QVERIFY(!runner.Running());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // A run that ends on its own closes the meter; the runner takes the next one.
    bool quick = false;
    QVERIFY(runner.Run(&app->MainWindow(), QString(), [&](ProgressSink&) { quick = true; }));
    QVERIFY(quick);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void BackgroundRunTest::keysWaitWhileARunGoesOn() {
    CMainFrame& frame = app->MainWindow();
    QWindow* window = frame.windowHandle();
    QVERIFY(window != nullptr);
    frame.Machine().setFocus();

    // Between runs the H key, as the window system delivers it, opens the hand analysis.
    {
        ModalScript script(
            {{"Hand Analysis", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }}});
        QTest::keyClick(window, Qt::Key_H);
        QTRY_VERIFY(script.Done());
    }

    // During a run the same key reaches nothing: the meter stays the one window that takes input.
    // (Should the analysis open all the same, it is closed again, and noted.)
    ModalScript opened(
        {{"Hand Analysis", [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }}});
    std::atomic<bool> release{false};
    ModalScript script({{"Progress Meter", [&](QWidget* meter) {
                             QTest::keyClick(window, Qt::Key_H);
                             QTimer::singleShot(100, meter, [&] { release.store(true); });
                         }}});
    QVERIFY(app->Runner().Run(&frame, "Working...0%", [&](ProgressSink& sink) {
        const auto until = std::chrono::steady_clock::now() + kRunLimit;
        while (!release.load() && !sink.cancelled.load() &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }));
    QVERIFY(script.Done());
    QVERIFY(release.load());
    QVERIFY(!opened.Done());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void BackgroundRunTest::idleWorkLeavesTheStoreAloneUntilTheRunEnds() {
    ProfileFile& store = app->Store();
    const std::string file = app->PlayMachine().State().files.gameFile;
    QVERIFY(!file.empty());
    // The wait after start-up has written everything back.
    QTRY_VERIFY(!store.IsDirty());
    const std::string before = FileText(file);

    // A change for the idle work to write back, then a run during which the player presses keys
    // and moves the mouse on the meter (each input starts a wait of idle steps).
    QVERIFY(store.WriteInt("Background Run Test", "Mark", 1, file) > 0);
    QVERIFY(store.IsDirty());
    std::atomic<bool> release{false};
    bool inputsSent = false;
    ModalScript script({{"Progress Meter", [&](QWidget* w) {
                             for (int k = 0; k < 3; ++k) {
                                 QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
                                 QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
                                 QApplication::sendEvent(w, &press);
                                 QApplication::sendEvent(w, &up);
                                 QTest::mouseMove(w, QPoint(10 + k, 10));
                             }
                             inputsSent = true;
                             // Time for many idle steps, were they taken.
                             QTimer::singleShot(200, w, [&] { release.store(true); });
                         }}});
    const long stepsBefore = app->IdleSteps();
    bool dirtyAtEnd = false;
    QVERIFY(app->Runner().Run(&app->MainWindow(), "Working...0%", [&](ProgressSink& sink) {
        const auto until = std::chrono::steady_clock::now() + kRunLimit;
        while (!release.load() && !sink.cancelled.load() &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Only the run may use the store now.
        dirtyAtEnd = store.IsDirty();
    }));
    QVERIFY(script.Done());
    QVERIFY(inputsSent);
    QVERIFY(release.load());
    QCOMPARE(app->IdleSteps(), stepsBefore);
    QVERIFY(dirtyAtEnd);
    QVERIFY(store.IsDirty());
    QCOMPARE(FileText(file), before);

    // The run's end starts a wait: the change is written back.
    QTRY_VERIFY(!store.IsDirty());
    QVERIFY(app->IdleSteps() > stepsBefore);
    QVERIFY(FileText(file).find("Mark=1") != std::string::npos);
}

void BackgroundRunTest::aGameAnalysisFromTheMenuWritesWhatAOneThreadRunWrites() {
    PokerGame& analysis = app->AnalysisMachine().State();
    const std::string results = ResultsFileOf(analysis.files.settingsFile);
    QVERIFY(std::filesystem::exists(results));
    // The one-thread run starts from the same files, in a folder of its own.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    const std::string otherDir = other.path().toStdString();
    const std::string settingsName =
        std::filesystem::path(analysis.files.settingsFile).filename().string();
    std::filesystem::copy_file(results,
                               otherDir + "/" + std::filesystem::path(results).filename().string());

    ModalScript script(
        {{"Game Analysis", [](QWidget* w) { w->findChild<QPushButton*>("2119")->click(); }},
         {"Create Analysis Files",
          [](QWidget* w) {
              w->findChild<QAbstractButton*>("1852")->setChecked(true);
              w->findChild<QAbstractButton*>("1854")->setChecked(true);
              w->findChild<QPushButton*>("1")->click();
          }},
         {"Game Analysis", [](QWidget* w) { w->findChild<QPushButton*>("1")->click(); }}});
    app->MainWindow().RunCommand(cmd::kAnalyzeGame);
    QVERIFY(script.Done());
    QVERIFY2(ui->messages.empty(), ui->messages.empty() ? "" : ui->messages.front().c_str());

    const int table = analysis.ident.activeTable;
    GameAnalysisInput input = AnalysisInputOf(analysis);
    QVERIFY(input.writeSummaryFile && input.writeDetailFile);
    input.settingsFile = otherDir + "/" + settingsName;
    ProfileFile store;
    input.store = &store;
    GameAnalysis oneThread;
    oneThread.threads = 1;
    SilentProgress silent;
    oneThread.Run(input, silent, table);
    QVERIFY(!oneThread.cancelled);
    QVERIFY(oneThread.failedFiles.empty());

    const std::string dataDir = DataDirectoryOf(analysis.files.settingsFile);
    for (const std::string& name :
         {std::filesystem::path(results).filename().string(),
          ExportFileName(input.gameName, table, ExportKind(input.bet, "Summary")),
          ExportFileName(input.gameName, table, ExportKind(input.bet, "Detail"))}) {
        const std::string ours = FileText(dataDir + "/" + name);
        QVERIFY2(!ours.empty(), name.c_str());
        QVERIFY2(ours == FileText(otherDir + "/" + name), name.c_str());
    }
}

void BackgroundRunTest::sigtermStopsTheRunBeforeTheSave() {
    PokerGame& play = app->PlayMachine().State();
    const std::string gameFile = play.files.gameFile;
    play.settings.speed = 3;  // in memory only until the session's end saves it
    const auto savedSpeed = [&] { return ProfileFile().GetInt("main", "Speed", 0, gameFile); };
    QCOMPARE(savedSpeed(), 2);

    ModalScript script({{"Progress Meter", [](QWidget*) { std::raise(SIGTERM); }}});
    std::atomic<bool> cancelled{false};
    int speedWhileStopping = 0;
    QVERIFY(app->Runner().Run(&app->MainWindow(), "Working...0%", [&](ProgressSink& sink) {
        const auto until = std::chrono::steady_clock::now() + kRunLimit;
        while (!sink.cancelled.load() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        cancelled.store(sink.cancelled.load());
        // A run takes a moment to stop; the save waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        speedWhileStopping = savedSpeed();
    }));
    QVERIFY(script.Done());
    QVERIFY(cancelled.load());
    QCOMPARE(speedWhileStopping, 2);
    QTRY_COMPARE(savedSpeed(), 3);
}

}  // namespace quintor

QTEST_MAIN(quintor::BackgroundRunTest)
#include "background_run_test.moc"
