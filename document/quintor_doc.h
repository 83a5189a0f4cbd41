#pragma once

// The document: it stands for the current game file and drives the play game (and, for analysis,
// the second machine) through the file store. It holds no game data of its own. It handles the File
// commands and the menu commands that need no dialog; the window, message boxes and file dialogs
// are reached through the narrow interfaces of document_ui.h.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/data_dir_lock.h"
#include "document/document_ui.h"
#include "document/file_set.h"
#include "play/machine.h"
#include "play/poker_game.h"

namespace quintor {

class ProfileFile;
class PayTableEditorUi;
struct ManagerOpening;

class CQuintorDoc {
  public:
    // Start-up: runs Migrate when the settings file's Ver is 0 or missing, finds the current game
    // file ("main"/CurrGame, default Default.qgm), reads the current game, table and identifier
    // from it and loads the play game with its settings. A damaged game file still gives a
    // playable machine: a game or table without a pay table falls back to the game's first table,
    // then to Jacks or Better. A current game file that is missing is made afresh (the default one
    // when it cannot be); one that another copy of the program has open is left to it, and the
    // default one is used. A settings file that holds no pay tables is neither migrated nor
    // changed: OnStartUp deals with it.
    // From then on the play game saves its money and statistics at every save point of the machine
    // (play/poker_game.h SavePoint): the end of a hand, money in, Cash Out, a double-up result, a
    // bonus paid. A save that fails is told once, until a save succeeds again.
    CQuintorDoc(Machine& play, Machine& analysis, ProfileFile& store, FileSet files);
    ~CQuintorDoc();
    CQuintorDoc(const CQuintorDoc&) = delete;
    CQuintorDoc& operator=(const CQuintorDoc&) = delete;

    // The window side; until connected the document draws and asks nothing.
    void Connect(ScreenSink& view, MessagePrompter& prompter, FileChooser& chooser);

    // Once connected, before the window shows: tells the player what the start found (files
    // copied from a folder the program cannot write, a game file made afresh, one open in another
    // copy) and, when the settings file holds no pay tables, says why and offers the shipped one
    // in its place, keeping the damaged file aside. False when the program cannot go on: no pay
    // tables to deal from, or no game file that is not open in another copy.
    bool OnStartUp();
    // Why the settings file gives no pay tables to deal from ("" when it gives some).
    const std::string& SettingsDamage() const { return settingsDamage_; }

    // The framework's first new document: sets the title.
    void OnNewDocument();
    // Once the window is up: a machine left in Error Log mode deals its first hand from the log.
    void OnWindowShown();
    // At exit: records the current game file in the settings file and saves the play game. When
    // something cannot be written the player is asked whether to quit anyway; false keeps the
    // program running.
    bool OnCloseDocument();
    // The program is ended from outside (SIGTERM, the desktop session logging out): what Exit
    // saves is saved, and nothing is asked. False when something could not be written.
    bool OnSessionEnd();

    // The title: the game name, followed by " (file.qgm)" unless the current game file is the
    // default one. UpdateTitle has the window show it again.
    void UpdateTitle();
    std::string Title() const;

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();

    // The menu commands the document handles (games, options, modes, coins, speeds, File). Returns
    // false for an identifier it does not handle, or one whose dialog the program does not have.
    bool OnCommand(int id);

    // The single commands, for the callers that know which they want.
    void OnCashOut();
    void OnResetStatistics();
    void OnClearErrorLog();
    // View Error Log: says "No errors in log" when the current table's log is empty ("PlayErrors"
    // of its statistics section in the game file is 0 or absent), otherwise runs openViewer (the
    // window's viewer). False when the log holds errors and no viewer is given.
    bool OnViewErrorLog(const std::function<void()>& openViewer = {});
    // Enter Credits: redraws the meters and asks for an amount (the Enter Dollar Amount dialog,
    // opening with dollarIn); when one is given the machine puts it in (play/money.h: dollarIn,
    // credits, dollars entered in the session and in the game) and the meters are redrawn.
    void OnEnterCredits(const std::function<bool(unsigned& amount)>& askAmount);
    // A user game; one without its first table is defined in the pay table manager first.
    void OnSelectUserGame(int id);
    void OnSwitchGame(int id);
    // A table from a game's submenu of the Games menu: table `table` of built-in game id becomes
    // the game's active table and the machine's, as the pay table manager's Make Active makes it
    // (the game left saved first, the table's own statistics read, a new session). False, and
    // nothing changed, for a game or table the settings file does not have.
    bool OnChooseTable(int id, int table);
    void OnPlayMode(PlayMode mode);
    void OnErrorLogMode();
    void OnFixedHand();
    void ChangeCoin(double newValue);
    void OnSpeed(int speed);
    // Coin > 1, 3, 5, 10 Hands: the hands of the next rounds, where the game plays several.
    void OnHandsPerRound(int hands);

