#pragma once

// Switching the machine to another game, and putting it between hands with "GAME OVER". What these
// ask of the screen goes through ScreenSink.

#include "play/poker_game.h"
#include "play/screen_sink.h"

namespace quintor {

enum class SwitchResult {
    kSwitched,   // the new game is loaded and both saves reached the disk
    kNotSaved,   // the new game is loaded, but the game file could not be written
    kNoSuchGame  // the identifier names no game (or an empty user slot): nothing changed
};

// The Games menu action: saves the game being left (ending its session), loads game `id` at its
// active table in the game file, saves again with a new session, refreshes title and layout and
// shows GAME OVER. Identifiers below 9001 take the built-in name; 9001..9010 the user game's name
// from the settings file. Switching to the game already loaded reloads it.
SwitchResult SwitchGame(PokerGame& game, int id, ScreenSink& screen);

// Puts the machine between hands: holds cleared, the next press deals, a line the dealt hand made
// stays lit when the draw recorded none, and "GAME OVER" is shown.
void GameOver(PokerGame& game, ScreenSink& screen);

}  // namespace quintor
