// The save points of the player's machine: the money and the statistics reach the game file at the
// end of every hand, after money in, Cash Out and a double-up result, and never in the middle of a
// hand. Each step is checked on disk, as a program killed right after it would leave the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "app_fixture.h"
#include "play/bonus_rounds.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "play/play_sequence.h"
#include "play/stages.h"
#include "store/profile_file.h"
#include "tests/support/machine_phases.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;
using testing_app::ProgramRun;

class SavePoints : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        run = Start();
        play().settings.bet = 5;
        play().settings.coinValue = 0.25;
    }
    PokerGame& play() { return *run->play; }
    // What the game file on disk holds: what a program killed now would start with.
    std::string OnDisk(const std::string& section, const std::string& key) {
        ProfileFile reader;
        return reader.GetString(section, key, "<none>", 256, run->play->files.gameFile);
    }
    std::string Credits() { return OnDisk("main", "Credits"); }
    std::string Stat(const std::string& key) { return OnDisk("Jacks or Better(0)", key); }
    // Ten cards on top of the deck: the hand, then the replacement cards.
    void Stack(const std::array<const char*, 10>& codes) {
        const std::string ranks = "A23456789TJQK", suits = "SHCD";
        auto& order = play().deck.order;
        for (int p = 0; p < 10; ++p) {
            const int card = play().deck.FindCard(static_cast<int>(ranks.find(codes[p][0])) + 1,
                                                  static_cast<int>(suits.find(codes[p][1])) + 1);
            std::iter_swap(order.begin() + p, std::find(order.begin(), order.end(), card));
        }
        play().deck.passesSinceDeal = Deck::kUniformPasses;  // the deal takes the stacked order
    }
    // The program killed: nothing it held in memory reaches the file, then a fresh start.
    void KillAndRestart() {
        run->store->Release();
        run->doc.reset();
        run.reset();
        run = Start();
    }

    struct Answers final : Prompter {
        std::deque<bool> answers;
        bool AskYesNo(std::string_view) override {
            if (answers.empty()) return true;
            const bool a = answers.front();
            answers.pop_front();
            return a;
        }
    };
    struct Quiet final : HandDriver {};

    std::unique_ptr<ProgramRun> run;
};

const std::array<const char*, 10> kTwoPair = {"AS", "AH", "KC", "KD", "9S",
                                              "2C", "3D", "5S", "8H", "TC"};

TEST_F(SavePoints, EveryHandEndsOnDiskAndNothingIsWrittenDuringIt) {
    ASSERT_TRUE(play().settings.credits.Set(100));
    play().settings.mode = kModeWarning;
    ASSERT_TRUE(SaveSettings(play(), false));
    Quiet driver;
    Answers checks;

    Stack(kTwoPair);
    ASSERT_TRUE(DealStandardHand(play(), driver));
    EXPECT_EQ(Credits(), "100");  // the bet stays in memory until the hand ends

    // A wrong hold, refused: counted, but not written in the middle of the hand.
    play().cards.held = {1, 1, 0, 0, 0};
    checks.answers = {false};
    EXPECT_FALSE(DrawStandardHand(play(), checks, driver));
    EXPECT_EQ(play().stats.game.playErrors, 1);
    EXPECT_EQ(Stat("PlayErrors"), "0");
    EXPECT_EQ(Credits(), "100");

    play().cards.held = {1, 1, 1, 1, 0};
    ASSERT_TRUE(DrawStandardHand(play(), checks, driver));
    EXPECT_EQ(Credits(), "105");
    EXPECT_EQ(Stat("HandsPlayed"), "1");
    EXPECT_EQ(Stat("HandsWon"), "1");
    EXPECT_EQ(Stat("CreditsPlayed"), "5");
    EXPECT_EQ(Stat("CreditsWon"), "10");
    EXPECT_EQ(Stat("PlayErrors"), "1");
    EXPECT_NE(Stat("Error0"), "<none>");

    // Killed during the next hand: the hand in progress is all that is lost.
    Stack(kTwoPair);
    ASSERT_TRUE(DealStandardHand(play(), driver));
    KillAndRestart();
    EXPECT_EQ(play().settings.credits, 105);
    EXPECT_EQ(play().stats.game.handsPlayed, 1);
    EXPECT_EQ(play().stats.game.playErrors, 1);
}

