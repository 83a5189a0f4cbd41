/*
 * Checks the text of the statistics panes, whose lines hold a label, the session's figure and the
 * game's figure between tabs. One group of tests writes the counters straight into a PokerGame and
 * moves a manual clock, so each percentage, rate and time can be worked out by hand. The other
 * plays losing hands, enters dollars and changes the coin through the machine's own calls, because
 * a coin change touches the meter, the counters and the settings file together. Both read the
 * panes through the same helper, which folds line ends to keep the expected strings short.
 */
#include "play/statistics_text.h"

#include <gtest/gtest.h>

#include <string>

#include "play/deal_or_draw.h"
#include "play/game_settings.h"
#include "play/money.h"
#include "play/play_sequence.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"
#include "tests/play/machine_fixture.h"

namespace quintor {
namespace {

std::string Lines(std::string text) {
    // Easier to read in a failure message: "\r\n" as "|".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the full pair is folded; a lone "\r" or "\n" is copied as it is, so a broken line
        // end still makes a comparison fail. At the last character the compared piece is one
        // character long and cannot match, so nothing is read past the end.
        if (text.compare(i, 2, "\r\n") == 0) {
            out += '|';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A machine that plays no hands: each test sets the counters it needs and reads the panes back.
class StatisticsText : public ::testing::Test {
  protected:
    void SetUp() override {
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "");
        game.files.clock = &clock;
        SelectGame(game, 300, "Jacks or Better");
        // Taken from the same clock the panes use, so the session's playing time starts at zero
        // and grows only when a test calls Advance.
        game.stats.sessionStart = clock.NowSeconds();
    }
    // game holds pointers to store and clock. Members are destroyed in reverse order, so with game
    // declared last those pointers outlive it.
    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
};

// With no hands, attempts or bets the percentages and rates have nothing to divide by; the panes
// must print zeroes there, not the result of a division by zero.
TEST_F(StatisticsText, NothingPlayedShowsZeroes) {
    EXPECT_EQ(Lines(HandsPaneText(game)),
              "\tSession\tGame||Hands Won:\t0\t0|Hands Played:\t0\t0|Pct Hands Won:\t0.00\t0.00|"
              "Total Playing Time (hh:mm):\t0:0\t0:0|Hands Per Hour:\t0\t0|"
              "Dbl Up Attempts:\t0\t0|Dbl Up Attempts Won:\t0\t0|Dbl Up Attempts Lost:\t0\t0|"
              "Dbl Up Attempts Tied:\t0\t0|Pct Dbl Up Attempts Won:\t0.00\t0.00");
    EXPECT_EQ(
        Lines(ErrorsPaneText(game)),
        "Play Errors:\t0\t0|Pct Correct Plays:\t0.0000\t0.0000|Pct Play Errors:\t0.0000\t0.0000|"
        "Best Play Return ($):\t0.0000\t0.0000|Your Return ($):\t0.0000\t0.0000|"
        "Cost of Play Errors ($):\t0.0000\t0.0000|Pct Return:\t0.0000\t0.0000|"
        "Cost in Coins:\t0.0000\t0.0000");
    const std::string table = PayTablePaneText(game, PayTablePaneMode::kFrequency);
    EXPECT_EQ(table.find("ROYAL FLUSH\t0\t0\t\r\n"), table.find("ROYAL FLUSH"));
    EXPECT_NE(table.find("JACKS OR BETTER\t0\t0\t\r\n"), std::string::npos);
}

TEST_F(StatisticsText, FiguresOfAPlayedSession) {
    game.settings.coinValue = 0.25;
    game.stats.session.handsPlayed = 45;
    game.stats.session.handsWon = 20;
    game.stats.game.handsPlayed = 1045;
    game.stats.game.handsWon = 460;
    game.stats.session.dblUpTrys = 12;
    game.stats.session.dblUpsLost = 4;
    game.stats.session.dblUpsTied = 2;
    game.stats.elapsedHours = 2.0;
    // 90 minutes on the clock are the session's 1:30. The game column adds the 2.0 hours kept from
    // earlier sessions and shows 3:30.
    clock.Advance(90 * 60);
    const std::string hands = Lines(HandsPaneText(game));
    EXPECT_NE(hands.find("Hands Played:\t45\t1,045|"), std::string::npos);
    // 20 of 45 hands is 44.44 percent, and 460 of 1,045 is 44.02.
    EXPECT_NE(hands.find("Pct Hands Won:\t44.44\t44.02|"), std::string::npos);
    EXPECT_NE(hands.find("Total Playing Time (hh:mm):\t1:30\t3:30|"), std::string::npos);
    // 45 hands in 1.5 hours make 30. 1,045 hands in 3.5 hours make 298.57, shown as 298: the
    // fraction is cut off, not rounded.
    EXPECT_NE(hands.find("Hands Per Hour:\t30\t298|"), std::string::npos);
    EXPECT_NE(hands.find("Dbl Up Attempts Won:\t8\t0|"), std::string::npos);
    EXPECT_NE(hands.find("Pct Dbl Up Attempts Won:\t50.00\t0.00"), std::string::npos);
    EXPECT_EQ(hands.find("Bonus"), std::string::npos);  // no bonus switch in this table

    // The amounts entered are kept in dollars and divided by the coin for display: 100 / 0.25 is
    // 400 credits and 2,500 / 0.25 is 10,000. The counters set below are already in credits and
    // are shown unscaled.
    game.stats.sessionCreditsEntered = 100;
    game.settings.creditsEntered = 2500;
    game.stats.session.creditsPlayed = 225;
    game.stats.session.creditsWon = 180;
    game.stats.session.dblUpCredits = 40;
    game.stats.session.dblUpCreditsLost = 10;
    game.stats.game.creditsPlayed = 1234567;
    game.stats.game.creditsWon = 1200000;
    // Net gain is won plus double-up won, less double-up lost, less played: 180 + 40 - 10 - 225 =
    // -15. The payout without bonus is 180 / 225 = 80.00 percent; with it, the double-up result
    // counts too: 210 / 225 = 93.33.
    EXPECT_EQ(Lines(CreditsPaneText(game)),
              "Credits Entered:\t400\t10,000|Credits Won:\t180\t1,200,000|"
              "Dbl Up Credits Won:\t40\t0|Dbl Up Credits Lost:\t10\t0|"
              "Credits Played:\t225\t1,234,567|Net Gain:\t-15\t-34,567|"
              "Pct Payout w/o Bonus:\t80.00\t97.20|Pct Payout w/Bonus:\t93.33\t97.20");

    // 3 errors in 45 hands are 6.6667 percent. The player's return is the best return less the
    // cost of the errors, 5.0 - 0.3125 = 4.6875, which is 93.75 percent of the best; the same cost
    // is 0.3125 / 0.25 = 1.25 coins.
    game.stats.session.playErrors = 3;
    game.stats.sessionBestER = 5.0;
    game.stats.sessionErrCost = 0.3125;
    const std::string errors = Lines(ErrorsPaneText(game));
    EXPECT_NE(errors.find("Pct Correct Plays:\t93.3333\t100.0000|"), std::string::npos);
    EXPECT_NE(errors.find("Pct Play Errors:\t6.6667\t0.0000|"), std::string::npos);
    EXPECT_NE(errors.find("Your Return ($):\t4.6875\t0.0000|"), std::string::npos);
    EXPECT_NE(errors.find("Pct Return:\t93.7500\t0.0000|"), std::string::npos);
    EXPECT_NE(errors.find("Cost in Coins:\t1.2500\t0.0000"), std::string::npos);
}

// One hold plays a whole round and an error is counted once for it: the share of correct plays
// is of the rounds (of the hands for counters kept without rounds).
TEST_F(StatisticsText, CorrectPlaysAreOfTheHoldsMade) {
    // The ten-play row tells the two divisors apart: 2 errors in 10 rounds are 20 percent, while
    // over its 100 hands they would be 2. The mixed row has 5 x 1 + 10 x 3 = 35 hands in 15
    // rounds. With rounds at 0 the hands are the divisor: 3 / 30 is 10 percent.
    const struct {
        long hands, rounds, errors;
        const char* correct;
        const char* wrong;
    } cases[] = {
        {45, 45, 3, "93.3333", "6.6667"},    // single hands
        {100, 10, 2, "80.0000", "20.0000"},  // ten-play
        {35, 15, 3, "80.0000", "20.0000"},   // five rounds of one, ten of three
        {30, 0, 3, "90.0000", "10.0000"},    // a file of counters without rounds
    };
    for (const auto& c : cases) {
        game.stats.session.handsPlayed = c.hands;
        game.stats.session.roundsPlayed = c.rounds;
        game.stats.session.playErrors = c.errors;
        // The same counters go into both columns, so one expected figure checks the session and
        // the game.
        game.stats.game = game.stats.session;
        const std::string errors = Lines(ErrorsPaneText(game));
        EXPECT_NE(
            errors.find(std::string("Pct Correct Plays:\t") + c.correct + "\t" + c.correct + "|"),
            std::string::npos)
            << errors;
        EXPECT_NE(errors.find(std::string("Pct Play Errors:\t") + c.wrong + "\t" + c.wrong + "|"),
                  std::string::npos)
            << errors;
    }
}

TEST_F(StatisticsText, PayTablePaneModes) {
    game.settings.bet = 5;
    game.stats.game.creditsWon = 8000;
    game.stats.game.handsPlayed = 40000;
    // One royal flush in the game and none in the session. At a bet of 5 it accounts for 4,000 of
    // the 8,000 credits won, hence 50.00 percent, and for one hand in 40,000. The session column
    // must stay a plain 0 in both modes, without a ratio to zero wins.
    game.stats.lineWins[0] = 1;
    const std::string ret = PayTablePaneText(game, PayTablePaneMode::kPercentOfReturn);
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with the heading.
    EXPECT_EQ(ret.rfind("Jacks or Better\tSession\tGame\r\n========================\r\n", 0), 0u);
    EXPECT_NE(ret.find("ROYAL FLUSH\t0\t50.00\t\r\n"), std::string::npos);
    const std::string freq = PayTablePaneText(game, PayTablePaneMode::kFrequency);
    EXPECT_NE(freq.find("ROYAL FLUSH\t0\t1:40,000.00\t\r\n"), std::string::npos);
    game.stats.lineSessionWins[0] = 2;
    const std::string hands = PayTablePaneText(game, PayTablePaneMode::kHands);
    EXPECT_NE(hands.find("ROYAL FLUSH\t2\t1\t\r\n"), std::string::npos);
}

// Every money figure of the statistics is in credits of the machine's coin, however often the
// coin changed: the dollars entered are shown at the coin, and the credits played and won are
// brought to it once, at the change.
class StatisticsAcrossCoins : public testing_play::MachineTest {
  protected:
    // A losing hand of five coins, all five cards drawn.
    void LoseHand() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on to its own checks.
        ASSERT_TRUE(StartHand(game));
        Stack({"2S", "7H", "9C", "JD", "4S", "3H", "8C", "TD", "5S", "6D"});
        DealOrDraw(game);
        game.cards.held = {0, 0, 0, 0, 0};
        ASSERT_EQ(DealOrDraw(game), 0);
        EndHand(game);
    }
    std::string CreditsLine(const char* label) {
        const std::string text = Lines(CreditsPaneText(game));
        const std::size_t at = text.find(label);
        return at == std::string::npos ? "<none>" : text.substr(at, text.find('|', at) - at);
    }
};

TEST_F(StatisticsAcrossCoins, EnteredPlayedAndWonShareTheCoinOfTheMachine) {
    // $200 + $200 at 25 cents with a coin switch between: 1,600 credits entered.
    Load(300, "Jacks or Better", 0);
    LoadSettings(game);
    ASSERT_TRUE(ConvertCoin(game, 0.25));
    ASSERT_TRUE(EnterDollars(game, 200));
    ASSERT_TRUE(ConvertCoin(game, 1.00));
    ASSERT_TRUE(ConvertCoin(game, 0.25));
    ASSERT_TRUE(EnterDollars(game, 200));
    // The figure comes from the $400 in total, 400 / 0.25 = 1,600, so the detour through the $1
    // coin costs nothing.
    EXPECT_EQ(CreditsLine("Credits Entered:"), "Credits Entered:\t1,600\t1,600");
}

TEST_F(StatisticsAcrossCoins, PlayedCreditsFollowTheCoinAndAreSavedWithIt) {
    // $100 at 25 cents, eight hands (40 credits, $10), then a switch to $1: 100 entered beside 10
    // played, and the meter holds what the figures say is left.
    Load(300, "Jacks or Better", 0);
    LoadSettings(game);
    ASSERT_TRUE(ConvertCoin(game, 0.25));
    ASSERT_TRUE(EnterDollars(game, 100));
    for (int i = 0; i < 8; ++i) LoseHand();
    EXPECT_EQ(CreditsLine("Credits Played:"), "Credits Played:\t40\t40");
    ASSERT_TRUE(ConvertCoin(game, 1.00));
    EXPECT_EQ(CreditsLine("Credits Entered:"), "Credits Entered:\t100\t100");
    // 40 credits at 25 cents are $10, which is 10 credits at $1. The meter follows in the same
    // way: 400 - 40 = 360 quarters become 90.
    EXPECT_EQ(CreditsLine("Credits Played:"), "Credits Played:\t10\t10");
    EXPECT_EQ(game.settings.credits, 100 - 10);
    LoseHand();
    EXPECT_EQ(CreditsLine("Credits Played:"), "Credits Played:\t15\t15");

    // Saved with the coin they are counted in, and read back in the coin of the machine.
    ASSERT_TRUE(SaveSettings(game, false));
    EXPECT_EQ(store.GetString(game.ident.statsSection, "StatsCoin", "", 16, game.files.gameFile),
              "1.00");
    // Makes the machine's coin differ from the coin the counters were saved in, so loading has to
    // convert them: 15 credits at $1.00 become 15 / 0.05 = 300.
    store.WriteString("main", "Coin", "0.05", game.files.gameFile);
    PokerGame again;
    again.files = game.files;
    SelectGame(again, 300, "Jacks or Better");
    LoadSettings(again);
    EXPECT_EQ(again.stats.game.creditsPlayed, 300);  // $15 at 5 cents
    // Held in dollars, so the change of coin leaves it alone.
    EXPECT_EQ(again.settings.creditsEntered, 100);
}

TEST_F(StatisticsAcrossCoins, AFileFromBeforeTheStatsCoinCountsInItsOwnCoin) {
    Load(300, "Jacks or Better", 0);
    store.WriteString("main", "Coin", "0.50", game.files.gameFile);
    // The counter is written without a StatsCoin beside it. It is then taken to be in the file's
    // own coin, so 77 is read back unscaled.
    store.WriteString(game.ident.statsSection.c_str(), "CreditsPlayed", "77", game.files.gameFile);
    SelectGame(game, 300, "Jacks or Better");
    LoadSettings(game);
    EXPECT_EQ(game.stats.game.creditsPlayed, 77);
}

TEST(HoursTextTest, WholeHoursAndMinutes) {
    EXPECT_EQ(HoursText(0.0), "0:0");
    EXPECT_EQ(HoursText(1.5), "1:30");
    EXPECT_EQ(HoursText(2.0 + 5.0 / 60.0), "2:5");
    // Many of these minute counts have no exact value as a fraction of an hour, so cutting off the
    // product could show a minute too few. The loop checks each minute from 0:0 to 9:59; minutes
    // below ten carry no leading zero.
    for (int minutes = 0; minutes < 600; ++minutes) {
        EXPECT_EQ(HoursText(minutes / 60.0),
                  std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60));
    }
}

}  // namespace
}  // namespace quintor
