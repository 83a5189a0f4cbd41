// One standard hand as the window and autoplay play it, driven without a window: what the driver is
// told after each step and the money at that moment.
#include "play/hand_sequence.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {
namespace {

// Records every step with the credits and the hands played at that moment.
class RecordingDriver final : public HandDriver {
  public:
    explicit RecordingDriver(const PokerGame& game) : game_(game) {}
    void DealStarting() override { Note("deal starting"); }
    void CardsDealt() override { Note("cards dealt"); }
    void DealFinished() override { Note("deal finished"); }
    void DrawStarting() override { Note("draw starting"); }
    void CardsDrawn(bool secondDraw) override {
        Note(secondDraw ? "second draw made" : "draw made");
    }
    std::optional<bool> AskDrawAgain() override {
        Note("draw again?");
        return drawAgain;
    }
    void SecondDrawStarting() override { Note("second draw starting"); }
    void HandWon(bool offered) override { Note(offered ? "won, double up offered" : "won"); }
    void BonusStagesStarted(const BonusStarts& started) override {
        if (started.wheel == BonusTrigger::kSpin) Note("spin started");
    }
    void ErrorLogEmpty() override { Note("error log empty"); }
    const StrategyCard* CardAtHand() override { return card; }

    std::optional<bool> drawAgain;
    const StrategyCard* card = nullptr;
    std::vector<std::string> steps;
    std::vector<int> credits;
    std::vector<long> handsPlayed;

