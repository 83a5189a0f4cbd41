/*
 * Checks the bonus rounds that follow a poker hand: which hands start one, what prize a draw
 * stands for, and when the winnings reach the credits. A fixture loads a game, then hands the
 * stage code a random function that replays listed numbers and records the bounds asked for. The
 * stage classes act on the shared game state: PhaseStartBonus opens the round, the stage adds to
 * stats.bonusWon as it goes, and the credits move only when the round ends. Calls made outside an
 * open round are expected to be refused.
 */
#include "play/bonus_rounds.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "play/poker_game.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

// A machine after a hand, with a scripted random source that also checks each draw's range.
class BonusRounds : public ::testing::Test {
  protected:
    // Replaces the whole game, so nothing carries over from an earlier case in the same test. The
    // script and the recorded ranges are fixture members and stay as they were. Bet and credits
    // are set after SelectGame so that a test starts from exactly the values passed here.
    void Load(int id, const std::string& name, int bet = 5, int credits = 100) {
        game = PokerGame{};
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "");
        game.files.clock = &clock;
        SelectGame(game, id, name);
        game.settings.bet = bet;
        game.settings.credits.Set(credits);
    }
    // Turns a rank and suit code into a card index. Positions in the two strings are zero-based
    // while FindCard counts from 1, so "KD" looks up rank 13, suit 4 and "AS" rank 1, suit 1.
    int C(const std::string& code) const {
        const std::string ranks = "A23456789TJQK";
        const std::string suits = "SHCD";
        return game.deck.FindCard(static_cast<int>(ranks.find(code[0])) + 1,
                                  static_cast<int>(suits.find(code[1])) + 1);
    }
    // The returned function reads the fixture's queue, not a copy, so a later Script call also
    // changes what an earlier function returns. It must not outlive the fixture.
    BonusRandom Script(std::vector<int> draws) {
        script.assign(draws.begin(), draws.end());
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            if (script.empty()) {
                ADD_FAILURE() << "more draws than scripted";
                // The failure does not stop the test, so a number within the asked range is still
                // returned and the caller can finish.
                return lo;
            }
            const int r = script.front();
            script.pop_front();
            EXPECT_TRUE(lo <= r && r <= hi) << r << " outside " << lo << ".." << hi;
            return r;
        };
    }

    // The game keeps pointers to store and clock. Declared before it, they are destroyed after it.
    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
    std::deque<int> script;
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(BonusRounds, PrizeTablesCoverEveryDrawOnceAndMatchTheirRows) {
    struct Case {
        int draw, spin, target;
    };
    // Both ends of each prize row are tried, where an off-by-one would show. Draws 0 and 201 lie
    // just outside the tables and give a multiplier of 0.
    const Case cases[] = {{1, 8, 1},    {7, 8, 1},    {8, 50, 20},  {10, 50, 20},  {11, 7, 2},
                          {35, 7, 2},   {36, 6, 7},   {65, 6, 7},   {66, 9, 10},   {95, 9, 10},
                          {96, 35, 4},  {125, 35, 4}, {126, 20, 3}, {155, 20, 3},  {156, 15, 5},
                          {185, 15, 5}, {186, 25, 8}, {195, 25, 8}, {196, 30, 15}, {200, 30, 15},
                          {0, 0, 0},    {201, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrizeMultiplier(kSpinPrizes, c.draw), c.spin) << c.draw;
        EXPECT_EQ(PrizeMultiplier(kTargetPrizes, c.draw), c.target) << c.draw;
    }
    for (const PrizeTable* t : {&kSpinPrizes, &kTargetPrizes}) {
        for (int r = 1; r <= 200; ++r) {
            int rows = 0;
            // Adds one for each row holding the draw: a gap would give 0 and an overlap 2.
            for (const PrizeRow& row : *t) rows += row.low <= r && r <= row.high;
            EXPECT_EQ(rows, 1) << r;
        }
    }
}

