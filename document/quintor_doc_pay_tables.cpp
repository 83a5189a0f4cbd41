// CQuintorDoc: the commands that open the pay table manager, and the reload of the play game after
// it closes.

#include <algorithm>
#include <utility>

#include "document/pay_table_editor_ui.h"
#include "document/quintor_doc.h"
#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr std::string_view kAbsent = "\x01";

int ActiveTableOf(const PokerGame& play, const std::string& name) {
    return std::max(0, play.files.store->GetInt("ActiveTbl", name, 0, play.files.gameFile));
}

}  // namespace

void CQuintorDoc::ConnectPayTableEditor(PayTableEditorUi& editor) {
    editor_ = &editor;
}

bool CQuintorDoc::RunPayTableManager(const ManagerOpening& opening) {
    if (editor_ == nullptr) return false;
    const std::string oldName = play_.ident.gameName;
    const int oldId = play_.ident.gameId;
    const int oldTable = play_.ident.activeTable;
    // The counters reach their own section first: if the manager moves the play game to another
    // game or table, what is in memory belongs to the one being left.
    SaveGame(false);
    const bool done = editor_->RunPayTableManager(opening);

    if (play_.ident.gameName != oldName || play_.ident.activeTable != oldTable) {
        // Read the new game and table's own counters before the switch saves them back.
        int id = PlayableGameId(play_, play_.ident.gameName);
        // A game no lookup knows (a user slot emptied behind the machine's back) that the
        // manager only gave another active table keeps its identifier.
        if (id == 0 && play_.ident.gameName == oldName) id = oldId;
        if (id == 0) {
            playMachine_.SetGameName(IdToName(play_, 300));
            playMachine_.SetActiveTable(ActiveTableOf(play_, play_.ident.gameName));
            id = 300;
        }
        playMachine_.SelectGame(id, play_.ident.gameName, play_.ident.activeTable);
        playMachine_.UpdateSessionTime(true);
        OnSwitchGame(id);
    } else {
        playMachine_.ReloadPayTable();
        view_->LayoutChanged(true);
    }
    return done;
}

void CQuintorDoc::OnEditPayTable() {
    if (editor_ == nullptr) return;
    std::string name = play_.ident.gameName;
    if (!editor_->SelectGame(SelectableGames(play_), name)) return;
    RunPayTableManager(
        ManagerOpening{name, ActiveTableOf(play_, name), false, PlayableGameId(play_, name)});
}

void CQuintorDoc::OnPayTableManager() {
    const std::string name = play_.ident.gameName;
    RunPayTableManager(
        ManagerOpening{name, ActiveTableOf(play_, name), false, PlayableGameId(play_, name)});
}

void CQuintorDoc::OnCreatePayTable() {
    RunPayTableManager(ManagerOpening{"", 0, true, 0});
}

bool CQuintorDoc::OnChooseTable(int id, int table) {
    const BuiltInGame* g = FindBuiltInGame(id);
    if (g == nullptr || table < 0) return false;
    const std::string name = g->name;
    if (store_.GetString(name + "(" + std::to_string(table) + ")", "PayLines", kAbsent, 16,
                         files_.settingsFile) == kAbsent) {
        return false;
    }
    // As after the manager's Make Active: the counters in memory go to the table being left, the
    // chosen table's are read, and the switch records it as the game's active table.
    SaveGame(false);
    playMachine_.SelectGame(id, name, table);
    playMachine_.UpdateSessionTime(true);
    OnSwitchGame(id);
    return true;
}

void CQuintorDoc::OnSelectUserGame(int id) {
    const std::string name = UserGameName(play_, id);
    if (name.empty()) return;
    const auto hasFirstTable = [&] {
        const std::string current = UserGameName(play_, id);
        return store_.GetString(current + "(0)", "PayLines", kAbsent, 16, files_.settingsFile) !=
               kAbsent;
    };
    // A user game without its first table is created in the pay table manager first; a manager
    // closed without one leaves the machine where it was.
    if (!hasFirstTable()) {
        if (!RunPayTableManager(ManagerOpening{name, 0, true, id})) return;
        if (!hasFirstTable()) return;
    }
    OnSwitchGame(id);
}

}  // namespace quintor
