#include "play/play_check.h"
#include "play/hand_analysis.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "play/error_log_text.h"
#include "store/profile_file.h"
#include "strategy/hold_analysis.h"
#include "tests/game/temp_files.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {
namespace {

// Answers from a script and remembers every message it was shown.
class ScriptedPrompter final : public Prompter {
  public:
    bool AskYesNo(std::string_view message) override {
        messages.emplace_back(message);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    std::vector<std::string> messages;
};

class PlayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        game.files.store = &store;
        game.files.gameFile = dir.File("Test.qgm", "[Jacks or Better(0)]\nHandsPlayed=3\n");
        game.ident.statsSection = "Jacks or Better(0)";
        game.settings.mode = kModeWarning;
        game.settings.coinValue = 1.0;
        game.cards.hand = {3, 17, 29, 41, 50};
        game.cards.drawCards = {8, 12, 22, 35, 47};
        game.cards.faces.rank = {4, 5, 4, 3, 12};
        game.cards.bestHold = HoldMask(24);
        game.holds.bestValue = 1.25;
        game.holds.holdValue.fill(0.5);
        game.holds.holdValue[24] = 1.25;
        game.holds.holdValue[16] = 0.875;
        game.holds.holdValue[20] = 1.25;  // another hold exactly as good
    }
    void Hold(int mask) {
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0;
    }
    // What the store holds for the game file: the hand's save point writes it.
    std::string Stored(const std::string& key) {
        return store.GetString("Jacks or Better(0)", key, "<none>", 256, game.files.gameFile);
    }
    std::string OnDisk(const std::string& key) {
        ProfileFile disk;
        return disk.GetString("Jacks or Better(0)", key, "<none>", 256, game.files.gameFile);
    }

    testing_files::TempDir dir;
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
    EXPECT_DOUBLE_EQ(game.stats.errCost, 0.375);
    EXPECT_DOUBLE_EQ(game.stats.sessionErrCost, 0.375);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 1.25);
    EXPECT_EQ(game.errorLog.nextError, 1);
    EXPECT_EQ(Stored("Error0"), "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750");
    EXPECT_EQ(Stored("NextError"), "1");
    EXPECT_EQ(Stored("PlayErrors"), "1");
    EXPECT_DOUBLE_EQ(store.GetDouble("Jacks or Better(0)", "ErrCost", 0, game.files.gameFile),
                     0.375);
    EXPECT_EQ(Stored("HandsPlayed"), "3");
    // Nothing reaches the disk in the middle of the hand; the save point at its end writes it.
    EXPECT_EQ(OnDisk("PlayErrors"), "<none>");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk("Error0"), "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750");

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
    EXPECT_DOUBLE_EQ(game.stats.bestER, 0.0);
    EXPECT_DOUBLE_EQ(game.stats.errCost, 0.0);
    EXPECT_EQ(Stored("Error0"), "<none>");
}

TEST_F(PlayCheck, TheMessageText) {
    game.settings.coinValue = 0.25;
    game.cards.faces.rank = {13, 12, 11, 10, 1};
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
    game.cards.faces.rank = {13, 12, 11, 4, 6};
    game.cards.drawFaces.rank = {9, 2, 3, 4, 5};
    game.cards.bestHold = HoldMask(28);
    EXPECT_EQ(BestPlayMessage(game, HoldMask(25)).substr(0, 5), "KQ_J_");
    game.cards.bestHold = HoldMask(25);
    EXPECT_EQ(BestPlayMessage(game, HoldMask(28)).substr(0, 5), "KQ__9");
}

