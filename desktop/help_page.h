#pragma once

#include <string>

class QWidget;

namespace quintor {

struct GameHelpPage;

// Help: the player's manual, a page of our own about playing the machine, the play modes, the
// analyses, the trip planner, defining pay tables, the files and the keys, with a contents list;
// beside it a page per special game (desktop/game_help.h). Opens on the page of pageKey (a game
// page's key), the manual when it names none.
void ShowHelpIndex(QWidget* owner, const std::string& pageKey = {});

// A game's page at its first deal, with "Show this again" (off). Returns the box's state when the
// window is closed: whether the page is to come again.
bool ShowGameHelpOnce(QWidget* owner, const GameHelpPage& page);

// The manual's text (HTML), for the window and its test.
const char* HelpPageHtml();

}  // namespace quintor
