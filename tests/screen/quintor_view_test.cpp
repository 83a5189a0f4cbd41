/*
 * Drives the machine screen through whole hands and checks both what is drawn and what the game
 * records. A test loads a game, stacks the deck, then presses DEAL/DRAW directly or sends key and
 * mouse events to the widget. The drawing log turns messages, cards, sounds and pauses into
 * positions whose order can be compared, while the game object gives credits, holds and
 * statistics. Prompts answer from lists filled beforehand, and the pacer's hook lets a test act in
 * the middle of a pause. The log keeps growing, so a test clears it just before the step it
 * measures.
 */
#include "screen/quintor_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "dialogs/enter_dollar_amount_dialog.h"
#include "play/game_settings.h"
#include "play/money.h"
#include "tests/support/strategy_card_fixture.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

// Delivers the event synchronously, so the view's handler has returned before the next line of a
// test runs. The text is left empty and no modifier is set, so a command has to be recognised by
// its key code. Press and release are separate calls because the view treats them differently;
// autoRepeat imitates a key kept down.
void SendKey(QWidget& w, int key, bool press, bool autoRepeat = false) {
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(),
                autoRepeat);
    QApplication::sendEvent(&w, &e);
}

// Aims one pixel inside the top left corner, so the rectangle must be at least two pixels wide and
// high for the point to hit it. On a release the buttons state is empty, as Qt reports it once the
// button has been let go.
void SendMouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, const Rect& r) {
    const QPointF pt(r.left + 1, r.top + 1);
    QMouseEvent e(type, pt, w.mapToGlobal(pt), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void Click(QWidget& w, const Rect& r) {
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, r);
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, r);
}

class PlayFlow : public ViewTest {};

TEST_F(PlayFlow, StartUpShowsFiveBacksAndPressDeal) {
    Load(300, "Jacks or Better");
    EXPECT_EQ(view->MessageText(), "PRESS DEAL");
    EXPECT_EQ(Count("back"), 5);
    EXPECT_EQ(Count("card "), 0);
    EXPECT_GE(Find("message PRESS DEAL"), 0);
    for (int c : game.cards.hand) EXPECT_EQ(c, kCardBackIndex);
}

// Walks the log forwards with one cursor, so the checks prove the order and not just the presence
// of the entries. Find gives -1 when nothing follows, which fails the greater-than checks. The
// stacked hand pays nothing, so no pay line may light and the hand stays open for the draw.
TEST_F(PlayFlow, DealShowsGoodLuckThenTheBacksThenTheCardsOneByOne) {
    Load(300, "Jacks or Better", 100);
    Stack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
    ClearLog();
    view->PressDealDraw();
    EXPECT_EQ(game.settings.credits, 95);
    const int luck = Find("message GOOD LUCK!");
    ASSERT_GE(luck, 0);
    int at = luck;
    for (int i = 0; i < 5; ++i) {
        at = Find("back", at + 1);
        ASSERT_GT(at, luck) << i;
    }
    const int longPause = Find("pause 250", at);
    ASSERT_GT(longPause, at);
    const char* names[5] = {"card Ace of Spades", "card King of Diamonds", "card 7 of Clubs",
                            "card 4 of Diamonds", "card 9 of Spades"};
    at = longPause;
    for (const char* name : names) {
        const int card = Find(name, at);
        ASSERT_GT(card, at) << name;
        // The short pause must be the very next log entry, which is what makes the cards appear
        // one at a time.
        EXPECT_EQ(Find("pause 100", card), card + 1) << name;
        at = card + 1;
    }
    EXPECT_GT(Find("message HOLD/DRAW", at), at);
    EXPECT_EQ(Find("highlight"), -1);
    EXPECT_FALSE(game.flow.HandOver());
}

// Holding the ace of spades draws AH, 2C, 3S and 8D, which makes a pair of aces. The size of the
// win is read from the game and not written here, so the later sums follow the pay table.
TEST_F(PlayFlow, AWinningDrawLightsItsLineOnceOffersDoubleUpAndCountsUp) {
    Load(300, "Jacks or Better", 100);
    Stack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
    view->PressDealDraw();
    HoldPositions({1});
    ClearLog();
    view->PressDealDraw();
    ASSERT_TRUE(game.flow.HandOver());
    ASSERT_TRUE(game.cards.lineMatched);
    const int win = game.cards.lastWin;
    ASSERT_GT(win, 0);
    EXPECT_EQ(game.settings.credits, 95 + win);
    EXPECT_EQ(Count("highlight"), 1);
    const int won = Find("message WON " + std::to_string(win));
    ASSERT_GE(won, 0);
    // A missing entry gives -1 and would pass this check as well; the next line rules that out.
    EXPECT_LT(Find("button DBL UP up"), won);
    EXPECT_GE(Find("button DBL UP up"), 0);
    EXPECT_TRUE(game.flow.DoubleUpOffered());
    // The line's own beep, then the count-up: one step per credit.
    EXPECT_LT(Find("sound beep"), Find("highlight") + 3);
    EXPECT_EQ(Count("count "), win);
    // PAID shows that the count ran to its end; a count cut short leaves the WON text standing.
    EXPECT_GE(Find("message PAID " + std::to_string(win)), 0);
}

