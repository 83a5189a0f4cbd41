/*
 * Builds the menu bar and, each time a menu opens, prepares a copy of it for the present state of
 * play. MenuBarResource gives the fixed bar; OnInitMenuPopup copies one menu, lets the routine for
 * its position set checks, greying and run-time entries, and then disables what CommandAvailable
 * and a running stage forbid. IsCommandEnabled goes through the same preparation, so both follow
 * one set of rules. No state is kept here between calls. A menu's place in the bar is also the
 * number that selects its routine, so the two orders must agree.
 */
#include "document/main_menu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis_files.h"
#include "document/command_ids.h"
#include "document/game_tables.h"
#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/multi_hand_round.h"
#include "play/play_sequence.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

MenuItem Command(int id, std::string text, bool enabled = true) {
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.enabled = enabled;
    return item;
}

MenuItem Separator() {
    MenuItem item;
    item.kind = MenuItemKind::kSeparator;
    return item;
}

// An identifier missing from the catalogue gives an entry with empty text rather than a failure,
// which is why AddGames tests each one first.
MenuItem Game(int id) {
    const BuiltInGame* g = FindBuiltInGame(id);
    return Command(id, g != nullptr ? g->name : std::string());
}

// Both ends are included, and gaps in the catalogue are passed over.
void AddGames(std::vector<MenuItem>& items, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (FindBuiltInGame(id) != nullptr) items.push_back(Game(id));
    }
}

// Holds hidden games along with the others: PrepareGames takes them out on opening, and
// MoreGamesMenu picks them from here. The order given here is therefore the order in both menus.
Menu GamesMenu() {
    Menu m{"&Games", {}};
    AddGames(m.items, 300, 315);
    m.items.push_back(Game(317));  // 316 (Aces Bonus Poker) is listed with the hidden games
    m.items.push_back(Separator());
    AddGames(m.items, 330, 335);
    m.items.push_back(Separator());
    AddGames(m.items, 340, 346);
    m.items.push_back(Separator());
    MenuItem user;
    user.kind = MenuItemKind::kSubmenu;
    user.text = "User Games";
    // A placeholder: PrepareGames replaces the items of this submenu with those of UserGameItems
    // on opening.
    user.items.push_back(Command(cmd::kFirstUserGame, "User Game 1"));
    m.items.push_back(std::move(user));
    m.items.push_back(Separator());
    for (int id : {350, 351, 316, 318, 319, 320, 321, 352, 353, 354, 355, 356}) {
        m.items.push_back(Game(id));
    }
    return m;
}

// The games the Games menu takes out when it opens, in its order: the Options menu's More Games
// reaches them, so that they can be played without editing a game file.
MenuItem MoreGamesMenu() {
    MenuItem more;
    more.kind = MenuItemKind::kSubmenu;
    more.text = "More &Games";
    // Filtering the one list lets the hidden flag alone decide which of the two menus shows a
    // game. The temporary menu lives until the loop ends, since the loop's range is bound to a
    // member of it.
    for (const MenuItem& item : GamesMenu().items) {
        const BuiltInGame* g =
            item.kind == MenuItemKind::kCommand ? FindBuiltInGame(item.id) : nullptr;
        if (g != nullptr && g->hidden) more.items.push_back(item);
    }
    return more;
}

bool IsHiddenGame(int id) {
    const BuiltInGame* g = FindBuiltInGame(id);
    return g != nullptr && g->hidden;
}

// Takes in the whole of both ranges, including built-in identifiers that the catalogue does not
// hold.
bool IsGameId(int id) {
    return (id >= cmd::kFirstBuiltInGame && id <= cmd::kLastBuiltInGame) ||
           (id >= cmd::kFirstUserGame && id <= cmd::kLastUserGame);
}

// Searches the top level only; an entry inside a submenu stays. Nothing happens when the
// identifier is absent.
void RemoveItem(Menu& menu, int id) {
    std::erase_if(menu.items, [id](const MenuItem& item) {
        return item.kind == MenuItemKind::kCommand && item.id == id;
    });
}

// Applies f to every command item of the menu, submenus (and a game's tables) included.
template <typename F>
void ForEachCommand(std::vector<MenuItem>& items, F&& f) {
    // An entry is visited before its children. The function may change an entry but must not add
    // or remove entries in the list being walked, as that would invalidate the loop.
    for (MenuItem& item : items) {
        if (item.kind == MenuItemKind::kCommand) f(item);
        if (!item.items.empty()) ForEachCommand(item.items, f);
    }
}