  private:
    void Note(const char* step) {
        steps.emplace_back(step);
        credits.push_back(game_.settings.credits);
        handsPlayed.push_back(game_.stats.game.handsPlayed);
    }
    const PokerGame& game_;
};

class NoPrompter final : public Prompter {
  public:
    bool AskYesNo(std::string_view message) override {
        ++asked;
        last = message;
        return false;
    }
    int asked = 0;
    std::string last;
};

class HandSequence : public testing_play::MachineTest {
  protected:
    YesPrompter yes;
};

TEST_F(HandSequence, ASecondDrawTakesTheFirstPayoutBackAndPaysItsOwn) {
    Load(318, "Dbl Draw Bonus");
    // Two aces dealt, held; the first draw brings a third.
    Stack({"AS", "AH", "KC", "7D", "2S", "AC", "9H", "4D", "5C", "6S"});
    RecordingDriver driver(game);
    DealStandardHand(game, driver);
    EXPECT_EQ(driver.steps,
              (std::vector<std::string>{"deal starting", "cards dealt", "deal finished"}));
    EXPECT_EQ(driver.credits, (std::vector<int>{95, 95, 95}));  // the bet went before the deal
    EXPECT_TRUE(game.flow.Busy());
    EXPECT_FALSE(game.flow.HandOver());

    game.cards.held = {1, 1, 0, 0, 0};
    driver.steps.clear();
    driver.credits.clear();
    driver.handsPlayed.clear();
    driver.drawAgain = true;
    ASSERT_TRUE(DrawStandardHand(game, yes, driver));
    const std::vector<std::string> steps = {
        "draw starting", "draw made",        "draw again?",           "second draw starting",
        "draw starting", "second draw made", "won, double up offered"};
    // The aces held win whatever the second draw brings.
    EXPECT_EQ(driver.steps, steps);
    EXPECT_GE(game.cards.lastWin, 5);
    // Three aces pay 15 after the first draw; the second draw takes them and the hand back out.
    EXPECT_EQ(driver.credits[1], 110);
    EXPECT_EQ(driver.handsPlayed[1], 1);
    EXPECT_EQ(driver.credits[3], 95);
    EXPECT_EQ(driver.handsPlayed[3], 0);
    EXPECT_EQ(game.settings.credits, 95 + game.cards.lastWin);
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(game.cards.hand[1], C("AH"));
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_FALSE(game.flow.Busy());
    EXPECT_TRUE(game.flow.DoubleUpOffered());
}

TEST_F(HandSequence, NotAskedOrDecliningTheSecondDrawTheFirstStands) {
    for (const std::optional<bool> answer : {std::optional<bool>{}, std::optional<bool>{false}}) {
        SCOPED_TRACE(answer.has_value() ? "declined" : "not asked");
        Load(318, "Dbl Draw Bonus");
        Stack({"AS", "AH", "KC", "7D", "2S", "AC", "9H", "4D", "5C", "6S"});
        RecordingDriver driver(game);
        driver.drawAgain = answer;
        DealStandardHand(game, driver);
        game.cards.held = {1, 1, 0, 0, 0};
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
        EXPECT_EQ(std::count(driver.steps.begin(), driver.steps.end(), "second draw starting"), 0);
        EXPECT_EQ(driver.steps.back(), "won, double up offered");
        EXPECT_EQ(game.cards.lastWin, 15);
        EXPECT_EQ(game.settings.credits, 110);
        EXPECT_EQ(game.stats.game.handsPlayed, 1);
    }
}

TEST_F(HandSequence, ARefusedHoldCheckLeavesTheHandHeldAndTheMoneyAsItWas) {
    Load(300, "Jacks or Better", 100, kModeWarning);
    // A pair of aces dealt; holding the king alone is an error.
    Stack({"AS", "AH", "KC", "7D", "2S", "3C", "9H", "4D", "5C", "6S"});
    RecordingDriver driver(game);
    DealStandardHand(game, driver);
    game.cards.held = {0, 0, 1, 0, 0};
    driver.steps.clear();
    NoPrompter no;
    EXPECT_FALSE(DrawStandardHand(game, no, driver));
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(driver.steps.empty());
    EXPECT_FALSE(game.flow.HandOver());
    EXPECT_EQ(game.settings.credits, 95);
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    // Asked again, the check no longer counts; answered Yes, the hand is drawn.
    EXPECT_TRUE(DrawStandardHand(game, yes, driver));
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
    EXPECT_TRUE(game.flow.HandOver());
}

TEST_F(HandSequence, EveryStandardHandMakesTheBonusDraw) {
    Load(354, "Spin Bonus Poker");
    std::deque<int> draws = {3, 2};
    game.stages.scripted = [&draws](int lo, int) {
        if (draws.empty()) return lo;
        const int r = draws.front();
        draws.pop_front();
        return r;
    };
    const std::array<const char*, 10> loser = {"2S", "7H", "9C", "JD", "4S",
                                               "3C", "5D", "8S", "TH", "QC"};
    for (const bool spins : {false, true}) {
        Stack(loser);
        RecordingDriver driver(game);
        DealStandardHand(game, driver);
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
        EXPECT_EQ(game.cards.lastWin, 0);
        EXPECT_EQ(driver.steps.back(), spins ? "spin started" : "draw made");
        EXPECT_EQ(game.flow.InSpin(), spins);
    }
    EXPECT_TRUE(draws.empty());
}

// Fixed Hand in Pick 'Em: the preset piles are dealt without a bet; a pile taken is checked (a
// refusal keeps the piles and the first-check flag) and deals the preset piles again; Error Log
// mode with an empty log deals nothing.
TEST_F(HandSequence, PresetPickEmDealsThePilesAgainAfterTheirCheck) {
    Load(350, "Pick Em Poker", 100, kModeWarning);
    game.flow.dealPresetCards = true;
    game.cards.setCards = {C("AS"), C("AH"), C("2C"), C("7D"), C("9S")};
    game.cards.setDraws = {C("AC"), C("KH"), C("KC"), C("5C"), C("6S")};
    RecordingDriver driver(game);
    NoPrompter no;
    EXPECT_FALSE(DealPresetPickEm(game, true, no, driver));  // no piles held yet
    ASSERT_TRUE(DealPresetPickEm(game, std::nullopt, no, driver));
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"deal starting", "cards dealt"}));
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kDealt);
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(game.settings.credits, 100);
    EXPECT_EQ(game.stats.game.creditsPlayed, 0);

    const double first = game.holds.holdValue[pick_em::kFirstPile.Bits()];
    const double second = game.holds.holdValue[pick_em::kSecondPile.Bits()];
    ASSERT_NE(first, second);
    const bool worse = first < second;  // take the worse pile first: refused
    game.flow.firstDrawCheck = true;
    driver.steps.clear();
    EXPECT_FALSE(DealPresetPickEm(game, worse, no, driver));
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(driver.steps.empty());
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{}));
    EXPECT_TRUE(game.flow.firstDrawCheck);  // preset Pick 'Em keeps the flag
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kDealt);

    ASSERT_TRUE(DealPresetPickEm(game, !worse, no, driver));  // best play: not asked
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"deal starting", "cards dealt"}));
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(game.settings.credits, 100);

    // The refused pile went into the error log: Error Log mode deals it again.
    game.settings.mode = kModeErrorLog;
    EXPECT_TRUE(DealPresetPickEm(game, !worse, yes, driver));

    // With no entry in the log a pile taken deals nothing.
    Load(350, "Pick Em Poker", 100, kModeErrorLog);
    store.WriteString(game.ident.statsSection.c_str(), "Error0", "", game.files.gameFile);
    game.flow.dealPresetCards = true;
    ASSERT_TRUE(DealPresetPickEm(game, std::nullopt, yes, driver));
    driver.steps.clear();
    EXPECT_FALSE(DealPresetPickEm(game, true, yes, driver));
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"error log empty"}));
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kDealt);
}

