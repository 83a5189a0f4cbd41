#pragma once

// The Help pages of the games with a rule or a bonus of their own: one page per special rule,
// which tables call for which pages, and the settings key that remembers a page was shown at a
// game's first deal.

#include <span>
#include <string>
#include <vector>

namespace quintor {

struct Rules;

struct GameHelpPage {
    const char* key;    // the page's name in links ("page:key") and in the settings file
    const char* title;  // its entry in Help's contents
    const char* html;
};

// The pages in the order Help's contents lists them.
std::span<const GameHelpPage> GameHelpPages();

// The page of `key`, or nullptr.
const GameHelpPage* FindGameHelpPage(const std::string& key);

// The pages a table's rules call for (a table may have several: a bonus round beside a special
// deck), in the order of GameHelpPages; empty for a plain game.
std::vector<const GameHelpPage*> GameHelpPagesFor(const Rules& rules);

// The section of the settings file whose keys (the pages' keys) say whether a page is still to be
// shown at the first deal of its games: 1 or missing, shown; 0, not again.
inline constexpr const char* kGameHelpSection = "Game Help";

}  // namespace quintor