// With the log full, each new error drops the oldest entry and takes the last slot.
TEST_F(PlayCheck, TheHundredAndFirstErrorShiftsTheLog) {
    Hold(16);
    for (int n = 0; n < 101; ++n) {
        game.cards.hand[0] = n % 52;  // tells the entries apart
        game.cards.hand[1] = n < 52 ? 51 - n : 0;
        CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter);
        if (n == 99) {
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
    EXPECT_EQ(game.stats.game.playErrors, 0);
    EXPECT_DOUBLE_EQ(game.stats.bestER, 0.0);
}

// The log keeps each entry's rules with it as the entries move down a full log.
TEST_F(PlayCheck, RulesMoveWithTheirEntriesInAFullLog) {
    const StrategyCard card = testing_support::SmallJacksCard();
    Hold(16);
    for (int n = 0; n < 101; ++n) {
        game.cards.hand[0] = n % 52;
        game.cards.hand[1] = n < 52 ? 51 - n : 0;
        // Every third error is logged while no card is at hand.
        CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter,
                  n % 3 == 0 ? nullptr : &card);
    }
    for (int slot = 0; slot < 100; ++slot) {
        const int n = slot + 1;  // the first error was dropped
        const std::string rules = Stored(ErrorRulesKey(slot));
        if (n % 3 == 0) {
            EXPECT_EQ(rules, "<none>") << slot;
            continue;
        }
        const std::string hand = std::to_string(n % 52) + "." + std::to_string(n < 52 ? 51 - n : 0);
        EXPECT_EQ(rules.substr(0, hand.size() + 1), hand + ".") << slot;
        PlayErrorEntry entry;
        ASSERT_TRUE(ParsePlayErrorEntry(game, Stored(ErrorLogKey(slot)), entry)) << slot;
        ErrorRules read;
        EXPECT_TRUE(ParseErrorRules(rules, entry, read)) << slot << " " << rules;
    }
}

// On a real hand of Jacks or Better: the question names the rule of each hold with its place on
// the card, and the log keeps them beside the entry; without a card nothing changes.
class PlayCheckRules : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, 300));
        game.files.gameFile = dir.File("Test.qgm", "[main]\nCoin=0.25\n");
        game.ident.statsSection = "Jacks or Better(0)";
        game.settings.mode = kModeWarning;
        game.settings.coinValue = 0.25;
        // A high pair beside four to a flush: best play keeps the pair (positions 0 and 1).
        ASSERT_TRUE(testing_support::SetHandText(game, "JS JH 5S 8S 2S"));
        AnalyzeHand(game, false);
        ASSERT_EQ(game.cards.bestHold.Bits(), 24);
    }
    void Hold(int mask) {
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0;
    }
    // What the store holds for the game file: the hand's save point writes it.
    std::string Stored(const std::string& key) {
        return store.GetString("Jacks or Better(0)", key, "<none>", 256, game.files.gameFile);
    }
    // The message's lines after the figures.
    std::string Reasons(const std::string& message) {
        const std::string figuresEnd = "Cost in Coin: ";
        const std::size_t at = message.find("\r\n\r\n", message.find(figuresEnd));
        return at == std::string::npos ? "<no figures>" : message.substr(at + 4);
    }

    testing_files::TempDir dir;
    ProfileFile store;
    PokerGame game;
    ScriptedPrompter prompter;
};

TEST_F(PlayCheckRules, TheQuestionAndTheLogNameBothRules) {
    const std::string hand =
        std::to_string(game.cards.hand[0]) + "." + std::to_string(game.cards.hand[1]) + "." +
        std::to_string(game.cards.hand[2]) + "." + std::to_string(game.cards.hand[3]) + "." +
        std::to_string(game.cards.hand[4]);
    struct Case {
        const char* what;
        bool flushFirst;
        int mask;
        const char* reasons;
        const char* logged;
    };
    const Case cases[] = {
        {"four to a flush", false, 23,
         "Best play: rule 1 of 5 on the card, High pair (J-A).\r\n"
         "Your hold: rule 2, 4 to a flush.\r\n",
         "|1|High pair (J-A)|2|4 to a flush"},
        {"a single jack, which no rule keeps", false, 16,
         "Best play: rule 1 of 5 on the card, High pair (J-A).\r\n"
         "Your hold: no rule of the card keeps it.\r\n",
         "|1|High pair (J-A)|0|"},
        // A card that ranks the flush draw first plays this hand wrongly: an exception.
        {"the card's own hold", true, 23,
         "Best play: rule 2 of 5 on the card, High pair (J-A).\r\n"
         "Your hold: rule 1, 4 to a flush.\r\n"
         "This hand is an exception: the card's rule 1 is not best play here.\r\n",
         "|2|High pair (J-A)|1|4 to a flush"},
    };
    int slot = 0;
    for (const Case& c : cases) {
        const StrategyCard card = testing_support::SmallJacksCard(c.flushFirst);
        Hold(c.mask);
        prompter.answers = {true};
        EXPECT_TRUE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter, &card));
        ASSERT_EQ(prompter.messages.size(), static_cast<std::size_t>(slot + 1));
        const std::string& message = prompter.messages.back();
        // The message as it always was, then the reasons.
        EXPECT_EQ(message.substr(0, message.size() - std::string(c.reasons).size()),
                  BestPlayMessage(game, HoldMask(c.mask)))
            << c.what;
        EXPECT_EQ(Reasons(message), c.reasons) << c.what;
        EXPECT_EQ(Stored(ErrorLogKey(slot)), ErrorLogEntry(game, HoldMask(c.mask))) << c.what;
        EXPECT_EQ(Stored(ErrorRulesKey(slot)), hand + c.logged) << c.what;
        ++slot;
    }

    // Without a card: the message and the log as they always were, and no rules for the slot.
    Hold(23);
    prompter.answers = {true};
    EXPECT_TRUE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter));
    EXPECT_EQ(prompter.messages.back(), BestPlayMessage(game, HoldMask(23)));
    EXPECT_EQ(Reasons(prompter.messages.back()), "");
    EXPECT_EQ(Stored(ErrorLogKey(slot)), ErrorLogEntry(game, HoldMask(23)));
    EXPECT_EQ(Stored(ErrorRulesKey(slot)), "<none>");

    // A card that is not ready names nothing either.
    StrategyCard cancelled = testing_support::SmallJacksCard();
    cancelled.status = CardStatus::kCancelled;
    ErrorReasons reasons;
    EXPECT_FALSE(ExplainError(game, &cancelled, HoldMask(23), reasons));
    EXPECT_FALSE(ExplainError(game, nullptr, HoldMask(23), reasons));

    // Error Log mode replays: the question names the rules, the log is left alone.
    game.settings.mode = kModeErrorLog;
    const StrategyCard card = testing_support::SmallJacksCard();
    prompter.answers = {false};
    EXPECT_FALSE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter, &card));
    EXPECT_EQ(Reasons(prompter.messages.back()), cases[0].reasons);
    EXPECT_EQ(Stored(ErrorLogKey(slot + 1)), "<none>");
    EXPECT_EQ(Stored(ErrorRulesKey(slot + 1)), "<none>");
}

