// quintor-cli bankroll: the figures of a trip from the shipped analyses, and clear errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/bankroll_command.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Bankroll(const std::string& game, double dollars, int hands, int bet = 5,
                    double coin = 0.25, int table = 0, int handsPerRound = 1) {
    std::ostringstream out, err;
    BankrollOptions options{game, table, dollars, hands, bet, coin};
    options.handsPerRound = handsPerRound;
    const int status = RunBankrollCommand(kSettings, options, out, err);
    return {status, out.str(), err.str()};
}

// Returns the text from the first match to the end of that line, or an empty string if there is
// none. The match may begin anywhere in a line. On a last line without a newline the length is
// huge and substr clips it.
std::string LineWith(const std::string& text, const std::string& start) {
    const size_t at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

TEST(BankrollCommand, PrintsTheTripFiguresFromTheShippedAnalysis) {
    // $5.10 at quarters is 20 credits; the dime left over is no credit.
    const CommandRun job = Bankroll("jacks or better", 5.10, 50);
    ASSERT_EQ(job.status, 0) << job.err;
    EXPECT_EQ(
        LineWith(job.out, "Jacks or Better(0)"),
        "Jacks or Better(0), 5 coins of $0.25: return 99.5439%, ROYAL FLUSH 1 hand in 40,391");
    EXPECT_EQ(LineWith(job.out, "Bankroll "), "Bankroll $5.00 (20 credits), 50 hands");
    for (const char* figure :
         {"Chance of going broke:", "Chance of ending ahead:", "Final bankroll, 5% point:",
          "Final bankroll, median:", "Final bankroll, 95% point:", "Chance of a top-line hit:",
          "Bankroll for under 5% broke:", "Bankroll for under 1% broke:"}) {
        EXPECT_NE(LineWith(job.out, figure), "") << figure;
    }
    EXPECT_EQ(LineWith(job.out, "Long-run"),
              "Long-run risk of ruin:       certain (the return is not over 100%)");
    // Four bets and fifty hands: most trips go broke, and the 5% point is what is left then.
    const std::string broke = LineWith(job.out, "Chance of going broke:");
    EXPECT_GT(std::stod(broke.substr(broke.rfind(' ') + 1)), 50.0) << broke;
    EXPECT_EQ(LineWith(job.out, "Final bankroll, 5% point:"), "Final bankroll, 5% point:    $0.00");

    const CommandRun deuces = Bankroll("Deuces Wild", 1000, 2000);
    ASSERT_EQ(deuces.status, 0) << deuces.err;
    const std::string longRun = LineWith(deuces.out, "Long-run");
    EXPECT_NE(longRun.find("%; under 5% from $"), std::string::npos) << longRun;

    // A double-draw game plans with the return its analysis states, the second draw counted.
    const CommandRun doubleDraw = Bankroll("Dbl Draw Bonus", 200, 1600);
    ASSERT_EQ(doubleDraw.status, 0) << doubleDraw.err;
    EXPECT_NE(LineWith(doubleDraw.out, "Dbl Draw Bonus(0)").find("return 101.6210%"),
              std::string::npos)
        << doubleDraw.out;

    // The bonus rounds are not in the plan, and it says so (only where there are any).
    EXPECT_EQ(job.out.find("bonus round"), std::string::npos);
    const CommandRun spin = Bankroll("Spin Bonus Poker", 200, 1600);
    ASSERT_EQ(spin.status, 0) << spin.err;
    EXPECT_TRUE(
        spin.out.ends_with("Long-run risk of ruin:       certain (the return is not over "
                           "100%)\nThe Spin Bonus bonus round is not in these returns, "
                           "which are those of the pay table alone.\n"))
        << spin.out;
}

// --hands-per-round: the trip is of rounds, whose distribution the command makes from a walk of the
// table; the one-hand bankrolls it compares with are those a one-hand plan of as many hands
// prints, the round's are larger, and the ratio it states is theirs.
TEST(BankrollCommand, PlansRoundsOfHandsFromOneHold) {
    const CommandRun three = Bankroll("Jacks or Better", 100, 300, 5, 0.25, 0, 3);
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(LineWith(three.out, "Bankroll "),
              "Bankroll $100.00 (400 credits), 300 rounds of 3 hands ($3.75 a round: the chances "
              "below are of rounds, a top-line hit is one in any hand of a round)");
    EXPECT_TRUE(
        LineWith(three.out, "Round distribution: ").starts_with("Round distribution: exact ("))
        << three.out;
    const CommandRun one = Bankroll("Jacks or Better", 100, 300);
    ASSERT_EQ(one.status, 0) << one.err;
    const auto dollars = [](const std::string& line, const std::string& after) {
        const std::size_t at = line.find(after);
        return at == std::string::npos ? -1.0
                                       : std::stod(line.substr(at + after.size() + 1));  // "$"
    };
    const double single5 = dollars(LineWith(one.out, "Bankroll for under 5% broke:"), "broke: ");
    const double single1 = dollars(LineWith(one.out, "Bankroll for under 1% broke:"), "broke: ");
    const std::string compared = LineWith(three.out, "One hand a round");
    EXPECT_EQ(dollars(compared, "under 5% broke from "), single5) << compared;
    EXPECT_EQ(dollars(compared, "under 1% from "), single1) << compared;
    const double round5 = dollars(LineWith(three.out, "Bankroll for under 5% broke:"), "broke: ");
    EXPECT_GT(round5, single5);
    const std::string ratio = compared.substr(compared.find("3 hands need ") + 13);
    EXPECT_NEAR(std::stod(ratio), round5 / single5, 0.005) << compared;

    struct Refusal {
        const char* game;
        int perRound;
        const char* says;
    };
    for (const Refusal& r : {Refusal{"Pick Em Poker", 3, "Pick Em Poker plays one hand a round"},
                             Refusal{"Jacks or Better", 101, "from 1 to 100"}}) {
        SCOPED_TRACE(r.says);
        const CommandRun run = Bankroll(r.game, 100, 10, 5, 0.25, 0, r.perRound);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
}

TEST(BankrollCommand, RefusesWhatItCannotAnswer) {
    struct Case {
        std::string game;
        double dollars;
        int hands, bet, table;
        const char* says;
    };
    const Case cases[] = {
        {"No Such Poker", 100, 10, 5, 0, "No Such Poker"},
        {"Sneak Peak Poker", 100, 10, 5, 0, "No stored analysis for Sneak Peak Poker(0)"},
        {"Jacks or Better", -1, 10, 5, 0, "bankroll must be"},
        {"Jacks or Better", 100, 0, 5, 0, "number of hands"},
        {"Jacks or Better", 100, 10, 9, 0, "bet"},
        {"Jacks or Better", 1e9, 10, 5, 0, "more than 10,000,000 credits"},
        // The shipped results are five-coin ones: a plan at four coins needs its own analysis.
        {"Jacks or Better", 200, 1600, 4, 0,
         "No stored analysis for Jacks or Better(0) at 4 coins (the pays and best play differ "
         "from five coins): run Analyze > Game at 4 coins for it first (quintor-cli analyze-game "
         "--bet 4)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const CommandRun run = Bankroll(c.game, c.dollars, c.hands, c.bet, 0.25, c.table);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace quintor::cli
