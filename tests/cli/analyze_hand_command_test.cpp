// quintor-cli analyze-hand: the table of a hand, and clear errors for bad input.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/analyze_hand_command.h"

namespace quintor::cli {
namespace {

// Runs the analyze-hand command in process against the shipped settings file and checks what a
// user would see. Each test goes through AnalyzeHand, which fills the options, captures both
// output streams in memory and hands them back with the status. Good hands are checked by their
// table or status, bad ones by their message and an empty output stream.
const std::string kSettings = std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun AnalyzeHand(const std::string& game, std::vector<std::string> cards, int bet = 5) {
    AnalyzeHandOptions options;
    options.game = game;
    options.cards = std::move(cards);
    options.bet = bet;
    std::ostringstream out, err;
    const int status = RunAnalyzeHandCommand(kSettings, options, out, err);
    return {status, out.str(), err.str()};
}

// The game name is typed in lower case here and in title case in other tests; both must find the
// game.
TEST(AnalyzeHandCommand, PrintsEveryHoldBestFirst) {
    const CommandRun r = AnalyzeHand("jacks or better", {"AH", "KH", "QH", "JH", "2C"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Hand\tExp Ret ($)\tHands\tWinners\tLosers\tJACKS+"), std::string::npos);
    // Four to the royal at five quarters: (4000 + 8 x 30 + 3 x 20 + 12 x 5) / 47 x 0.25.
    EXPECT_NE(r.out.find("\n\nAKQJ_\t23.1915  \t47\t24\t23\t"), std::string::npos) << r.out;
    // Holding nothing draws five of the 47 unseen cards, which gives C(47,5) = 1,533,939 hands.
    EXPECT_NE(r.out.find("_____\t"), std::string::npos);
    EXPECT_NE(r.out.find("1,533,939"), std::string::npos);
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    int lines = 0;
    for (const char c : r.out) lines += c == '\n';
    // Each of the five cards is held or not, so 2^5 = 32 rows; the count also needs a newline
    // after the last row.
    EXPECT_EQ(lines, 2 + 2 + 32);  // title, blank, header, blank, 32 holds
}

TEST(AnalyzeHandCommand, JokersAndTheAceOfStars) {
    EXPECT_EQ(AnalyzeHand("Joker Poker - Kings or Better", {"W", "KH", "QH", "JH", "3C"}).status,
              0);
    EXPECT_EQ(AnalyzeHand("5 Aces Bonus Poker", {"A$", "AS", "AH", "AC", "KD"}).status, 0);
    // The same five cards pass in the game above, so only the choice of game makes A$ an error.
    EXPECT_EQ(AnalyzeHand("Jacks or Better", {"A$", "AS", "AH", "AC", "KD"}).status, 1);
}

TEST(AnalyzeHandCommand, BadInputIsAClearError) {
    struct Case {
        const char* game;
        std::vector<std::string> cards;
        int bet;
        const char* message;
    };
    // Each row breaks one rule and is otherwise valid, so its message can come only from that
    // fault.
    const Case cases[] = {
        {"Jacks or Better",
         {"AH", "KH", "QH", "JH", "1C"},
         5,
         "\"1C\" is not a card: write the rank (A 2-9 T J Q K) then the suit (S H C D)"},
        {"Jacks or Better",
         {"10S", "KH", "QH", "JH", "2C"},
         5,
         "\"10S\" is not a card: write T for ten"},
        {"Jacks or Better",
         {"AH", "KH", "QH", "JH", "W"},
         5,
         "\"W\" is not a card of Jacks or Better"},
        {"Jacks or Better", {"AH", "KH", "QH", "JH", "KS$"}, 5, "\"KS$\" is not a card: write"},
        {"Jacks or Better", {"AH", "KH", "QH", "JH", "AH"}, 5, "AH is given twice"},
        {"No Such Poker", {"AH", "KH", "QH", "JH", "2C"}, 5, "no game named"},
        {"Jacks or Better", {"AH", "KH", "QH", "JH"}, 5, "five cards"},
        {"Jacks or Better", {"AH", "KH", "QH", "JH", "2C"}, 6, "the bet must be"},
    };
    for (const Case& c : cases) {
        const CommandRun r = AnalyzeHand(c.game, c.cards, c.bet);
        EXPECT_NE(r.status, 0) << c.message;
        // A substring match, so a row may give just the telling part of a message.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace quintor::cli
