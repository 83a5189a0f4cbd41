#include "game/game_catalogue.h"

namespace quintor {

const BuiltInGame* FindBuiltInGame(int id) {
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

}  // namespace quintor