// The User Games submenu from the settings file: one item per slot that holds an identifier of the
// user-game range, a comma and a name. Other values are skipped, so no entry can carry the
// identifier of another command.
std::vector<MenuItem> UserGameItems(const PokerGame& play) {
    std::vector<MenuItem> items;
    // The entries follow slot order, and skipped slots leave no gap.
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        int id = 0;
        std::string name;
        if (!ReadUserGame(play, slot, id, name)) continue;
        if (id < cmd::kFirstUserGame || id > cmd::kLastUserGame) continue;
        items.push_back(Command(id, name));
    }
    return items;
}

// A user game's slot names a game; one without its first table is defined in the pay table
// manager when chosen.
bool UserGameDefined(const PokerGame& play, int id) {
    return play.files.store != nullptr && !UserGameName(play, id).empty();
}

// The tables of each built-in game entry of the menu that has more than one and names one of them,
// as the items of its entry. The settings file is read for every game first, then the results
// file, so that the store changes file once.
void AddGameTables(Menu& menu, const PokerGame& play, bool usable) {
    if (play.files.store == nullptr) return;
    ProfileFile& store = *play.files.store;
    struct Entry {
        // Points into menu.items, so nothing may be added to or removed from that vector while
        // entries is in use. Filling the items of an entry is fine, as it leaves the outer vector
        // alone.
        MenuItem* item;
        std::string game;
        std::vector<GameTableEntry> tables;
    };
    std::vector<Entry> entries;
    for (MenuItem& item : menu.items) {
        const BuiltInGame* g =
            item.kind == MenuItemKind::kCommand ? FindBuiltInGame(item.id) : nullptr;
        if (g == nullptr) continue;
        std::vector<GameTableEntry> tables =
            GameTableChain(store, play.files.settingsFile, g->name);
        const bool named = std::any_of(tables.begin(), tables.end(),
                                       [](const GameTableEntry& t) { return !t.name.empty(); });
        // Both tests must hold: a game with three unnamed tables stays a plain entry, and so does
        // a game with one named table.
        if (tables.size() > 1 && named) entries.push_back({&item, g->name, std::move(tables)});
    }
    const std::string results = ResultsFileOf(play.files.settingsFile);
    for (Entry& e : entries) {
        ReadTableReturns(store, results, e.game, e.tables);
        for (const GameTableEntry& t : e.tables) {
            MenuItem table =
                Command(GameTableCommand(e.item->id, t.index), TableMenuText(t), usable);
            // The table number alone would not do, since each game counts its tables from 0; the
            // game must match as well.
            table.checked = e.item->id == play.ident.gameId && t.index == play.ident.activeTable;
            // The game's entry stays a command with its own identifier although it now has
            // children. ForEachCommand and FindItem therefore look into the items of an entry
            // whatever its kind.
            e.item->items.push_back(std::move(table));
        }
    }
}

// The order of steps matters. The user games are put in first so that the pass over the commands
// checks and greys them too. Hidden games go before AddGameTables, which keeps pointers into the
// list and would otherwise read the tables of games that are not shown.
void PrepareGames(Menu& menu, const PokerGame& play, bool usable) {
    for (MenuItem& item : menu.items) {
        if (item.kind == MenuItemKind::kSubmenu) item.items = UserGameItems(play);
    }
    ForEachCommand(menu.items, [&](MenuItem& item) {
        if (!IsGameId(item.id)) return;
        item.checked = item.id == play.ident.gameId;
        item.enabled = usable;
    });
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.hidden) RemoveItem(menu, g.id);
    }
    AddGameTables(menu, play, usable);
}

// Entries not named in the switch keep the state the resource gave them; Cash Out, for one, is not
// greyed here but by StageGreys while a stage runs.
void PrepareOptions(Menu& menu, const PokerGame& play, bool usable) {
    const PlayerSettings& s = play.settings;
    ForEachCommand(menu.items, [&](MenuItem& item) {
        // More Games: checked and greyed as the Games menu's own entries.
        if (IsHiddenGame(item.id)) {
            item.checked = item.id == play.ident.gameId;
            item.enabled = usable;
            return;
        }
        switch (item.id) {
            case cmd::kSoundEffects:
                item.checked = s.sounds != 0;
                item.enabled = usable;
                break;
            case cmd::kDoubleUp:
                item.checked = s.doubleUpEnabled != 0;
                item.enabled = usable;
                break;
            case cmd::kShowCash:
                item.checked = s.showDollar != 0;
                item.enabled = usable;
                break;
            case cmd::kClearErrorLog:
            case cmd::kEditPayTable:
                item.enabled = usable;
                break;
            case cmd::kProgressiveMeter:
                item.checked = ShowsMeter(play);
                // Two conditions apart: the rules of the table must allow a meter at all, so this
                // entry can be grey even when no hand is running.
                item.enabled = usable && MeterApplies(TableRulesOf(play));
                break;
            default:
                break;
        }
    });
    // The resource still holds this entry, so MenuPositionOf finds it, but the prepared menu does
    // not, and IsCommandEnabled answers false for it.
    RemoveItem(menu, cmd::kCreatePayTable);
}

