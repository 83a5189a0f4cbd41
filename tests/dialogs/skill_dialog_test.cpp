// The Skill dialog over a player who plays 200 hands of 9/6 Jacks or Better in Warning mode over
// four sessions, making fewer deliberate mistakes each session: the rules costliest first and
// sortable, luck against skill for the session and all time, and the chart of the sessions'
// cost per hundred hands, falling.
#include "dialogs/skill_dialog.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <string>

#include "game_analysis/strategy_cache.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/poker_game.h"
#include "play/skill_text.h"
#include "qt_app.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

class CardDriver final : public HandDriver {
  public:
    const StrategyCard* CardAtHand() override { return card; }
    const StrategyCard* card = nullptr;
};

TEST(SkillDialog, ShowsTheRulesLuckAndTheSessionsFalling) {
    testing_dialogs::App();
    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock(1'767'225'600);
    PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = testing_files::ShippedSettingsFile();
    game.files.gameFile = dir.File("Player.qgm", "[main]\nCoin=0.25\nBet=5\n");
    game.files.clock = &clock;
    SelectGame(game, 300, "Jacks or Better", 0);
    game.settings.mode = kModeWarning;
    game.settings.credits.Set(5000);
    game.deck.SeedWith(32);
    StrategyCard card;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, card));
    CardDriver driver;
    driver.card = &card;
    YesPrompter yes;
    // Every n-th hand a card of best play's hold is thrown back, n growing each session.
    const int everyNth[] = {2, 3, 5, 10};
    for (const int n : everyNth) {
        for (int hand = 0; hand < 50; ++hand) {
            ASSERT_TRUE(DealStandardHand(game, driver));
            int mask = game.cards.bestHold.Bits();
            if (hand % n == 0) mask = mask != 0 ? mask & (mask - 1) : 31;
            for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0 ? 1 : 0;
            ASSERT_TRUE(DrawStandardHand(game, yes, driver));
        }
        ASSERT_TRUE(SaveSettings(game, false));
        clock.Advance(86'400);
        if (n != everyNth[3]) LoadGame(game);
    }
    const std::vector<SessionSkill> sessions = SessionsToKeep(game.skill);
    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(TotalOf(game.skill.rules).faced, 200);
    EXPECT_GT(CostPerHundredHands(sessions[0]), CostPerHundredHands(sessions[3]));

    SkillDialog dialog(game);
    dialog.show();
    QTableWidget& all = *dialog.AllTimeTable();
    ASSERT_EQ(all.rowCount(), static_cast<int>(game.skill.rules.size()));
    // The costliest first: each row costs no more than the one above it.
    for (int r = 1; r < all.rowCount(); ++r) {
        EXPECT_GE(all.item(r - 1, 4)->data(Qt::UserRole).toDouble(),
                  all.item(r, 4)->data(Qt::UserRole).toDouble());
    }
    const RuleRow top = CostliestFirst(game.skill.rules).front();
    EXPECT_EQ(all.item(0, 0)->text().toStdString(), top.rule);
    EXPECT_EQ(all.item(0, 2)->text().toLongLong(), top.tally.missed);
    // Sorted by hands faced, the most faced first, as numbers (not as text).
    all.sortByColumn(1, Qt::DescendingOrder);
    for (int r = 1; r < all.rowCount(); ++r) {
        EXPECT_GE(all.item(r - 1, 1)->text().toLongLong(), all.item(r, 1)->text().toLongLong());
    }
    all.sortByColumn(4, Qt::DescendingOrder);
    EXPECT_EQ(dialog.SessionTable()->rowCount(), static_cast<int>(game.skill.sessionRules.size()));

    // Luck against skill: this session's and all time's figures, as the texts say them.
    QTableWidget& luck = *dialog.LuckTable();
    const std::vector<LuckLine> lines = LuckLines(game.skill.luck);
    ASSERT_EQ(luck.rowCount(), static_cast<int>(lines.size()));
    for (int r = 0; r < luck.rowCount(); ++r) {
        EXPECT_EQ(luck.verticalHeaderItem(r)->text().toStdString(), lines[r].label);
        EXPECT_EQ(luck.item(r, 1)->text().toStdString(), lines[r].value);
    }
    EXPECT_EQ(luck.item(0, 0)->text(), QStringLiteral("50"));
    EXPECT_EQ(luck.item(0, 1)->text(), QStringLiteral("200"));
    EXPECT_EQ(dialog.Chart()->Sessions().size(), 4u);
    EXPECT_TRUE(testing_dialogs::SaveScreenshot(dialog, "dialog_skill.png"));
}

}  // namespace
}  // namespace quintor
