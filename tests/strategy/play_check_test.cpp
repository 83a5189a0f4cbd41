/*
 * Plays fixed hands through CheckPlay and checks its answer, the questions it asks, the running
 * totals and the error log in the profile file. The fixture sets a game with known hold values,
 * Hold marks the cards kept, and a scripted prompter supplies the yes or no. The second argument
 * of CheckPlay tells a first check of a hand, which counts, from a repeat, which does not. The
 * third switches to the draw again question, decided by the pay line reached instead of the hold
 * values. Totals are read from the game and stored text through a second ProfileFile, so both
 * memory and disk are covered.
 */
#include "strategy/play_check.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "store/profile_file.h"
#include "tests/game/temp_files.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

// Answers from a script and remembers every message it was shown.
class ScriptedPrompter final : public Prompter {
  public:
    bool AskYesNo(std::string_view message) override {
        messages.emplace_back(message);
        // An empty script answers No, so a test that gives no answers still gets a definite
        // result, and the message is recorded all the same.
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    std::vector<std::string> messages;
};

// Each test starts with empty totals and an empty log, in warning mode with a coin value of 1, so
// returns equal the hold values until a test changes the coin.
class PlayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        game.files.store = &store;
        // The section name must equal statsSection below. HandsPlayed is there beforehand to show
        // that writing statistics keeps keys already in the section.
        game.files.gameFile = dir.File("Test.qgm", "[Jacks or Better(0)]\nHandsPlayed=3\n");
        game.ident.statsSection = "Jacks or Better(0)";
        game.settings.mode = kModeWarning;
        game.settings.coinValue = 1.0;
        game.cards.hand = {3, 17, 29, 41, 50};
        game.cards.drawCards = {8, 12, 22, 35, 47};
        // These are the ranks of the hand above, card number modulo 13 plus 1: 17 gives 5 and 50
        // gives 12. Tests that replace only these ranks change the message, while the logged card
        // numbers stay.
        game.cards.cardRank = {4, 5, 4, 3, 12};
        game.cards.bestHold = 24;
        game.holds.bestValue = 1.25;
        // Every hold not set below is worth less than the best, so it would count as an error.
        game.holds.holdValue.fill(0.5);
        game.holds.holdValue[24] = 1.25;
        game.holds.holdValue[16] = 0.875;
        game.holds.holdValue[20] = 1.25;  // another hold exactly as good
    }
    void Hold(int mask) {
        // Mask 24 is 16 + 8 and keeps the first two cards; 16 keeps the first alone.
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0;
    }
    std::string Stored(const std::string& key) {
        ProfileFile disk;  // what reached the file
        return disk.GetString("Jacks or Better(0)", key, "<none>", 256, game.files.gameFile);
    }

    testing_files::TempDir dir;
    // The game holds a pointer to this store, so it is declared before the game and destroyed
    // after it.
    ProfileFile store;
    PokerGame game;
    ScriptedPrompter prompter;
};

TEST_F(PlayCheck, BestPlayAndAnEquallyGoodHoldAreNoError) {
    for (const int mask : {24, 20}) {
        Hold(mask);
        EXPECT_TRUE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter));
    }
    EXPECT_TRUE(prompter.messages.empty());
    // Each of the two checks adds the best value: 1.25 + 1.25 = 2.5.
    EXPECT_DOUBLE_EQ(game.stats.bestER, 2.5);
    EXPECT_DOUBLE_EQ(game.stats.sessionBestER, 2.5);
    EXPECT_EQ(game.stats.game.playErrors, 0);
    EXPECT_EQ(game.errorLog.nextError, 0);
}

TEST_F(PlayCheck, AnErrorIsCountedLoggedAndAskedAboutOnce) {
    Hold(16);
    prompter.answers = {false, true};
    EXPECT_FALSE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter));
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(game.stats.session.playErrors, 1);
    // The cost is the best value less the value played: 1.25 - 0.875 = 0.375.
    EXPECT_DOUBLE_EQ(game.stats.errCost, 0.375);
    EXPECT_DOUBLE_EQ(game.stats.sessionErrCost, 0.375);
    // The best value is added even when the player errs, so this total follows the hand and not
    // the hold.
    EXPECT_DOUBLE_EQ(game.stats.bestER, 1.25);
    EXPECT_EQ(game.errorLog.nextError, 1);
    // Five dealt cards, five draw cards, the best mask, the played mask, then both values to four
    // decimals.
    EXPECT_EQ(Stored("Error0"), "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750");
    EXPECT_EQ(Stored("NextError"), "1");
    EXPECT_EQ(Stored("PlayErrors"), "1");
    EXPECT_DOUBLE_EQ(store.GetDouble("Jacks or Better(0)", "ErrCost", 0, game.files.gameFile),
                     0.375);
    EXPECT_EQ(Stored("HandsPlayed"), "3");

    // The player answered No and tries the same hold again: asked again, nothing counted.
    EXPECT_TRUE(CheckPlay(game, false, false, DrawAgainAnswer::kNone, prompter));
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0], prompter.messages[1]);
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 1.25);
    EXPECT_EQ(Stored("Error1"), "<none>");
}