// The dealt pair of jacks is already a paying line. Holding both jacks and drawing 2C, 3D and 5S
// leaves the same line, so the draw has nothing new to light.
TEST_F(PlayFlow, ALineAlreadyLitAfterTheDealIsNotLitOrSoundedAgain) {
    Load(300, "Jacks or Better", 100);
    Stack({"JS", "JH", "4C", "7D", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    EXPECT_EQ(Count("highlight"), 1);
    ASSERT_GE(game.cards.dealtPayLine, 0);
    HoldPositions({1, 2});
    ClearLog();
    view->PressDealDraw();
    ASSERT_EQ(game.cards.finalPayLine, game.cards.dealtPayLine);
    EXPECT_EQ(Count("highlight"), 0);
    // The only beeps are the count-up's, which start after the WON text.
    const int won = Find("message WON");
    ASSERT_GE(won, 0);
    const int beep = Find("sound beep");
    EXPECT_GT(beep, won);
}

// The first hand wins on purpose: the double-up offer it leaves behind is what the next deal has
// to withdraw.
TEST_F(PlayFlow, ALosingHandAfterAWinningOneOffersNothing) {
    Load(300, "Jacks or Better", 100);
    Stack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
    view->PressDealDraw();
    HoldPositions({1});
    view->PressDealDraw();
    ASSERT_TRUE(game.flow.DoubleUpOffered());

    // Neither the dealt cards nor the five that replace them, 3H, 4C, 8S, KD and QH, make a pair,
    // a straight or a flush.
    Stack({"2S", "5D", "7C", "9D", "JC", "3H", "4C", "8S", "KD", "QH"});
    ClearLog();
    view->PressDealDraw();
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    view->PressDealDraw();  // hold nothing: a fresh five cards
    ASSERT_TRUE(game.flow.HandOver());
    ASSERT_FALSE(game.cards.lineMatched);
    EXPECT_EQ(view->MessageText(), "GAME OVER");
    EXPECT_EQ(Find("button DBL UP"), -1);
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    Click(*view, view->Layout().dblUp);
    SendKey(*view, Qt::Key_U, true);
    SendKey(*view, Qt::Key_U, false);
    EXPECT_FALSE(game.flow.InDoubleUp());  // no stage starts
    EXPECT_EQ(Find("button DBL UP"), -1);
}

// The answers are used in order: false sends the player back to the hand, true lets the wrong hold
// stand. The error is counted at the first check, after which FirstDrawCheck is false, and the
// second check of the same hand adds nothing to playErrors or errCost.
TEST_F(PlayFlow, WarningModeRefusesAWrongHoldOnceAndTheSecondCheckCountsNothing) {
    Load(300, "Jacks or Better", 100);
    game.settings.mode = kModeWarning;
    Stack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    ASSERT_FALSE(game.flow.HandOver());
    EXPECT_TRUE(view->FirstDrawCheck());
    // Holding nothing throws the aces away.
    prompts.bestPlayAnswers = {false, true};
    ClearLog();
    view->PressDealDraw();
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_NE(prompts.lastBestPlayMessage.find("is the best play for this hand"),
              std::string::npos);
    EXPECT_FALSE(game.flow.HandOver());
    EXPECT_FALSE(view->FirstDrawCheck());
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(Find("back"), -1);  // nothing drawn: the hand stays as it was
    const double errCost = game.stats.errCost;

    view->PressDealDraw();
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_EQ(game.stats.errCost, errCost);
}

// The hand offers two plays: the pair of jacks, or the four spades JS, 5S, 8S and 2S. The small
// card has the pair as rule 1 and the flush draw as rule 2, so both numbers must turn up in the
// message and in the stored error.
TEST_F(PlayFlow, WarningModeNamesTheRulesWhenTheTablesCardIsAtHand) {
    Load(300, "Jacks or Better", 100);
    game.settings.mode = kModeWarning;
    const StrategyCard card = testing_support::SmallJacksCard();
    view->SetStrategyCards([&card] { return &card; });
    Stack({"JS", "JH", "5S", "8S", "2S", "2C", "3D", "4H", "8H", "TC"});
    view->PressDealDraw();
    HoldPositions({1, 3, 4, 5});  // the flush draw instead of the jacks
    prompts.bestPlayAnswers = {false};
    view->PressDealDraw();
    ASSERT_EQ(prompts.asked.size(), 1u);
    const std::string& message = prompts.lastBestPlayMessage;
    EXPECT_NE(message.find("Best play: rule 1 of 5 on the card, High pair (J-A).\r\n"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Your hold: rule 2, 4 to a flush.\r\n"), std::string::npos) << message;
    // The error is also written to the game file, in the table's statistics section: the best
    // rule's number and name come first, then those of the player's hold.
    const std::string rules =
        store.GetString(game.ident.statsSection, "ErrorRule0", "", 256, game.files.gameFile);
    EXPECT_NE(rules.find("|1|High pair (J-A)|2|4 to a flush"), std::string::npos) << rules;

    // Without the cards at hand the check says what it always said.
    view->SetStrategyCards([] { return nullptr; });
    // The last answer was false, so the hand is still open and pressing again repeats the check.
    // The earlier message contains the rule text, so the search below would fail if no new message
    // had replaced it.
    prompts.bestPlayAnswers = {false};
    view->PressDealDraw();
    EXPECT_EQ(prompts.lastBestPlayMessage.find("Best play: rule"), std::string::npos);
}

// The bet of 5 is more than the 3 credits, so the press ends in the money dialog. $20 at $0.25 a
// credit buys 80 credits, and 3 + 80 = 83. Entering money does not go on to deal: the hand stays
// over and no card is drawn.
TEST_F(PlayFlow, TooFewCreditsOpenEnterDollarAmountAndDealNothing) {
    Load(300, "Jacks or Better", 3);
    ASSERT_EQ(game.settings.bet, 5);
    ASSERT_EQ(game.settings.coinValue, 0.25);
    view->SetPrompts(nullptr);  // the real dialog
    bool filled = false;
    // The dialog is modal, so PressDealDraw does not return until it closes. The timer is
    // therefore set beforehand and fires inside the dialog's own event loop, where it can find the
    // dialog and fill it in.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<EnterDollarAmountDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->AmountEdit()->setText("20");
        filled = true;
        dialog->OkButton()->click();
    });
    ClearLog();
    const long enteredBefore = game.settings.creditsEntered;
    view->PressDealDraw();
    EXPECT_TRUE(filled);
    EXPECT_EQ(game.settings.credits, 83);
    EXPECT_EQ(game.settings.dollarIn, 20);
    // The entered totals go up by the 20 dollars, not by the 80 credits bought.
    EXPECT_EQ(game.settings.creditsEntered, enteredBefore + 20);
    EXPECT_EQ(game.stats.sessionCreditsEntered, 20);
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_EQ(Find("card "), -1);
    EXPECT_EQ(Find("message GOOD LUCK!"), -1);
    EXPECT_GE(Find("credits 83"), 0);
}

// Near the credit meter's ceiling the window says why instead of dealing.
TEST_F(PlayFlow, NearTheCreditLimitTheDealIsRefusedWithAMessage) {
    Load(300, "Jacks or Better", 100);
    // Set reports whether the value was taken, so a refusal stops the test here and not at a
    // misleading later check.
    ASSERT_TRUE(game.settings.credits.Set(CreditMeter::kMaxCredits - 10));
    ClearLog();
    view->PressDealDraw();  // a royal flush could not be paid
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_EQ(game.settings.credits, CreditMeter::kMaxCredits - 10);
    EXPECT_EQ(Find("message GOOD LUCK!"), -1);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0],
              std::string(kCreditLimitTitle) + ": " + CreditLimitText(CreditLimit::kDeal));
}

