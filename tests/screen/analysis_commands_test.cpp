// The analysis commands in the running program, headless: each opens its dialogs from the menu
// command, key or button, works on the machine it should and leaves the other alone.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/document_ui.h"
#include "app/qt/quintor_app.h"
#include "app/quintor_doc.h"
#include "dialogs/progress_meter.h"
#include "game/poker_game.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"

namespace quintor {

namespace {

class ScriptedUi final : public DocumentPrompter, public FileChooser {
  public:
    void Message(std::string_view text, std::string_view title, MessageIcon) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    bool ChooseSaveFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
    bool ChooseOpenFile(const std::string&, const std::string&, std::string&) override {
        return false;
    }
    std::vector<std::string> messages;
};

// Acts on the windows that open while a command runs: each step waits for a modal window with its
// title and runs once on it, in order.
class ModalScript {
  public:
    struct Step {
        QString title;
        std::function<void(QWidget*)> act;
    };
    explicit ModalScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || steps_.empty() || w->windowTitle() != steps_.front().title) return;
            if (w == last_) return;
            last_ = w;
            const Step step = steps_.front();
            steps_.pop_front();
            step.act(w);
        });
        timer_.start();
    }
    bool Done() const { return steps_.empty(); }

  private:
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

void Screenshot(QWidget* w, const char* name) {
    const QString dir = QStringLiteral(QUINTOR_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(dir + "/" + QLatin1String(name)));
}

void Reject(QWidget* w) {
    qobject_cast<QDialog*>(w)->reject();
}

}  // namespace

class AnalysisCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void combinationsOpensFromTheMenu();
    void autoplayPlaysTheAnalysisGameAndShowsItsFigures();

  private:
    std::string InDir(const char* name) const { return (dir->path() + "/" + name).toStdString(); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedUi> ui;
    std::unique_ptr<CQuintorApp> app;
};

void AnalysisCommandsTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name, InDir(name));
    }
    ui = std::make_unique<ScriptedUi>();
    app = std::make_unique<CQuintorApp>(ui.get(), ui.get());
    QVERIFY(app->InitInstance(ProgramFileSet(dir->path().toStdString(), "")));
    QVERIFY(QTest::qWaitForWindowExposed(&app->MainWindow()));
    app->PlayGame().settings.sounds = 0;
}

void AnalysisCommandsTest::cleanup() {
    app.reset();
    ui.reset();
    dir.reset();
}

void AnalysisCommandsTest::combinationsOpensFromTheMenu() {
    QString result;
    ModalScript script({{"Combinations", [&](QWidget* w) {
                             w->findChild<QLineEdit*>("1847")->setText("52");
                             w->findChild<QLineEdit*>("1848")->setText("5");
                             w->findChild<QPushButton*>("1")->click();
                             result = w->findChild<QLineEdit*>("1849")->text();
                             w->findChild<QPushButton*>("2")->click();
                         }}});
    app->MainWindow().RunCommand(cmd::kCalculateCombinations);
    QVERIFY(script.Done());
    QCOMPARE(result, QStringLiteral("2,598,960"));
}

void AnalysisCommandsTest::autoplayPlaysTheAnalysisGameAndShowsItsFigures() {
    PokerGame& play = app->PlayGame();
    const int credits = play.settings.credits;
    const auto hand = play.cards.hand;

    // Cancel in the hands dialog plays nothing.
    {
        ModalScript script({{"Autoplay Hands", Reject}});
        app->MainWindow().RunCommand(cmd::kAutoplay);
        QVERIFY(script.Done());
        QCOMPARE(app->AnalysisGame().stats.session.handsPlayed, 0L);
    }

    QString summary;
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
    const PokerGame& analysis = app->AnalysisGame();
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
                                w->findChild<QLineEdit*>("2102")->setText("100000000");
                                w->findChild<QPushButton*>("1")->click();
                            }},
                           {"Progress Meter",
                            [](QWidget* w) {
                                QTimer::singleShot(50, w->findChild<QPushButton*>("2"),
                                                   &QPushButton::click);
                            }},
                           {"Game Play Analysis", Reject}});
    app->MainWindow().RunCommand(cmd::kAutoplay);
    QVERIFY(cancelRun.Done());
    QVERIFY(analysis.stats.session.handsPlayed > 0);
    QVERIFY(analysis.stats.session.handsPlayed < 100000000);
}

}  // namespace quintor

QTEST_MAIN(quintor::AnalysisCommandsTest)
#include "analysis_commands_test.moc"
