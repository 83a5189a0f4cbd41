/*
 * Lists the games by trying the built-in catalogue and then the numbered user slots against the
 * settings file. Both loops feed one lambda, which skips a game without a table 0 section, prints
 * a row for the others and counts them; a count of zero at the end becomes the error status.
 */
#include "cli/games_command.h"

#include <cstdio>
#include <filesystem>

#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace {

// Only the numbers go through the fixed buffer; the name is streamed after it, so a long one is
// not cut.
void PrintRow(std::ostream& out, int id, const PayTable& table, const std::string& name) {
    char row[160];
    std::snprintf(row, sizeof row, "%5d  %4d  %4d  %5d  ", id, table.type, table.deckSize,
                  table.payLineCount);
    out << row << name << '\n';
}

}  // namespace

int RunGamesCommand(const std::string& settingsFile, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) {
        err << "quintor-cli: settings file not found: " << settingsFile << '\n';
        return 1;
    }
    ProfileFile store;
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = settingsFile;
    const PayTableSource source{&store, settingsFile, ""};

    out << "   ID  Type  Deck  Lines  Name\n";
    int listed = 0;
    auto list = [&](int id, const std::string& name) {
        // Table 0 is stored under the name followed by "(0)"; an empty section means there is
        // nothing to load.
        if (store.GetSection(name + "(0)", settingsFile).empty()) return;
        PayTable table;
        table.Load(source, name, 0);
        PrintRow(out, id, table, name);
        ++listed;
    };
    for (const BuiltInGame& g : kBuiltInGames) list(g.id, g.name);
    // Slots count from 1 to kUserGameSlots inclusive, and unused ones are passed over.
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        int id = 0;
        std::string name;
        if (ReadUserGame(game, slot, id, name)) list(id, name);
    }
    if (listed == 0) {
        err << "quintor-cli: no game has a pay table in " << settingsFile << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quintor::cli