// At speed 3 the animation entries vanish but the result does not: the five cards are still drawn,
// and the meter still shows the credits the game holds.
TEST_F(PlayFlow, FastSpeedDrawsNoBacksAndDoesNotCountUp) {
    Load(300, "Jacks or Better", 100);
    ApplySpeed(game, 3);
    Stack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
    ClearLog();
    view->PressDealDraw();
    EXPECT_EQ(Count("back"), 0);
    EXPECT_EQ(Count("card "), 5);
    HoldPositions({1});
    view->PressDealDraw();
    ASSERT_GT(game.cards.lastWin, 0);
    EXPECT_EQ(Count("back"), 0);
    EXPECT_EQ(Count("count "), 0);
    EXPECT_GE(Find("credits " + std::to_string(game.settings.credits)), 0);
}

// Key 3 stands for the hold at index 2. A press, a repeated press and an auto-repeat release must
// all leave it alone, or a key kept down would flip the hold again and again. The mouse differs:
// its press acts at once. The deck is not stacked, as none of the checks depends on the cards.
TEST_F(PlayFlow, KeysActOnReleaseOnlyAndPressesFlipHoldsAtOnce) {
    Load(300, "Jacks or Better", 100);
    view->PressDealDraw();
    SendKey(*view, Qt::Key_3, true);
    SendKey(*view, Qt::Key_3, true, true);
    EXPECT_FALSE(game.cards.held[2]);
    SendKey(*view, Qt::Key_3, false, true);  // auto-repeat release
    EXPECT_FALSE(game.cards.held[2]);
    ClearLog();
    SendKey(*view, Qt::Key_3, false);
    EXPECT_TRUE(game.cards.held[2]);
    EXPECT_EQ(Find("button HOLD down"), -1);  // keys draw no pressed button
    // A press on a card flips it at once; letting go elsewhere does not undo it.
    SendMouse(*view, QEvent::MouseButtonPress, Qt::LeftButton, view->Layout().cards[0]);
    EXPECT_TRUE(game.cards.held[0]);
    SendMouse(*view, QEvent::MouseButtonRelease, Qt::LeftButton, view->Layout().creditsBox);
    EXPECT_TRUE(game.cards.held[0]);
    // Space draws on release.
    SendKey(*view, Qt::Key_Space, true);
    EXPECT_FALSE(game.flow.HandOver());
    SendKey(*view, Qt::Key_Space, false);
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_TRUE(game.cards.held[0]);
}

