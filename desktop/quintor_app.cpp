#include "desktop/quintor_app.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <csignal>
#include <optional>
#include <vector>

#include "analysis/analysis_files.h"
#include "desktop/analysis_commands.h"
#include "desktop/game_help.h"
#include "desktop/help_page.h"
#include "desktop/program_icon.h"
#include "desktop/qt_pay_table_editor.h"
#include "desktop/qt_prompter.h"
#include "document/command_ids.h"
#include "document/game_tables.h"
#include "document/quintor_doc.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"
#include "screen/quintor_view.h"
#include "screen/trainer_panel.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

// While a hand runs, how often the idle timer looks whether it is over.
constexpr int kHandRunningPollMs = 50;

// The messages after which the program waits again: the player's input.
bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

// The SIGTERM handler's end of the pipe writes one byte; the window's thread reads the other end.
int terminationPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

}  // namespace

FileSet ProgramFileSet(const std::string& programDir, const std::string& userDataDir) {
    return LocateFileSet(programDir, {}, userDataDir);
}

CQuintorApp::CQuintorApp(MessagePrompter* prompter, FileChooser* chooser)
    : play_(std::make_unique<Machine>()),
      analysis_(std::make_unique<Machine>()),
      store_(std::make_unique<ProfileFile>()),
      idle_(*play_, *store_),
      qtPrompter_(std::make_unique<QtPrompter>()),
      prompter_(prompter != nullptr ? prompter : qtPrompter_.get()),
      chooser_(chooser != nullptr ? chooser : qtPrompter_.get()) {
    idleTimer_.setInterval(0);  // fires once the pending messages are handled
    connect(&idleTimer_, &QTimer::timeout, this, &CQuintorApp::IdleTick);
    connect(&runner_, &BackgroundRunner::ended, this, &CQuintorApp::StartIdle);
    if (prompter == nullptr) {
        gameHelp_ = [this](const GameHelpPage& page) {
            return ShowGameHelpOnce(frame_.get(), page);
        };
    }
}

CQuintorApp::~CQuintorApp() {
    if (termination_ != nullptr) std::signal(SIGTERM, SIG_DFL);  // no program left to save
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

void CQuintorApp::WatchTermination() {
    if (terminationPipe[0] < 0) {
        if (::pipe(terminationPipe) != 0) return;
        for (const int fd : terminationPipe) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
        }
    }
    termination_ = std::make_unique<QSocketNotifier>(terminationPipe[0], QSocketNotifier::Read);
    connect(termination_.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(terminationPipe[0], &byte, 1) > 0) {
        }
        OnSessionEnd();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);

    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (gui == nullptr) return;
    connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        runner_.CancelAndWait();
        doc_->OnSessionEnd();
    });
    connect(gui, &QCoreApplication::aboutToQuit, this, [this] { doc_->OnSessionEnd(); });
}

void CQuintorApp::OnSessionEnd() {
    // A long run uses the store the save writes: it is stopped first (at its next check).
    runner_.CancelAndWait();
    doc_->OnSessionEnd();
    QCoreApplication::quit();
}

bool CQuintorApp::InitInstance(const FileSet& files) {
    // A data directory the program cannot make its lock file in cannot be written either: the
    // program still starts, and the store reports the first write that fails.
    if (lock_.TryLock(files.dataDir) == DataDirLock::Result::kHeld) {
        prompter_->Message("Quintor is already running on the files in \"" + files.dataDir +
                               "\". Switch to its window, or close it before starting Quintor "
                               "again.",
                           "Quintor", MessageIcon::kExclamation);
        return false;
    }
    doc_ = std::make_unique<CQuintorDoc>(*play_, *analysis_, *store_, files);
    frame_ = std::make_unique<CMainFrame>(*doc_, [this](int id) {
        if (id == cmd::kAppAbout) OnAppAbout();
        if (id == cmd::kHelpIndex) OnHelpIndex();
    });
    frame_->setWindowIcon(ProgramIcon());
    analysisCommands_ =
        std::make_unique<AnalysisCommands>(*doc_, *frame_, *prompter_, strategyCards_, runner_);
    frame_->AddCommandHandler([this](int id) { return analysisCommands_->Run(id); });
    frame_->Machine().SetHandAnalysis(
        [this](QWidget* over) { analysisCommands_->HandAnalysis(over); });
    frame_->Machine().SetStrategyCards([this] { return strategyCards_.CardFor(play_->View()); });
    frame_->Panel().SetStrategyCards([this] { return strategyCards_.CardFor(play_->View()); });
    frame_->Panel().SetTableReturn([this]() -> std::optional<double> {
        const PokerGame& play = play_->View();
        std::vector<GameTableEntry> tables =
            GameTableChain(*store_, doc_->Files().settingsFile, play.ident.gameName);
        ReadTableReturns(*store_, ResultsFileOf(play.files.settingsFile), play.ident.gameName,
                         tables);
        for (const GameTableEntry& t : tables) {
            if (t.index == play.ident.activeTable && t.analysed) return t.payoutPct;
        }
        return std::nullopt;
    });
    // Shown once the deal's sequence is over, from the event loop, not from inside it.
    connect(&frame_->Machine(), &CQuintorView::sequenceEnded, this,
            [this] { QTimer::singleShot(0, this, &CQuintorApp::OfferGameHelp); });
    connect(&frame_->Machine(), &CQuintorView::sequenceEnded, this,
            [this] { analysisCommands_->FollowMeter(); });
    qtPrompter_->SetOwner(frame_.get());
    doc_->Connect(*frame_, *prompter_, *chooser_);
    if (!doc_->OnStartUp()) return false;  // told why
    payTableEditor_ = std::make_unique<QtPayTableEditor>(*doc_, frame_.get());
    doc_->ConnectPayTableEditor(*payTableEditor_);
    doc_->OnNewDocument();

    // Maximised; the geometry also fills the screen where no window manager maximises (a bare X
    // server).
    if (const QScreen* screen = frame_->screen()) frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
    doc_->OnWindowShown();

    qApp->installEventFilter(this);
    WatchTermination();
    StartIdle();  // the program waits for its first input
    return true;
}

