// The double-up stage through the window: DBL UP, the keys and clicks of the pick, the questions,
// the money and what the screen shows afterwards. The stage's cards are scripted.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <deque>

#include "play/money.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

// Delivers a full press and release. sendEvent runs the handlers before it returns, so a test can
// check state on the next line, and it takes no ownership, so the events may live on the stack.
void SendKey(QWidget& w, int key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

// Clicks one unit inside the top left corner, so the point lies within the rectangle rather than
// on its edge.
void Click(QWidget& w, const Rect& r) {
    const QPointF pt(r.left + 1, r.top + 1);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is down after the
        // press, and nothing is held after the release.
        QMouseEvent e(type, pt, w.mapToGlobal(pt), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

class DoubleUpView : public ViewTest {
  protected:
    // Plays two pair (10 credits at a bet of 5) held as dealt, and scripts the stage's cards.
    void WinTen() {
        Load(300, "Jacks or Better", 100);
        Stack({"AS", "AH", "KC", "KD", "9S", "2C", "3D", "5S", "8H", "TC"});
        view->PressDealDraw();
        HoldPositions({1, 2, 3, 4});
        view->PressDealDraw();
        ASSERT_EQ(game.cards.lastWin, 10);
        game.stats.session = Counters{};
        ASSERT_TRUE(game.flow.DoubleUpOffered());
        wonHand = game.cards.hand;
        wonHeld = game.cards.held;
        credits = game.settings.credits;
        view->SetDoubleUpCards([this](PokerGame&) {
            const auto next = script.front();
            script.pop_front();
            return next;
        });
    }
    // An attempt whose card at screen position 3 is `mine` against the dealer card.
    void Next(const char* mine, const char* dealer) {
        script.push_back({C("4H"), C(mine), C("5C"), C("6D"), C(dealer)});
    }
    bool Asked(const std::string& text) const {
        for (const auto& a : prompts.asked) {
            if (a == text) return true;
        }
        return false;
    }

    std::deque<std::array<int, 5>> script;
    std::array<int, 5> wonHand{};
    std::array<std::uint8_t, 5> wonHeld{};
    int credits = 0;
};

TEST_F(DoubleUpView, EachOutcomeEndsWithTheWonHandAndATruthfulMessage) {
    struct Case {
        const char* mine;
        const char* dealer;
        int creditsChange;
        const char* message;
        const char* question;
        long dblUpCredits, dblUpCreditsLost, lost, tied;
    };
    const Case cases[] = {
        {"AS", "KH", 10, "10 Bonus Credits",
         "Double Up Winner: You doubled up to 20. Double up again to 40?", 10, 0, 0, 0},
        {"KS", "AD", -10, "0 Bonus Credits", nullptr, 0, 10, 1, 0},
        // A first tie the player stops on pays nothing more; the hand's win is still told.
        {"7S", "7D", 0, "WON 10",
         "Double Up Tie: You have tied the dealer. Do you want to try again?", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine + std::string(" vs ") + c.dealer);
        WinTen();
        Next(c.mine, c.dealer);
        ClearLog();
        SendKey(*view, Qt::Key_U);
        ASSERT_TRUE(game.flow.InDoubleUp());
        EXPECT_GE(Find("double up 10 to 20"), 0);
        EXPECT_EQ(Count("back"), 4);
        EXPECT_EQ(Find("card King of Hearts") >= 0, std::string(c.dealer) == "KH");
        SendKey(*view, Qt::Key_1);  // the dealer's card is no pick
        SendKey(*view, Qt::Key_D);  // nor is dealing
        EXPECT_TRUE(game.flow.InDoubleUp());
        EXPECT_EQ(game.stats.session.dblUpTrys, 0);
        SendKey(*view, Qt::Key_3);
        EXPECT_FALSE(game.flow.InDoubleUp());
        EXPECT_FALSE(game.flow.DoubleUpOffered());
        EXPECT_EQ(game.settings.credits, credits + c.creditsChange);
        EXPECT_EQ(view->MessageText(), c.message);
        if (c.question) {
            EXPECT_TRUE(Asked(c.question));
        }
        EXPECT_EQ(game.cards.hand, wonHand);
        EXPECT_EQ(game.cards.held, wonHeld);
        const int repaint = Find("repaint");
        ASSERT_GE(repaint, 0);
        // A loss is told before the screen returns, and the lost hand's line is not lit again.
        const bool lost = c.lost != 0;
        EXPECT_EQ(Find("double up 0 to 0") >= 0, lost);
        EXPECT_EQ(Find("highlight", repaint) >= 0, !lost);
        EXPECT_EQ(Find("button DBL UP", repaint), -1);
        const Counters& s = game.stats.session;
        EXPECT_EQ(s.dblUpTrys, 1);
        EXPECT_EQ(s.dblUpCredits, c.dblUpCredits);
        EXPECT_EQ(s.dblUpCreditsLost, c.dblUpCreditsLost);
        EXPECT_EQ(s.dblUpsLost, c.lost);
        EXPECT_EQ(s.dblUpsTied, c.tied);
        EXPECT_FALSE(game.flow.Busy());
        prompts.asked.clear();
    }
}

// Credits put in while the offer stands may leave no room to double: DBL UP says so and goes.
TEST_F(DoubleUpView, NoRoomUnderTheCreditLimitRefusesTheDoubleWithAMessage) {
    WinTen();
    ASSERT_TRUE(game.settings.credits.Set(CreditMeter::kMaxCredits - 9));
    prompts.asked.clear();
    SendKey(*view, Qt::Key_U);
    EXPECT_FALSE(game.flow.InDoubleUp());
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_EQ(game.settings.credits, CreditMeter::kMaxCredits - 9);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0],
              std::string(kCreditLimitTitle) + ": " + CreditLimitText(CreditLimit::kDoubleUp));
}

TEST_F(DoubleUpView, ATieAnsweredYesDealsANewDealerCardAndAWinThenPaysWhatWasReached) {
    WinTen();
    Next("AS", "KH");
    Next("7S", "7D");
    Next("QS", "JD");
    prompts.questionAnswers = {true, true, false};
    Click(*view, view->Layout().dblUp);
    ASSERT_TRUE(game.flow.InDoubleUp());
    Click(*view, view->Layout().cards[2]);  // won: 20, on to 40
    ASSERT_TRUE(game.flow.InDoubleUp());
    ClearLog();
    Click(*view, view->Layout().holdButtons[2]);  // tied: both amounts stay
    ASSERT_TRUE(game.flow.InDoubleUp());
    const int asked = Find("dialog Double Up Tie");
    ASSERT_GE(asked, 0);
    EXPECT_GE(Find("card Jack of Diamonds", asked), 0);  // the next dealer card
    EXPECT_GE(Find("double up 20 to 40", asked), 0);
    EXPECT_EQ(Find("double up 40", asked), -1);
    SendKey(*view, Qt::Key_3);  // won: 40, on to 80; then stops
    EXPECT_FALSE(game.flow.InDoubleUp());
    EXPECT_EQ(game.settings.credits, credits + 30);
    EXPECT_EQ(view->MessageText(), "30 Bonus Credits");
    const Counters& s = game.stats.session;
    EXPECT_EQ(s.dblUpTrys, 3);
    EXPECT_EQ(s.dblUpTrys - s.dblUpsLost - s.dblUpsTied, 2);  // won + lost + tied = attempts
    EXPECT_EQ(s.dblUpCredits, 30);
    EXPECT_EQ(sounds.played.back(), "applause.wav");
}

// The double-up screen keeps the meters, the message and the machine's buttons; the four buttons
// under the player's cards say PICK.
TEST_F(DoubleUpView, ARepaintDuringTheStageShowsTheDoubleUpScreenWithTheMeters) {
    WinTen();
    Next("AS", "KH");
    SendKey(*view, Qt::Key_U);
    ClearLog();
    view->Repaint();
    EXPECT_EQ(Find("highlight"), -1);
    EXPECT_GE(Find("credits " + std::to_string(credits)), 0);
    EXPECT_GE(Find("message"), 0);
    EXPECT_GE(Find("button DEAL up"), 0);
    EXPECT_GE(Find("button BET 1 up"), 0);
    EXPECT_EQ(Count("button PICK up"), 4);
    EXPECT_EQ(Count("button HOLD up"), 0);
    EXPECT_EQ(Count("back"), 4);
    EXPECT_EQ(Count("card King of Hearts"), 1);
}

}  // namespace
}  // namespace quintor