// The hook runs inside the view's own pause, while PressDealDraw is still on the stack, which is
// how input in the middle of an animation is reproduced.
TEST_F(PlayFlow, InputDuringADealWaitsAndACountUpStopsAtTheFirstInput) {
    Load(300, "Jacks or Better", 100);
    Stack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
    bool sent = false;
    pacer.hook = [&](int) {
        // The deal pauses several times. Without the flag the key would be sent again, and a
        // second one would flip the hold back.
        if (sent) return;
        sent = true;
        SendKey(*view, Qt::Key_1, false);  // hold the ace while the cards are still coming
    };
    view->PressDealDraw();
    // The key waited until the deal was over, then held the first card.
    EXPECT_TRUE(game.cards.held[0]);
    EXPECT_FALSE(game.flow.HandOver());

    int pauses = 0;
    bool clicked = false;
    pacer.hook = [&](int ms) {
        // The 80 ms pauses are the count-up's, and the && raises pauses for them alone. The click
        // comes in the second one, so two count steps are logged.
        if (ms == 80 && ++pauses == 2 && !clicked) {
            clicked = true;
            SendMouse(*view, QEvent::MouseButtonPress, Qt::LeftButton, view->Layout().bet1);
        }
    };
    ClearLog();
    view->PressDealDraw();
    // The win must be larger than the step at which the click comes, or the count would have ended
    // by itself and proved nothing.
    ASSERT_GT(game.cards.lastWin, 2);
    EXPECT_EQ(Count("count "), 2);
    // The whole win is in the credits although the count stopped at 2: counting up is display and
    // does not do the paying.
    EXPECT_EQ(game.settings.credits, 95 + game.cards.lastWin);
    // The press was then handled: BET 1 shown pressed.
    EXPECT_GT(Find("button BET 1 down"), Find("count "));
}

