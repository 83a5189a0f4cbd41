// The bonus stages through the window: the trigger after a hand, the stage's own keys and clicks,
// the pacing and sounds, the money and the message. The machine's bonus draws are scripted.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <deque>
#include <vector>

#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

void SendKey(QWidget& w, int key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

void Click(QWidget& w, const Rect& r) {
    const QPointF pt(r.left + 1, r.top + 1);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, pt, w.mapToGlobal(pt), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

class BonusView : public ViewTest {
  protected:
    // Plays one losing hand (held as dealt) of the game at a bet of 5, amounts shown as credits.
    void PlayHand(int id, const char* name, std::initializer_list<const char*> hand) {
        Load(id, name, 100);
        ranges.clear();
        game.settings.bet = 5;
        game.settings.showDollar = 0;
        view->SetViewRandom([this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            if (script.empty()) {
                ADD_FAILURE() << "unscripted draw in " << lo << ".." << hi;
                return lo;
            }
            const int r = script.front();
            script.pop_front();
            EXPECT_TRUE(lo <= r && r <= hi) << r << " outside " << lo << ".." << hi;
            return r;
        });
        Stack(hand);
        view->PressDealDraw();
        HoldPositions({1, 2, 3, 4, 5});
        view->PressDealDraw();
        ASSERT_EQ(game.cards.lastWin, 0);
        credits = game.settings.credits;
    }
    // Pauses of the log from `from` on.
    std::vector<int> Pauses(int from) const {
        std::vector<int> out;
        const auto& log = view->DrawLog();
        for (std::size_t i = from; i < log.size(); ++i) {
            if (log[i].rfind("pause ", 0) == 0) out.push_back(std::stoi(log[i].substr(6)));
        }
        return out;
    }

    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
    int credits = 0;
};

TEST_F(BonusView, SpinPaysTheLastStepAfterTheDrumRoll) {
    script = {2};  // the trigger draw
    PlayHand(354, "Spin Bonus Poker", {"2S", "5H", "9C", "JD", "7S"});
    ASSERT_TRUE(game.flow.InSpin());
    EXPECT_GE(Find("label SPIN"), 0);
    EXPECT_EQ(view->MessageText(), "0 Bonus Credits");  // the stage's amount, not GAME OVER
    ClearLog();
    SendKey(*view, Qt::Key_D);  // no deal while the stage lasts
    SendKey(*view, Qt::Key_B);  // nor a bet
    EXPECT_EQ(game.settings.credits, credits);
    EXPECT_EQ(game.settings.bet, 5);
    for (int k = 0; k < 29; ++k) script.push_back(200);  // 150 on the way
    script.push_back(8);                                 // stops on 50 x 5
    SendKey(*view, Qt::Key_S);
    EXPECT_FALSE(game.flow.InSpin());
    EXPECT_EQ(game.settings.credits, credits + 250);
    EXPECT_EQ(view->MessageText(), "250 Bonus Credits");
    EXPECT_EQ(game.stats.session.bonusCredits, 250);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_EQ(Count("spin 150"), 29);
    EXPECT_EQ(Count("spin 250"), 1);
    EXPECT_LT(Find("sound drumroll.wav"), Find("spin "));
    EXPECT_EQ(Count("sound click.wav"), 30);
    EXPECT_LT(Find("spin 250"), Find("sound applause.wav"));
    const std::vector<int> pauses = Pauses(0);
    ASSERT_EQ(pauses.size(), 31u);
    EXPECT_EQ(pauses[0], 150);
    EXPECT_EQ(pauses[29], 400);
    EXPECT_EQ(pauses[30], 4000);
    SendKey(*view, Qt::Key_S);  // the stage is over
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
}

TEST_F(BonusView, TargetPaysTheSumOfTheThreeShotTargets) {
    // The trigger, then the five prizes: 4, 20, 2, 15, 10 times the bet.
    script = {149, 100, 9, 20, 200, 80};
    PlayHand(355, "Target Bonus Poker", {"2S", "5H", "9C", "JD", "7S"});
    ASSERT_TRUE(game.flow.InTarget());
    EXPECT_GE(Find("label SHOOT"), 0);
    EXPECT_EQ(view->MessageText(), "0 Bonus Credits");
    const auto& L = view->Layout();
    Click(*view, L.targets[1]);  // 100
    Click(*view, L.targets[1]);  // already shot: nothing
    EXPECT_EQ(view->MessageText(), "100 Bonus Credits");
    SendKey(*view, Qt::Key_4);  // 75
    EXPECT_EQ(game.settings.credits, credits);
    ClearLog();
    SendKey(*view, Qt::Key_1);  // 20
    EXPECT_FALSE(game.flow.InTarget());
    EXPECT_EQ(game.settings.credits, credits + 195);
    EXPECT_EQ(view->MessageText(), "195 Bonus Credits");
    EXPECT_EQ(game.stats.session.bonusCredits, 195);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    // The two not shot are shown after the pause, then the applause.
    const int shown = Find("pause 1000");
    ASSERT_GE(shown, 0);
    EXPECT_GT(Find("target 3 10", shown), shown);
    EXPECT_GT(Find("target 5 50", shown), shown);
    EXPECT_GT(Find("sound applause.wav", shown), shown);
    EXPECT_GE(Find("pause 4000", shown), 0);
}

TEST_F(BonusView, RedAndBlackRightRightWrongPaysTwoBets) {
    PlayHand(352, "Red and Black Poker", {"2H", "5D", "9H", "KD", "7H"});
    ASSERT_TRUE(game.flow.InRedBlack());
    EXPECT_TRUE(ranges.empty());                        // no trigger draw in this game
    EXPECT_EQ(view->MessageText(), "0 Bonus Credits");  // the round's amount, not GAME OVER
    SendKey(*view, Qt::Key_R);                          // the first guess is always right
    EXPECT_TRUE(game.flow.InRedBlack());
    EXPECT_EQ(view->MessageText(), "5 Bonus Credits");
    script = {1000};                        // black
    Click(*view, view->Layout().blackBox);  // right
    EXPECT_EQ(view->MessageText(), "10 Bonus Credits");
    SendKey(*view, Qt::Key_D);  // no deal between guesses
    EXPECT_EQ(game.settings.credits, credits);
    script = {3};  // red
    ClearLog();
    SendKey(*view, Qt::Key_B);  // black, not BET 1: wrong
    EXPECT_FALSE(game.flow.InRedBlack());
    EXPECT_EQ(game.settings.credits, credits + 10);
    EXPECT_EQ(game.settings.bet, 5);
    EXPECT_EQ(view->MessageText(), "10 Bonus Credits");
    EXPECT_EQ(game.stats.session.bonusTrys, 3);
    EXPECT_EQ(game.stats.session.bonusCredits, 10);
    // Ten colour changes and one more for a red outcome, 250 ms each, then 2000 ms; the miss names
    // the colour that came and shows the amount paid for 4000 ms more before the boxes go.
    EXPECT_EQ(Count("sound click.wav"), 11);
    const std::vector<int> pauses = Pauses(0);
    ASSERT_EQ(pauses.size(), 12u);
    EXPECT_EQ(pauses[10], 2000);
    EXPECT_EQ(pauses.back(), 4000);
    EXPECT_GE(Find("label It was Red"), 0);
    EXPECT_EQ(Count("sound cash.wav"), 0);  // no cash for a miss
    EXPECT_EQ(Count("sound applause.wav"), 1);
    for (const auto& r : ranges) EXPECT_EQ(r, std::make_pair(2, 1000));
    EXPECT_EQ(ranges.size(), 2u);
}

// The games of the Options menu's More Games, each through a deal and a draw in the window, with
// what it adds to a hand: Sneak Peak's preview, the double draw's second draw, the aces bonus,
// the Charlie bonus and the bonus stages. The trigger draws are scripted.
TEST_F(BonusView, EveryGameOfMoreGamesPlaysAHandAndItsStage) {
    struct Case {
        int id;
        const char* name;
        std::initializer_list<const char*> cards;  // the hand, then the replacement cards
        std::initializer_list<int> holds;          // positions, 1-based
        std::deque<int> trigger;                   // the view's draws after the hand
        const char* expect;                        // what the hand shows
    };
    const Case cases[] = {
        {351,
         "Sneak Peak Poker",
         {"2S", "5D", "7C", "9D", "JC", "KH", "4C", "8S", "KD", "QH"},
         {5},
         {},
         "preview"},
        {316, "Aces Bonus Poker", {"AS", "AH", "AC", "AD", "2S", "7C"}, {1, 2, 3, 4}, {}, "win"},
        {318,
         "Dbl Draw Bonus",
         {"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S"},
         {1, 2},
         {},
         "second draw"},
        {319,
         "Dbl Draw Dbl Bonus",
         {"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S"},
         {1, 2},
         {},
         "second draw"},
        {320,
         "Dbl Draw Dbl Dbl Bonus",
         {"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S"},
         {1, 2},
         {},
         "second draw"},
        {321,
         "Dbl Draw Super Dbl Dbl Bonus",
         {"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S"},
         {1, 2},
         {},
         "second draw"},
        {352,
         "Red and Black Poker",
         {"2H", "5D", "9H", "KD", "7H"},
         {1, 2, 3, 4, 5},
         {},
         "red and black"},
        {353, "5 Card Charlie", {"AS", "AH", "4C", "3D", "KS", "2S"}, {1, 2, 3, 4}, {}, "charlie"},
        {354, "Spin Bonus Poker", {"2S", "5H", "9C", "JD", "7S"}, {1, 2, 3, 4, 5}, {2}, "spin"},
        {355,
         "Target Bonus Poker",
         {"2S", "5H", "9C", "JD", "7S"},
         {1, 2, 3, 4, 5},
         {149},
         "target"},
        {356, "Super Bonus Poker", {"2S", "5H", "9C", "JD", "7S"}, {1, 2, 3, 4, 5}, {2}, "spin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game = PokerGame{};  // a fresh machine: the last case may have left a stage running
        Load(c.id, c.name, 100);
        ASSERT_GT(game.rules->payTable.payLineCount, 0);
        game.settings.bet = 5;
        game.settings.doubleUpEnabled = 0;
        script = c.trigger;
        view->SetViewRandom([this](int lo, int) {
            if (script.empty()) return lo == 1 ? 3 : lo;  // 3 starts no stage
            const int r = script.front();
            script.pop_front();
            return r;
        });
        prompts.asked.clear();
        Stack(c.cards);
        ClearLog();
        view->PressDealDraw();
        ASSERT_FALSE(game.flow.HandOver());
        EXPECT_EQ(game.settings.credits, 95);
        EXPECT_EQ(Count("card "), c.id == 351 ? 6 : 5);  // Sneak Peak shows a sixth
        EXPECT_EQ(Find("sneak peak") >= 0, c.id == 351);
        HoldPositions(c.holds);
        view->PressDealDraw();
        EXPECT_TRUE(game.flow.HandOver());
        EXPECT_TRUE(script.empty());
        const std::string expect = c.expect;
        if (expect == "preview") {
            EXPECT_EQ(game.cards.hand[0], C("KH"));
        }
        if (expect == "win") {
            EXPECT_GT(game.cards.lastWin, 0);
            EXPECT_EQ(game.settings.credits, 95 + game.cards.lastWin);
        }
        if (expect == "second draw") {
            ASSERT_EQ(prompts.asked.size(), 1u);
            EXPECT_EQ(prompts.asked[0], "Draw Again?: Do you wish to draw again?");
        }
        if (expect == "charlie") {
            // Drawn to a pair of aces that also counts 21: the line pays five times.
            EXPECT_TRUE(game.cards.charlie21);
            EXPECT_GT(game.stats.bonusWon, 0);
            EXPECT_EQ(game.settings.credits, 95 + game.cards.lastWin);
        }
        EXPECT_EQ(game.flow.InSpin() != 0, expect == "spin");
        EXPECT_EQ(game.flow.InTarget() != 0, expect == "target");
        EXPECT_EQ(game.flow.InRedBlack() != 0, expect == "red and black");
    }
}

TEST_F(BonusView, AStageStartsOnlyOnItsDraw) {
    script = {3};
    PlayHand(354, "Spin Bonus Poker", {"2S", "5H", "9C", "JD", "7S"});
    EXPECT_FALSE(game.flow.InSpin());
    EXPECT_FALSE(game.flow.InTarget());
    script = {};
    PlayHand(300, "Jacks or Better", {"2H", "5D", "9H", "KD", "7H"});
    EXPECT_FALSE(game.flow.InRedBlack());
    EXPECT_TRUE(ranges.empty());
}

}  // namespace
}  // namespace quintor
