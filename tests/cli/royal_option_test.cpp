// --royal DOLLARS on analyze-hand and bankroll: at the table's own royal the figures are the
// command's own without it, at a meter they are those of the meter, and what the meter cannot pay
// is refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/analyze_hand_command.h"
#include "cli/bankroll_command.h"
#include "cli/strategy_command.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Hand(double royal, int bet = 0, int table = 0) {
    AnalyzeHandOptions options;
    options.game = "Jacks or Better";
    options.table = table;
    options.bet = bet;
    options.cards = {"KS", "QS", "JS", "KD", "4C"};
    options.royal = royal;
    std::ostringstream out, err;
    const int status = RunAnalyzeHandCommand(kSettings, options, out, err);
    return {status, out.str(), err.str()};
}

// The text from the first hold row on (the table), and the hold of that row.
std::string TableOf(const std::string& out) {
    return out.substr(out.find("\n\n") + 2);
}
std::string BestHold(const std::string& out) {
    const std::string table = TableOf(out);
    const std::size_t row = table.find("\n\n") + 2;
    return table.substr(row, table.find('\t', row) - row);
}

TEST(RoyalOption, AnalyzeHandValuesTheHoldsAtTheMeter) {
    const CommandRun fixed = Hand(-1.0);
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    // $1,000.00 at quarters is the table's own 4,000 credits: the same table, with the meter said.
    const CommandRun same = Hand(1000.0);
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(TableOf(same.out), TableOf(fixed.out));
    EXPECT_NE(same.out.find("Royal flush at a meter of $1,000.00: 4,000 credits at five coins of "
                            "$0.25\n"),
              std::string::npos)
        << same.out;
    // The kings at the table's own royal; the royal draw at $5,000.
    const CommandRun high = Hand(5000.0);
    ASSERT_EQ(high.status, 0) << high.err;
    EXPECT_EQ(BestHold(fixed.out), "K__K_");
    EXPECT_EQ(BestHold(high.out), "KQJ__");

    struct Refused {
        double royal;
        int bet;
        const char* message;
    };
    for (const Refused r : {Refused{5000.0, 4, "five coins only"},
                            Refused{60000.0, 0, "a royal meter is at most $50,000.00"}}) {
        const CommandRun run = Hand(r.royal, r.bet);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
}

TEST(RoyalOption, BankrollPlansTheTripFromARunAtTheMeter) {
    const auto run = [](double royal) {
        BankrollOptions options;
        options.game = "Jacks or Better";
        options.bankroll = 500.0;
        options.hands = 1000;
        options.royal = royal;
        options.threads = 2;
        std::ostringstream out, err;
        const int status = RunBankrollCommand(kSettings, options, out, err);
        return CommandRun{status, out.str(), err.str()};
    };
    const auto firstLine = [](const std::string& out) { return out.substr(0, out.find('\n')); };
    const CommandRun stored = run(-1.0);
    ASSERT_EQ(stored.status, 0) << stored.err;
    // At the table's own royal the run gives what the stored analysis gives.
    const CommandRun same = run(1000.0);
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(firstLine(same.out), firstLine(stored.out));
    // The break-even meter of 9/6 at quarters returns 100%.
    const CommandRun even = run(1220.0);
    ASSERT_EQ(even.status, 0) << even.err;
    EXPECT_EQ(firstLine(even.out).substr(0, 56),
              "Jacks or Better(0), 5 coins of $0.25: return 100.0000%, ");
    EXPECT_NE(even.out.find("Royal flush at a meter of $1,220.00: 4,880 credits"),
              std::string::npos);
}

TEST(RoyalOption, StrategyRefusesAMeterItCannotPay) {
    StrategyCommandOptions options;
    options.game = "Jacks or Better";
    options.royal = 99999.0;
    std::ostringstream out, err, progress;
    EXPECT_EQ(RunStrategyCommand(kSettings, options, out, err, progress, false), 1);
    EXPECT_NE(err.str().find("a royal meter is at most"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace quintor::cli