    // The pay table manager's window; until connected its commands do nothing.
    void ConnectPayTableEditor(PayTableEditorUi& editor);
    // Edit Pay Table: a game from the Select Game dialog, then the manager on its active table.
    void OnEditPayTable();
    // The manager on the current game's active table (T, a double click on the pay table).
    void OnPayTableManager();
    // Create Pay Table: the manager for a new game of no name.
    void OnCreatePayTable();

    const FileSet& Files() const { return files_; }
    const std::string& CurrentGameFile() const { return play_.files.gameFile; }
    // The two machines: the play game the window shows, and the analysis game.
    Machine& PlayMachine() { return playMachine_; }
    Machine& AnalysisMachine() { return analysisMachine_; }
    // What the menus, the reports and the analyses read of them.
    const PokerGame& Play() const { return play_; }
    const PokerGame& Analysis() const { return analysis_; }

  private:
    // Saves the play game (SaveSettings); when the game file could not be written, says so.
    bool SaveGame(bool newSession);
    // A save point of the play game: SaveSettings, the first failure of a run told.
    void SaveAtSavePoint();
    // Saves the play game into the file about to be left. When that fails the player decides
    // whether to go on; false means stay.
    bool SaveGameBeforeLeaving();
    // Reads the game, table and identifier of the current game file into the play game and loads
    // it, with the fallbacks for a damaged file.
    void ReadCurrentGame();
    // Makes path the current game file of both machines.
    void SetCurrentGameFile(const std::string& path);
    // Refuses the settings and analysis files as game files.
    bool AcceptableGameFile(const std::string& path);
    // Takes the lock of the game file at path into claim, unless this document holds it already
    // (claim stays empty then, as it does where no lock can be made: a folder the program cannot
    // write in). False when another copy of the program has the file open.
    bool ClaimGameFile(const std::string& path, DataDirLock& claim);
    // File New and Save As: the save dialog titled `title`, then the checks and the claim of the
    // file chosen (told when refused). False when cancelled or refused; path is then of no use.
    bool ChooseGameFileToSave(std::string_view title, std::string& path, DataDirLock& claim);
    // Holds the claim of path from now on, letting go of the file left.
    void UseClaim(const std::string& path, DataDirLock& claim);
    bool TellHeldElsewhere(const std::string& path);
    // Refuses, told, a file to open that is not a game file, leaving it as it is.
    bool IsGameFileToOpen(const std::string& path);
    // Why the settings file gives no pay tables, or "".
    std::string FindSettingsDamage();
    // Makes the current game file when it is missing, falling back to the default one.
    void EnsureCurrentGameFile();
    // Puts the shipped settings file in place of a damaged one, kept aside; reloads the game.
    bool ReplaceDamagedSettings();
    // The file the store last failed to write (the game file when it names none).
    std::string FailedFile() const;
    void TellCannotWrite(const std::string& path);
    void TellCannotCreate(const std::string& path);
    void ScreenGameOver();
    // Opens the manager, then reloads the play game: switched when the manager moved it to
    // another game or table, otherwise with its table read again. True when closed with Done.
    bool RunPayTableManager(const ManagerOpening& opening);

    Machine& playMachine_;
    Machine& analysisMachine_;
    // What the document reads of them; it changes them only through their methods.
    const PokerGame& play_;
    const PokerGame& analysis_;
    ProfileFile& store_;
    FileSet files_;

    NullScreen nullScreen_;
    NullDocumentUi nullUi_;
    ScreenSink* view_ = &nullScreen_;
    MessagePrompter* prompter_ = &nullUi_;
    FileChooser* chooser_ = &nullUi_;
    PayTableEditorUi* editor_ = nullptr;
    bool savePointFailing_ = false;

    DataDirLock gameLock_;              // of the current game file
    std::vector<std::string> notices_;  // what the start found, told by OnStartUp
    std::string settingsDamage_;        // why the settings file has no pay tables
    bool noGameFile_ = false;           // every game file to use is open in another copy
};

}  // namespace quintor