// A Fixed Hand played in Warning mode books no money, but its checks are statistics: the check of
// each hand held reaches the file.
TEST_F(SavePoints, APresetHandsCheckIsSaved) {
    play().settings.mode = kModeWarning;
    play().flow.dealPresetCards = 1;
    play().cards.setCards = {0, 13, 5, 19, 33};  // a pair of aces among them
    Quiet driver;
    Answers checks;
    ASSERT_TRUE(DealPresetHand(play(), checks, driver));
    const long before = play().stats.game.playErrors;
    play().cards.held = {0, 0, 0, 0, 0};  // throwing everything away is never best here
    checks.answers = {false};
    EXPECT_FALSE(DealPresetHand(play(), checks, driver));
    ASSERT_EQ(play().stats.game.playErrors, before + 1);
    EXPECT_EQ(Stat("PlayErrors"), std::to_string(before + 1));
}

TEST_F(SavePoints, MoneyInAndCashOutReachTheFileAtOnce) {
    run->doc->OnEnterCredits([](unsigned& amount) {
        amount = 20;
        return true;
    });
    EXPECT_EQ(Credits(), "80");
    EXPECT_EQ(OnDisk("main", "CreditsEntered"), "20");
    EXPECT_EQ(OnDisk("main", "DollarIn"), "20");

    run->doc->OnCashOut();
    EXPECT_EQ(Credits(), "0");
    EXPECT_EQ(OnDisk("main", "CreditsEntered"), "0");
    KillAndRestart();  // a Cash Out cannot be undone by a kill: the money is not back
    EXPECT_EQ(play().settings.credits, 0);
    EXPECT_EQ(play().settings.creditsEntered, 0);
}

TEST_F(SavePoints, ADoubleUpResultIsOnDiskBeforeTheStageEnds) {
    std::deque<std::array<int, 5>> attempts;
    const auto card = [this](int rank, int suit) { return play().deck.FindCard(rank, suit); };
    play().stages.doubleUp.cards = [&attempts](PokerGame&) {
        const auto next = attempts.front();
        attempts.pop_front();
        return next;
    };
    struct Case {
        int mine;  // the player's card rank against a dealer's king
        const char* credits;
        const char* lost;
        const char* tries;
    };
    // Won (an ace against a king) and collected: 100 - 5 + 10 + 10; lost (a three): 100 - 5.
    for (const Case& c : {Case{kAce, "115", "0", "1"}, Case{3, "95", "10", "2"}}) {
        ASSERT_TRUE(play().settings.credits.Set(100));
        play().settings.doubleUpEnabled = 1;
        Quiet driver;
        Answers checks;
        Stack(kTwoPair);
        ASSERT_TRUE(DealStandardHand(play(), driver));
        play().cards.held = {1, 1, 1, 1, 0};
        ASSERT_TRUE(DrawStandardHand(play(), checks, driver));
        ASSERT_EQ(Credits(), "105");
        attempts.push_back({card(c.mine, 1), card(4, 2), card(5, 3), card(6, 4), card(13, 2)});
        ASSERT_TRUE(StartDoubleUp(play()));
        PickDoubleUp(play(), 2);
        AnswerDoubleUp(play(), false);
        EXPECT_TRUE(StageActive(play()));
        EXPECT_EQ(Credits(), c.credits) << c.mine;
        EXPECT_EQ(Stat("DblUpCreditsLost"), c.lost);
        EXPECT_EQ(Stat("DblUpTrys"), c.tries);
        EndDoubleUp(play());
    }
}

