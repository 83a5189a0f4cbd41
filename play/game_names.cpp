/*
 * Looks names and identifiers up in the built-in table and in the user slots, whose values are
 * read from the store anew on each call.
 */
#include "play/game_names.h"

#include "play/poker_game.h"
#include "store/list_split.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

std::string UserGameValue(const PokerGame& game, int slot) {
    if (game.files.store == nullptr) return {};
    return game.files.store->GetString("User Games", std::to_string(slot), "", 256,
                                       game.files.settingsFile);
}

// The name starts at the sixth character of the value, after the four-digit identifier and comma.
std::string_view NameOfValue(std::string_view value) {
    // "9001,Abc" gives "Abc"; five characters or fewer give an empty name. The view points into
    // the caller's string, which must outlive it.
    return value.size() > 5 ? value.substr(5) : std::string_view{};
}

}  // namespace

int NameToId(const PokerGame& game, std::string_view name) {
    for (const BuiltInGame& g : kBuiltInGames) {
        if (!g.menuOnly && SameGameName(g.name, name)) return g.id;
    }
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        const std::string value = UserGameValue(game, slot);
        if (!value.empty() && SameGameName(NameOfValue(value), name)) {
            // The identifier follows from the slot, 9003 for slot 3, and not from the number
            // stored in the value, which is what IdToName compares.
            return kFirstUserGameId + slot - 1;
        }
    }
    return 0;
}

int PlayableGameId(const PokerGame& game, std::string_view name) {
    // Asked first, so a user game wins over a menu-only game of the same name.
    if (const int id = NameToId(game, name); id != 0) return id;
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.menuOnly && SameGameName(g.name, name)) return g.id;
    }
    return 0;
}

std::string IdToName(const PokerGame& game, int id) {
    if (const BuiltInGame* g = FindBuiltInGame(id)) {
        if (g->hidden) return {};
        return g->name;
    }
    std::string found;
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        const std::string value = UserGameValue(game, slot);
        if (!value.empty() && ParseDecimal(value) == id) found = NameOfValue(value);
    }
    return found;
}

std::string UserGameName(const PokerGame& game, int id) {
    const int slot = id - kFirstUserGameId + 1;
    if (slot < 1 || slot > kUserGameSlots) return {};
    return std::string(NameOfValue(UserGameValue(game, slot)));
}

bool ReadUserGame(const PokerGame& game, int slot, int& id, std::string& name) {
    const std::string value = UserGameValue(game, slot);
    const std::size_t comma = value.find(',');
    // The split is at the first comma, so the identifier may have any length, unlike in
    // NameOfValue.
    if (comma == std::string::npos || comma == 0) return false;
    id = ParseDecimal(value.substr(0, comma));
    name = value.substr(comma + 1);
    // id and name are already overwritten when this is false, so they count only after a true
    // result.
    return id > 0 && !name.empty();
}

}  // namespace quintor