TEST_F(BonusRounds, TriggersDrawOnceOnlyForTheGamesThatHaveThem) {
    struct Case {
        int id;
        const char* name;
        int draw;  // 0: nothing may be drawn
        BonusTrigger expected;
    };
    // Spin starts on 2 and Target on 149, and each game ignores the other's number.
    const Case cases[] = {
        {354, "Spin Bonus Poker", 2, BonusTrigger::kSpin},
        {354, "Spin Bonus Poker", 149, BonusTrigger::kNone},
        {354, "Spin Bonus Poker", 3, BonusTrigger::kNone},
        {355, "Target Bonus Poker", 149, BonusTrigger::kTarget},
        {355, "Target Bonus Poker", 2, BonusTrigger::kNone},
        {300, "Jacks or Better", 0, BonusTrigger::kNone},
        {352, "Red and Black Poker", 0, BonusTrigger::kNone},
    };
    for (const Case& c : cases) {
        Load(c.id, c.name);
        // Load leaves the ranges alone, so without this the count below would include draws of
        // earlier cases.
        ranges.clear();
        const BonusRandom random = Script(c.draw ? std::vector<int>{c.draw} : std::vector<int>{});
        EXPECT_EQ(DrawBonusTrigger(game, random), c.expected) << c.name << " " << c.draw;
        EXPECT_EQ(ranges.size(), c.draw ? 1u : 0u) << c.name;
        if (!ranges.empty()) {
            EXPECT_EQ(ranges[0], std::make_pair(1, 150));
        }
    }
    struct Hand {
        int id;
        const char* name;
        std::array<const char*, 5> cards;
        bool starts;
    };
    // A hand starts the round when its five cards share a colour: hearts and diamonds, or spades
    // and clubs. A single black ace spoils the third hand, and the last shows that the same red
    // cards do nothing in another game.
    const Hand hands[] = {
        {352, "Red and Black Poker", {"2H", "5D", "9H", "KD", "AH"}, true},
        {352, "Red and Black Poker", {"2S", "5C", "9S", "KC", "AS"}, true},
        {352, "Red and Black Poker", {"2H", "5D", "9H", "KD", "AS"}, false},
        {300, "Jacks or Better", {"2H", "5D", "9H", "KD", "AH"}, false},
    };
    for (const Hand& h : hands) {
        Load(h.id, h.name);
        for (int i = 0; i < 5; ++i) game.cards.hand[i] = C(h.cards[i]);
        EXPECT_EQ(RedBlackTriggered(game), h.starts) << h.name << " " << h.cards[4];
    }
}

TEST_F(BonusRounds, SpinPaysTheLastStepOfTheWheel) {
    Load(354, "Spin Bonus Poker", 5, 100);
    SpinStage spin;
    EXPECT_FALSE(spin.BeginSpin(game));  // no stage yet
    PhaseStartBonus(game, BonusTrigger::kSpin, false);
    ASSERT_TRUE(spin.BeginSpin(game));
    // Only the final step counts: 200 would pay 150 credits, but the closing 9 makes it 250,
    // taking the credits from 100 to 350.
    std::vector<int> draws(kSpinSteps, 200);  // 30 x 5 on the way
    draws.back() = 9;                         // the wheel stops on 8..10: 50 x 5
    const BonusRandom random = Script(draws);
    for (int k = 0; k < kSpinSteps; ++k) spin.Step(game, random);
    EXPECT_EQ(game.stats.bonusWon, 250);
    EXPECT_EQ(game.settings.credits, 100);  // nothing paid before the wheel stops
    spin.Pay(game);
    EXPECT_EQ(game.settings.credits, 350);
    EXPECT_EQ(game.stats.session.bonusCredits, 250);
    EXPECT_EQ(game.stats.game.bonusCredits, 250);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_FALSE(game.flow.InSpin());
    EXPECT_EQ(SpinStepPause(0), 150);
    EXPECT_EQ(SpinStepPause(9), 200);
    EXPECT_EQ(SpinStepPause(29), 400);
}