TEST_F(HandSequence, APickEmPileCheckedRefusedThenTakenPaysTheFinalHand) {
    Load(350, "Pick Em Poker", 100, kModeWarning);
    // Kept: two aces; the first pile shows the 2C, the second a third ace (AC KH KC: a full house).
    Stack({"AS", "AH", "2C", "7D", "9S", "AC", "KH", "KC", "5C", "6S"});
    RecordingDriver driver(game);
    NoPrompter no;
    EXPECT_FALSE(PickPile(game, true, &no, driver));  // between hands: no pile to take
    ASSERT_TRUE(DealPickEm(game, driver));
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"deal starting", "cards dealt"}));
    EXPECT_EQ(driver.credits, (std::vector<int>{95, 95}));
    EXPECT_FALSE(DealPickEm(game, driver));  // the piles are on offer
    EXPECT_EQ(game.settings.credits, 95);

    // The first pile is worse than the second: the check asks, naming the rules of the driver's
    // card, and No leaves the piles on offer.
    driver.steps.clear();
    driver.credits.clear();
    const StrategyCard card = testing_support::SmallPickEmCard();
    driver.card = &card;
    EXPECT_FALSE(PickPile(game, true, &no, driver));
    EXPECT_EQ(no.asked, 1);
    const std::string reasons =
        "Best play: rule 3 of 3 on the card, Either pile.\r\n"
        "Your pile: rule 1, High pair (9-A) + 1 kicker.\r\n"
        "This hand is an exception: the card's rule 1 is not best play here.\r\n";
    ASSERT_GE(no.last.size(), reasons.size());
    EXPECT_EQ(no.last.substr(no.last.size() - reasons.size()), reasons) << no.last;
    EXPECT_TRUE(driver.steps.empty());
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(game.flow.HandOver());
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(game.settings.credits, 95);

    ASSERT_TRUE(PickPile(game, false, &no, driver));
    EXPECT_EQ(no.asked, 1);  // best play needs no question
    EXPECT_EQ(driver.steps,
              (std::vector<std::string>{"draw starting", "draw made", "won, double up offered"}));
    EXPECT_EQ(game.cards.hand[2], C("AC"));
    EXPECT_EQ(game.cards.hand[4], C("KC"));
    EXPECT_EQ(game.cards.hand[2], C("AC"));
    EXPECT_EQ(game.cards.hand[4], C("KC"));
    ASSERT_GT(game.cards.lastWin, 0);
    EXPECT_EQ(driver.credits[1], 95 + game.cards.lastWin);
    EXPECT_EQ(game.settings.credits, 95 + game.cards.lastWin);
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_FALSE(game.flow.Busy());
}

TEST_F(HandSequence, APresetHandIsDealtWithoutABetAndAgainWhileHeld) {
    Load(300, "Jacks or Better");
    game.flow.dealPresetCards = true;
    game.cards.setCards = {C("AS"), C("KS"), C("QS"), C("JS"), C("9H")};
    game.cards.setDraws = {C("TS"), C("2C"), C("3C"), C("4C"), C("5C")};
    RecordingDriver driver(game);
    ASSERT_TRUE(DealPresetHand(game, yes, driver));
    EXPECT_EQ(driver.steps,
              (std::vector<std::string>{"deal starting", "cards dealt", "deal finished"}));
    EXPECT_EQ(game.cards.hand, game.cards.setCards);
    EXPECT_EQ(game.settings.credits, 100);  // preset play takes no bet
    EXPECT_FALSE(game.flow.HandOver());

    // Pressed again while held: the same hand anew, the holds gone.
    game.cards.held = {1, 1, 1, 1, 0};
    driver.steps.clear();
    ASSERT_TRUE(DealPresetHand(game, yes, driver));
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"draw starting", "deal starting",
                                                      "cards dealt", "deal finished"}));
    EXPECT_EQ(game.cards.hand, game.cards.setCards);
    EXPECT_EQ(game.cards.held, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(game.settings.credits, 100);

    // Error Log mode with an empty log deals nothing.
    Load(300, "Jacks or Better", 100, kModeErrorLog);
    game.flow.dealPresetCards = true;
    const auto hand = game.cards.hand;
    RecordingDriver empty(game);
    EXPECT_FALSE(DealPresetHand(game, yes, empty));
    EXPECT_EQ(empty.steps, (std::vector<std::string>{"error log empty"}));
    EXPECT_EQ(game.cards.hand, hand);
    EXPECT_TRUE(game.flow.HandOver());
}

}  // namespace
}  // namespace quintor
