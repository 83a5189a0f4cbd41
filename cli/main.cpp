// quintor-cli: the machine's core without a window, for scripts and power users.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "cli/data_dir.h"
#include "cli/games_command.h"

int main(int argc, char** argv) {
    CLI::App app{"Quintor video poker: games, hand and game analysis, autoplay"};
    app.require_subcommand(1);
    std::string dataDir;
    app.add_option("--data", dataDir,
                   "data directory holding Quintor.ini (default: beside the program)");

    CLI::App* games = app.add_subcommand("games", "list the games and their tables");

    CLI11_PARSE(app, argc, argv);

    const std::string dir = quintor::cli::ResolveDataDir(dataDir);
    const std::string settings = quintor::cli::SettingsFileIn(dir);
    if (*games) return quintor::cli::RunGamesCommand(settings, std::cout, std::cerr);
    return 1;
}
