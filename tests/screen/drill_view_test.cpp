// A drill played on the screen: each hand says where the drill is, a hold held right says
// "CORRECT", a miss explains itself by the card's rules, the next hand waits for the next press,
// and the drill's last hand ends with its score.
#include <gtest/gtest.h>

#include <QDir>
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "game_analysis/strategy_cache.h"
#include "play/drill_schedule.h"
#include "play/game_analysis_input.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

class DrillView : public ViewTest {};

TEST_F(DrillView, ADrillEndsWithItsScore) {
    // The shipped cards beside the settings file, as a program's data directory holds them.
    std::filesystem::copy_file(QUINTOR_RESOURCE_DIR "/Strategy Cards.114",
                               dir / "Strategy Cards.114",
                               std::filesystem::copy_options::overwrite_existing);
    Load(300, "Jacks or Better", 100);
    StrategyCard card;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, card));
    view->SetStrategyCards([&card] { return &card; });
    game.skill.rules["Low pair (2-T)"] = {30, 9, 2.25};
    machine.EnterDrillMode();
    for (int hand = 1; hand <= kDrillLength; ++hand) {
        SCOPED_TRACE(hand);
        ClearLog();
        view->PressDealDraw();
        ASSERT_TRUE(game.flow.Holding());
        EXPECT_GE(Find("message DRILL HAND " + std::to_string(hand) + " OF 25"), 0);
        // The first two missed, by holding nothing where best play holds something (or all).
        const int best = game.cards.bestHold.Bits();
        const int mask = hand <= 2 ? (best == 0 ? 31 : 0) : best;
        for (int i = 0; i < 5; ++i) {
            if (((mask & HoldBit(i)) != 0) != (game.cards.held[i] != 0)) view->ToggleHold(i);
        }
        prompts.bestPlayAnswers = {true};
        ClearLog();
        view->PressDealDraw();
        EXPECT_TRUE(game.flow.HandOver());
        EXPECT_EQ(Find("message CORRECT") >= 0, hand > 2);
        if (hand <= 2) {
            EXPECT_NE(prompts.lastBestPlayMessage.find("Best play: rule"), std::string::npos);
        }
    }
    ASSERT_FALSE(prompts.asked.empty());
    const std::string& over = prompts.asked.back();
    EXPECT_EQ(over.rfind("Drill: Drill over: 25 hands, 23 right, 2 missed.", 0), 0u) << over;
    EXPECT_NE(over.find("Low pair (2-T)"), std::string::npos);
    EXPECT_EQ(game.settings.credits, 100);

    // The screen at the drill's end, and its message as the program shows it.
    QDir().mkpath(QString::fromUtf8(QUINTOR_SCREENSHOT_DIR));
    const std::string dir = std::string(QUINTOR_SCREENSHOT_DIR) + "/";
    ASSERT_TRUE(view->Canvas().save(QString::fromStdString(dir + "screen_drill_end.png")));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Drill"),
                    QString::fromStdString(over.substr(over.find(": ") + 2)));
    box.show();
    ASSERT_TRUE(box.grab().save(QString::fromStdString(dir + "dialog_drill_over.png")));
}

// A drill hand is one hand on a game set to play ten: the screen shows no other hands and the bet
// meter the bet of one hand (a drill takes none), and leaving the drill deals ten again.
TEST_F(DrillView, ADrillHandIsOneHandWhateverTheHandsChoice) {
    Load(300, "Jacks or Better", 100);
    ASSERT_TRUE(machine.SetHandsPerRound(10));
    view->OnResize(1024, 768);
    const std::string oneBet = "bet " + std::to_string(game.settings.bet);
    const std::string tenBets = "bet " + std::to_string(game.settings.bet * 10);
    ASSERT_EQ(game.settings.showDollar, 0);
    machine.EnterDrillMode();
    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        ClearLog();
        view->PressDealDraw();
        ASSERT_TRUE(game.flow.Holding());
        EXPECT_EQ(game.round.hands, 1);
        EXPECT_LT(Find("extra hand"), 0);
        if (hand == 0) EXPECT_GE(Find(oneBet), 0);
        EXPECT_LT(Find(tenBets), 0);
        ClearLog();
        view->PressDealDraw();
        EXPECT_TRUE(game.flow.HandOver());
        EXPECT_EQ(game.round.hands, 1);
        EXPECT_LT(Find("extra hand"), 0);
    }
    EXPECT_EQ(game.settings.credits, 100);
    EXPECT_EQ(game.settings.handsPerRound, 10);  // the choice is kept for the other modes

    machine.SetMode(kModeWarning);
    ClearLog();
    view->PressDealDraw();
    ASSERT_TRUE(game.flow.Holding());
    EXPECT_EQ(game.round.hands, 10);
    EXPECT_GE(Find("extra hand 9"), 0);
    EXPECT_GE(Find(tenBets), 0);
}

}  // namespace
}  // namespace quintor
