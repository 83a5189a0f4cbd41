// quintor-cli: the machine's core without a window, for scripts and power users.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/round_distribution.h"
#include "cli/analyze_game_command.h"
#include "cli/analyze_hand_command.h"
#include "cli/arguments.h"
#include "cli/autoplay_command.h"
#include "cli/bankroll_command.h"
#include "cli/breakeven_command.h"
#include "cli/skill_command.h"
#include "cli/data_dir.h"
#include "cli/games_command.h"
#include "cli/strategy_command.h"

namespace {

// Whatever a command prints is its result: output that cannot be written (a full disk, a closed
// pipe) is a failure, said on the error stream.
bool OutputWritten() {
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    const int error = errno;
    std::cerr << "quintor-cli: could not write the output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const CLI::Validator kTable = quintor::cli::WholeNumber(0, INT_MAX);
    const CLI::Validator kThreads = quintor::cli::WholeNumber(1, INT_MAX);
    const CLI::Validator kBet = quintor::cli::WholeNumber(1, INT_MAX);
    const char* const kBetHelp = "coins bet (default the table's most, 5 on the shipped tables)";

    CLI::App app{"Quintor video poker: games, hand and game analysis, autoplay"};
    app.require_subcommand(1);
    std::string dataDir;
    app.add_option("--data", dataDir,
                   "data directory holding Quintor.ini (default: beside the program)");

    CLI::App* games = app.add_subcommand("games", "list the games and their tables");
    bool withTables = false;
    games->add_flag("--tables", withTables,
                    "also each table's return (from the analysis results) and short name");

    quintor::cli::AutoplayCommandOptions autoplay;
    CLI::App* autoplayCommand =
        app.add_subcommand("autoplay", "play hands by best play and print the statistics");
    autoplayCommand->add_option("--game", autoplay.game, "game name")->required();
    autoplayCommand->add_option("--table", autoplay.table, "pay table index (default 0)")
        ->check(kTable);
    autoplayCommand
        ->add_option("--hands", autoplay.hands,
                     "number of hands (of rounds with --hands-per-round)")
        ->required()
        ->check(quintor::cli::WholeNumber(1, 1000000000000LL));
    autoplayCommand
        ->add_option("--hands-per-round", autoplay.handsPerRound,
                     "hands dealt from each hold: 1, 3, 5 or 10 (default 1)")
        ->check(quintor::cli::HandsPerRoundChoice());
    CLI::Option* seed =
        autoplayCommand->add_option("--seed", autoplay.seed, "seed for a run that repeats exactly")
            ->check(quintor::cli::WholeNumber(0, UINT32_MAX));

    quintor::cli::AnalyzeGameOptions analyze;
    CLI::App* analyzeCommand = app.add_subcommand(
        "analyze-game", "payback, line odds and variance of a pay table over every starting hand");
    analyzeCommand->add_option("--game", analyze.game, "game name")->required();
    analyzeCommand->add_option("--table", analyze.table, "pay table index (default 0)")
        ->check(kTable);
    analyzeCommand->add_option("--bet", analyze.bet, kBetHelp)->check(kBet);
    analyzeCommand
        ->add_option("--coin", analyze.coin,
                     "coin value in dollars: 0.05, 0.25, 0.50 or 1.00 (default 0.25)")
        ->check(quintor::cli::CoinValue());
    analyzeCommand->add_option("--threads", analyze.threads, "worker threads (default every core)")
        ->check(kThreads);
    analyzeCommand->add_flag("--summary", analyze.summary,
                             "also write \"NAME(T) Summary.txt\" in the data directory");
    analyzeCommand->add_flag("--detail", analyze.detail,
                             "also write \"NAME(T) Detail.txt\": one line per evaluated hand");
    analyzeCommand
        ->add_option("--royal", analyze.royal,
                     "a progressive royal meter in dollars: at five coins the royal flush pays "
                     "its whole credits at the coin (writes no file)")
        ->check(quintor::cli::DollarAmount());
    analyzeCommand
        ->add_option("--hands-per-round", analyze.handsPerRound,
                     "also the variance of a round of N hands played from one hold (default 1)")
        ->check(quintor::cli::WholeNumber(1, quintor::kMaxHandsPerRound));

    quintor::cli::AnalyzeHandOptions hand;
    CLI::App* handCommand = app.add_subcommand(
        "analyze-hand", "the value, draws, winners and losers of every hold of a hand");
    handCommand->add_option("--game", hand.game, "game name")->required();
    handCommand->add_option("--table", hand.table, "pay table index (default 0)")->check(kTable);
    handCommand->add_option("--bet", hand.bet, kBetHelp)->check(kBet);
    handCommand
        ->add_option("--coin", hand.coin,
                     "coin value in dollars: 0.05, 0.25, 0.50 or 1.00 (default 0.25)")
        ->check(quintor::cli::CoinValue());
    handCommand
        ->add_option("cards", hand.cards,
                     "five cards (AH KH QH JH TH; W a joker, A$ the Ace of Stars), then up to five "
                     "replacement cards")
        ->required();

    quintor::cli::BankrollOptions bankroll;
    CLI::App* bankrollCommand = app.add_subcommand(
        "bankroll", "chance of going broke and final bankroll of a trip at best play");
    bankrollCommand->add_option("--game", bankroll.game, "game name")->required();
    bankrollCommand->add_option("--table", bankroll.table, "pay table index (default 0)")
        ->check(kTable);
    bankrollCommand->add_option("--bankroll", bankroll.bankroll, "bankroll in dollars")
        ->required()
        ->check(quintor::cli::DollarAmount());
    bankrollCommand->add_option("--hands", bankroll.hands, "number of hands")
        ->required()
        ->check(quintor::cli::WholeNumber(1, INT_MAX));
    bankrollCommand->add_option("--bet", bankroll.bet, kBetHelp)->check(kBet);
    bankrollCommand
        ->add_option("--coin", bankroll.coin,
                     "coin value in dollars: 0.05, 0.25, 0.50 or 1.00 (default 0.25)")
        ->check(quintor::cli::CoinValue());
    bankrollCommand
        ->add_option("--hands-per-round", bankroll.handsPerRound,
                     "plan rounds of N hands played from one hold; --hands counts rounds "
                     "(default 1)")
        ->check(quintor::cli::WholeNumber(1, quintor::kMaxHandsPerRound));

    quintor::cli::StrategyCommandOptions strategy;
    CLI::App* strategyCommand = app.add_subcommand(
        "strategy", "the strategy card of a pay table: ranked hold rules and what they return");
    strategyCommand->add_option("--game", strategy.game, "game name")->required();
    strategyCommand->add_option("--table", strategy.table, "pay table index (default 0)")
        ->check(kTable);
    strategyCommand->add_option("--tier", strategy.tier,
                                "at most 15, 30 or 60 rules, or the full list (default 15)");
    strategyCommand
        ->add_option("--threads", strategy.threads, "worker threads (default every core)")
        ->check(kThreads);

    quintor::cli::BreakEvenOptions breakEven;
    CLI::App* breakEvenCommand = app.add_subcommand(
        "breakeven", "the progressive royal meter at which best play returns 100%, and its steps");
    breakEvenCommand->add_option("--game", breakEven.game, "game name")->required();
    breakEvenCommand->add_option("--table", breakEven.table, "pay table index (default 0)")
        ->check(kTable);
    breakEvenCommand
        ->add_option("--coin", breakEven.coin,
                     "coin value in dollars: 0.05, 0.25, 0.50 or 1.00 (default 0.25)")
        ->check(quintor::cli::CoinValue());
    breakEvenCommand
        ->add_option("--threads", breakEven.threads, "worker threads (default every core)")
        ->check(kThreads);
    breakEvenCommand->add_flag(
        "--steps", breakEven.allSteps,
        "every strategy step up to twice the break-even, with the return at each");

    quintor::cli::SkillCommandOptions skill;
    CLI::App* skillCommand = app.add_subcommand(
        "skill", "the player's misses by strategy-card rule and luck against skill, from a game file");
    skillCommand->add_option("--game", skill.game, "game name")->required();
    skillCommand
        ->add_option("--table", skill.table,
                     "pay table index (default the table the game file played last)")
        ->check(kTable);
    skillCommand->add_option("--file", skill.gameFile,
                             "game file (default the current game file of the settings)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (const std::string message = quintor::cli::ValidationMessage(e); !message.empty()) {
            std::cerr << message << "\nRun with --help for more information.\n";
            return static_cast<int>(CLI::ExitCodes::ValidationError);
        }
        // CLI11 would only say that a subcommand is required; name what was given instead.
        const std::vector<std::string> rest = app.remaining();
        if (app.get_subcommands().empty() && !rest.empty() && !rest.front().starts_with('-')) {
            std::cerr << "quintor-cli: unknown subcommand \"" << rest.front()
                      << "\"; the subcommands are";
            for (const CLI::App* command : app.get_subcommands({})) {
                std::cerr << ' ' << command->get_name();
            }
            std::cerr << "\nRun with --help for more information.\n";
            return static_cast<int>(CLI::ExitCodes::ExtrasError);
        }
        const int status = app.exit(e);  // --help prints the usage to the output
        return OutputWritten() ? status : 1;
    }