void PreparePlayMode(Menu& menu, const PokerGame& play, bool usable) {
    ForEachCommand(menu.items, [&](MenuItem& item) {
        // Entries outside this range are left as they are. The Fixed Hand check further down is
        // reached only by an identifier inside it, so renumbering the commands must keep that so.
        if (item.id < cmd::kModeCasino || item.id > cmd::kModeDrill) return;
        // Modes other than the drill have the command 499 + mode, so mode 1 checks command 500;
        // the drill is mapped by hand. For Fixed Hand this result is overwritten below.
        item.checked = item.id == (play.settings.mode == kModeDrill ? cmd::kModeDrill
                                                                    : 499 + play.settings.mode);
        item.enabled = usable;
        // In Error Log mode both Error Log and Fixed Hand carry a check.
        if (item.id == cmd::kFixedHand) item.checked = play.flow.dealPresetCards;
    });
}

void PrepareCoin(Menu& menu, const PokerGame& play, bool usable) {
    ForEachCommand(menu.items, [&](MenuItem& item) {
        // The difference serves as an index, so the hand commands must be consecutive and in the
        // order of kHandsPerRoundChoices. A negative or too large difference means some other
        // command.
        const int hands = item.id - cmd::kHandsOne;
        if (hands >= 0 && hands < static_cast<int>(kHandsPerRoundChoices.size())) {
            // The count the next round deals; a game that plays single hands, and a drill, grey
            // the choice.
            item.checked =
                kHandsPerRoundChoices[static_cast<std::size_t>(hands)] == HandsPerRound(play);
            item.enabled = MultiPlayAllowed(play) && play.settings.mode != kModeDrill && usable;
            return;
        }
        // The four coin commands must likewise follow the order of kCoinValues. Only their check
        // is set here: they stay enabled while a hand runs, and StageGreys turns them off during a
        // stage.
        const int index = item.id - cmd::kCoinNickel;
        if (index < 0 || index > 3) return;
        // Half a cent of tolerance avoids testing doubles for equality: 0.2500001 still matches
        // 0.25, while 0.26 does not.
        item.checked = std::fabs(play.settings.coinValue - kCoinValues[index]) < 0.005;
    });
}

void PrepareSpeed(Menu& menu, const PokerGame& play) {
    ForEachCommand(menu.items, [&](MenuItem& item) {
        if (item.id < cmd::kSpeedFast || item.id > cmd::kSpeedSlow) return;
        // Identifiers go up as the speed setting goes down: the first command stands for 3, the
        // next for 2 and the one after for 1.
        item.checked = 3 - (item.id - cmd::kSpeedFast) == play.settings.speed;
    });
}

