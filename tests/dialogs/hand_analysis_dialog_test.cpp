/*
 * Loads a built-in game with a chosen hand and checks the table of holds that the dialog works out
 * on a separate analysis machine. Building the dialog copies the hand, bet and coin value over, so
 * the play game must be set up first and must come out unchanged. The views then show the same
 * holds with different figures. Where the dialog opens further modal windows, a polling timer acts
 * on them, because the click that opens them does not return until they close.
 */
#include "dialogs/hand_analysis_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "dialogs/assign_fixed_hand_dialog.h"
#include "qt_app.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;

// The table's lines.
QStringList Lines(const HandAnalysisDialog& dialog) {
    // Empty parts are kept, so the line end that closes the table yields one empty last entry; the
    // expected sizes add 1 for it.
    return dialog.TableText().split(QLatin1Char('\n'));
}

// Acts on the modal windows as they open, one step per window, in order.
class ModalSteps {
  public:
    // Windows other than `ignore` (the dialog under test) count.
    explicit ModalSteps(std::vector<std::function<void(QWidget*)>> steps, QWidget* ignore = nullptr)
        : steps_(steps.begin(), steps.end()), ignore_(ignore) {
        // Polling finds the windows from inside their own event loops, while the code that opened
        // them is blocked.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // A window stays active over several ticks, so the one handled last is passed over;
            // otherwise the next step would act on it too.
            if (w == nullptr || w == last_ || w == ignore_ || steps_.empty()) return;
            last_ = w;
            // The step is copied out because pop_front() destroys the original. It leaves the
            // queue before it runs, so Done() means that the last step was reached.
            auto step = steps_.front();
            steps_.pop_front();
            step(w);
        });
        timer_.start(5);
    }
    bool Done() const { return steps_.empty(); }

  private:
    std::deque<std::function<void(QWidget*)>> steps_;
    // A QPointer clears itself when its window is destroyed, so a new window at the same address
    // is not taken for the old one.
    QPointer<QWidget> last_;
    QWidget* ignore_;
    QTimer timer_;
};

AssignFixedHandDialog& Fixed(QWidget* w) {
    auto* d = qobject_cast<AssignFixedHandDialog*>(w);
    EXPECT_NE(d, nullptr);
    return *d;
}

class HandAnalysis : public ::testing::Test {
  protected:
    // Goes first in a test, as the dialog reads the play game when it is built. The analysis game
    // gets the same files, so both work from the same store.
    void Load(int id, const char* hand) {
        testing_dialogs::App();
        ASSERT_TRUE(LoadBuiltInGame(play, store, id));
        ASSERT_TRUE(testing_support::SetHandText(play, hand));
        play.cards.setDraws = play.cards.drawCards;
        play.settings.bet = 5;
        play.settings.coinValue = 0.25;
        analysis.files = play.files;
    }
    // Declared before the two machines, so it is destroyed after them.
    ProfileFile store;
    PokerGame play;
    Machine analysisMachine;
    // Refers into analysisMachine, so it has to be declared after it.
    PokerGame& analysis = analysisMachine.State();  // the set-up and the checks
};