// What the credit meter cannot take is refused with a message before anything changes, on disk
// as in memory.
TEST_F(SavePoints, MoneyInAndACoinChangePastTheCeilingAreRefusedWithAMessage) {
    ASSERT_TRUE(play().settings.credits.Set(CreditMeter::kMaxCredits - 100));
    play().settings.coinValue = 1.00;
    ASSERT_TRUE(SaveSettings(play(), false));
    const std::string saved = Credits();
    struct Case {
        unsigned dollars;
        bool taken;
    };
    for (const Case& c : {Case{101, false}, Case{100, true}}) {
        run->ui.messages.clear();
        run->doc->OnEnterCredits([&c](unsigned& amount) {
            amount = c.dollars;
            return true;
        });
        if (c.taken) {
            EXPECT_TRUE(run->ui.messages.empty());
            EXPECT_EQ(Credits(), std::to_string(CreditMeter::kMaxCredits));
            continue;
        }
        ASSERT_EQ(run->ui.messages.size(), 1u);
        EXPECT_EQ(run->ui.messages[0].title, kCreditLimitTitle);
        EXPECT_EQ(run->ui.messages[0].text, CreditLimitText(CreditLimit::kMoneyIn));
        EXPECT_EQ(play().settings.credits, CreditMeter::kMaxCredits - 100);
        EXPECT_EQ(play().settings.dollarIn, 100);
        EXPECT_EQ(Credits(), saved);
    }

    run->ui.messages.clear();
    run->doc->ChangeCoin(0.25);  // four times the ceiling
    ASSERT_EQ(run->ui.messages.size(), 1u);
    EXPECT_EQ(run->ui.messages[0].text, CreditLimitText(CreditLimit::kCoinChange));
    EXPECT_DOUBLE_EQ(play().settings.coinValue, 1.00);
    EXPECT_EQ(play().settings.credits, CreditMeter::kMaxCredits);
}

// A bonus round's pay is on disk as soon as the round ends.
TEST_F(SavePoints, ABonusRoundPaidIsOnDisk) {
    run->doc->OnSwitchGame(352);  // Red and Black Poker
    ASSERT_EQ(play().ident.gameName, "Red and Black Poker");
    ASSERT_TRUE(play().settings.credits.Set(100));
    play().settings.bet = 5;
    const std::string before = Credits();
    testing_phase::ReachPhase(play(), MachinePhase::kRedBlack);
    RedBlackStage rb;
    rb.Start(play());
    const BonusRandom black = [](int, int) { return 4; };       // even: black
    ASSERT_EQ(rb.Choose(play(), kRedGuess, black), kRedGuess);  // the first guess always wins
    EXPECT_EQ(Credits(), before);                               // the round goes on
    ASSERT_EQ(rb.Choose(play(), kRedGuess, black), kBlackGuess);
    EXPECT_FALSE(play().flow.InRedBlack());
    EXPECT_EQ(Credits(), "105");
    EXPECT_EQ(OnDisk("Red and Black Poker(0)", "BonusCredits"), "5");
    EXPECT_EQ(OnDisk("Red and Black Poker(0)", "BonusTrys"), "2");
}

// A save point the disk refuses is told once, not at every hand, until a save succeeds again.
TEST_F(SavePoints, AFailedSaveIsToldOnceARun) {
    const std::string unwritable = InDir(std::string(246, 'w') + ".qgm");
    std::ofstream(unwritable) << "[main]\nCredits=100\n";
    run->ui.paths = {unwritable};
    run->doc->OnFileOpen();
    const std::size_t before = run->ui.messages.size();
    Quiet driver;
    Answers checks;
    for (int hand = 0; hand < 3; ++hand) {
        ASSERT_TRUE(DealStandardHand(play(), driver));
        ASSERT_TRUE(DrawStandardHand(play(), checks, driver));
    }
    ASSERT_EQ(run->ui.messages.size(), before + 1);
    EXPECT_NE(run->ui.messages.back().text.find("Could not write"), std::string::npos);
}

}  // namespace
}  // namespace quintor