// Besides what a held hand greys, a running stage greys what would move the money at stake or
// the amount won (Cash Out, zeroing the statistics, a coin change) or deal a hand (Assign Fixed
// Hand), as the machine's own keys for them are ignored while it lasts.
bool StageGreys(int id) {
    // The test goes by identifier, so it holds in whichever menu a command appears. A new command
    // that moves money or deals a hand has to be added here to be greyed during a stage.
    switch (id) {
        case cmd::kCashOut:
        case cmd::kResetStatistics:
        case cmd::kAssignFixedHand:
        case cmd::kProgressiveMeter:
        case cmd::kCoinNickel:
        case cmd::kCoinQuarter:
        case cmd::kCoinHalf:
        case cmd::kCoinDollar:
        case cmd::kHandsOne:
        case cmd::kHandsThree:
        case cmd::kHandsFive:
        case cmd::kHandsTen:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The order of the push_back calls numbers the menus: PreparedPopup indexes the bar by position,
// and the cases of OnInitMenuPopup rely on the same numbers. A menu inserted or moved here needs
// its position constant changed too. No entry is checked yet; that is left to the preparation.
std::vector<Menu> MenuBarResource() {
    std::vector<Menu> bar;
    bar.push_back({"&File",
                   {Command(cmd::kFileNew, "&New"), Command(cmd::kFileOpen, "&Open..."),
                    Command(cmd::kFileSave, "&Save"), Command(cmd::kFileSaveAs, "Save &As..."),
                    Separator(), Command(cmd::kAppExit, "E&xit")}});
    bar.push_back(
        {"&Edit",
         {Command(cmd::kEditUndo, "&Undo", false), Command(cmd::kEditCut, "Cu&t", false),
          Command(cmd::kEditCopy, "&Copy", false), Command(cmd::kEditPaste, "&Paste", false)}});
    bar.push_back(GamesMenu());
    bar.push_back(
        {"&Options",
         {Command(cmd::kCashOut, "Cash Out"), Command(cmd::kEnterCredits, "Enter Credits"),
          Command(cmd::kResetStatistics, "Reset Statistics to 0"),
          Command(cmd::kViewErrorLog, "View Error Log"),
          Command(cmd::kClearErrorLog, "Clear Error Log"),
          Command(cmd::kEditPayTable, "Edit Pay Table"),
          Command(cmd::kAssignFixedHand, "Assign Fixed Hand"),
          Command(cmd::kProgressiveMeter, "Progressive Meter"), Separator(),
          Command(cmd::kSoundEffects, "Sound Effects"), Command(cmd::kDoubleUp, "Double Up"),
          Command(cmd::kShowCash, "Show Credits as Cash"), Separator(),
          Command(cmd::kCreatePayTable, "Create Pay Table"),
          Command(cmd::kCalculateCombinations, "Calculate Combinations"), Separator(),
          MoreGamesMenu()}});
    bar.push_back(
        {"&Play Mode",
         {Command(cmd::kModeCasino, "Casino"), Command(cmd::kModeWarning, "Warning"),
          Command(cmd::kModeAutoHold, "AutoHold"), Command(cmd::kModeErrorLog, "Error Log"),
          Command(cmd::kModeDrill, "Drill"), Command(cmd::kAutoplay, "Autoplay"), Separator(),
          Command(cmd::kFixedHand, "Fixed Hand")}});
    bar.push_back(
        {"&Coin",
         {Command(cmd::kCoinNickel, "Nickel"), Command(cmd::kCoinQuarter, "Quarter"),
          Command(cmd::kCoinHalf, "50 Cents"), Command(cmd::kCoinDollar, "Dollar"), Separator(),
          Command(cmd::kHandsOne, "&1 Hand"), Command(cmd::kHandsThree, "&3 Hands"),
          Command(cmd::kHandsFive, "&5 Hands"), Command(cmd::kHandsTen, "1&0 Hands")}});
    bar.push_back({"&Speed",
                   {Command(cmd::kSpeedFast, "Fast"), Command(cmd::kSpeedNormal, "Normal"),
                    Command(cmd::kSpeedSlow, "Slow")}});
    bar.push_back(
        {"&Analyze",
         {Command(cmd::kAnalyzeGamePlay, "Game Play"), Command(cmd::kAnalyzeHand, "Hand"),
          Command(cmd::kAnalyzeGame, "Game"), Command(cmd::kAnalyzeStrategy, "Strategy"),
          Command(cmd::kAnalyzeSkill, "Skill"), Command(cmd::kAnalyzeBankroll, "Bankroll")}});
    bar.push_back(
        {"&Help",
         {Command(cmd::kHelpIndex, "Help Index"), Command(cmd::kAppAbout, "&About Quintor...")}});
    return bar;
}

// Holds the conditions that do not depend on the state of a hand. The Edit commands are refused
// outright and a user game needs a name in its slot. Everything else passes, even an identifier no
// menu has, so true does not prove that a command exists.
bool CommandAvailable(const PokerGame& play, int id) {
    switch (id) {
        case cmd::kEditUndo:
        case cmd::kEditCut:
        case cmd::kEditCopy:
        case cmd::kEditPaste:
            return false;
        default:
            break;
    }
    if (id >= cmd::kFirstUserGame && id <= cmd::kLastUserGame) {
        return UserGameDefined(play, id);
    }
    return true;
}

// Works on a copy, so checks and greying from one opening cannot linger into the next.
Menu OnInitMenuPopup(const Menu& resource, int position, const PokerGame& play) {
    Menu menu = resource;
    // A stage outweighs the preset exception below: a busy flow with preset cards leaves usable
    // true, but the same flow with a stage running makes it false.
    const bool stage = StageActive(play);
    // Not while a hand is being dealt or held (preset play excepted): a game, mode or file
    // chosen then would change the machine under the hand.
    const bool usable = (!play.flow.Busy() || play.flow.dealPresetCards) && !stage;
    switch (position) {
        case kFileMenu:
            ForEachCommand(menu.items, [&](MenuItem& item) {
                // Exit is passed over, so it stays enabled while a hand or a stage runs.
                if (item.id != cmd::kAppExit) item.enabled = usable;
            });
            break;
        case kGamesMenu:
            PrepareGames(menu, play, usable);
            break;
        case kOptionsMenu:
            PrepareOptions(menu, play, usable);
            break;
        case kPlayModeMenu:
            PreparePlayMode(menu, play, usable);
            break;
        case kCoinMenu:
            PrepareCoin(menu, play, usable);
            break;
        case kSpeedMenu:
            PrepareSpeed(menu, play);
            break;
        default:
            break;
    }
    // Runs last and only turns entries off, so it cannot undo a greying made above. It also serves
    // the menus without a routine of their own.
    ForEachCommand(menu.items, [&](MenuItem& item) {
        if (item.enabled && !CommandAvailable(play, item.id)) item.enabled = false;
        if (stage && StageGreys(item.id)) item.enabled = false;
    });
    return menu;
}

// A position outside the bar gives an empty menu, in which FindItem finds nothing.
Menu PreparedPopup(int position, const PokerGame& play) {
    const std::vector<Menu> bar = MenuBarResource();
    if (position < 0 || position >= static_cast<int>(bar.size())) return {};
    return OnInitMenuPopup(bar[static_cast<std::size_t>(position)], position, play);
}

int GameTableCommand(int gameId, int table) {
    if (gameId < cmd::kFirstBuiltInGame || gameId > cmd::kLastBuiltInGame) return 0;
    // An index beyond the slots would run into the identifiers of the next game, so it is refused;
    // 0 stands for no command.
    if (table < 0 || table >= cmd::kGameTableSlots) return 0;
    // Each game owns a block of kGameTableSlots identifiers: table 3 of the third built-in
    // identifier becomes kFirstGameTable + 2 * kGameTableSlots + 3. GameTableOf takes this apart,
    // so the two must change together.
    return cmd::kFirstGameTable + (gameId - cmd::kFirstBuiltInGame) * cmd::kGameTableSlots + table;
}

// Leaves gameId and table untouched when it returns false. True says only that the identifier lies
// in the range, not that such a game or table exists.
bool GameTableOf(int id, int& gameId, int& table) {
    if (id < cmd::kFirstGameTable || id > cmd::kLastGameTable) return false;
    // The quotient is the game's block and the remainder its table: an offset of 2 *
    // kGameTableSlots + 3 gives 2 and 3.
    gameId = cmd::kFirstBuiltInGame + (id - cmd::kFirstGameTable) / cmd::kGameTableSlots;
    table = (id - cmd::kFirstGameTable) % cmd::kGameTableSlots;
    return true;
}

// User games and tables are recognised by range, because the resource has one placeholder for the
// former and no entries for the latter; a search of the bar would miss them.
int MenuPositionOf(int id) {
    if (id >= cmd::kFirstUserGame && id <= cmd::kLastUserGame) return kGamesMenu;
    if (id >= cmd::kFirstGameTable && id <= cmd::kLastGameTable) return kGamesMenu;
    // The Games menu's resource lists them too, but only More Games shows them.
    if (IsHiddenGame(id)) return kOptionsMenu;
    const std::vector<Menu> bar = MenuBarResource();
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (FindItem(bar[i], id) != nullptr) return static_cast<int>(i);
    }
    return -1;
}

// Searches depth first, an entry before its children, and returns nullptr when nothing matches.
// The pointer leads into the given menu, so that menu must outlive it and stay unchanged
// meanwhile.
const MenuItem* FindItem(const Menu& menu, int id) {
    struct Finder {
        static const MenuItem* In(const std::vector<MenuItem>& items, int id) {
            for (const MenuItem& item : items) {
                if (item.kind == MenuItemKind::kCommand && item.id == id) return &item;
                if (const MenuItem* found = In(item.items, id)) return found;
            }
            return nullptr;
        }
    };
    return Finder::In(menu.items, id);
}

bool IsCommandEnabled(const PokerGame& play, int id) {
    const int position = MenuPositionOf(id);
    if (position < 0) return false;
    // Kept in a local because item points into it. For a command of the Games menu this
    // preparation also reads the game tables from the profile store.
    const Menu menu = PreparedPopup(position, play);
    const MenuItem* item = FindItem(menu, id);
    // An entry that the preparation took out or did not add counts as disabled, such as a table
    // command of a game with a single table.
    return item != nullptr && item->enabled;
}

}  // namespace quintor