TEST_F(HandAnalysis, ListsEveryHoldBestFirstInEachViewOnTheAnalysisGame) {
    Load(300, "2H 5H 7H 9H JH");
    // A full copy, to compare the play game with at the end.
    const PokerGame before = play;
    HandAnalysisDialog dialog(analysisMachine, play);
    EXPECT_EQ(dialog.windowTitle(), "Hand Analysis");
    dialog.show();
    EXPECT_EQ(analysis.settings.coinValue, 0.25);
    EXPECT_EQ(analysis.settings.bet, 5);
    EXPECT_EQ(analysis.cards.hand, play.cards.dealtHand);
    EXPECT_TRUE(dialog.ViewButton(AnalysisView::kHands)->isChecked());
    EXPECT_TRUE(dialog.OkButton()->isDefault());

    QStringList lines = Lines(dialog);
    // Five cards can each be held or not, which makes 2 to the power of 5 = 32 holds.
    ASSERT_EQ(lines.size(), 2 + 32 + 1);  // header, blank line, 32 holds, the closing line end
    EXPECT_TRUE(lines[0].startsWith("Hand\tExp Ret ($)\tHands\tWinners\tLosers\t"));
    // The pat flush first: one draw, one winner, no loser; a flush pays 6 a coin at a quarter
    // ("%-9.4f" leaves its blanks after the figure).
    EXPECT_TRUE(lines[2].startsWith("2579J\t7.5000   \t1\t1\t0")) << lines[2].toStdString();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_hand_analysis.png"));
    // The Hand column is a pane of its own, its holds with suits, and it stays where it is while
    // the figures scroll; the figures grow with the dialog.
    const QStringList holds = dialog.Holds()->toPlainText().split(QLatin1Char('\n'));
    // The two panes are read side by side, so they need the same number of lines for a hold to
    // stand beside its own figures.
    ASSERT_EQ(holds.size(), lines.size());
    EXPECT_EQ(holds[0], "Hand");
    EXPECT_EQ(holds[2], QString::fromUtf8("2\u26655\u26657\u26659\u2665J\u2665"));
    EXPECT_TRUE(holds.contains(QString::fromUtf8("____J\u2665")));
    const int holdsLeft = dialog.Holds()->x();
    const int holdsWidth = dialog.Holds()->width();
    const int tableWidth = dialog.Table()->width();
    dialog.Table()->horizontalScrollBar()->setValue(
        dialog.Table()->horizontalScrollBar()->maximum());
    EXPECT_EQ(dialog.Holds()->x(), holdsLeft);
    dialog.resize(dialog.width() + 300, dialog.height() + 200);
    QApplication::processEvents();
    // The table takes at least the 300 pixels added, while the pane of holds keeps its width.
    EXPECT_GE(dialog.Table()->width(), tableWidth + 300);
    EXPECT_EQ(dialog.Holds()->width(), holdsWidth);

    dialog.ViewButton(AnalysisView::kOdds)->click();
    EXPECT_EQ(dialog.View(), AnalysisView::kOdds);
    EXPECT_FALSE(dialog.ViewButton(AnalysisView::kHands)->isChecked());
    lines = Lines(dialog);
    // The pat flush wins its single draw, so it shows odds of 1:1 here and a share of 100.00 in
    // the return view.
    EXPECT_TRUE(lines[2].startsWith("2579J\t7.5000   \t1\t1:1\t0\t")) << lines[2].toStdString();
    // A hold that never wins shows 0 odds rather than dividing by zero.
    EXPECT_FALSE(dialog.TableText().contains("inf"));
    EXPECT_FALSE(dialog.TableText().contains("nan"));
    dialog.ViewButton(AnalysisView::kReturn)->click();
    lines = Lines(dialog);
    EXPECT_TRUE(lines[2].startsWith("2579J\t7.5000   \t1\t100.00\t0\t")) << lines[2].toStdString();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_hand_analysis_return.png"));

    // The machine on the screen is untouched.
    EXPECT_EQ(play.cards.hand, before.cards.hand);
    EXPECT_EQ(play.holds.holdValue, before.holds.holdValue);
}

TEST_F(HandAnalysis, PickEmListsItsTwoChoices) {
    Load(350, "AS AH 7C 2D 9S");
    HandAnalysisDialog dialog(analysisMachine, play);
    const QStringList lines = Lines(dialog);
    // This game offers two choices rather than 32 holds; the header, the blank line and the
    // closing line end are counted as before.
    ASSERT_EQ(lines.size(), 2 + 2 + 1);
    EXPECT_TRUE(lines[2].startsWith("AA") && lines[3].startsWith("AA"));
    dialog.show();
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_hand_analysis_pick_em.png"));
}

TEST_F(HandAnalysis, ChangeHandAnalysesTheChosenHandAndCancelClosesTheAnalysis) {
    Load(300, "2H 5H 7H 9H JH");
    HandAnalysisDialog dialog(analysisMachine, play);
    dialog.show();

    {
        // The inner scope ends this helper and its timer before the second one starts, so two
        // timers never compete for the same windows.
        ModalSteps steps({[](QWidget* w) {
                             AssignFixedHandDialog& fixed = Fixed(w);
                             fixed.ClearButton()->click();
                             for (int suit = 1; suit <= 4; ++suit)
                                 fixed.CardButton(kAce, suit)->click();
                             fixed.CardButton(kKing, kClubs)->click();
                             fixed.OkButton()->click();
                         }},
                         &dialog);
        dialog.ChangeHandButton()->click();
        EXPECT_TRUE(steps.Done());
    }
    EXPECT_TRUE(dialog.isVisible());
    // Four aces and a king: the best hold keeps the aces, and the underscore marks the king's
    // place as not held.
    EXPECT_TRUE(Lines(dialog)[2].startsWith("AAAA_\t")) << Lines(dialog)[2].toStdString();
    EXPECT_EQ(analysis.cards.dealtHand, analysis.cards.setCards);

    // A hand with an empty slot: "Missing Card"; OK asks again, Cancel there closes the analysis.
    QString missing;
    // The steps follow the windows in the order they open: the empty hand is confirmed, the
    // message is answered with OK, and the hand dialog that comes back is cancelled.
    ModalSteps steps({[](QWidget* w) {
                          Fixed(w).ClearButton()->click();
                          Fixed(w).OkButton()->click();
                      },
                      [&](QWidget* w) {
                          auto* box = qobject_cast<QMessageBox*>(w);
                          ASSERT_NE(box, nullptr);
                          EXPECT_EQ(box->windowTitle(), "Missing Card");
                          missing = box->text();
                          box->button(QMessageBox::Ok)->click();
                      },
                      [](QWidget* w) { Fixed(w).CancelButton()->click(); }},
                     &dialog);
    // The click is queued so that it happens inside exec(). Cancelling the hand choice has to end
    // the outer dialog as well, and its result can be read from the exec() that returns.
    QTimer::singleShot(0, &dialog, [&] { dialog.ChangeHandButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(missing.toStdString(),
              "You must assign a card to each hand position to perform a hand analysis");
}

}  // namespace
}  // namespace quintor