// A count-up cut short leaves no meter mid-count: the credits shown are the machine's.
TEST_F(PlayFlow, ACountUpCutShortShowsWhatTheMachineHolds) {
    Load(300, "Jacks or Better", 100);
    Stack({"AS", "AH", "KC", "KD", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    // Holding the aces and kings draws one card, the 2C, and two pair pays 10 for the bet of 5:
    // 100 - 5 + 10 = 105.
    HoldPositions({1, 2, 3, 4});
    int pauses = 0;
    pacer.hook = [&](int ms) {
        if (ms == 80 && ++pauses == 3) {
            SendKey(*view, Qt::Key_Z, false);  // a key of no command: it only stops the count
        }
    };
    ClearLog();
    view->PressDealDraw();
    pacer.hook = nullptr;
    ASSERT_EQ(game.cards.lastWin, 10);
    EXPECT_EQ(Count("count "), 3);
    const auto& log = view->DrawLog();
    int lastCredits = -1;
    for (int i = 0; i < static_cast<int>(log.size()); ++i) {
        // Searching backwards from position 0 makes this a prefix test. The last match is kept, as
        // it is the meter the player is left looking at.
        if (log[i].rfind("credits ", 0) == 0) lastCredits = i;
    }
    ASSERT_GE(lastCredits, 0);
    EXPECT_GT(lastCredits, Find("count 3"));
    EXPECT_EQ(log[lastCredits], "credits 105");
    EXPECT_EQ(game.settings.credits, 105);
    EXPECT_EQ(view->MessageText(), "WON 10");
}

// The bet starts at 5, so one more wraps to 1. Choosing the maximum is not a deal: the hand stays
// over and the credits stay at 100. The B and M keys must give the same results as the direct
// calls.
TEST_F(PlayFlow, BetOneWrapsAndMaxBetDealsNothing) {
    Load(300, "Jacks or Better", 100);
    view->BetOne();
    EXPECT_EQ(game.settings.bet, 1);
    view->BetOne();
    EXPECT_EQ(game.settings.bet, 2);
    view->BetMax();
    EXPECT_EQ(game.settings.bet, 5);
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_EQ(game.settings.credits, 100);
    SendKey(*view, Qt::Key_B, false);
    EXPECT_EQ(game.settings.bet, 1);
    SendKey(*view, Qt::Key_M, false);
    EXPECT_EQ(game.settings.bet, 5);
}

// The 0 key zeroes every statistic of the game and table: only once the player says Yes, and a
// game file that cannot take the zeros is told.
TEST_F(PlayFlow, TheZeroKeyAsksBeforeItResetsTheStatisticsAndTellsAFailedWrite) {
    struct Case {
        bool yes;
        bool fileGone;
        long handsAfter;   // hands played, 7 before
        long storedAfter;  // HandsPlayed in the game file, 7 before
        const char* told;  // the message after the question, "" for none
    };
    const Case cases[] = {
        {false, false, 7, 7, ""},
        {true, false, 0, 0, ""},
        {true, true, 0, -1, "Error: Could not write"},
    };
    for (const Case& c : cases) {
        Load(300, "Jacks or Better", 100);
        game.stats.game.handsPlayed = game.stats.session.handsPlayed = 7;
        // Puts the 7 into the game file first, so that a declined reset has a stored value to
        // keep.
        ASSERT_TRUE(SaveSettings(game, false));
        // A path in a folder that does not exist makes the write fail. The counters in memory are
        // zeroed all the same, and reading the file back gives the default of -1.
        if (c.fileGone) game.files.gameFile = (dir / "gone" / "Test.qgm").string();
        prompts.asked.clear();
        prompts.questionAnswers = {c.yes};
        SendKey(*view, Qt::Key_0, true);
        SendKey(*view, Qt::Key_0, false);
        ASSERT_GE(prompts.asked.size(), 1u);
        EXPECT_EQ(prompts.asked[0].rfind("Reset Statistics: ", 0), 0u) << prompts.asked[0];
        EXPECT_EQ(game.stats.game.handsPlayed, c.handsAfter) << c.yes;
        EXPECT_EQ(game.stats.session.handsPlayed, c.handsAfter) << c.yes;
        const long stored =
            ProfileFile().GetLong(game.ident.statsSection, "HandsPlayed", -1, game.files.gameFile);
        EXPECT_EQ(stored, c.storedAfter) << c.yes;
        if (*c.told == 0) {
            EXPECT_EQ(prompts.asked.size(), 1u) << prompts.asked.back();
        } else {
            ASSERT_EQ(prompts.asked.size(), 2u);
            EXPECT_EQ(prompts.asked[1].rfind(c.told, 0), 0u) << prompts.asked[1];
        }
    }
}

// 400 credits at $0.25 are $100.00, and the bet of 5 is $1.25. A press on the credits box turns
// dollars on and the C key turns them off again.
TEST_F(PlayFlow, CashDisplayShowsDollars) {
    Load(300, "Jacks or Better", 400);
    ClearLog();
    SendMouse(*view, QEvent::MouseButtonPress, Qt::LeftButton, view->Layout().creditsBox);
    EXPECT_TRUE(game.settings.showDollar);
    EXPECT_GE(Find("credits $100.00"), 0);
    EXPECT_GE(Find("bet $1.25"), 0);
    SendKey(*view, Qt::Key_C, false);
    EXPECT_GE(Find("credits 400"), 0);
}

TEST_F(PlayFlow, AutoHoldSetsBestPlayAfterTheDealAndItCanBeChanged) {
    Load(300, "Jacks or Better", 100);
    game.settings.mode = kModeAutoHold;
    Stack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    // The first card is the highest of the five hold bits: 16 for position 1 and 8 for position 2
    // make 24, the two aces.
    EXPECT_EQ(game.cards.bestHold.Bits(), 24);
    EXPECT_TRUE(game.cards.held[0]);
    EXPECT_TRUE(game.cards.held[1]);
    EXPECT_FALSE(game.cards.held[2]);
    EXPECT_GE(Find("held 1"), 0);
    EXPECT_GE(Find("held 2"), 0);
    // ToggleHold counts from 0, so this is the third card, added to the proposed hold.
    view->ToggleHold(2);
    EXPECT_TRUE(game.cards.held[2]);
}

// The sixth stacked card, KH, is the first draw card. It must be drawn immediately before the
// sneak peak entry, hence the position one lower.
TEST_F(PlayFlow, SneakPeakShowsTheFirstDrawCardWhileHolding) {
    Load(351, "Sneak Peak Poker", 100);
    Stack({"2S", "5D", "7C", "9D", "JC", "KH", "4C", "8S", "KD", "QH"});
    ClearLog();
    view->PressDealDraw();
    const int peek = Find("sneak peak");
    ASSERT_GE(peek, 0);
    EXPECT_EQ(Find("card King of Hearts"), peek - 1);
    EXPECT_EQ(game.cards.drawCards[0], C("KH"));
}

// Holding the two aces draws the AC for three of a kind. The order is part of the check: the WON
// text, then a pause of 1000 ms, then the question.
TEST_F(PlayFlow, DoubleDrawAsksToDrawAgainAfterAWinningFirstDrawOfTwoAces) {
    Load(318, "Dbl Draw Bonus", 100);
    Stack({"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S", "8H", "TC"});
    view->PressDealDraw();
    HoldPositions({1, 2});
    ClearLog();
    view->PressDealDraw();
    ASSERT_TRUE(game.cards.lineMatched);
    ASSERT_GE(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "Draw Again?: Do you wish to draw again?");
    const int wait = Find("pause 1000");
    ASSERT_GE(wait, 0);
    EXPECT_LT(Find("message WON"), wait);
    EXPECT_GT(Find("dialog Draw Again?"), wait);

    // Holding all five cards is never offered a second draw.
    prompts.asked.clear();
    // A full house held whole wins too, so the missing question comes from the five holds and not
    // from a losing hand.
    Stack({"AS", "AH", "AC", "KD", "KS", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    HoldPositions({1, 2, 3, 4, 5});
    view->PressDealDraw();
    EXPECT_TRUE(game.cards.lineMatched);
    EXPECT_TRUE(prompts.asked.empty());
}

// Over the credits box the right button has two meanings: between hands it asks for command 400,
// during a hand it draws. The command count still being 1 at the end proves that the last press
// asked for no second cash-out.
TEST_F(PlayFlow, TheRightButtonDealsDrawsAndCashesOutBetweenHands) {
    Load(300, "Jacks or Better", 100);
    std::vector<int> commands;
    QObject::connect(view.get(), &CQuintorView::commandRequested,
                     [&](int id) { commands.push_back(id); });
    SendMouse(*view, QEvent::MouseButtonPress, Qt::RightButton, view->Layout().creditsBox);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], 400);  // Cash Out
    EXPECT_TRUE(game.flow.HandOver());
    const Rect& table = view->Layout().descrBox;
    SendMouse(*view, QEvent::MouseButtonPress, Qt::RightButton, table);
    EXPECT_FALSE(game.flow.HandOver());  // dealt
    SendMouse(*view, QEvent::MouseButtonPress, Qt::RightButton, view->Layout().creditsBox);
    EXPECT_TRUE(game.flow.HandOver());  // during a hand it draws
    EXPECT_EQ(commands.size(), 1u);
}

// A wide window centres the machine; the clicks and the pay lines' screen places go with it.
TEST_F(PlayFlow, AWideWindowCentresTheMachineAndItsHitAreas) {
    Load(300, "Jacks or Better", 100, 1920, 1080);
    const ScreenLayout& L = view->Layout();
    // Both margins are measured on the machine itself: from the window's left edge to the first
    // card, and from whichever of DEAL and the coin sign reaches further right to the other edge.
    // One pixel of difference allows for an odd remainder when the spare width is halved.
    const int left = L.cards[0].left;
    const int right = 1920 - std::max(L.deal.Right(), L.coinSign.Right());
    EXPECT_LE(std::abs(left - right), 1);
    EXPECT_GT(left, 300);
    EXPECT_EQ(L.descrBox.left, left);
    ASSERT_EQ(L.payLines.size(), game.rules->payTable.lines.size());
    for (std::size_t k = 0; k < L.payLines.size(); ++k) {
        EXPECT_EQ(L.payLines[k].left, L.descrBox.left + 1) << k;
        EXPECT_EQ(L.payLines[k].Right(), L.descrBox.Right() - 1) << k;
    }
    // Where DEAL would stand uncentred is felt now.
    const Rect uncentred{L.deal.left - (left - L.gap), L.deal.top, L.deal.width, L.deal.height};
    // Uncentred, the first card would start at x = gap, so left - gap is the shift taken off
    // DEAL's place. A click there must leave the credits at 100, while one on the real button
    // takes the bet and leaves 95.
    Click(*view, uncentred);
    EXPECT_EQ(game.settings.credits, 100);
    Click(*view, L.deal);
    EXPECT_EQ(game.settings.credits, 95);
    EXPECT_FALSE(game.flow.HandOver());
    // A click on the shifted card 2 holds it.
    SendMouse(*view, QEvent::MouseButtonPress, Qt::LeftButton, L.cards[1]);
    EXPECT_TRUE(game.cards.held[1]);
}

// A coin change redraws the sign (scaled with the buttons) and the meters exactly as a full
// repaint would draw them: nothing of the old sign or of the felt around it is left over.
TEST_F(PlayFlow, ACoinChangeLeavesTheScreenAsAFullRepaintWouldDrawIt) {
    for (const auto& [cx, cy] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1600, 900}}) {
        Load(300, "Jacks or Better", 100, cx, cy);
        EXPECT_EQ(view->Layout().coinSign.width, view->Layout().buttonW);
        for (double coin : {1.00, 0.05, 0.50, 0.25}) {
            game.settings.coinValue = coin;
            // These two partial redraws must bring the whole picture up to date by themselves.
            // Repaint below draws everything and serves as the reference, so the copy has to be
            // taken before it.
            view->RedrawCoinSign();
            view->RedrawMeters();
            const QImage redrawn = view->Canvas().copy();
            view->Repaint();
            EXPECT_TRUE(redrawn == view->Canvas()) << cx << "x" << cy << " coin " << coin;
        }
    }
}

