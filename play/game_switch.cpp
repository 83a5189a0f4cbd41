#include "play/game_switch.h"

#include <string>

#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/game_settings.h"

namespace quintor {

namespace {

// The name the Games menu gives an identifier: the built-in entry's text, or the user game's name
// from the settings file. Empty when the identifier names nothing.
std::string NameForSwitch(PokerGame& game, int id) {
    if (id < kFirstUserGameId) {
        const BuiltInGame* g = FindBuiltInGame(id);
        return g != nullptr ? g->name : std::string();
    }
    return UserGameName(game, id);
}

}  // namespace

SwitchResult SwitchGame(PokerGame& game, int id, ScreenSink& screen) {
    // Resolved before anything is saved, so an identifier that names no game leaves the machine
    // as it was instead of loading a game without a name.
    const std::string name = NameForSwitch(game, id);
    if (name.empty()) return SwitchResult::kNoSuchGame;

    bool saved = SaveSettings(game, false);
    game.cards.lineMatched = false;
    const bool wasPickEm = game.rules->variant.pickEmPiles;
    SelectGame(game, id, name);  // the active table from the game file's "ActiveTbl"
    // The bet carries over from the game left; a table with a smaller MaxBet takes its whole bet.
    if (game.settings.bet < 1 || game.settings.bet > game.rules->payTable.maxBet) {
        game.settings.bet = game.rules->payTable.maxBet;
    }
    saved = SaveSettings(game, true) && saved;

    screen.UpdateTitle();
    screen.LayoutChanged(wasPickEm || game.rules->variant.pickEmPiles);
    GameOver(game, screen);
    return saved ? SwitchResult::kSwitched : SwitchResult::kNotSaved;
}

void GameOver(PokerGame& game, ScreenSink& screen) {
    game.cards.held.fill(0);
    PhaseReset(game);
    if (game.cards.dealtPayLine != -1 && game.cards.finalPayLine == -1) {
        game.cards.finalPayLine = game.cards.dealtPayLine;
    }
    screen.ShowMessage("GAME OVER");
    screen.Repaint();
}

}  // namespace quintor
