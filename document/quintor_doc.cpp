#include "document/quintor_doc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "document/command_ids.h"
#include "document/data_dir_lock.h"
#include "document/main_menu.h"
#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/game_switch.h"
#include "play/money.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"
#include "store/profile_file.h"

namespace quintor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMain = "main";
constexpr const char* kDefaultGameName = "Jacks or Better";
constexpr int kDefaultGameId = 300;
constexpr int kPathChars = 256;
constexpr int kNameChars = 81;  // game names are at most 80 characters

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    const fs::path abs = fs::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

// Two names of one file: the same file on disk when both exist, otherwise the same absolute path.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return Absolute(a) == Absolute(b);
}

std::string DirectoryOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The store never creates a file, so the commands that start a game file (File New, Save As of a
// file that is not on disk) create it here, on purpose, for the save that follows to fill.
bool CreateEmptyFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.close();
    return !out.fail() && Exists(path);
}

bool CopyFile(const std::string& from, const std::string& to) {
    if (!Exists(from)) return CreateEmptyFile(to);  // nothing on disk yet: the save fills it
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

// No byte but blanks and line ends: a game file made by File New before its first save.
bool ReadsAsEmpty(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char c = 0;
    while (in.get(c)) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

bool HasPayTable(const PokerGame& game, const std::string& name, int table) {
    return game.files.store->GetInt(name + "(" + std::to_string(table) + ")", "PayLines", 0,
                                    game.files.settingsFile) > 0;
}

}  // namespace

CQuintorDoc::CQuintorDoc(Machine& play, Machine& analysis, ProfileFile& store, FileSet files)
    : playMachine_(play),
      analysisMachine_(analysis),
      play_(play.View()),
      analysis_(analysis.View()),
      store_(store),
      files_(std::move(files)) {
    for (Machine* machine : {&playMachine_, &analysisMachine_}) {
        machine->UseStore(&store_, files_.settingsFile);
    }
    if (!files_.notice.empty()) notices_.push_back(files_.notice);
    // A settings file that is there but no file of sections at all (empty, binary, not INI) is
    // damaged, not one of the previous version: it is left as it is, for OnStartUp to ask about.
    // So is one of this version that holds no pay table (cut short, say): the shipped tables are
    // not written into it unasked.
    const std::string& ini = files_.settingsFile;
    const bool damaged =
        Exists(ini) &&
        (!store_.NotOwnReason(ini).empty() || ReadsAsEmpty(ini) ||
         (store_.GetInt(kMain, "Ver", 0, ini) != 0 && !FindSettingsDamage().empty()));
    if (!damaged) {
        if (store_.GetInt(kMain, "Ver", 0, files_.settingsFile) == 0) Migrate(play_, files_);
        RefreshBuiltInTables(play_, files_);
    }
    PlaceShippedCards(files_);
    settingsDamage_ = FindSettingsDamage();
    if (const std::string why = store_.NotOwnReason(ini); settingsDamage_.empty() && !why.empty()) {
        notices_.push_back("Quintor reads its settings file \"" + ini +
                           "\" but will not write it: " + why +
                           ". Changes to the pay tables and user games, and the game file to "
                           "start with, are not saved.");
    }

    std::string current = store_.GetString(kMain, "CurrGame", files_.defaultGameFile, kPathChars,
                                           files_.settingsFile);
    if (current.empty()) current = files_.defaultGameFile;
    SetCurrentGameFile(current);
    EnsureCurrentGameFile();
    DataDirLock claim;
    if (ClaimGameFile(play_.files.gameFile, claim)) {
        gameLock_ = std::move(claim);
    } else {
        notices_.push_back("\"" + play_.files.gameFile +
                           "\" is open in another copy of Quintor, so this one goes on with \"" +
                           files_.defaultGameFile + "\".");
        SetCurrentGameFile(files_.defaultGameFile);
        EnsureCurrentGameFile();
        DataDirLock fallback;
        if (ClaimGameFile(play_.files.gameFile, fallback)) {
            gameLock_ = std::move(fallback);
        } else {
            noGameFile_ = true;
        }
    }
    if (const std::string why = store_.NotOwnReason(play_.files.gameFile); !why.empty()) {
        notices_.push_back("Quintor reads the game file \"" + play_.files.gameFile +
                           "\" but will not write it: " + why +
                           ". Use File Save As to keep your game in a file of its own.");
    }
    ReadCurrentGame();
    playMachine_.Load();  // binds the deck to the game's pay table
    playMachine_.LoadSettings();
    analysisMachine_.BindDeckToTable();
    playMachine_.SetSavePoint([this] { SaveAtSavePoint(); });
}

CQuintorDoc::~CQuintorDoc() {
    playMachine_.SetSavePoint(nullptr);
}

void CQuintorDoc::SaveAtSavePoint() {
    if (playMachine_.SaveSettings(false)) {
        savePointFailing_ = false;
        return;
    }
    if (savePointFailing_) return;
    savePointFailing_ = true;
    TellCannotWrite(FailedFile());
}

std::string CQuintorDoc::FindSettingsDamage() {
    const std::string& ini = files_.settingsFile;
    if (!Exists(ini)) return "it is not there";
    for (const BuiltInGame& g : kBuiltInGames) {
        if (HasPayTable(play_, g.name, 0)) return "";
    }
    const std::string why = store_.NotOwnReason(ini);
    return why.empty() ? "it holds no pay tables" : why;
}

void CQuintorDoc::EnsureCurrentGameFile() {
    const std::string current = play_.files.gameFile;
    if (Exists(current)) return;
    const bool isDefault = SameFile(current, files_.defaultGameFile);
    // The store never creates a file: a game file that is not there is made here, so that what
    // the player plays is saved (and the first run of a set without a shipped game file starts
    // one too).
    if (CreateEmptyFile(current)) {
        if (!isDefault) {
            notices_.push_back("The game file \"" + current +
                               "\" was not there, so Quintor started a new game in it: no "
                               "credits yet, and statistics from nothing.");
        }
        return;
    }
    if (!isDefault) {
        notices_.push_back("The game file \"" + current +
                           "\" is not there and cannot be made, so Quintor goes on with \"" +
                           files_.defaultGameFile + "\".");
        SetCurrentGameFile(files_.defaultGameFile);
        if (Exists(files_.defaultGameFile) || CreateEmptyFile(files_.defaultGameFile)) return;
    }
    notices_.push_back("Quintor cannot make its game file \"" + files_.defaultGameFile +
                       "\": its folder cannot be written. You can play, but your credits, "
                       "settings and statistics will not be saved.");
}

bool CQuintorDoc::ClaimGameFile(const std::string& path, DataDirLock& claim) {
    // Our own lock: a second lock of the same file by this process would find it held.
    if (gameLock_.Held() && SameFile(GameFileLockPath(path), gameLock_.Path())) return true;
    // A folder without room for the lock file cannot take the game file's saves either.
    return claim.TryLockFile(GameFileLockPath(path)) != DataDirLock::Result::kHeld;
}

void CQuintorDoc::UseClaim(const std::string& path, DataDirLock& claim) {
    if (!claim.Held() && gameLock_.Held() && SameFile(GameFileLockPath(path), gameLock_.Path())) {
        return;  // the file already held
    }
    gameLock_ = std::move(claim);  // lets go of the file left
}

bool CQuintorDoc::TellHeldElsewhere(const std::string& path) {
    prompter_->Message("\"" + path +
                           "\" is open in another copy of Quintor. Close it there first, or "
                           "choose another game file.",
                       "Quintor", MessageIcon::kExclamation);
    return false;
}

bool CQuintorDoc::IsGameFileToOpen(const std::string& path) {
    // The file is judged as it is on disk now, not as the store last read it.
    if (store_.IsLoaded() && store_.FileName() == path && store_.Flush()) store_.Release();
    std::error_code ec;
    std::string why;
    if (!fs::exists(path, ec)) {
        why = "it is not there";
    } else if (!fs::is_regular_file(path, ec)) {
        why = "it is not a file";
    } else {
        why = store_.NotOwnReason(path);
        // A game file holds its machine in section "main"; an empty file is a game not begun.
        const bool empty = ReadsAsEmpty(path);
        if (why.empty() && !empty &&
            store_.GetSection(kMain, path).find('=') == std::string::npos) {
            why = "it holds no [main] section of a game";
        }
    }
    if (why.empty()) return true;
    prompter_->Message(
        "\"" + path + "\" is not a Quintor game file: " + why + ". Quintor left it as it is.",
        "Open", MessageIcon::kStop);
    return false;
}

bool CQuintorDoc::OnStartUp() {
    for (const std::string& notice : notices_) {
        prompter_->Message(notice, "Quintor", MessageIcon::kExclamation);
    }
    notices_.clear();
    if (noGameFile_) {
        prompter_->Message("Every game file Quintor could use (\"" + files_.defaultGameFile +
                               "\" among them) is open in another copy of Quintor. Close it "
                               "there first.",
                           "Quintor", MessageIcon::kStop);
        return false;
    }
    if (settingsDamage_.empty()) return true;
    return ReplaceDamagedSettings();
}

bool CQuintorDoc::ReplaceDamagedSettings() {
    const std::string& ini = files_.settingsFile;
    const std::string shipped = files_.InProgramDir(kShippedSettingsName);
    const std::string what = "The settings file \"" + ini +
                             "\" gives Quintor no pay tables to deal from: " + settingsDamage_ +
                             ".";
    const std::string cannot = " Quintor cannot deal without them.";
    if (!Exists(shipped) || SameFile(shipped, ini)) {
        prompter_->Message(what + cannot + " Put your Quintor.ini back in \"" + files_.dataDir +
                               "\", or the shipped Quintor.114 in \"" + files_.programDir +
                               "\", and start Quintor again.",
                           "Missing pay tables", MessageIcon::kStop);
        return false;
    }
    std::string aside = ini + ".damaged";
    for (int n = 2; Exists(aside); ++n) aside = ini + ".damaged" + std::to_string(n);
    const bool there = Exists(ini);
    if (!prompter_->AskYesNo(what + cannot + "\n\nPut the shipped pay tables in its place?" +
                                 (there ? " The damaged file is kept as \"" + aside + "\"." : ""),
                             "Missing pay tables")) {
        prompter_->Message(what + cannot + " The file was left as it is.", "Missing pay tables",
                           MessageIcon::kStop);
        return false;
    }
    ReleaseStoreCache(store_);  // the file changes under the store's name for it
    std::error_code ec;
    if ((there && std::rename(ini.c_str(), aside.c_str()) != 0) ||
        !fs::copy_file(shipped, ini, fs::copy_options::overwrite_existing, ec) || ec) {
        prompter_->Message(
            "Quintor could not put \"" + shipped + "\" in place of \"" + ini + "\"." + cannot,
            "Missing pay tables", MessageIcon::kStop);
        return false;
    }
    settingsDamage_ = FindSettingsDamage();
    if (!settingsDamage_.empty()) return ReplaceDamagedSettings();  // the shipped one too
    ReadCurrentGame();
    playMachine_.Load();
    playMachine_.LoadSettings();
    analysisMachine_.BindDeckToTable();
    return true;
}

void CQuintorDoc::Connect(ScreenSink& view, MessagePrompter& prompter, FileChooser& chooser) {
    view_ = &view;
    prompter_ = &prompter;
    chooser_ = &chooser;
}

void CQuintorDoc::SetCurrentGameFile(const std::string& path) {
    playMachine_.SetGameFile(path);
    analysisMachine_.SetGameFile(path);
}

void CQuintorDoc::ReadCurrentGame() {
    const std::string& file = play_.files.gameFile;
    int id = store_.GetInt(kMain, "GameID", kDefaultGameId, file);
    std::string name = store_.GetString(kMain, "GameName", kDefaultGameName, kNameChars, file);
    int table = store_.GetInt("ActiveTbl", name, 0, file);
    if (table < 0) table = 0;

    // A game file may come from anywhere: a game or table the settings file does not define falls
    // back to the game's first table, then to Jacks or Better, rather than to a machine without a
    // pay table.
    if (!HasPayTable(play_, name, table)) {
        if (HasPayTable(play_, name, 0)) {
            table = 0;
        } else if (HasPayTable(play_, kDefaultGameName, 0)) {
            name = kDefaultGameName;
            id = kDefaultGameId;
            table = 0;
        }
    }
    // The identifier follows the name, which names the sections; a stale GameID would only put the
    // Games menu's check on the wrong entry.
    if (const int byName = PlayableGameId(play_, name); byName != 0) id = byName;

    playMachine_.SetIdentity(id, name, table);
}

void CQuintorDoc::OnNewDocument() {
    UpdateTitle();
}

void CQuintorDoc::OnWindowShown() {
    const PlayMode mode = play_.settings.mode;
    if (mode == kModeErrorLog) playMachine_.SetPresetPlay(true);
    if (mode == kModeDrill) playMachine_.EnterDrillMode();
}

std::string CQuintorDoc::Title() const {
    const std::string& current = play_.files.gameFile;
    std::string title = play_.ident.gameName;
    if (!EqualsIgnoreCase(current, files_.defaultGameFile)) {
        title += " (" + fs::path(current).filename().string() + ")";
    }
    return title;
}

void CQuintorDoc::UpdateTitle() {
    view_->UpdateTitle();
}

void CQuintorDoc::TellCannotWrite(const std::string& path) {
    // A file the store refused as not its own is never written: the player is told why.
    const std::string why = store_.FailedFile() == path ? store_.FailedReason() : std::string();
    prompter_->Message(
        "Could not write \"" + path + "\"" +
            (why.empty() ? std::string() : ": " + why + ", so Quintor leaves it as it is") +
            ". Your credits, settings and statistics are kept in memory: save "
            "again once the file can be written, or use File Save As to keep them "
            "in another file.",
        "Error", MessageIcon::kStop);
}

std::string CQuintorDoc::FailedFile() const {
    const std::string& failed = store_.FailedFile();
    return failed.empty() ? play_.files.gameFile : failed;
}

void CQuintorDoc::TellCannotCreate(const std::string& path) {
    prompter_->Message("Could not create the file \"" + path + "\".", "Error", MessageIcon::kStop);
}

bool CQuintorDoc::SaveGame(bool newSession) {
    const bool saved = playMachine_.SaveSettings(newSession);
    if (!saved) TellCannotWrite(FailedFile());
    return saved;
}

bool CQuintorDoc::SaveGameBeforeLeaving() {
    if (playMachine_.SaveSettings(false)) return true;
    return prompter_->AskYesNo("Could not write \"" + FailedFile() +
                                   "\". Go on anyway? What it has not saved of this session "
                                   "will be lost.",
                               "Error");
}

bool CQuintorDoc::AcceptableGameFile(const std::string& path) {
    if (!SameFile(path, files_.settingsFile) && !SameFile(path, files_.analysesFile)) return true;
    prompter_->Message("\"" + path + "\" is one of Quintor's own files and cannot be a game file.",
                       "Error", MessageIcon::kStop);
    return false;
}

bool CQuintorDoc::ChooseGameFileToSave(std::string_view title, std::string& path,
                                       DataDirLock& claim) {
    if (!chooser_->ChooseSaveFile(title, play_.ident.gameName, DirectoryOf(play_.files.gameFile),
                                  path)) {
        return false;
    }
    path = Absolute(path);
    if (!AcceptableGameFile(path)) return false;
    if (!ClaimGameFile(path, claim)) {
        TellHeldElsewhere(path);
        return false;
    }
    return true;
}

void CQuintorDoc::OnFileNew() {
    if (!SaveGameBeforeLeaving()) return;
    std::string path;
    DataDirLock claim;
    if (!ChooseGameFileToSave(kNewGameFileTitle, path, claim)) return;
    ReleaseStoreCache(store_);  // the chosen file may be the one the store holds
    if (!CreateEmptyFile(path)) {
        TellCannotCreate(path);
        return;
    }
    UseClaim(path, claim);
    SetCurrentGameFile(path);
    UpdateTitle();

    playMachine_.StartNewGameFile();
    SaveGame(true);  // writes the fresh settings and statistics into the new file
    view_->Repaint();
}

void CQuintorDoc::OnFileOpen() {
    std::string path;
    if (!chooser_->ChooseOpenFile(play_.ident.gameName, DirectoryOf(play_.files.gameFile), path)) {
        return;
    }
    path = Absolute(path);
    if (!AcceptableGameFile(path)) return;
    // Checked before anything changes: a file that is no game file is left alone, and so is the
    // machine.
    if (!IsGameFileToOpen(path)) return;
    DataDirLock claim;
    if (!ClaimGameFile(path, claim)) {
        TellHeldElsewhere(path);
        return;
    }
    if (!SaveGameBeforeLeaving()) return;
    UseClaim(path, claim);
    SetCurrentGameFile(path);
    ReadCurrentGame();
    playMachine_.Load();
    UpdateTitle();
    playMachine_.LoadSettings();
    SaveGame(true);
    view_->LayoutChanged(true);
}

void CQuintorDoc::OnFileSave() {
    SaveGame(false);
}

void CQuintorDoc::OnFileSaveAs() {
    std::string path;
    DataDirLock claim;
    if (!ChooseGameFileToSave(kSaveAsTitle, path, claim)) return;
    if (!SameFile(path, play_.files.gameFile)) {
        // The copy carries everything of the current file (the error log, the other games'
        // statistics); the save below adds what only the game state holds.
        ReleaseStoreCache(store_);
        if (!CopyFile(play_.files.gameFile, path)) {
            TellCannotCreate(path);
            return;
        }
    }
    UseClaim(path, claim);
    SetCurrentGameFile(path);
    SaveGame(false);
    UpdateTitle();
}

bool CQuintorDoc::OnCloseDocument() {
    store_.WriteString(kMain, "CurrGame", play_.files.gameFile.c_str(), files_.settingsFile);
    const bool settingsWritten = store_.Flush();
    std::string failed = settingsWritten ? std::string() : FailedFile();
    const bool gameWritten = playMachine_.SaveSettings(false);
    if (settingsWritten && gameWritten) return true;
    if (failed.empty()) failed = FailedFile();
    return prompter_->AskYesNo(
        "Could not write \"" + failed + "\". Quit anyway? What it has not saved will be lost.",
        "Error");
}

bool CQuintorDoc::OnSessionEnd() {
    store_.WriteString(kMain, "CurrGame", play_.files.gameFile.c_str(), files_.settingsFile);
    const bool settingsWritten = store_.Flush();
    return playMachine_.SaveSettings(false) && settingsWritten;
}

void CQuintorDoc::ScreenGameOver() {
    playMachine_.GameOver(*view_);
}

void CQuintorDoc::OnSwitchGame(int id) {
    if (playMachine_.SwitchGame(id, *view_) == SwitchResult::kNotSaved) {
        TellCannotWrite(FailedFile());
    }
}

void CQuintorDoc::OnCashOut() {
    // The money is at stake while a stage runs (a double-up pick awaited, a bonus not yet paid):
    // the stage ends first.
    const CashOutResult paid = playMachine_.CashOut();
    if (!paid.paid) return;
    const std::string message = "Paid " + NumberText("%14.2f", paid.dollars, true);
    if (play_.settings.sounds == 1) view_->Beep();
    if (paid.offerWithdrawn) {
        view_->Repaint();  // the DBL UP button goes
    } else {
        view_->RedrawMeters();
    }
    view_->ShowMessage(message);
}

void CQuintorDoc::OnResetStatistics() {
    // ResetStatistics(true) followed by Clear Error Log, with the results kept to tell the player
    // once when the game file could not be written.
    playMachine_.ResetStatistics(false);
    const bool saved = playMachine_.SaveSettings(true);
    const bool cleared = playMachine_.ClearErrorLog();
    if (!saved || !cleared) {
        TellCannotWrite(FailedFile());
    }
}

void CQuintorDoc::OnClearErrorLog() {
    if (!playMachine_.ClearErrorLog()) {
        TellCannotWrite(FailedFile());
    }
}

bool CQuintorDoc::OnViewErrorLog(const std::function<void()>& openViewer) {
    if (store_.GetLong(play_.ident.statsSection, "PlayErrors", 0, play_.files.gameFile) == 0) {
        prompter_->Message("No errors in log", "Empty Error Log", MessageIcon::kNone);
        return true;
    }
    if (!openViewer) return false;
    openViewer();
    return true;
}

void CQuintorDoc::OnEnterCredits(const std::function<bool(unsigned& amount)>& askAmount) {
    view_->RedrawMeters();
    unsigned amount = static_cast<unsigned>(std::max(0L, play_.settings.dollarIn));
    if (!askAmount || !askAmount(amount)) return;
    if (!playMachine_.EnterDollars(amount)) {
        prompter_->Message(CreditLimitText(CreditLimit::kMoneyIn), kCreditLimitTitle,
                           MessageIcon::kExclamation);
        return;
    }
    view_->RedrawMeters();
}

void CQuintorDoc::OnPlayMode(PlayMode mode) {
    playMachine_.SetMode(mode);
    ScreenGameOver();
}

void CQuintorDoc::OnErrorLogMode() {
    playMachine_.EnterErrorLogMode();  // the next deal replays the first entry
}

void CQuintorDoc::OnFixedHand() {
    // Given while preset play is on, Fixed Hand turns it off; otherwise it assigns a hand, which
    // needs its dialog.
    if (play_.flow.dealPresetCards == 0) return;
    playMachine_.SetPresetPlay(false);
    ScreenGameOver();
}

void CQuintorDoc::ChangeCoin(double newValue) {
    if (!playMachine_.ChangeCoin(newValue)) {
        // The menu gives only the four coins, so the meter refused the credits.
        prompter_->Message(CreditLimitText(CreditLimit::kCoinChange), kCreditLimitTitle,
                           MessageIcon::kExclamation);
        return;
    }
    view_->RedrawCoinSign();
    view_->RedrawMeters();
}

void CQuintorDoc::OnHandsPerRound(int hands) {
    // The menu greys the choice where it cannot change; a key may still ask.
    if (!MultiPlayAllowed(play_) || !playMachine_.SetHandsPerRound(hands)) return;
    // The extra hands take room from the screen, and the bet meter shows the round's cost.
    view_->LayoutChanged(true);
    view_->RedrawMeters();
}

void CQuintorDoc::OnSpeed(int speed) {
    playMachine_.SetSpeed(speed);
}

bool CQuintorDoc::OnCommand(int id) {
    // A running stage is finished first: what its menus grey is refused however it is asked for.
    if (StageActive(play_) && !IsCommandEnabled(play_, id)) return true;
    switch (id) {
        case cmd::kFileNew:
            OnFileNew();
            return true;
        case cmd::kFileOpen:
            OnFileOpen();
            return true;
        case cmd::kFileSave:
            OnFileSave();
            return true;
        case cmd::kFileSaveAs:
            OnFileSaveAs();
            return true;
        case cmd::kCashOut:
            OnCashOut();
            return true;
        case cmd::kResetStatistics:
            OnResetStatistics();
            return true;
        case cmd::kViewErrorLog:
            return OnViewErrorLog();
        case cmd::kClearErrorLog:
            OnClearErrorLog();
            return true;
        case cmd::kEditPayTable:
            OnEditPayTable();
            return true;
        case cmd::kCreatePayTable:
            OnCreatePayTable();
            return true;
        case cmd::kSoundEffects:
            playMachine_.ToggleSounds();
            return true;
        case cmd::kDoubleUp:
            playMachine_.ToggleDoubleUp();
            return true;
        case cmd::kShowCash:
            playMachine_.ToggleShowDollar();
            view_->RedrawMeters();
            return true;
        case cmd::kModeCasino:
        case cmd::kModeWarning:
        case cmd::kModeAutoHold:
            OnPlayMode(static_cast<PlayMode>(id - 499));
            return true;
        case cmd::kModeErrorLog:
            OnErrorLogMode();
            return true;
        case cmd::kModeDrill:
            playMachine_.EnterDrillMode();  // the next deal is a drill's first hand
            // A drill plays one hand whatever the Hands choice: the screen and the bet say so.
            view_->LayoutChanged(true);
            view_->RedrawMeters();
            return true;
        case cmd::kFixedHand:
            if (play_.flow.dealPresetCards == 0) return false;
            OnFixedHand();
            return true;
        case cmd::kCoinNickel:
        case cmd::kCoinQuarter:
        case cmd::kCoinHalf:
        case cmd::kCoinDollar:
            ChangeCoin(kCoinValues[id - cmd::kCoinNickel]);
            return true;
        case cmd::kHandsOne:
        case cmd::kHandsThree:
        case cmd::kHandsFive:
        case cmd::kHandsTen:
            OnHandsPerRound(kHandsPerRoundChoices[static_cast<std::size_t>(id - cmd::kHandsOne)]);
            return true;
        case cmd::kSpeedFast:
        case cmd::kSpeedNormal:
        case cmd::kSpeedSlow:
            OnSpeed(3 - (id - cmd::kSpeedFast));
            return true;
        default:
            break;
    }
    if (id >= cmd::kFirstUserGame && id <= cmd::kLastUserGame) {
        if (!CommandAvailable(play_, id)) return false;
        OnSelectUserGame(id);
        return true;
    }
    if (int game = 0, table = 0; GameTableOf(id, game, table)) return OnChooseTable(game, table);
    if (id >= cmd::kFirstBuiltInGame && id <= cmd::kLastBuiltInGame &&
        FindBuiltInGame(id) != nullptr) {
        OnSwitchGame(id);
        return true;
    }
    return false;
}

}  // namespace quintor
