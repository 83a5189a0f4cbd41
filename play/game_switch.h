#pragma once

// Switching the machine to another game, and putting it between hands with "GAME OVER". What these
// ask of the screen goes through ScreenSink, which the desktop window implements; the core never
// draws.

#include <string_view>

#include "game/poker_game.h"

namespace quintor {

// What the game switch and GAME OVER need from the machine screen.
class ScreenSink {
  public:
    virtual ~ScreenSink() = default;
    // The game name changed: refresh the document title.
    virtual void UpdateTitle() = 0;
    // The pay table or game type changed: recompute the screen layout. fullRepaint asks for the
    // whole window (a switch from or to Pick 'Em, whose screen differs), otherwise the machine
    // area.
    virtual void LayoutChanged(bool fullRepaint) = 0;
    // Put the text in the screen's message area ("GAME OVER").
    virtual void ShowMessage(std::string_view text) = 0;
    // Redraw the machine area (cards, holds, lit line, message).
    virtual void Repaint() = 0;
};

// A screen that ignores everything, for headless machines (autoplay, the command-line tool).
class NullScreen final : public ScreenSink {
  public:
    void UpdateTitle() override {}
    void LayoutChanged(bool) override {}
    void ShowMessage(std::string_view) override {}
    void Repaint() override {}
};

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