class PickEmAndPreset : public ViewTest {};

// Two cards are kept and two piles of three are offered. The second pile is copied from drawCards
// before the click, and a click on the fifth place must put exactly those three behind the AS and
// AH and finish the hand in one step.
TEST_F(PickEmAndPreset, PickEmDealsPilesAndTheSecondPileDrawsThreeCards) {
    Load(350, "Pick Em Poker", 100);
    Stack({"AS", "AH", "7C", "4D", "9S", "KC", "3D", "5S", "8H", "TC"});
    ClearLog();
    view->PressDealDraw();
    EXPECT_FALSE(game.flow.HandOver());
    EXPECT_EQ(Count("back on card"), 2);
    const std::array<int, 3> pile5{game.cards.drawCards[0], game.cards.drawCards[1],
                                   game.cards.drawCards[2]};
    // Space does nothing while the piles are shown.
    SendKey(*view, Qt::Key_Space, false);
    EXPECT_FALSE(game.flow.HandOver());
    Click(*view, view->Layout().cards[4]);
    ASSERT_TRUE(game.flow.HandOver());
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(game.cards.hand[1], C("AH"));
    EXPECT_EQ(game.cards.hand[2], pile5[0]);
    EXPECT_EQ(game.cards.hand[3], pile5[1]);
    EXPECT_EQ(game.cards.hand[4], pile5[2]);
    // The repaint of a Pick 'Em machine leaves out the first three HOLD buttons and HELD.
    ClearLog();
    view->Repaint();
    EXPECT_EQ(Count("button HOLD up"), 2);
    EXPECT_EQ(Count("held "), 0);
}

