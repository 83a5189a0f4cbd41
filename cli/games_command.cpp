#include "cli/games_command.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "analysis/analysis_files.h"
#include "cli/game_setup.h"
#include "document/game_tables.h"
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

// A row with the table's return and short name before the game's name, which may hold blanks and
// so comes last.
void PrintTableRow(std::ostream& out, int id, const PayTable& table, const GameTableEntry& entry,
                   const std::string& name) {
    char row[200];
    char payout[32] = "-";
    if (entry.analysed) std::snprintf(payout, sizeof payout, "%.4f%%", entry.payoutPct);
    std::snprintf(row, sizeof row, "%5d  %5d  %4d  %4d  %5d  %9s  %-16s ", id, entry.index,
                  table.type, table.deckSize, table.payLineCount, payout,
                  entry.name.empty() ? "-" : entry.name.c_str());
    out << row << name << '\n';
}

// The results file the tables' returns are read from: the data directory's, else the shipped one
// (before the desktop program's first start has put it in place).
std::string ResultsFileFor(const std::string& settingsFile) {
    std::string results = ResultsFileOf(settingsFile);
    std::error_code ec;
    if (!std::filesystem::exists(results, ec)) {
        results =
            (std::filesystem::path(DataDirectoryOf(settingsFile)) / "Game Analyses.114").string();
    }
    return results;
}

}  // namespace

int RunGamesCommand(const std::string& settingsFile, std::ostream& out, std::ostream& err,
                    bool withTables) {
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

    out << (withTables ? "   ID  Table  Type  Deck  Lines     Return  Table name       Name\n"
                       : "   ID  Table  Type  Deck  Lines  Name\n");
    struct Game {
        int id;
        std::string name;
        std::vector<GameTableEntry> tables;
    };
    std::vector<Game> games;
    for (const BuiltInGame& g : kBuiltInGames) games.push_back({g.id, g.name, {}});
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        int id = 0;
        std::string name;
        if (ReadUserGame(game, slot, id, name)) games.push_back({id, name, {}});
    }
    // Every table of the game, in the order of its chain from table 0 (NextIndex); a chain that
    // runs in a circle or to a missing table ends there. Each file is read in turn.
    for (Game& g : games) g.tables = GameTableChain(store, settingsFile, g.name);
    if (withTables) {
        const std::string results = ResultsFileFor(settingsFile);
        for (Game& g : games) ReadTableReturns(store, results, g.name, g.tables);
    }
    int listed = 0;
    for (const Game& g : games) {
        for (const GameTableEntry& entry : g.tables) {
            PayTable table;
            table.Load(source, g.name, entry.index);
            if (withTables) {
                PrintTableRow(out, g.id, table, entry, g.name);
            } else {
                PrintRow(out, g.id, entry.index, table, g.name);
            }
            ++listed;
        }
    }
    if (listed == 0) {
        err << "quintor-cli: no game has a pay table in " << settingsFile << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quintor::cli
