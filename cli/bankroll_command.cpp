/*
 * Works out what a bankroll can expect over a trip of hands or rounds and prints the chances. The
 * pay table's distribution for one hand comes from stored results or, with a royal meter, from a
 * fresh analysis. With several hands a round it is replaced by the distribution of a whole round,
 * and PlanTrip and ComputeLongRunRuin work on whichever applies. Amounts are whole credits
 * throughout and become dollars only when printed. The figures are complete before the first line
 * goes to `out`, so an error leaves no half report.
 */
#include "cli/bankroll_command.h"

#include <cmath>
#include <filesystem>

#include "analysis/analysis_files.h"
#include "analysis/hand_distribution.h"
#include "analysis/progress_sink.h"
#include "analysis/round_distribution.h"
#include "analysis/trip_planner.h"
#include "cli/game_setup.h"
#include "game/number_text.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/machine.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"
#include "strategy/strategy_card.h"

namespace quintor::cli {

namespace {

// Four decimals of a percentage would show a chance below 0.0000005 as 0.0000% and one just short
// of 1 as 100.0000%. Those are put in words, so the plain figures 0.0000% and 100.0000% stand for
// chances of exactly 0 and 1.
std::string Percent(double chance) {
    if (chance > 0.0 && chance < 0.5e-6) return "under 0.0001%";
    if (chance < 1.0 && chance > 1.0 - 0.5e-6) return "over 99.9999%";
    return NumberText("%.4f", chance * 100.0) + "%";
}

std::string Dollars(long credits, double coin) {
    return NumberText("%.2f", static_cast<double>(credits) * coin, true);
}

// A point that is not exact is a lower bound on the final bankroll, and the text says so.
std::string Point(const TripPoint& point, double coin) {
    return (point.exact ? "" : "at least ") + Dollars(point.credits, coin);
}

// Shows how many times `to` goes into `of`: 2500 credits against 1000 give "2.50 x". A base of
// zero has no ratio and prints a dash.
std::string Ratio(long of, long to) {
    return to > 0 ? NumberText("%.2f", static_cast<double>(of) / static_cast<double>(to)) + " x"
                  : std::string("-");
}

// The distribution of a round of `hands` hands: a walk of the game's table keeps every deal's
// best-hold draws, which MakeRoundDistribution mixes.
bool RoundOf(const PokerGame& game, int hands, long bankroll, int rounds, HandDistribution& round,
             RoundMethod& method, std::string& error) {
    // The deals are needed only while the round is being mixed and are freed on return. When the
    // walk fails, MakeRoundForTrip is not called and `error` keeps the walk's reason.
    std::vector<DealDraws> deals;
    return RoundDealsOf(game, deals, error) &&
           MakeRoundForTrip(game.rules->payTable, game.settings.bet, game.settings.coinValue, deals,
                            hands, bankroll, rounds, round, method, error);
}

}  // namespace

int RunBankrollCommand(const std::string& settingsFile, const BankrollOptions& options,
                       std::ostream& out, std::ostream& err) {
    ProfileFile store;
    Machine machine;
    const PokerGame& game = machine.View();
    if (!LoadRequestedGame(settingsFile, {options.game, options.table, options.bet, options.coin},
                           store, machine, err) ||
        !SetRoyalMeter(options.royal, machine, err)) {
        return 1;
    }
    // A NaN would pass the test for a negative amount, so finiteness is tested first.
    if (!std::isfinite(options.bankroll) || options.bankroll < 0.0) {
        err << "quintor-cli: the bankroll must be a dollar amount of 0 or more\n";
        return 1;
    }
    // A bankroll is whole credits: what is left over is no credit the machine can bet.
    const double credits = std::floor(options.bankroll / options.coin + 1e-9);
    // The limit is tested while the amount is still a double, because converting one too large for
    // a long is undefined. The small addition before the floor saves credits lost to rounding:
    // 0.15 / 0.05 comes out just under 3 and would otherwise count as 2 credits.
    if (credits > static_cast<double>(kMaxTripBankroll)) {
        err << "quintor-cli: the bankroll is more than " << CountText(kMaxTripBankroll)
            << " credits\n";
        return 1;
    }
    // Before any analysis has been stored there is no results file, and the shipped one in the
    // data directory is read in its place.
    std::string results = ResultsFileOf(game.files.settingsFile);
    std::error_code ec;
    if (!std::filesystem::exists(results, ec)) {
        results =
            (std::filesystem::path(DataDirectoryOf(game.files.settingsFile)) / "Game Analyses.114")
                .string();
    }
    const int perRound = options.handsPerRound;
    if (perRound < 1 || perRound > kMaxHandsPerRound) {
        err << "quintor-cli: the hands a round must be from 1 to " << kMaxHandsPerRound << '\n';
        return 1;
    }
    // A round's figures come from mixing the draws of one best hold, which means nothing for a
    // game played in another way. Refusing here also spares the analysis below.
    if (perRound > 1 && !RoundFiguresApply(*game.rules)) {
        err << "quintor-cli: " << game.rules->gameName
            << " plays one hand a round: its hand is not one hold and one draw\n";
        return 1;
    }
    HandDistribution hand;
    std::string error;
    // Both branches fill `hand` with the distribution of a single hand at the bet and coin in use;
    // the steps after them do not depend on where it came from.
    if (options.royal >= 0.0) {
        // No stored analysis is of the meter: the hands are those of a run at it, which stores
        // nothing.
        GameAnalysisInput input = AnalysisInputOf(game);
        input.store = nullptr;
        GameAnalysis analysis;
        analysis.threads = options.threads;
        SilentProgress quiet;
        analysis.Run(input, quiet, options.table);
        // A refused analysis has no totals worth reading, so this test must come before they are
        // turned into a distribution.
        if (!analysis.refusal.empty()) {
            err << "quintor-cli: " << analysis.refusal << '\n';
            return 1;
        }
        if (!HandDistributionOfTotals(game.rules->payTable, analysis.totals, game.settings.bet,
                                      options.coin, hand, error)) {
            err << "quintor-cli: " << error << '\n';
            return 1;
        }
    } else if (!ReadHandDistribution(store, results, game.ident.gameName, options.table,
                                     game.rules->payTable, game.settings.bet, options.coin, hand,
                                     error)) {
        err << "quintor-cli: " << error << '\n';
        return 1;
    }
    // `hand` may become a whole round further down. This copy keeps the single hand, whose return
    // and top-line chance go into the heading.
    const HandDistribution one = hand;
    TripFigures single;
    RoundMethod method;
    if (perRound > 1) {
        // The one-hand trip of as many rounds, for the bankrolls it needs.
        if (!PlanTrip(hand, static_cast<long>(credits), options.hands, single, error)) {
            err << "quintor-cli: " << error << '\n';
            return 1;
        }
        HandDistribution round;
        if (!RoundOf(game, perRound, static_cast<long>(credits), options.hands, round, method,
                     error)) {
            err << "quintor-cli: " << error << '\n';
            return 1;
        }
        // From here on `hand` is the unit of play: its bet is that of the whole round, and
        // options.hands counts rounds.
        hand = round;
    }
    TripFigures f;
    if (!PlanTrip(hand, static_cast<long>(credits), options.hands, f, error)) {
        err << "quintor-cli: " << error << '\n';
        return 1;
    }
    const LongRunRuin longRun = ComputeLongRunRuin(hand, f.bankroll);
    const double coin = options.coin;
    // Taken from the single hand, so "1 hand in" keeps its meaning with several hands a round;
    // f.topLineChance below covers the whole trip. A chance of 0.000025 prints as 1 hand in 40000,
    // and a chance of zero prints "never" instead of dividing by it.
    const double top = one.TopLineProbability();

    const int bet = game.settings.bet;
    out << game.ident.gameName << '(' << options.table << "), " << bet << " coin"
        << (bet == 1 ? "" : "s") << " of " << Dollars(1, coin) << ": return "
        << NumberText("%.4f", one.ReturnRatio() * 100.0) << "%, "
        << game.rules->payTable.lines[0].descr << " 1 hand in "
        << (top > 0.0 ? NumberText("%.0f", 1.0 / top) : std::string("never")) << '\n';
    if (options.royal >= 0.0) out << MeterLineText(game) << '\n';
    out << "Bankroll " << Dollars(f.bankroll, coin) << " (" << CountText(f.bankroll)
        << (f.bankroll == 1 ? " credit), " : " credits), ") << CountText(f.hands);
    if (perRound > 1) {
        // hand.bet is the bet of all the hands of the round, so this amount is what one deal takes
        // from the bankroll.
        out << (f.hands == 1 ? " round of " : " rounds of ") << perRound << " hands ("
            << Dollars(hand.bet, coin) << " a round: the chances below are of rounds, a "
            << "top-line hit is one in any hand of a round)\n";
        out << "Round distribution: " << RoundMethodText(method, hand) << '\n';
    } else {
        out << (f.hands == 1 ? " hand\n" : " hands\n");
    }
    out << "Chance of going broke:       " << Percent(f.brokeChance) << '\n';
    out << "Chance of ending ahead:      " << Percent(f.aheadChance) << '\n';
    out << "Final bankroll, 5% point:    " << Point(f.low5, coin) << '\n';
    out << "Final bankroll, median:      " << Point(f.median, coin) << '\n';
    out << "Final bankroll, 95% point:   " << Point(f.high95, coin) << '\n';
    out << "Chance of a top-line hit:    " << Percent(f.topLineChance) << '\n';
    out << "Bankroll for under 5% broke: " << Dollars(f.bankrollFor5, coin) << '\n';
    out << "Bankroll for under 1% broke: " << Dollars(f.bankrollFor1, coin) << '\n';
    out << "Long-run risk of ruin:       ";
    // When ruin is certain no bankroll brings the risk under 5% or 1%, so those two amounts are
    // printed only in the other branch.
    if (longRun.certain) {
        out << "certain (the return is not over 100%)\n";
    } else {
        out << Percent(longRun.chance) << (longRun.exact ? "" : " (estimate)") << "; under 5% from "
            << Dollars(longRun.bankrollFor5, coin) << ", under 1% from "
            << Dollars(longRun.bankrollFor1, coin) << '\n';
    }
    // `single` is filled only with more than one hand a round, so it must not be read outside this
    // condition. The ratios set the round's bankroll against the single hand's: 3000 credits
    // against 1200 print as "2.50 x".
    if (perRound > 1) {
        out << "One hand a round, as many rounds: under 5% broke from "
            << Dollars(single.bankrollFor5, coin) << ", under 1% from "
            << Dollars(single.bankrollFor1, coin) << "; " << perRound << " hands need "
            << Ratio(f.bankrollFor5, single.bankrollFor5) << " and "
            << Ratio(f.bankrollFor1, single.bankrollFor1) << " of that\n";
    }
    // An empty note means the table has nothing of the kind to report, and no line is printed.
    if (const std::string note = BonusRoundsLeftOut(game.rules->payTable); !note.empty()) {
        out << note << '\n';
    }
    return 0;
}

}  // namespace quintor::cli