// Warning mode with the table's card at hand: taking the worse pile names both piles' rules.
TEST_F(PickEmAndPreset, WarningModeNamesTheRulesOfThePiles) {
    Load(350, "Pick Em Poker", 100);
    game.settings.mode = kModeWarning;
    const StrategyCard card = testing_support::SmallPickEmCard();
    view->SetStrategyCards([&card] { return &card; });
    // Kept 5S 7S; the first pile shows the 2H, the second the JS (a flush draw).
    Stack({"5S", "7S", "2H", "4D", "9S", "JS", "3D", "5D", "8H", "TC"});
    view->PressDealDraw();
    prompts.bestPlayAnswers = {false};
    // The fourth place stands for the pile with the 2H. The JS would make three spades with the
    // kept 5S and 7S, which is rule 2, so the chosen pile falls under rule 3. The answer false
    // leaves the choice open.
    Click(*view, view->Layout().cards[3]);
    EXPECT_FALSE(game.flow.HandOver());
    ASSERT_EQ(prompts.asked.size(), 1u);
    const std::string& message = prompts.lastBestPlayMessage;
    EXPECT_NE(message.find("Best play: rule 2 of 3 on the card, 3 to a flush.\r\n"
                           "Your pile: rule 3, Either pile.\r\n"),
              std::string::npos)
        << message;
}