TEST_F(PlayCheck, ErrorLogModeAsksButCountsNothing) {
    game.settings.mode = kModeErrorLog;
    Hold(16);
    prompter.answers = {true};
    EXPECT_TRUE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter));
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(game.stats.game.playErrors, 0);
    // The total of best returns stays still as well, not only the error counts.
    EXPECT_DOUBLE_EQ(game.stats.bestER, 0.0);
    EXPECT_DOUBLE_EQ(game.stats.errCost, 0.0);
    EXPECT_EQ(Stored("Error0"), "<none>");
}

TEST_F(PlayCheck, TheMessageText) {
    game.settings.coinValue = 0.25;
    game.cards.cardRank = {13, 12, 11, 10, 1};
    // With a quarter coin the cost in coins is 0.3125 / 0.25 = 1.25, which tells the dollar and
    // coin lines of the message apart.
    game.holds.holdValue[16] = 0.9375;  // an error costing 0.3125 dollars
    Hold(16);
    prompter.answers = {true};
    CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "KQ___ is the best play for this hand. Continue?\r\n\r\n"
              "Best Play Return ($): 1.2500   \r\n"
              "Your Play Return ($): 0.9375   \r\n"
              "Cost of error ($): 0.3125   \r\n"
              "Cost in Coin: 1.2500   \r\n\r\n");

    // Pick 'Em: the kept cards, then the chosen pile's face card in place 4 or 5.
    EditPayTable(game, [](PayTable& t) { t.type = kTypePickEm; });
    game.cards.cardRank = {13, 12, 11, 4, 6};
    // The second pile's face card comes from the first draw rank, the 9, and not from the fifth
    // card's rank of 6. The first pile's is the third card, the jack, although it is printed in
    // place 4.
    game.cards.drawRank = {9, 2, 3, 4, 5};
    game.cards.bestHold = 28;
    EXPECT_EQ(BestPlayMessage(game, 25).substr(0, 5), "KQ_J_");
    game.cards.bestHold = 25;
    EXPECT_EQ(BestPlayMessage(game, 28).substr(0, 5), "KQ__9");
}

// With the log full, each new error drops the oldest entry and takes the last slot.
TEST_F(PlayCheck, TheHundredAndFirstErrorShiftsTheLog) {
    Hold(16);
    for (int n = 0; n < 101; ++n) {
        game.cards.hand[0] = n % 52;  // tells the entries apart
        // The second card separates entries once the first repeats: n = 0 gives 0,51 and n = 52
        // gives 0,0.
        game.cards.hand[1] = n < 52 ? 51 - n : 0;
        CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter);
        if (n == 99) {
            // The hundredth error fills slot 99 and the index stays there instead of moving to
            // 100.
            EXPECT_EQ(game.errorLog.nextError, 99);
            EXPECT_EQ(Stored("Error0").substr(0, 5), "0,51,");
            EXPECT_EQ(Stored("Error99").substr(0, 6), "47,0,2");
        }
    }
    EXPECT_EQ(game.errorLog.nextError, 99);
    EXPECT_EQ(Stored("NextError"), "99");
    EXPECT_EQ(Stored("Error0").substr(0, 5), "1,50,");    // the second error
    EXPECT_EQ(Stored("Error98").substr(0, 6), "47,0,2");  // the hundredth
    EXPECT_EQ(Stored("Error99").substr(0, 6), "48,0,2");  // the hundred and first
    // The error count goes on past the hundred entries the log can hold.
    EXPECT_EQ(Stored("PlayErrors"), "101");
    EXPECT_EQ(game.stats.game.playErrors, 101);
}

TEST_F(PlayCheck, DrawAgainCheck) {
    EditPayTable(game, [](PayTable& t) { t.type = kTypeDoubleDraw; });
    Hold(24);
    game.holds.drawAgainLine[24] = 5;
    const struct {
        DrawAgainAnswer answer;
        int firstLine;
        std::deque<bool> dialog;
        bool result;
        const char* asked;
    } cases[] = {
        {DrawAgainAnswer::kYes, 5, {}, true, nullptr},
        {DrawAgainAnswer::kYes, 6, {}, true, nullptr},
        {DrawAgainAnswer::kYes,
         2,
         {true},
         true,
         "The best play is to hold. Do you still wish to draw again?"},
        {DrawAgainAnswer::kYes,
         2,
         {false},
         false,
         "The best play is to hold. Do you still wish to draw again?"},
        {DrawAgainAnswer::kNo, 2, {}, false, nullptr},
        {DrawAgainAnswer::kNo,
         5,
         {true},
         false,
         "The best play is to draw again. Do you still wish to hold?"},
        {DrawAgainAnswer::kNo,
         9,
         {false},
         true,
         "The best play is to draw again. Do you still wish to hold?"},
        {DrawAgainAnswer::kNone, 2, {}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        ScriptedPrompter p;
        // The script is copied because answering removes entries from it, and the cases are
        // constant.
        p.answers = c.dialog;
        game.cards.finalPayLine = c.firstLine;
        EXPECT_EQ(CheckPlay(game, true, true, c.answer, p), c.result);
        if (c.asked == nullptr) {
            EXPECT_TRUE(p.messages.empty());
        } else {
            ASSERT_EQ(p.messages.size(), 1u);
            EXPECT_EQ(p.messages[0], c.asked);
        }
    }
    // Draw again decisions leave the statistics alone, even where the player went against the
    // advice.
    EXPECT_EQ(game.stats.game.playErrors, 0);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 0.0);
}

}  // namespace
}  // namespace quintor
