#include "cli/games_command.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "cli/game_setup.h"
#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace quintor::cli {

namespace {

void PrintRow(std::ostream& out, int id, int index, const PayTable& table,
              const std::string& name) {
    char row[160];
    std::snprintf(row, sizeof row, "%5d  %5d  %4d  %4d  %5d  ", id, index, table.type,
                  table.deckSize, table.payLineCount);
    out << row << name << '\n';
}

std::string Section(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace

int RunGamesCommand(const std::string& settingsFile, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) {
        err << MissingSettingsText(settingsFile);
        return 1;
    }
    ProfileFile store;
    Machine machine;
    const PokerGame& game = machine.View();
    machine.UseFiles(&store, settingsFile, "");
    const PayTableSource source{&store, settingsFile, ""};

    out << "   ID  Table  Type  Deck  Lines  Name\n";
    int listed = 0;
    // Every table of the game, in the order of its chain from table 0 (NextIndex); a chain that
    // runs in a circle or to a missing table ends there.
    auto list = [&](int id, const std::string& name) {
        std::set<int> seen;
        for (int index = 0; index >= 0 && seen.insert(index).second;) {
            const std::string section = Section(name, index);
            if (store.GetSection(section, settingsFile).empty()) return;
            PayTable table;
            table.Load(source, name, index);
            PrintRow(out, id, index, table, name);
            ++listed;
            index = store.GetInt(section, "NextIndex", -1, settingsFile);
        }
    };
    for (const BuiltInGame& g : kBuiltInGames) list(g.id, g.name);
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
