#pragma once

// Game names and identifiers as the machine's settings file knows them: the built-in games and the
// user games of its "User Games" section.

#include <string>
#include <string_view>

#include "game/game_catalogue.h"

namespace quintor {

struct PokerGame;

// The identifier of a game name, compared without regard to case: the built-in games (not the
// menu-only ones), then the user games 9001..9010 in order; 0 when nothing matches.
int NameToId(const PokerGame& game, std::string_view name);
// The identifier of the game a name plays: NameToId's answer, else the menu-only built-in game of
// that name (the menus reach it, so it is played, analysed and managed under its own identifier);
// 0 when nothing matches. NameToId itself keeps leaving the menu-only games out.
int PlayableGameId(const PokerGame& game, std::string_view name);
// The name of an identifier, or an empty name. The hidden built-in games and the menu-only games
// answer an empty name; other identifiers are looked up among the user games (the last match wins).
std::string IdToName(const PokerGame& game, int id);

// The name of user game `id` (9001..9010): the value of "User Games" key id - 9000 from its sixth
// character; empty for another identifier or a free slot.
std::string UserGameName(const PokerGame& game, int id);

// The value of a "User Games" slot (1..10) split into identifier and name; false for a free or
// malformed slot.
bool ReadUserGame(const PokerGame& game, int slot, int& id, std::string& name);

}  // namespace quintor
