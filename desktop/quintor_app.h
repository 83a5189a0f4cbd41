#pragma once

// CQuintorApp: the application object. It owns the program-wide objects (the play game, the
// analysis game and the file store, constructed in that order and destroyed in the reverse one),
// creates the document and the main window, shows the window maximised, and does the machine's
// background work between inputs: up to 101 idle steps after each input and after each hand,
// from a zero-interval timer (write the store back when it holds changes, one shuffle pass of the
// play game's deck); none while a hand runs, and nothing at all while a long run (BackgroundRunner)
// works on the store and the machines: its end starts a fresh wait.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "desktop/background_run.h"
#include "desktop/strategy_card_shelf.h"
#include "document/data_dir_lock.h"
#include "document/file_set.h"
#include "document/idle_work.h"

namespace quintor {

class AnalysisCommands;
class CMainFrame;
class CQuintorDoc;
class FileChooser;
class MessagePrompter;
class ProfileFile;
class QtPrompter;
class QtPayTableEditor;
class Machine;
struct GameHelpPage;

// Where the program's files are, from the executable's directory and the user's application-data
// directory: beside the program when that is writable, otherwise in the user's directory.
FileSet ProgramFileSet(const std::string& programDir, const std::string& userDataDir);

class CQuintorApp final : public QObject {
    Q_OBJECT
  public:
    // Message boxes and file dialogs go to prompter and chooser when given (tests script them),
    // otherwise to Qt's own over the main window.
    explicit CQuintorApp(MessagePrompter* prompter = nullptr, FileChooser* chooser = nullptr);
    ~CQuintorApp() override;

    // Takes the data directory's lock, creates the document over the file set (it migrates and
    // loads the current game), the main window, shows it maximised, and, for a machine left in
    // Error Log mode, arms the replay of the log. False when the program cannot start: another copy
    // runs on the same files (the player is told so, and this copy touches none of them).
    bool InitInstance(const FileSet& files);

    // One idle step; true while another is wanted.
    bool OnIdle(int count);

    // The program is ended from outside: SIGTERM, or the desktop session logging out (its
    // commitData request, and aboutToQuit). Saved as Exit saves, nothing asked, then the event
    // loop is left. A SIGTERM reaches it through a pipe that its handler writes, so the save runs
    // on the window's thread between messages. A long run going on is cancelled and waited for
    // first, as its Cancel would.
    void OnSessionEnd();

    void OnAppAbout();
    // Help, on the page of the play game's special rule when it has one (F1 and Help Index).
    void OnHelpIndex();
    // What shows a special game's Help page at its first deal: returns whether the page is to
    // come again. The Qt window when message boxes are Qt's; none when they are scripted (tests
    // set their own).
    void SetGameHelpWindow(std::function<bool(const GameHelpPage&)> show) {
        gameHelp_ = std::move(show);
    }

    Machine& PlayMachine() { return *play_; }
    Machine& AnalysisMachine() { return *analysis_; }
    ProfileFile& Store() { return *store_; }
    CQuintorDoc& Doc() { return *doc_; }
    CMainFrame& MainWindow() { return *frame_; }
    // The strategy cards at hand, for Analyze > Strategy and the play-error check.
    StrategyCardShelf& StrategyCards() { return strategyCards_; }
    // Idle steps run since start-up.
    long IdleSteps() const { return idleSteps_; }
    // Runs the long work of the analysis commands off the window's thread.
    BackgroundRunner& Runner() { return runner_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StartIdle();
    void IdleTick();
    // After a deal: the pages of the game's special rules not turned off, at the first deal of
    // each game and table loaded.
    void OfferGameHelp();
    void WatchTermination();

    // Held from the start to the end, so that a second copy cannot write the same files.
    DataDirLock lock_;
    // Program-wide objects, in their order of construction.
    std::unique_ptr<Machine> play_;
    std::unique_ptr<Machine> analysis_;
    std::unique_ptr<ProfileFile> store_;
    IdleWork idle_;
    StrategyCardShelf strategyCards_;
    BackgroundRunner runner_;
    std::unique_ptr<QtPrompter> qtPrompter_;
    MessagePrompter* prompter_;
    FileChooser* chooser_;
    std::unique_ptr<CQuintorDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<AnalysisCommands> analysisCommands_;
    std::unique_ptr<QtPayTableEditor> payTableEditor_;

    std::unique_ptr<QSocketNotifier> termination_;
    std::function<bool(const GameHelpPage&)> gameHelp_;
    // The game and table whose first deal offered its pages (-1: none yet).
    int helpedGame_ = -1, helpedTable_ = -1;
    QTimer idleTimer_;
    int idleCount_ = 0;
    long idleSteps_ = 0;
};

}  // namespace quintor
