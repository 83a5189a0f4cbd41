/*
 * Compares two game names letter by letter once their lengths match, and finds a built-in game by
 * a linear scan of the catalogue, whose identifiers have gaps.
 */
#include "game/game_catalogue.h"

#include <cctype>

namespace quintor {

bool SameGameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

const BuiltInGame* FindBuiltInGame(int id) {
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

}  // namespace quintor
