// The skill records: hands graded by the rule of the table's strategy card, luck against skill on
// the same replacement cards, and both kept in the game file.
#include "play/skill_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "game_analysis/strategy_cache.h"
#include "machine_fixture.h"
#include "play/autoplay.h"
#include "play/error_log_text.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/machine.h"
#include "play/multi_hand_round.h"
#include "play/skill_rows.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

class CardDriver final : public HandDriver {
  public:
    const StrategyCard* CardAtHand() override { return card; }
    const StrategyCard* card = nullptr;
};

class SkillRecord : public testing_play::MachineTest {
  protected:
    // One hand: dealt, held by `hold` (a mask of the dealt hand's places), drawn.
    template <class Hold>
    void PlayHand(CardDriver& driver, Hold hold) {
        ASSERT_TRUE(DealStandardHand(game, driver));
        const int mask = hold(game);
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0 ? 1 : 0;
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
        if (game.settings.credits < RoundBet(game)) game.settings.credits.Set(1000);
    }
    YesPrompter yes;
};

// A scripted deck: the player holds the jacks and a kicker, best play the jacks alone; both draw
// from the same replacement cards in order, so the player's two cards are best play's first two.
TEST_F(SkillRecord, LuckComparesTheHoldWithBestPlayOnTheSameCards) {
    Load(300, "Jacks or Better", 100, kModeCasino);
    game.settings.coinValue = 0.25;
    Stack({"JH", "JS", "4C", "KD", "2S", "9H", "8H", "8C", "3D", "6S"});
    CardDriver driver;
    PlayHand(driver, [](const PokerGame&) { return HoldBit(0) | HoldBit(1) | HoldBit(2); });
    // Yours: JH JS 4C 9H 8H, a pair of jacks, 5 credits. Best play: JH JS 9H 8H 8C, two pair, 10.
    EXPECT_EQ(game.cards.lastWin, 5);
    const LuckTally& luck = game.skill.luck;
    EXPECT_EQ(luck.hands, 1);
    EXPECT_DOUBLE_EQ(luck.won, 1.25);
    EXPECT_DOUBLE_EQ(luck.bestWon, 2.50);
    // A high pair returns 1.5365 a coin in 9/6 Jacks or Better: five quarters bet.
    EXPECT_NEAR(luck.bestReturn, 1.5365 * 1.25, 1e-4);
    EXPECT_LT(luck.heldReturn, luck.bestReturn);
    EXPECT_EQ(game.cards.bestHold.Bits(), HoldBit(0) | HoldBit(1));
    // Without a card nothing is graded by rule; the session has the same luck as all time.
    EXPECT_TRUE(game.skill.rules.empty());
    EXPECT_DOUBLE_EQ(game.skill.sessionLuck.bestWon, luck.bestWon);
}

// Best play held on every hand (AutoHold): what best play would have won on the same cards is
// what was won, hand for hand, over a long seeded run; autoplay itself records nothing.
TEST_F(SkillRecord, BestPlayOnTheSameCardsIsWhatBestPlayWon) {
    Load(302, "Double Bonus Poker", 1000, kModeAutoHold);
    game.deck.SeedWith(20270103);
    CardDriver driver;
    for (int h = 0; h < 3000; ++h) {
        PlayHand(driver, [](const PokerGame& g) { return g.cards.bestHold.Bits(); });
    }
    const LuckTally& luck = game.skill.luck;
    EXPECT_EQ(luck.hands, 3000);
    EXPECT_NEAR(luck.bestWon, luck.won, 1e-9);
    EXPECT_NEAR(luck.won, game.stats.game.creditsWon * game.settings.coinValue, 1e-9);
    EXPECT_NEAR(luck.heldReturn, luck.bestReturn, 1e-9);
    EXPECT_GT(luck.won, 0.0);

    Machine machine;
    machine.State().files = game.files;
    SilentProgress quiet;
    AutoplayOptions options;
    options.gameName = "Double Bonus Poker";
    options.hands = 500;
    options.seeded = true;
    options.seed = 7;
    ASSERT_TRUE(machine.Autoplay(options, quiet).started);
    EXPECT_EQ(machine.View().skill.luck.hands, 0);
    EXPECT_TRUE(machine.View().skill.rules.empty());
}