// Pick 'Em: the question names the rules of the pile taken and of the better pile (the two cards
// kept with the pile's top card), never the cards under the first pile; the log keeps them.
TEST(PlayCheckPiles, TheQuestionNamesTheRulesOfBothPiles) {
    testing_files::TempDir dir;
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, 350));
    game.files.gameFile = dir.File("Test.qgm", "[main]\nCoin=0.25\n");
    game.ident.statsSection = "Pick Em Poker(0)";
    game.settings.mode = kModeWarning;
    game.settings.coinValue = 0.25;
    const StrategyCard card = testing_support::SmallPickEmCard();
    struct Case {
        const char* hand;  // kept, kept, first pile's top card, the two cards under it
        const char* secondPile;
        int bestHold;
        int taken;
        const char* reasons;
        const char* logged;
    };
    const Case cases[] = {
        // The king under the first pile would make the second a high pair; it is not in it.
        {"KS 9D KH 3D KC", "2C", 28, 25,
         "Best play: rule 1 of 3 on the card, High pair (9-A) + 1 kicker.\r\n"
         "Your pile: rule 3, Either pile.\r\n",
         "|1|High pair (9-A) + 1 kicker|3|Either pile"},
        {"5S 7S 2S 3D 4H", "JS", 25, 28,
         "Best play: rule 2 of 3 on the card, 3 to a flush.\r\n"
         "Your pile: the same rule, which takes the other pile.\r\n",
         "|2|3 to a flush|2|3 to a flush"},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        ASSERT_TRUE(testing_support::SetHandText(game, c.hand, c.secondPile));
        AnalyzeHand(game, false);
        ASSERT_EQ(game.cards.bestHold.Bits(), c.bestHold);
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (c.taken & HoldBit(i)) != 0;
        ScriptedPrompter prompter;
        prompter.answers = {true};
        EXPECT_TRUE(CheckPlay(game, true, false, DrawAgainAnswer::kNone, prompter, &card));
        ASSERT_EQ(prompter.messages.size(), 1u);
        const std::string& message = prompter.messages.back();
        const std::string reasons = c.reasons;
        ASSERT_GT(message.size(), reasons.size());
        EXPECT_EQ(message.substr(0, message.size() - reasons.size()),
                  BestPlayMessage(game, HoldMask(c.taken)));
        EXPECT_EQ(message.substr(message.size() - reasons.size()), reasons);
        const std::string rules =
            store.GetString("Pick Em Poker(0)", ErrorRulesKey(slot), "", 256, game.files.gameFile);
        EXPECT_EQ(rules.substr(rules.find('|')), c.logged);
        ++slot;
    }
}

}  // namespace
}  // namespace quintor
