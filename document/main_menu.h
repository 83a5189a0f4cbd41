#pragma once

// The menu bar as plain data: every menu, item, identifier and order, and the preparation of a
// popup just before it opens (checks, greys, the rebuilt User Games submenu, the items taken out).
// The window builds its menus from this data, so all of it is tested without a display.

#include <string>
#include <vector>

namespace quintor {

struct PokerGame;

enum class MenuItemKind { kCommand, kSeparator, kSubmenu };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::kCommand;
    int id = 0;        // command identifier; 0 for separators and submenus
    std::string text;  // with "&" before the mnemonic letter
    bool checked = false;
    bool enabled = true;
    // The items of a submenu. A command with items opens them as its submenu: a built-in game
    // with several tables, whose entry (checked and greyed as the game) lists its tables.
    std::vector<MenuItem> items;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
};

// Positions of the popups on the menu bar.
enum MenuPosition : int {
    kFileMenu = 0,
    kEditMenu = 1,
    kGamesMenu = 2,
    kOptionsMenu = 3,
    kPlayModeMenu = 4,
    kCoinMenu = 5,
    kSpeedMenu = 6,
    kAnalyzeMenu = 7,
    kHelpMenu = 8,
    kMenuCount = 9
};

// Place of the User Games submenu in the Games menu.
inline constexpr int kUserGamesPosition = 33;

// The menu bar as the program defines it, before any popup is prepared. The User Games submenu
// holds its single placeholder "User Game 1" (9001).
std::vector<Menu> MenuBarResource();

// OnInitMenuPopup: the popup at `position` as it must look when it opens, prepared from the
// resource's popup. The games the Games menu takes out are reached through the Options menu's
// More Games submenu instead, checked and greyed as the Games menu's entries. A built-in game
// whose chain of tables holds more than one table, one of them named (settings files made before
// tables had names show none), lists its tables in a submenu of its entry, each with its name and
// its return from the analysis results file ("8/5  97.30%"), the machine's table checked, and
// greyed as the games are; choosing one plays that table (CQuintorDoc::OnChooseTable). "Usable" is
// between hands or while preset cards are dealt, and never while a double-up or bonus stage runs;
// while a normal hand is dealt or held the File commands, the games and the play modes are greyed.
// A running stage also greys Cash Out, Reset Statistics, Assign Fixed Hand and the coins: the
// player finishes the stage first. Items whose dialogs the program does not have yet are greyed too
// (CommandAvailable).
Menu OnInitMenuPopup(const Menu& resource, int position, const PokerGame& play);
// The same for the resource's own popup at position.
Menu PreparedPopup(int position, const PokerGame& play);

// Whether the program can carry the command out at all, whatever the hand: false for a user game
// slot that names no game and for the Edit items.
bool CommandAvailable(const PokerGame& play, int id);

// Whether the command's item would be enabled if its popup opened now; false for an identifier the
// menus do not show (a hidden game, an empty user slot). Keyboard accelerators follow this too.
bool IsCommandEnabled(const PokerGame& play, int id);

// The popup that holds an identifier (user games and game tables: the Games menu), or -1.
int MenuPositionOf(int id);

// The command of table `table` of built-in game gameId in the game's submenu; 0 for a game or
// table outside the ranges of command_ids.h.
int GameTableCommand(int gameId, int table);
// The game and table of such a command; false for any other identifier.
bool GameTableOf(int id, int& gameId, int& table);

// The item with identifier id in the menu or its submenus, or nullptr.
const MenuItem* FindItem(const Menu& menu, int id);

}  // namespace quintor