// Rounds of ten hands: luck against skill counts every hand of the round, what was won is the
// rounds' pay, and best play's result is taken on each hand's own replacement cards, so with best
// play held it is what was won; a player who throws a card of best play away falls short of it.
TEST_F(SkillRecord, LuckCountsEveryHandOfARound) {
    struct Case {
        const char* name;
        bool bestHeld;  // else best play with one place changed every other round
    };
    for (const Case& c : {Case{"best play", true}, Case{"a card off every other round", false}}) {
        SCOPED_TRACE(c.name);
        Load(300, "Jacks or Better", 1000, kModeCasino);
        ASSERT_TRUE(SetHandsPerRound(game, 10));
        game.deck.SeedWith(20270103);
        CardDriver driver;
        constexpr int kRounds = 400;
        double roundsWon = 0.0;
        double held = 0.0;
        double best = 0.0;
        for (int r = 0; r < kRounds; ++r) {
            const bool off = !c.bestHeld && r % 2 == 0;
            PlayHand(driver, [off, r](const PokerGame& g) {
                const int bits = g.cards.bestHold.Bits();
                return off ? bits ^ HoldBit(r % 5) : bits;
            });
            ASSERT_EQ(game.round.hands, 10);
            roundsWon += static_cast<double>(game.round.win) * game.settings.coinValue;
            held += game.holds.holdValue[PlayerHoldMask(game).Bits()] * 10;
            best += game.holds.bestValue * 10;
        }
        const LuckTally& luck = game.skill.luck;
        EXPECT_EQ(luck.hands, kRounds * 10);
        EXPECT_EQ(luck.hands, game.stats.game.handsPlayed);
        EXPECT_NEAR(luck.won, roundsWon, 1e-6);
        EXPECT_NEAR(luck.won, game.stats.game.creditsWon * game.settings.coinValue, 1e-6);
        EXPECT_NEAR(luck.heldReturn, held, 1e-6);
        EXPECT_NEAR(luck.bestReturn, best, 1e-6);
        EXPECT_GT(luck.won, 0.0);
        if (c.bestHeld) {
            EXPECT_NEAR(luck.bestWon, luck.won, 1e-9);
            EXPECT_NEAR(luck.heldReturn, luck.bestReturn, 1e-6);
        } else {
            EXPECT_GT(luck.bestWon, luck.won);
            EXPECT_LT(luck.heldReturn, luck.bestReturn);
        }
        EXPECT_NEAR(game.skill.sessionLuck.bestWon, luck.bestWon, 1e-9);
    }
}

// Warning mode with the shipped card of 9/6 Jacks or Better and a player who throws away the
// hand's best card every third hand, on one hand and on rounds of ten: the misses and their cost
// by rule add up to the error log and its cost over the same rounds (a round's miss costs all
// its hands), every round faces one rule, the session counts every hand, and the records come
// back from the game file.
TEST_F(SkillRecord, MissesByRuleAddUpToTheErrorLog) {
    for (const int hands : {1, 10}) {
        SCOPED_TRACE(hands);
        Load(300, "Jacks or Better", 1000, kModeWarning);
        ASSERT_TRUE(SetHandsPerRound(game, hands));
        StrategyCard card;
        ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, card)) << "no shipped card";
        game.deck.SeedWith(11);
        CardDriver driver;
        driver.card = &card;
        // Few enough that the log keeps every miss.
        constexpr int kRounds = 270;
        for (int h = 0; h < kRounds; ++h) {
            PlayHand(driver, [h](const PokerGame& g) {
                const int best = g.cards.bestHold.Bits();
                return h % 3 == 0 ? best ^ HoldBit(h % 5) : best;
            });
        }
        const SkillRecords& skill = game.skill;
        const RuleTally total = TotalOf(skill.rules);
        EXPECT_EQ(total.faced, kRounds);
        EXPECT_EQ(total.missed, game.stats.game.playErrors);
        EXPECT_GT(total.missed, kRounds / 4);
        EXPECT_NEAR(total.cost, game.stats.errCost, 1e-9);
        EXPECT_EQ(skill.session.hands, kRounds * hands);
        EXPECT_EQ(skill.session.hands, game.stats.game.handsPlayed);
        EXPECT_NEAR(skill.session.cost, total.cost, 1e-9);
        EXPECT_GT(skill.rules.size(), 5u);
        for (const auto& [rule, tally] : skill.rules) EXPECT_LE(tally.missed, tally.faced) << rule;
        // The error log's entries: their costs, hands x the hand's, are the same misses'.
        double logged = 0.0;
        int entries = 0;
        for (int i = 0; i < kErrorLogSize; ++i) {
            const std::string e = store.GetString(
                game.ident.statsSection, "Error" + std::to_string(i), "", 256, game.files.gameFile);
            if (e.empty()) break;
            PlayErrorEntry entry;
            ASSERT_TRUE(ParsePlayErrorEntry(game, e, entry)) << e;
            EXPECT_EQ(ReadErrorHands(game, i, entry), hands);
            const std::size_t last = e.rfind(','), before = e.rfind(',', last - 1);
            logged += (std::stod(e.substr(before + 1)) - std::stod(e.substr(last + 1))) * hands;
            ++entries;
        }
        ASSERT_EQ(entries, total.missed);
        EXPECT_NEAR(logged, total.cost, entries * hands * 1e-4);
        const std::vector<RuleRow> rows = CostliestFirst(skill.rules);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GE(rows[i - 1].tally.cost, rows[i].tally.cost);
        }

        ASSERT_TRUE(SaveSettings(game, false));
        const SkillRecords saved = game.skill;
        clock.Advance(3600);
        LoadGame(game);
        EXPECT_TRUE(game.skill.sessionRules.empty());
        ASSERT_EQ(game.skill.rules.size(), saved.rules.size());
        for (const auto& [rule, tally] : saved.rules) {
            const RuleTally& back = game.skill.rules.at(rule);
            EXPECT_EQ(back.faced, tally.faced) << rule;
            EXPECT_EQ(back.missed, tally.missed) << rule;
            EXPECT_NEAR(back.cost, tally.cost, 1e-4) << rule;
        }
        ASSERT_EQ(game.skill.sessions.size(), 1u);
        EXPECT_EQ(game.skill.sessions[0].hands, kRounds * hands);
        EXPECT_GT(game.skill.session.start, game.skill.sessions[0].start);
        EXPECT_EQ(game.skill.luck.hands, kRounds * hands);
    }
}