// A switch from or to Pick 'Em shows card backs, never the hand of the game left; a switch
// between two standard games keeps the hand on the screen.
TEST_F(PickEmAndPreset, ASwitchFromOrToPickEmDrawsNoneOfTheOldCards) {
    struct Case {
        int from;
        const char* fromName;
        int to;
        bool oldCardsShown;
    };
    for (const Case& c :
         {Case{300, "Jacks or Better", 350, false}, Case{350, "Pick Em Poker", 300, false},
          Case{300, "Jacks or Better", 330, true}}) {
        Load(c.from, c.fromName, 100);
        view->PressDealDraw();
        // Pick 'Em ends a hand with the choice of a pile, the standard games with a second press.
        // The hand must be over before the switch is tried.
        if (c.from == 350) {
            Click(*view, view->Layout().cards[3]);
        } else {
            view->PressDealDraw();
        }
        ASSERT_TRUE(game.flow.HandOver()) << c.from;
        const auto hand = game.cards.hand;
        ClearLog();
        ASSERT_NE(SwitchGame(game, c.to, *view), SwitchResult::kNoSuchGame);
        EXPECT_EQ(view->MessageText(), "GAME OVER");
        // Faces and backs are both checked, so a screen that shows a mix of them, or neither,
        // fails.
        EXPECT_EQ(Count("card ") > 0, c.oldCardsShown) << c.from << " to " << c.to;
        EXPECT_EQ(Count("back") > 0, !c.oldCardsShown) << c.from << " to " << c.to;
        if (c.oldCardsShown) {
            EXPECT_EQ(game.cards.hand, hand);
        }
    }
}

// With preset cards a second press does not draw from setDraws but starts the same hand afresh:
// place 3 shows the 2C and not the 3S, the held kings are released, and neither the credits nor
// the hands played move.
TEST_F(PickEmAndPreset, FixedHandDealsTheSameHandAgainWithoutCredits) {
    Load(300, "Jacks or Better", 100);
    game.flow.dealPresetCards = 1;
    game.cards.setCards = {C("KS"), C("KH"), C("2C"), C("5D"), C("9H")};
    game.cards.setDraws = {C("3S"), C("4S"), C("6S"), C("7S"), C("8S")};
    const long played = game.stats.game.handsPlayed;
    view->PressDealDraw();
    EXPECT_EQ(game.cards.hand[0], C("KS"));
    EXPECT_FALSE(game.flow.HandOver());
    HoldPositions({1, 2});
    view->PressDealDraw();
    EXPECT_FALSE(game.flow.HandOver());
    EXPECT_EQ(game.cards.hand[2], C("2C"));  // dealt again, not drawn
    EXPECT_FALSE(game.cards.held[0]);
    EXPECT_EQ(game.settings.credits, 100);
    EXPECT_EQ(game.stats.game.handsPlayed, played);
}

// With nothing to replay the player is told so once, and the press ends there: the hand stays over
// and neither backs nor faces are drawn.
TEST_F(PickEmAndPreset, ErrorLogModeWithAnEmptyLogDealsNothing) {
    Load(300, "Jacks or Better", 100);
    game.settings.mode = kModeErrorLog;
    game.flow.dealPresetCards = 1;
    ClearLog();
    view->PressDealDraw();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "Play Error Log: No errors in log");
    EXPECT_TRUE(game.flow.HandOver());
    EXPECT_EQ(Find("card "), -1);
    EXPECT_EQ(Find("back"), -1);
}

// Makes a real error first, so that the log has an entry. With no hold set the draw throws away
// the pair of aces, and the answer true lets that stand, so it is counted and logged. The replay
// then brings back the AS and AH without a new Stack.
TEST_F(PickEmAndPreset, ErrorLogModeReplaysALoggedError) {
    Load(300, "Jacks or Better", 100);
    game.settings.mode = kModeWarning;
    Stack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
    view->PressDealDraw();
    prompts.bestPlayAnswers = {true};
    view->PressDealDraw();  // a wrong hold, logged
    ASSERT_EQ(game.stats.game.playErrors, 1);
    game.settings.mode = kModeErrorLog;
    game.flow.dealPresetCards = 1;
    game.errorLog.replayError = 0;
    view->PressDealDraw();
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(game.cards.hand[1], C("AH"));
    // Error Log mode checks the hold too, but counts nothing.
    prompts.bestPlayAnswers = {false};
    view->PressDealDraw();
    // One question comes from the first hand and one from the replay.
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(game.stats.game.playErrors, 1);
    EXPECT_FALSE(game.flow.HandOver());
}

}  // namespace
}  // namespace quintor
