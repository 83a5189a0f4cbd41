#pragma once

// The pay table manager: the editor of game definitions. It shows one pay table of one game, steps
// through the game's chain of tables, saves a table over itself or as a new one, makes a table the
// active one, deletes tables, starts a user game from another game's table, renames user games.
// Everything it changes goes at once through the file store: the settings file's table sections
// and "User Games", the results file's sections, and every game file of the data directory.
//
// The window shows `form` and forwards clicks; the questions, messages and the two small dialogs
// (Select Game, Rename Game) go through ManagerPrompter.

#include <string>
#include <string_view>
#include <vector>

#include "document/file_set.h"
#include "document/pay_table_form.h"
#include "play/machine.h"
#include "play/message_prompter.h"
#include "play/poker_game.h"

namespace quintor {

enum class Answer { kYes, kNo, kCancel };

// The Select Game dialog, asked by the pay table commands and by the manager.
class GameChooser {
  public:
    virtual ~GameChooser() = default;
    // The Select Game dialog on `name`: false for Cancel; on OK name holds the chosen game.
    virtual bool SelectGame(const std::vector<std::string>& games, std::string& name) = 0;
};

// What the manager asks over its own window: its message boxes (MessageSink), its questions with
// three answers or OK and Cancel, the Select Game and Rename Game dialogs.
class ManagerPrompter : public MessageSink, public GameChooser {
  public:
    // Yes, No and Cancel with the question icon, No the default.
    virtual Answer AskYesNoCancel(std::string_view text, std::string_view title) = 0;
    // OK and Cancel with the question icon, Cancel the default; true for OK.
    virtual bool AskOkCancel(std::string_view text, std::string_view title) = 0;
    // The Rename Game dialog: both edits start with name; on OK name holds the new name.
    virtual bool RenameGame(std::string& name) = 0;
    // Puts the keyboard focus on a control of the form (ptm identifiers).
    virtual void Focus(int control) = 0;
};

// The games a Select Game list offers: the built-in names for 300..398 in identifier order, the
// games only More Games reaches, then the user games whose first table has pay lines.
std::vector<std::string> SelectableGames(const PokerGame& play);

// Why a game name cannot be used, or empty when it can. A name becomes section names of the
// settings and game files and the names of export files.
std::string GameNameProblem(std::string_view name);

// What the manager opens on.
struct ManagerOpening {
    std::string gameName;  // empty for a new game
    int tableIndex = 0;
    bool isNew = false;  // opened to create a table or game
    int gameId = 0;
};

class PayTableManager {
  public:
    // play is the play game: its store, files and catalogue lookups, and the identity that Make
    // Active, Delete Tbl and Rename Game change. files names the results file and the directory
    // whose game files are kept consistent.
    PayTableManager(Machine& play, const FileSet& files, ManagerPrompter& prompter,
                    const ManagerOpening& opening);

    PayTableForm form;

    // Clicks on the form. For the check boxes the window has already flipped the box.
    void OnTypeClicked(int control);
    void OnWildsClicked();
    void OnRankChanged(int row);

    // The buttons. Each returns whether it carried its action through.
    bool SaveTbl();
    bool MakeActive();
    bool DeleteTbl();
    bool RenameGame();
    bool PrevTbl();
    bool NextTbl();
    bool LoadTemplate();
    bool ChangeGame();
    void Clear();

    // Shows the first failing check's message, focuses its control and returns false.
    bool Validate();

    int GameId() const { return gameId_; }
    const std::string& GameName() const { return gameName_; }
    int TableIndex() const { return tableIndex_; }
    bool IsUserGame() const { return isUserGame_; }
    bool IsNew() const { return isNew_; }

  private:
    std::string Section(const std::string& name, int table) const;
    int PayLinesOf(const std::string& section);
    bool HasPayLines(const std::string& name, int table) {
        return PayLinesOf(Section(name, table)) > 0;
    }
    void SetIdentity(int id);
    void LoadForm(const std::string& name, int table, bool ownChain);
    void ClearForm(bool all, bool clearName);
    void ApplyWildsRule();
    void ApplyTypeRule(int control);
    void UpdateTableButtons(const std::string& section);
    bool Refuse(std::string_view text, int control);
    // Writes the form as table tableIndex_; next and prev are written when not absent (kNoLink).
    bool SaveTable(int next, int prev);
    bool SaveAsNewTable();
    // Whether a payout of the form's lines differs from the one stored in the section.
    bool PayoutsDiffer(const std::string& section);
    void TellWriteFailure();
    void DeleteWholeGame();
    void DeleteOneTable();
    void RepairGameFilesAfterDelete(bool wholeGame, int deleted);
    void RenameEverywhere(const std::string& oldName, const std::string& newName);

    Machine& playMachine_;
    const PokerGame& play_;  // playMachine_.View()
    ProfileFile& store_;
    FileSet files_;
    ManagerPrompter& prompter_;

    int gameId_ = 0;
    std::string gameName_;
    int tableIndex_ = 0;
    std::string shownSection_;
    int shownPayLines_ = 0;
    bool isUserGame_ = false;
    int userSlot_ = 0;
    bool isNew_ = false;
};

}  // namespace quintor