// A game file is a user document: each damaged record reads as none, the others as written.
TEST_F(SkillRecord, DamagedRecordsReadAsNone) {
    Load(300, "Jacks or Better");
    const std::string& s = game.ident.statsSection;
    const std::string& file = game.files.gameFile;
    struct Case {
        const char* key;
        const char* value;
        bool kept;
    };
    const Case cases[] = {
        {"SkillRule0", "10,3,1.5000,High pair (J-A)", true},
        {"SkillRule1", "3,4,1.0,more missed than faced", false},
        {"SkillRule2", "-1,0,0.0,negative", false},
        {"SkillRule3", "5,1,nan,not a number", false},
        {"SkillRule4", "5,1,1e400,too large", false},
        {"SkillRule5", "5,1,0.5,", false},
        {"SkillRule6", "5,1,0.5", false},
        {"SkillRule7", "10,3,1.5000,High pair (J-A)", false},  // the same rule again
        {"SkillRule8", "99999999999999999999,1,0.5,too many", false},
        {"SkillSession0", "1700000000,25,4,0.7500", true},
        {"SkillSession1", "1700000001,0,0,0.0", false},
        {"SkillSession2", "x,1,1,1", false},
        {"Luck", "20,12.5,14.25,", false},
    };
    for (const Case& c : cases) store.WriteString(s.c_str(), c.key, c.value, file);
    LoadGame(game);
    ASSERT_EQ(game.skill.rules.size(), 1u);
    EXPECT_EQ(game.skill.rules.at("High pair (J-A)").missed, 3);
    ASSERT_EQ(game.skill.sessions.size(), 1u);
    EXPECT_EQ(game.skill.sessions[0].hands, 25);
    EXPECT_EQ(game.skill.luck.hands, 0);

    store.WriteString(s.c_str(), "Luck", "20,12.5000,14.2500,13.1000,13.4000", file);
    LoadGame(game);
    EXPECT_EQ(game.skill.luck.hands, 20);
    EXPECT_DOUBLE_EQ(game.skill.luck.bestWon, 14.25);
    // Written back, the damaged entries are gone and the good ones stay.
    ASSERT_TRUE(SaveSettings(game, false));
    for (const Case& c : cases) {
        const std::string back = store.GetString(s, c.key, "-", 256, file);
        if (c.kept) {
            EXPECT_EQ(back, c.value) << c.key;
        } else if (std::string(c.key) != "Luck") {
            EXPECT_NE(back, c.value) << c.key;
        }
    }
}

}  // namespace
}  // namespace quintor