TEST_F(BonusRounds, TargetPaysTheSumOfTheThreeShotsAndIgnoresRepeats) {
    Load(355, "Target Bonus Poker", 5, 100);
    TargetStage target;
    // Multipliers 1, 20, 2, 15, 4 in order: 5, 100, 10, 75, 20 at a bet of 5.
    target.Start(game, Script({1, 9, 20, 200, 100}));
    PhaseStartBonus(game, BonusTrigger::kTarget, false);
    const int values[] = {5, 100, 10, 75, 20};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(target.Value(i), values[i]);
    EXPECT_TRUE(target.Shoot(game, 3));
    EXPECT_FALSE(target.Shoot(game, 3));  // already shot
    // Targets are numbered 0 to 4, so 5 is refused and uses up no shot.
    EXPECT_FALSE(target.Shoot(game, 5));
    EXPECT_TRUE(target.Shoot(game, 0));
    EXPECT_EQ(game.stats.bonusWon, 80);
    EXPECT_EQ(game.settings.credits, 100);
    // The third shot ends the round and pays the sum at once: 75 + 5 + 100 = 180, with no separate
    // pay call as the spin needs.
    EXPECT_TRUE(target.Shoot(game, 1));
    EXPECT_EQ(game.stats.bonusWon, 180);
    EXPECT_EQ(game.settings.credits, 280);
    EXPECT_EQ(game.stats.game.bonusCredits, 180);
    EXPECT_EQ(game.stats.session.bonusTrys, 1);
    EXPECT_FALSE(game.flow.InTarget());
    EXPECT_FALSE(target.Shoot(game, 2));  // the stage is over
    EXPECT_EQ(target.ShotsTaken(), 3);
}

TEST_F(BonusRounds, RedAndBlackPaysOneBetPerRightGuessAtTheFirstMiss) {
    struct Case {
        std::vector<int> guesses;
        std::vector<int> draws;  // for every guess after the first
        long paid;
    };
    // An even draw is black and an odd one red. In the first case red wins without a draw, 1000
    // makes black right and 2 makes red wrong, so two right guesses at a bet of 5 pay 10.
    const Case cases[] = {
        {{kRedGuess, kBlackGuess, kRedGuess}, {1000, 2}, 10},  // right, right, wrong
        {{kBlackGuess, kRedGuess}, {4}, 5},                    // the first is always right
        {{kRedGuess, kRedGuess, kRedGuess, kBlackGuess}, {3, 999, 5}, 15},
    };
    for (const Case& c : cases) {
        Load(352, "Red and Black Poker", 5, 100);
        RedBlackStage rb;
        EXPECT_EQ(rb.Choose(game, kRedGuess, Script({})), kNoColour);  // no stage yet
        rb.Start(game);
        PhaseStartBonus(game, BonusTrigger::kNone, true);
        // 3 is neither colour. The empty script also proves that a refused guess draws nothing.
        EXPECT_EQ(rb.Choose(game, 3, Script({})), kNoColour);
        const BonusRandom random = Script(c.draws);
        for (std::size_t g = 0; g < c.guesses.size(); ++g) {
            ASSERT_TRUE(game.flow.InRedBlack()) << g;
            const int outcome = rb.Choose(game, c.guesses[g], random);
            // Choose returns the colour that came up, so it equals the guess on all turns but the
            // last.
            EXPECT_EQ(outcome == c.guesses[g], g + 1 < c.guesses.size()) << g;
            EXPECT_EQ(rb.Lit(), outcome);
        }
        EXPECT_FALSE(game.flow.InRedBlack());
        EXPECT_EQ(game.stats.bonusWon, c.paid);
        EXPECT_EQ(game.settings.credits, 100 + c.paid);
        EXPECT_EQ(game.stats.session.bonusCredits, c.paid);
        // Here a try is counted per guess, the missed one included, whereas a whole spin or target
        // round counts as one.
        EXPECT_EQ(game.stats.game.bonusTrys, static_cast<long>(c.guesses.size()));
        // The ranges pile up over the cases, so the later passes check the earlier draws again.
        for (const auto& range : ranges) EXPECT_EQ(range, std::make_pair(2, 1000));
    }
}

}  // namespace
}  // namespace quintor
