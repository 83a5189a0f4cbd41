// quintor-cli autoplay: the statistics, a run that repeats from the seed it names, clear errors,
// and Ctrl-C.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/autoplay_command.h"

namespace quintor::cli {
namespace {

const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// A terminal that presses Ctrl-C as soon as the first progress text reaches it.
class InterruptingTerminal final : public std::stringbuf {
  protected:
    // Flushing a stream calls sync on its buffer, so the signal arrives in the middle of the
    // command's own progress output, on the same thread and without any timing.
    int sync() override {
        // Raised once only: a further signal after the command has put back the default handler
        // would end the test process.
        if (!pressed_) {
            pressed_ = true;
            std::raise(SIGINT);
        }
        // Zero reports a successful flush; -1 would put the progress stream in a failed state.
        return 0;
    }

  private:
    bool pressed_ = false;
};

CommandRun Autoplay(const std::string& game, long hands, std::optional<std::uint32_t> seed,
                    int table = -1, std::streambuf* terminal = nullptr, int handsPerRound = 1) {
    AutoplayCommandOptions options;
    options.handsPerRound = handsPerRound;
    options.game = game;
    options.table = table;
    options.hands = hands;
    options.seeded = seed.has_value();
    options.seed = seed.value_or(0);
    std::ostringstream out, err, quiet;
    std::ostream progress(terminal != nullptr ? terminal : quiet.rdbuf());
    const int status =
        RunAutoplayCommand(kSettings, options, out, err, progress, terminal != nullptr);
    return {status, out.str(), err.str()};
}

std::string FirstLine(const std::string& text) {
    // Text without a newline comes back whole, because substr clips the length to what is there.
    return text.substr(0, text.find('\n'));
}

TEST(AutoplayCommand, NamesTheSeedAndRepeatsFromIt) {
    const CommandRun drawn = Autoplay("deuces wild", 300, std::nullopt);
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string title = FirstLine(drawn.out);
    const std::size_t at = title.find(", seed ");
    ASSERT_NE(at, std::string::npos) << title;
    EXPECT_EQ(title.substr(0, at), "Deuces Wild (table 0), 300 hands of 5 coins at $1.00");
    const auto seed = static_cast<std::uint32_t>(std::stoul(title.substr(at + 7)));
    const CommandRun again = Autoplay("Deuces Wild", 300, seed);
    EXPECT_EQ(again.out, drawn.out);
    EXPECT_NE(drawn.out.find("Pct Payout w/o Bonus:"), std::string::npos);
}

// Figures of any size stay apart, and the playing time reads as hours and two-digit minutes.
TEST(AutoplayCommand, ColumnsStayApartAndTimesReadAsHoursAndMinutes) {
    const std::string pane =
        "\tSession\tGame\r\n\r\nCredits Won:\t1,234,567,890,123\t98,765,432,109,876,543\r\n"
        "Net Gain:\t-5\t7";
    // Each figure column is two wider than its widest figure: two blanks between the largest.
    EXPECT_EQ(PaneAsColumns(pane),
              "                                          Session                    Game\n"
              "\n"
              "Credits Won:                    1,234,567,890,123  98,765,432,109,876,543\n"
              "Net Gain:                                      -5                       7\n");
    struct Case {
        double hours;
        const char* text;
    };
    for (const Case& c : {Case{0.0, "0:00"}, Case{2.0 + 5.0 / 60.0, "2:05"}, Case{-1.0, "0:00"},
                          Case{12.5, "12:30"}}) {
        EXPECT_EQ(ClockText(c.hours), c.text) << c.hours;
    }
    const CommandRun run = Autoplay("Jacks or Better", 5, 1u);
    EXPECT_NE(run.out.find("Total Playing Time (h:mm):                0:00            0:00"),
              std::string::npos)
        << run.out;
}

// Rounds of ten hands: the title counts rounds, the Hands pane both hands and rounds, and the run
// repeats from its seed.
TEST(AutoplayCommand, RoundsOfSeveralHandsAreNamedAndCounted) {
    const CommandRun r = Autoplay("Jacks or Better", 200, 5u, -1, nullptr, 10);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(FirstLine(r.out),
              "Jacks or Better (table 0), 200 rounds of 10 hands of 5 coins at $1.00, seed 5");
    EXPECT_NE(r.out.find("Hands Played:                            2,000           2,000\n"
                         "Rounds Played:                             200             200\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(Autoplay("Jacks or Better", 200, 5u, -1, nullptr, 10).out, r.out);
    // One hand a round keeps the pane as it always was.
    EXPECT_EQ(Autoplay("Jacks or Better", 20, 5u).out.find("Rounds Played:"), std::string::npos);
}

TEST(AutoplayCommand, BadInputIsOneClearMessage) {
    struct Case {
        const char* game;
        int table;
        const char* message;
    };
    for (const Case& c :
         {Case{"No Such Poker", -1, "quintor-cli: no game named \"No Such Poker\"\n"},
          Case{"Jacks or Better", 9, "quintor-cli: Jacks or Better has no pay table 9\n"}}) {
        const CommandRun r = Autoplay(c.game, 10, 1u, c.table);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(r.out.empty());
    }
    const CommandRun single = Autoplay("Pick Em Poker", 10, 1u, -1, nullptr, 3);
    EXPECT_EQ(single.status, 1);
    EXPECT_EQ(single.err, "quintor-cli: Pick Em Poker plays one hand a round\n");
    EXPECT_TRUE(single.out.empty());
}

TEST(AutoplayCommand, CtrlCStopsAfterTheHandInProgressAndPrintsItsStatistics) {
    InterruptingTerminal terminal;
    const CommandRun r = Autoplay("Jacks or Better", 1000000, 3u, -1, &terminal);
    EXPECT_EQ(r.status, 130);
    EXPECT_EQ(FirstLine(r.out), "Jacks or Better (table 0), 1 hand of 5 coins at $1.00, seed 3");
    EXPECT_NE(r.out.find("Pay Table\n"), std::string::npos);
    EXPECT_EQ(r.err, "quintor-cli: cancelled after 1 hand; the statistics above are its own\n");
    EXPECT_EQ(terminal.str(), "\rHands played...0%\n");
    // The handler is gone with the run: Ctrl-C ends a process again.
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL);
}

}  // namespace
}  // namespace quintor::cli
