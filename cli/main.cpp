// quintor-cli: the machine's core without a window, for scripts and power users.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "cli/autoplay_command.h"
#include "cli/data_dir.h"
#include "cli/games_command.h"

int main(int argc, char** argv) {
    CLI::App app{"Quintor video poker: games, hand and game analysis, autoplay"};
    app.require_subcommand(1);
    std::string dataDir;
    app.add_option("--data", dataDir,
                   "data directory holding Quintor.ini (default: beside the program)");

    CLI::App* games = app.add_subcommand("games", "list the games and their tables");

    quintor::cli::AutoplayCommandOptions autoplay;
    CLI::App* autoplayCommand =
        app.add_subcommand("autoplay", "play hands by best play and print the statistics");
    autoplayCommand->add_option("--game", autoplay.game, "game name")->required();
    autoplayCommand->add_option("--table", autoplay.table, "pay table index (default 0)")
        ->check(CLI::NonNegativeNumber);
    autoplayCommand->add_option("--hands", autoplay.hands, "number of hands")
        ->required()
        ->check(CLI::PositiveNumber);
    CLI::Option* seed =
        autoplayCommand->add_option("--seed", autoplay.seed, "seed for a run that repeats exactly");

    CLI11_PARSE(app, argc, argv);

    const std::string dir = quintor::cli::ResolveDataDir(dataDir);
    const std::string settings = quintor::cli::SettingsFileIn(dir);
    if (*games) return quintor::cli::RunGamesCommand(settings, std::cout, std::cerr);
    if (*autoplayCommand) {
        autoplay.seeded = seed->count() > 0;
        return quintor::cli::RunAutoplayCommand(settings, autoplay, std::cout, std::cerr);
    }
    return 1;
}
