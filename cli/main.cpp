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
#include "cli/data_dir.h"
#include "cli/games_command.h"
#include "cli/skill_command.h"
#include "cli/strategy_command.h"
#include "play/round_hands.h"

namespace {

// Whatever a command prints is its result: output that cannot be written (a full disk, a closed
// pipe) is a failure, said on the error stream.
bool OutputWritten() {
    // Cleared first, so that a code left by some earlier call is not reported as the reason. If
    // the stream had already failed and the flush sets no code, the message goes out without a
    // reason.
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    // Copied before the message is written, since writing to std::cerr may itself change errno.
    const int error = errno;
    std::cerr << "quintor-cli: could not write the output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return false;
}

// The options several subcommands share, each written once: its name, help, check and whether it
// must be given.
enum class Shared { kGame, kTable, kBet, kCoin, kThreads };

// One row of the table behind AddShared: what an option looks like on every subcommand that takes
// it, apart from a help text the subcommand replaces.
struct SharedRow {
    Shared kind;
    const char* name;
    const char* help;
    CLI::Validator check;
    bool required;
};

// Finds the row of an option. The table is built at the first call and never changed afterwards,
// so the reference returned stays good for the rest of the run.
const SharedRow& RowOf(Shared kind) {
    static const std::vector<SharedRow> kRows{
        {Shared::kGame, "--game", "game name", CLI::Validator(), true},
        {Shared::kTable, "--table", "pay table index (default 0)",
         quintor::cli::WholeNumber(0, INT_MAX), false},
        {Shared::kBet, "--bet", "coins bet (default the table's most, 5 on the shipped tables)",
         quintor::cli::WholeNumber(1, INT_MAX), false},
        {Shared::kCoin, "--coin", "coin value in dollars: 0.05, 0.25, 0.50 or 1.00 (default 0.25)",
         quintor::cli::CoinValue(), false},
        {Shared::kThreads, "--threads", "worker threads (default every core)",
         quintor::cli::WholeNumber(1, INT_MAX), false},
    };
    for (const SharedRow& row : kRows) {
        if (row.kind == kind) return row;
    }
    // Each value of Shared has its row above. One added without a row would end here and be
    // declared as a second --game, so the enum and the table must grow together.
    return kRows.front();
}

// Declares the shared option `kind` on `command`, read into `value`; `help` replaces the row's
// help where the command reads the option its own way.
template <class T>
void AddShared(CLI::App* command, Shared kind, T& value, const char* help = nullptr) {
    const SharedRow& row = RowOf(kind);
    // CLI11 keeps a reference to `value` and writes it during the parse, so the variable has to
    // outlive app.parse. When the option is not given, the variable keeps its initial value, which
    // is how the defaults come about.
    CLI::Option* option = command->add_option(row.name, value, help != nullptr ? help : row.help);
    if (row.required) option->required();
    // The game's row holds an empty validator, so there is nothing to attach: names are looked up
    // later, once the settings file is known.
    if (kind != Shared::kGame) option->check(row.check);
}

}  // namespace

