// The drill: its schedule by spaced repetition on a clock the test moves, and Drill mode on the
// machine dealing the logged hands and the rules missed, ending with its score.
#include "play/drill_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/clock.h"
#include "game_analysis/strategy_cache.h"
#include "machine_fixture.h"
#include "play/drill_play.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/play_check.h"

namespace quintor {
namespace {

// Plays the schedule's choice at each hand; returns the key dealt, "" for none due.
std::string Next(const DrillSchedule& s, const ManualClock& clock) {
    const DrillItem* item = NextDrillItem(s, {}, clock.NowSeconds());
    return item == nullptr ? std::string() : item->key;
}

// A missed hand comes back after a few other hands; one held right waits, and each further right
// answer makes it wait longer.
TEST(DrillSchedule, AMissComesBackSoonAndEachRightAnswerWaitsLonger) {
    ManualClock clock(1'800'000'000);
    DrillSchedule s;
    const std::string missed = HandKey({0, 1, 2, 3, 4}, {5, 6, 7, 8, 9});
    AddDrillItem(s, missed, clock.NowSeconds());
    for (int i = 0; i < 6; ++i) {
        AddDrillItem(s, RuleKey("rule " + std::to_string(i)), clock.NowSeconds());
    }

    ASSERT_EQ(Next(s, clock), missed);
    s.current = missed;
    RecordDrillAnswer(s, false, 0.25, "High pair", clock.NowSeconds());
    // The next hands deal the others; the miss is back within kMissGapHands + 1 hands.
    int back = 0;
    for (int hand = 1; hand <= kMissGapHands + 1 && back == 0; ++hand) {
        const std::string key = Next(s, clock);
        if (key == missed) {
            back = hand;
            break;
        }
        ASSERT_FALSE(key.empty());
        s.current = key;
        RecordDrillAnswer(s, true, 0.0, "", clock.NowSeconds());
        clock.Advance(20);
    }
    EXPECT_EQ(back, kMissGapHands + 1);

    // Right three times: each wait is longer than the one before.
    std::int64_t lastWait = 0;
    for (int right = 1; right <= 3; ++right) {
        SCOPED_TRACE(right);
        ASSERT_EQ(Next(s, clock), missed);
        s.current = missed;
        RecordDrillAnswer(s, true, 0.0, "", clock.NowSeconds());
        const std::int64_t answered = clock.NowSeconds();
        // Not due a second before its time, due at it.
        std::int64_t wait = 0;
        for (const DrillItem& item : s.items) {
            if (item.key == missed) wait = item.due - answered;
        }
        EXPECT_GT(wait, lastWait);
        lastWait = wait;
        clock.Set(answered + wait - 1);
        for (DrillItem& item : s.items) {
            if (item.key != missed) item.due = clock.NowSeconds() + 1'000'000;  // out of the way
        }
        EXPECT_EQ(Next(s, clock), "");
        clock.Advance(1);
    }
    EXPECT_EQ(lastWait, kFirstWaitSeconds * kWaitGrowth * kWaitGrowth);
    EXPECT_EQ(s.score.hands, 1 + kMissGapHands + 3);
    EXPECT_EQ(s.score.missed, 1);
    EXPECT_EQ(s.score.missedRules, std::vector<std::string>{"High pair"});
}

// Among the items due, the one missed last comes first, then the costliest rule's.
TEST(DrillSchedule, TheMissedAndTheCostliestComeFirst) {
    DrillSchedule s;
    AddDrillItem(s, RuleKey("cheap"), 100);
    AddDrillItem(s, RuleKey("dear"), 200);
    const std::map<std::string, RuleTally> rules = {{"cheap", {10, 5, 0.5}},
                                                    {"dear", {10, 2, 3.0}}};
    EXPECT_EQ(NextDrillItem(s, rules, 300)->key, RuleKey("dear"));
    s.items[0].box = 0;
    s.items[1].box = 2;
    EXPECT_EQ(NextDrillItem(s, rules, 300)->key, RuleKey("cheap"));
    EXPECT_EQ(NextDrillItem(s, rules, 99), nullptr);
    EXPECT_EQ(RulesToDrill(rules, 5), (std::vector<std::string>{"dear", "cheap"}));
}

// Stored items are checked like every other record: the good ones read back, the others as none.
TEST(DrillSchedule, ItemTextsReadBackOrNotAtAll) {
    const DrillItem good{HandKey({51, 1, 2, 3, 4}, {5, 6, 7, 8, 9}), 2, 1'800'000'600, 12};
    DrillItem back;
    ASSERT_TRUE(ParseDrillItemText(DrillItemText(good), back));
    EXPECT_EQ(back.key, good.key);
    EXPECT_EQ(back.box, 2);
    EXPECT_EQ(back.due, good.due);
    EXPECT_EQ(back.notBeforeHand, 12);
    ASSERT_TRUE(ParseDrillItemText("0,5,0,rule:4 to a flush", back));
    EXPECT_EQ(RuleOfKey(back.key), "4 to a flush");
    for (const char* bad : {"", "x", "0,5,0,", "0,5,0,rule:", "0,5,0,hand:1 2 3", "-1,5,0,rule:a",
                            "0,5,0,hand:1 1 2 3 4 5 6 7 8 9", "0,5,0,hand:1 2 3 4 5 6 7 8 9 99",
                            "0,5,0,other:thing", "0,,0,rule:a", "99,5,0,rule:a"}) {
        EXPECT_FALSE(ParseDrillItemText(bad, back)) << bad;
    }
}

class DrillDriver final : public HandDriver {
  public:
    const StrategyCard* CardAtHand() override { return card; }
    void PresetHandJudged(bool right) override { verdicts.push_back(right); }
    void DrillOver(const DrillScore& score) override { over.push_back(score); }
    const StrategyCard* card = nullptr;
    std::vector<bool> verdicts;
    std::vector<DrillScore> over;
};

// Drill mode on 9/6 Jacks or Better with its shipped card: a logged error and the rule missed most
// are dealt, no credit moves, each hold ends its hand with a verdict, a miss explains itself by
// the card's rules, and the drill ends after its length with its score.
class DrillMode : public testing_play::MachineTest {};

TEST_F(DrillMode, DealsTheWeakSpotsAndEndsWithTheScore) {
    Load(300, "Jacks or Better", 100, kModeWarning);
    StrategyCard card;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, card));
    // One logged error, and a rule missed often.
    const std::string entry = "1,14,4,20,33,5,6,7,8,9,24,0,0.4000,0.3000";
    store.WriteString(game.ident.statsSection.c_str(), "Error0", entry.c_str(),
                      game.files.gameFile);
    game.skill.rules["Low pair (2-T)"] = {20, 6, 1.5};
    EnterDrillMode(game);
    const std::string logged = HandKey({1, 14, 4, 20, 33}, {5, 6, 7, 8, 9});
    ASSERT_EQ(game.drill.items.size(), 2u);

    DrillDriver driver;
    driver.card = &card;
    class Answers final : public Prompter {
      public:
        bool AskYesNo(std::string_view message) override {
            last = message;
            return true;
        }
        std::string last;
    } answers;
    std::vector<std::string> dealt;
    for (int hand = 0; hand < kDrillLength; ++hand) {
        ASSERT_TRUE(DealPresetHand(game, answers, driver));
        ASSERT_TRUE(game.flow.Holding());
        dealt.push_back(game.drill.current);
        // The first two hands are missed, the rest held by best play.
        const int best = game.cards.bestHold.Bits();
        const int mask = hand < 2 ? (best == 0 ? 31 : 0) : best;
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0 ? 1 : 0;
        answers.last.clear();
        ASSERT_TRUE(DealPresetHand(game, answers, driver));
        EXPECT_TRUE(game.flow.HandOver());  // the next hand waits for the next press
        if (hand < 2) {
            EXPECT_NE(answers.last.find("Best play: rule"), std::string::npos) << answers.last;
        }
        EXPECT_EQ(driver.verdicts.back(), hand >= 2);
    }
    // The costlier first: the rule's fresh hand, then the logged one.
    EXPECT_EQ(dealt[0], RuleKey("Low pair (2-T)"));
    EXPECT_EQ(dealt[1], logged);
    EXPECT_EQ(game.settings.credits, 100);
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    ASSERT_EQ(driver.verdicts.size(), static_cast<std::size_t>(kDrillLength));
    ASSERT_EQ(driver.over.size(), 1u);
    const DrillScore& score = driver.over[0];
    EXPECT_EQ(score.hands, kDrillLength);
    EXPECT_EQ(score.right + score.missed, kDrillLength);
    EXPECT_EQ(score.missed, 2);
    EXPECT_GT(score.cost, 0.0);
    EXPECT_EQ(score.missedRules.front(), "Low pair (2-T)");
    EXPECT_EQ(game.drill.score.hands, 0);  // the next drill starts afresh
    const std::string text = DrillScoreText(score);
    EXPECT_NE(text.find("2 missed"), std::string::npos) << text;
    EXPECT_NE(text.find("Low pair (2-T)"), std::string::npos);

    // The schedule is kept in the game file.
    ASSERT_TRUE(SaveSettings(game, false));
    const std::vector<DrillItem> items = game.drill.items;
    LoadGame(game);
    ASSERT_EQ(game.drill.items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(game.drill.items[i].key, items[i].key);
        EXPECT_EQ(game.drill.items[i].due, items[i].due);
    }
    EXPECT_EQ(game.drill.handsDealt, kDrillLength);
}

}  // namespace
}  // namespace quintor
