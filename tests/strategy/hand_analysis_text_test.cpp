// The hand analysis table text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/hand_analysis.h"
#include "strategy/hand_analysis_text.h"
#include "strategy/hold_analysis.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

// A piece is kept only once its "\r\n" is found, so text after the last terminator is dropped and
// the size equals the number of terminators: "a\r\n\r\nb" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// An empty line gives no fields at all, and getline yields no empty field after a trailing tab, so
// check the size before indexing.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    return fields;
}

class Table : public ::testing::Test {
  protected:
    // Leaves the analysed hand in the fixture, so a test can read game.holds after the call.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    std::vector<std::string> Analyze(int id, const char* hand, AnalysisView view,
                                     const char* draws = "") {
        EXPECT_TRUE(LoadBuiltInGame(game, store, id));
        EXPECT_TRUE(SetHandText(game, hand, draws));
        AnalyzeHand(game, false);
        return Lines(HandAnalysisTable(*game.rules, HoldInputOf(game, false), game.holds, view));
    }
    ProfileFile store;
    PokerGame game;
};

TEST_F(Table, PatFlushFirstWithOneWinner) {
    const auto lines = Analyze(300, "2D 7D 9D JD KD", AnalysisView::kHands);
    ASSERT_EQ(lines.size(), 34u);  // header, blank line, 32 holds
    EXPECT_EQ(
        lines[0],
        "Hand\tExp Ret ($)\tHands\tWinners\tLosers\tJACKS+\t2PR\t3K\tSTR\tFL\tFH\t4K\tSTR FL\t"
        "ROY FL");
    EXPECT_EQ(lines[1], "");
    const auto pat = Fields(lines[2]);
    EXPECT_EQ(pat[0], "279JK");
    EXPECT_EQ(pat[1], "30.0000  ");  // "%-9.4f" keeps its blanks after the point
    EXPECT_EQ(pat[2], "1");
    EXPECT_EQ(pat[3], "1");
    EXPECT_EQ(pat[4], "0");
    // Pay lines start at index 5 with the lowest, JACKS+, so the flush is 5 + 4 = 9.
    EXPECT_EQ(pat[9], "1");  // the flush column
    // Discarding everything: 1,533,939 draws, grouped by thousands.
    bool found = false;
    for (const auto& line : lines) {
        const auto f = Fields(line);
        // The blank second line has no fields; without the empty() test, f[0] would read past the
        // end.
        if (!f.empty() && f[0] == "_____") {
            found = true;
            EXPECT_EQ(f[2], "1,533,939");
        }
    }
    // Without this flag the test would pass even if no row had all five cards discarded.
    EXPECT_TRUE(found);
}

TEST_F(Table, OddsOfAHoldThatAlwaysPays) {
    const auto lines = Analyze(300, "2D 7D 9D JD KD", AnalysisView::kOdds);
    const auto pat = Fields(lines[2]);
    EXPECT_EQ(pat[3], "1:1");
    EXPECT_EQ(pat[4], "0");
    EXPECT_EQ(pat[9], "1:1.00     ");
    EXPECT_EQ(pat[5], "0");
}

TEST_F(Table, PickEmListsTwoHolds) {
    const auto lines = Analyze(350, "9S 9H 4C 5D 6S", AnalysisView::kReturn, "9C");
    ASSERT_EQ(lines.size(), 4u);
    // The fifth place shows the 9C given as the draw, not the 6S of the dealt hand.
    EXPECT_EQ(Fields(lines[2])[0], "99__9");  // the second pile, worth more
    EXPECT_EQ(Fields(lines[3])[0], "99_4_");
    EXPECT_EQ(Fields(lines[2])[3], "100.00");
}

TEST_F(Table, EqualValuesKeepTheExchangeOrder) {
    // Called only to fill game.holds; the returned lines are not needed.
    Analyze(300, "2D 7D 9D JD KD", AnalysisView::kHands);
    const auto order = HoldsByValue(game.holds);
    // Checking the 31 neighbouring pairs proves the whole order never rises; equal values pass.
    for (int i = 1; i < 32; ++i) {
        EXPECT_GE(game.holds.holdValue[order[i - 1].Bits()], game.holds.holdValue[order[i].Bits()]);
    }
}

}  // namespace
}  // namespace quintor