// Works in three stages: declare the subcommands, each bound to an options struct living in this
// function; parse, which fills those structs; then run the one subcommand that was named. Nothing
// touches the data directory until the parse has succeeded. The checks declared here refuse bad
// values early, while those that depend on a table, such as the bet's upper limit, are left to the
// commands.
int main(int argc, char** argv) {
    using Shared::kBet, Shared::kCoin, Shared::kGame, Shared::kTable, Shared::kThreads;

    CLI::App app{"Quintor video poker: games, hand and game analysis, autoplay"};
    // Exactly one subcommand. Giving none raises a ParseError, which the handler below turns into
    // a clearer message when a word was given that names no subcommand.
    app.require_subcommand(1);
    std::string dataDir;
    // Declared on the app itself and not on a subcommand, so it goes before the subcommand's name.
    // Left out, it stays empty and ResolveDataDir picks the directory.
    app.add_option("--data", dataDir,
                   "data directory holding Quintor.ini (default: beside the program)");

    CLI::App* games = app.add_subcommand("games", "list the games and their tables");
    bool withTables = false;
    games->add_flag("--tables", withTables,
                    "also each table's return (from the analysis results) and short name");

    quintor::cli::AutoplayCommandOptions autoplay;
    CLI::App* autoplayCommand =
        app.add_subcommand("autoplay", "play hands by best play and print the statistics");
    AddShared(autoplayCommand, kGame, autoplay.game);
    AddShared(autoplayCommand, kTable, autoplay.table);
    // The limit of 1,000,000,000,000 hands does not fit a 32-bit int, hence the LL. The bankroll
    // command's --hands is an int and stops at INT_MAX.
    autoplayCommand
        ->add_option("--hands", autoplay.hands,
                     "number of hands (of rounds with --hands-per-round)")
        ->required()
        ->check(quintor::cli::WholeNumber(1, 1000000000000LL));
    // Besides the maximum, the list of choices is passed, so a count between them, such as 4, is
    // not on offer. The commands analyze-game and bankroll give a maximum alone.
    autoplayCommand
        ->add_option("--hands-per-round", autoplay.handsPerRound,
                     "hands dealt from each hold: 1, 3, 5 or 10 (default 1)")
        ->check(
            quintor::cli::HandsPerRound(quintor::kMaxMachineHands, quintor::kHandsPerRoundChoices));
    // The option itself is kept, because 0 is a valid seed: the value cannot show whether --seed
    // was given, but the option's count can.
    CLI::Option* seed =
        autoplayCommand->add_option("--seed", autoplay.seed, "seed for a run that repeats exactly")
            ->check(quintor::cli::WholeNumber(0, UINT32_MAX));

    quintor::cli::AnalyzeGameOptions analyze;
    CLI::App* analyzeCommand = app.add_subcommand(
        "analyze-game", "payback, line odds and variance of a pay table over every starting hand");
    AddShared(analyzeCommand, kGame, analyze.game);
    AddShared(analyzeCommand, kTable, analyze.table);
    // The check asks only for a bet of at least 1. How many coins the table takes is not known
    // before the game is loaded.
    AddShared(analyzeCommand, kBet, analyze.bet);
    AddShared(analyzeCommand, kCoin, analyze.coin);
    AddShared(analyzeCommand, kThreads, analyze.threads);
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
        ->check(quintor::cli::HandsPerRound(quintor::kMaxHandsPerRound));

    quintor::cli::AnalyzeHandOptions hand;
    CLI::App* handCommand = app.add_subcommand(
        "analyze-hand", "the value, draws, winners and losers of every hold of a hand");
    AddShared(handCommand, kGame, hand.game);
    AddShared(handCommand, kTable, hand.table);
    AddShared(handCommand, kBet, hand.bet);
    AddShared(handCommand, kCoin, hand.coin);
    // A positional argument: the cards follow the subcommand without an option name, five for the
    // hand and then up to five more.
    handCommand
        ->add_option("cards", hand.cards,
                     "five cards (AH KH QH JH TH; W a joker, A$ the Ace of Stars), then up to five "
                     "replacement cards")
        ->required();
    handCommand
        ->add_option("--royal", hand.royal,
                     "a progressive royal meter in dollars: at five coins the royal flush pays "
                     "its whole credits at the coin")
        ->check(quintor::cli::DollarAmount());

    quintor::cli::BankrollOptions bankroll;
    CLI::App* bankrollCommand = app.add_subcommand(
        "bankroll", "chance of going broke and final bankroll of a trip at best play");
    AddShared(bankrollCommand, kGame, bankroll.game);
    AddShared(bankrollCommand, kTable, bankroll.table);
    // Bankroll and hands are both required: the struct starts them at 0, which is no trip to plan.
    bankrollCommand->add_option("--bankroll", bankroll.bankroll, "bankroll in dollars")
        ->required()
        ->check(quintor::cli::DollarAmount());
    bankrollCommand->add_option("--hands", bankroll.hands, "number of hands")
        ->required()
        ->check(quintor::cli::WholeNumber(1, INT_MAX));
    AddShared(bankrollCommand, kBet, bankroll.bet);
    AddShared(bankrollCommand, kCoin, bankroll.coin);
    bankrollCommand
        ->add_option("--royal", bankroll.royal,
                     "a progressive royal meter in dollars: at five coins the royal flush pays "
                     "its whole credits at the coin (the trip is planned from a run at the meter)")
        ->check(quintor::cli::DollarAmount());
    // The row's help is replaced because this command normally reads a stored analysis. Threads
    // matter for the run that a meter makes necessary.
    AddShared(bankrollCommand, kThreads, bankroll.threads,
              "worker threads of the run --royal needs (default every core)");
    bankrollCommand
        ->add_option("--hands-per-round", bankroll.handsPerRound,
                     "plan rounds of N hands played from one hold; --hands counts rounds "
                     "(default 1)")
        ->check(quintor::cli::HandsPerRound(quintor::kMaxHandsPerRound));

    quintor::cli::StrategyCommandOptions strategy;
    CLI::App* strategyCommand = app.add_subcommand(
        "strategy", "the strategy card of a pay table: ranked hold rules and what they return");
    AddShared(strategyCommand, kGame, strategy.game);
    AddShared(strategyCommand, kTable, strategy.table);
    strategyCommand->add_option("--tier", strategy.tier,
                                "at most 15, 30 or 60 rules, or the full list (default 15)");
    AddShared(strategyCommand, kThreads, strategy.threads);
    // The coin matters here only for turning a --royal meter into credits, so its help differs
    // from the shared row's. The allowed values are the same.
    strategyCommand
        ->add_option("--coin", strategy.coin,
                     "coin value in dollars of a --royal meter: 0.05, 0.25, 0.50 or 1.00 "
                     "(default 0.25)")
        ->check(quintor::cli::CoinValue());
    strategyCommand
        ->add_option("--royal", strategy.royal,
                     "a progressive royal meter in dollars: at five coins the royal flush pays "
                     "its whole credits at the coin")
        ->check(quintor::cli::DollarAmount());

    quintor::cli::BreakEvenOptions breakEven;
    CLI::App* breakEvenCommand = app.add_subcommand(
        "breakeven", "the progressive royal meter at which best play returns 100%, and its steps");
    // No --bet is declared: RunBreakEvenCommand has no bet in its options and always asks for the
    // table's most coins.
    AddShared(breakEvenCommand, kGame, breakEven.game);
    AddShared(breakEvenCommand, kTable, breakEven.table);
    AddShared(breakEvenCommand, kCoin, breakEven.coin);
    AddShared(breakEvenCommand, kThreads, breakEven.threads);
    breakEvenCommand->add_flag(
        "--steps", breakEven.allSteps,
        "every strategy step up to twice the break-even, with the return at each");

    quintor::cli::SkillCommandOptions skill;
    CLI::App* skillCommand = app.add_subcommand(
        "skill",
        "the player's misses by strategy-card rule and luck against skill, from a game file");
    AddShared(skillCommand, kGame, skill.game);
    // RunSkillCommand reads a negative table as "not given" and falls back to the table played
    // last. The shared check starts at 0, so a table typed by the user is not mistaken for that.
    AddShared(skillCommand, kTable, skill.table,
              "pay table index (default the table the game file played last)");
    skillCommand->add_option("--file", skill.gameFile,
                             "game file (default the current game file of the settings)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Tried first, since a value refused by a check has its own wording. An empty message
        // means the error is of another kind and falls through to the cases below.
        if (const std::string message = quintor::cli::ValidationMessage(e); !message.empty()) {
            std::cerr << message << "\nRun with --help for more information.\n";
            return static_cast<int>(CLI::ExitCodes::ValidationError);
        }
        // CLI11 would only say that a subcommand is required; name what was given instead.
        const std::vector<std::string> rest = app.remaining();
        // With "quintor-cli play", no subcommand was recognised and "play" is left over, so it is
        // named as unknown. A leftover starting with '-' is an option, and CLI11's own message
        // serves for that.
        if (app.get_subcommands().empty() && !rest.empty() && !rest.front().starts_with('-')) {
            std::cerr << "quintor-cli: unknown subcommand \"" << rest.front()
                      << "\"; the subcommands are";
            // The empty filter matters: with it CLI11 returns every declared subcommand, while the
            // call without arguments returns only those parsed, which here are none.
            for (const CLI::App* command : app.get_subcommands({})) {
                std::cerr << ' ' << command->get_name();
            }
            std::cerr << "\nRun with --help for more information.\n";
            return static_cast<int>(CLI::ExitCodes::ExtrasError);
        }
        // CLI11 reports --help as a ParseError too, with status 0. Its usage text is output like
        // any other, so a failed write turns that 0 into 1.
        const int status = app.exit(e);  // --help prints the usage to the output
        return OutputWritten() ? status : 1;
    }

    // A lambda, so that each branch can return its status directly and still pass through the one
    // output check at the end. A subcommand pointer tests true once the parse has met that
    // subcommand.
    const auto RunCommand = [&]() -> int {
        // Resolved only now because it can copy shipped files into the user's data directory,
        // which neither --help nor a mistyped command should cause.
        const std::string dir = quintor::cli::ResolveDataDir(dataDir);
        const std::string settings = quintor::cli::SettingsFileIn(dir);
        if (*games) {
            return quintor::cli::RunGamesCommand(settings, std::cout, std::cerr, withTables);
        }
        if (*autoplayCommand) {
            // True for "--seed 0" as well, so a run with seed 0 is told apart from one without a
            // seed.
            autoplay.seeded = seed->count() > 0;
            // The flag tells whether the error stream is a terminal. It is false when that stream
            // goes to a file or a pipe, whatever the standard output is connected to.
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
        // The parse has made sure that one subcommand was given, so this is reached only if one is
        // declared above without a branch here. It would then fail without a message.
        return 1;
    };
    // The command's status stands only if its output was written: a 0 becomes 1 when the flush
    // fails, and a script then sees the loss.
    const int status = RunCommand();
    return OutputWritten() ? status : 1;
}