    const auto RunCommand = [&]() -> int {
        const std::string dir = quintor::cli::ResolveDataDir(dataDir);
        const std::string settings = quintor::cli::SettingsFileIn(dir);
        if (*games) {
            return quintor::cli::RunGamesCommand(settings, std::cout, std::cerr, withTables);
        }
        if (*autoplayCommand) {
            autoplay.seeded = seed->count() > 0;
            return quintor::cli::RunAutoplayCommand(settings, autoplay, std::cout, std::cerr,
                                                    std::cerr, isatty(STDERR_FILENO) != 0);
        }
        if (*handCommand) {
            return quintor::cli::RunAnalyzeHandCommand(settings, hand, std::cout, std::cerr);
        }
        if (*analyzeCommand) {
            return quintor::cli::RunAnalyzeGameCommand(settings, analyze, std::cout, std::cerr,
                                                       std::cerr, isatty(STDERR_FILENO) != 0);
        }
        if (*strategyCommand) {
            return quintor::cli::RunStrategyCommand(settings, strategy, std::cout, std::cerr,
                                                    std::cerr, isatty(STDERR_FILENO) != 0);
        }
        if (*breakEvenCommand) {
            return quintor::cli::RunBreakEvenCommand(settings, breakEven, std::cout, std::cerr);
        }
        if (*skillCommand) {
            return quintor::cli::RunSkillCommand(settings, skill, std::cout, std::cerr);
        }
        if (*bankrollCommand) {
            return quintor::cli::RunBankrollCommand(settings, bankroll, std::cout, std::cerr);
        }
        return 1;
    };
    const int status = RunCommand();
    return OutputWritten() ? status : 1;
}