bool CQuintorApp::OnIdle(int count) {
    ++idleSteps_;
    return idle_.OnIdle(count);
}

void CQuintorApp::StartIdle() {
    idleCount_ = 0;
    if (!idleTimer_.isActive()) idleTimer_.start(0);  // at once, also after a hand's slow polling
}

void CQuintorApp::IdleTick() {
    if (runner_.Running()) {
        // The run owns the store and its machine until it ends; inputs on the progress meter
        // restart the timer, and it stops again here.
        idleTimer_.stop();
        return;
    }
    if (idle_.HandRunning()) {
        // No step is spent while the hand runs (its pauses would spend them all unshuffled): the
        // timer looks in now and then, and the hand's end starts a full wait.
        idleCount_ = 0;
        idleTimer_.setInterval(kHandRunningPollMs);
    } else {
        idleTimer_.setInterval(0);
        // Steps 0..100: OnIdle asks for no more after the last one, so a wait gets at most 101.
        const bool more = OnIdle(idleCount_) && idleCount_ < kLastIdleStep;
        ++idleCount_;
        if (!more) idleTimer_.stop();
    }

    std::string file;
    if (idle_.TakeWriteFailure(file)) {
        idleTimer_.stop();  // the message box below is a wait of its own
        // Told once per run of failures, not at every idle step (IdleWork keeps count).
        prompter_->Message("Could not write \"" + file +
                               "\". Your game is kept in memory: save again once the file can be "
                               "written, or use File Save As to keep it in another file.",
                           "Error", MessageIcon::kStop);
    }
}

bool CQuintorApp::eventFilter(QObject* watched, QEvent* event) {
    if (IsInput(event->type())) StartIdle();
    return QObject::eventFilter(watched, event);
}

void CQuintorApp::OnAppAbout() {
    QMessageBox box(frame_.get());
    box.setWindowTitle(QStringLiteral("About Quintor"));
    box.setIconPixmap(ProgramIconPixmap(48));
    box.setText(QStringLiteral("Quintor Version 1.14"));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void CQuintorApp::OnHelpIndex() {
    const std::vector<const GameHelpPage*> pages = GameHelpPagesFor(*play_->View().rules);
    ShowHelpIndex(frame_.get(), pages.empty() ? std::string() : std::string(pages.front()->key));
}

void CQuintorApp::OfferGameHelp() {
    const PokerGame& play = play_->View();
    if (!play.flow.Holding()) return;
    if (play.ident.gameId == helpedGame_ && play.ident.activeTable == helpedTable_) return;
    helpedGame_ = play.ident.gameId;
    helpedTable_ = play.ident.activeTable;
    if (!gameHelp_) return;
    const std::string& settings = doc_->Files().settingsFile;
    for (const GameHelpPage* page : GameHelpPagesFor(*play.rules)) {
        if (store_->GetInt(kGameHelpSection, page->key, 1, settings) == 0) continue;
        const bool again = gameHelp_(*page);
        store_->WriteInt(kGameHelpSection, page->key, again ? 1 : 0, settings);
    }
}

}  // namespace quintor
