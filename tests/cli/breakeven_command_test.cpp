// quintor-cli breakeven: the two break-even meters in dollars at the coin, the strategy's steps,
// and clear errors.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/breakeven_command.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun BreakEven(const std::string& game, int table, double coin, bool steps = false) {
    std::ostringstream out, err;
    BreakEvenOptions options;
    options.game = game;
    options.table = table;
    options.coin = coin;
    options.threads = 2;
    options.allSteps = steps;
    const int status = RunBreakEvenCommand(kSettings, options, out, err);
    return {status, out.str(), err.str()};
}

std::string LineWith(const std::string& text, const std::string& start) {
    const size_t at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

std::string Word(const std::string& line, int n) {
    std::istringstream words(line);
    std::string word;
    for (int i = 0; i <= n; ++i) words >> word;
    return word;
}

// A figure as printed, without its "$" and thousands commas.
double Number(std::string text) {
    std::erase(text, '$');
    std::erase(text, ',');
    return std::stod(text);
}

// 7/5 Jacks or Better: the meters are whole credits, the same at every coin, shown in dollars at
// the coin; the re-optimised one lies below the fixed strategy's. The step table with --steps
// starts above the fixed royal, ascends, and its return crosses 100% where the meter says.
TEST(BreakEvenCommand, PrintsBothMetersInDollarsAndTheSteps) {
    const CommandRun quarter = BreakEven("jacks or better", 4, 0.25);
    ASSERT_EQ(quarter.status, 0) << quarter.err;
    const CommandRun dollar = BreakEven("Jacks or Better", 4, 1.0, true);
    ASSERT_EQ(dollar.status, 0) << dollar.err;
    EXPECT_EQ(LineWith(quarter.out, "Fixed royal:"),
              "Fixed royal: 4,000 credits ($1,000.00), return 96.1472%");
    const char* kReOptimised = "Break-even meter, strategy re-optimised";
    const char* kFixed = "Break-even meter keeping";
    for (const char* line : {kReOptimised, kFixed}) {
        const std::string q = LineWith(quarter.out, line);
        const std::string d = LineWith(dollar.out, line);
        ASSERT_NE(q.find(" credits, return 100.0"), std::string::npos) << q;
        // The same credits; the dollars a quarter of them at $0.25, all of them at $1.
        EXPECT_EQ(q.substr(q.find('(')), d.substr(d.find('('))) << q << '\n' << d;
        const double credits = Number(Word(q, 8).substr(1));
        EXPECT_GT(credits, 4000.0) << q;
        EXPECT_DOUBLE_EQ(Number(Word(q, 7)), credits * 0.25) << q;
        EXPECT_DOUBLE_EQ(Number(Word(d, 7)), credits) << d;
    }
    const double reOptimised = Number(Word(LineWith(dollar.out, kReOptimised), 7));
    EXPECT_LT(reOptimised, Number(Word(LineWith(dollar.out, kFixed), 7)));

    // The step rows: meter, credits, dealt hands, return just past the step.
    std::istringstream rows(dollar.out.substr(dollar.out.find("Return%\n") + 8));
    std::string row;
    double lastCredits = 4000.0;
    double lastReturn = 0.0;
    int rowsRead = 0;
    bool crossed = false;
    while (std::getline(rows, row)) {
        const double c = Number(Word(row, 1)), r = Number(Word(row, 3));
        EXPECT_GT(c, lastCredits) << row;
        EXPECT_GE(r, lastReturn) << row;
        if (!crossed && r >= 100.0) {
            crossed = true;
            EXPECT_GE(c + 1.0, reOptimised) << row;  // not past 100% before the meter
        }
        lastCredits = c;
        lastReturn = r;
        ++rowsRead;
    }
    EXPECT_GT(rowsRead, 36);
    EXPECT_TRUE(crossed);
    EXPECT_LE(lastCredits, 2.0 * reOptimised);
    const std::string stepsLine = LineWith(quarter.out, "Strategy steps");
    EXPECT_TRUE(stepsLine.ends_with(", the first 36:")) << stepsLine;
}

TEST(BreakEvenCommand, RefusesWhatItCannotCompute) {
    const CommandRun unknown = BreakEven("No Such Poker", 0, 0.25);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("No Such Poker"), std::string::npos) << unknown.err;
    const CommandRun drawTwice = BreakEven("Dbl Draw Bonus", 0, 0.25);
    EXPECT_EQ(drawTwice.status, 1);
    EXPECT_EQ(drawTwice.err, "quintor-cli: Break-even meter not available for Dbl Draw Bonus.\n");
    EXPECT_EQ(drawTwice.out, "");
}

}  // namespace
}  // namespace quintor::cli
