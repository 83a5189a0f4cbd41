#include "play/autoplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

// Records the progress texts and percentages, and can request a stop after a chosen number of
// polls.
class RecordingProgress final : public ProgressSink {
  public:
    void Show(const std::string& text, int percent) override {
        percents.push_back(percent);
        texts.push_back(text);
    }
    void Pump() override {
        // The count rises before the comparison, so the request comes on poll cancelAfter + 1. The
        // default is far beyond the polls of these runs.
        if (++polls > cancelAfter) cancelled.store(true);
    }
    std::vector<int> percents;
    std::vector<std::string> texts;
    long polls = 0;
    long cancelAfter = 1L << 40;
};

class AutoplayRun : public ::testing::Test {
  protected:
    AutoplayResult Run(PokerGame& game, ProfileFile& store, const std::string& name, long hands,
                       ProgressSink& progress, std::optional<std::uint32_t> seed = 11,
                       DoubleUpPolicy doubleUp = {}, int handsPerRound = 1) {
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = gameFile;
        game.files.clock = &clock;
        AutoplayOptions options;
        options.gameName = name;
        options.hands = hands;
        options.seeded = seed.has_value();
        options.seed = seed.value_or(0);
        options.doubleUp = doubleUp;
        options.handsPerRound = handsPerRound;
        return Autoplay(game, options, progress);
    }

    // What the counters must say about any completed run, whatever the cards were.
    static void ExpectConsistent(const PokerGame& game, long hands) {
        const Counters& g = game.stats.game;
        EXPECT_EQ(g.handsPlayed, hands);
        EXPECT_EQ(g.creditsPlayed, hands * game.settings.bet);
        long wins = 0;
        long credits = 0;
        const std::vector<PayLine>& lines = game.rules->payTable.lines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PayLine& line = lines[i];
            const long lineWins = game.stats.lineWins[i];
            EXPECT_EQ(game.stats.lineSessionWins[i], lineWins);
            wins += lineWins;
            credits += lineWins *
                       (game.settings.bet == 5 ? line.maxPayout : line.payout * game.settings.bet);
        }
        EXPECT_EQ(g.handsWon, wins);
        EXPECT_EQ(g.creditsWon, credits);
        EXPECT_EQ(game.stats.session.handsPlayed, g.handsPlayed);
        EXPECT_EQ(game.stats.session.creditsWon, g.creditsWon);
        EXPECT_EQ(game.stats.sessionCreditsEntered, game.settings.creditsEntered);
        EXPECT_EQ(game.settings.credits,
                  static_cast<long>(game.settings.creditsEntered / game.settings.coinValue) -
                      g.creditsPlayed + g.creditsWon + g.bonusCredits + g.dblUpCredits -
                      g.dblUpCreditsLost);
        EXPECT_EQ(game.stats.session.bonusCredits, g.bonusCredits);
        EXPECT_EQ(game.stats.session.dblUpTrys, g.dblUpTrys);
        EXPECT_GE(game.settings.credits, 0);
        EXPECT_EQ(game.settings.mode, kModeAutoHold);
        // Between hands (a last win leaves its offer), no stage left open.
        EXPECT_TRUE(game.flow.HandOver() && !game.flow.Busy() && !game.flow.InStage());
        EXPECT_TRUE(PhaseConsistent(game));
    }

    TempDir dir;
    // The figures differ from anything the run should produce, so a total that began at 777 hands,
    // or a balance that began at 999 credits, would show up at once.
    std::string gameFile =
        dir.File("Test.qgm",
                 "[main]\nCredits=999\nCoin=0.25\nBet=5\nMode=1\n\n"
                 "[Jacks or Better(0)]\nHandsPlayed=777\nCreditsPlayed=3885\nElapsedTime=12.00\n");
    ManualClock clock{1700000000};
};

TEST_F(AutoplayRun, PlaysBestPlayAndKeepsTheCountersConsistent) {
    ProfileFile store;
    PokerGame game;
    RecordingProgress progress;
    const AutoplayResult result = Run(game, store, "Jacks or Better", 400, progress);
    ASSERT_TRUE(result.started);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.handsPlayed, 400);
    EXPECT_EQ(result.errorsSeen, 0);
    EXPECT_EQ(game.stats.game.playErrors, 0);
    EXPECT_GT(game.stats.bestER, 0.0);
    // The session figure equals the overall one only if the run cleared both before the first
    // hand.
    EXPECT_DOUBLE_EQ(game.stats.sessionBestER, game.stats.bestER);
    EXPECT_DOUBLE_EQ(game.stats.errCost, 0.0);
    EXPECT_DOUBLE_EQ(game.settings.coinValue, 0.25);  // from the game file
    EXPECT_DOUBLE_EQ(game.stats.elapsedHours, 0.0);
    ExpectConsistent(game, 400);

    // Progress: 0% first, then each whole percentage once, never 100 before the end.
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ(progress.texts.front(), "Hands played...0%");
    EXPECT_EQ(progress.texts.back(), "Hands played...99%");
    // With 400 hands a percentage lasts four hands, so a report repeated within one percentage, or
    // a skipped one, breaks the step of exactly one.
    for (std::size_t i = 1; i < progress.percents.size(); ++i) {
        EXPECT_EQ(progress.percents[i], progress.percents[i - 1] + 1);
    }
    EXPECT_EQ(progress.polls, 800);  // after every deal and every draw

    // The game file keeps the player's figures: only ElapsedTime is zeroed, as a reset does.
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "HandsPlayed", "", 64, gameFile), "777");
    EXPECT_EQ(store.GetString("main", "Credits", "", 64, gameFile), "999");
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "ElapsedTime", "", 64, gameFile), "0.00");
}

TEST_F(AutoplayRun, ASeededRunRepeatsExactlyWhateverTheClockSays) {
    // Separate stores and games keep one run's state from reaching the next; only the game file
    // and the clock are shared.
    ProfileFile store1, store2, store3;
    PokerGame a, b, c;
    SilentProgress quiet;
    EXPECT_EQ(Run(a, store1, "Deuces Wild", 300, quiet, 5).seed, 5u);
    clock.Advance(86400 * 400 + 17);  // the game load seeds its deck from another second
    Run(b, store2, "Deuces Wild", 300, quiet, 5);
    Run(c, store3, "Deuces Wild", 300, quiet, 6);
    EXPECT_EQ(a.stats.game.creditsWon, b.stats.game.creditsWon);
    EXPECT_DOUBLE_EQ(a.stats.bestER, b.stats.bestER);
    EXPECT_EQ(a.deck.order, b.deck.order);
    // A different seed must change the outcome, otherwise the equalities above could hold without
    // the seed being used.
    EXPECT_NE(a.deck.order, c.deck.order);
    EXPECT_NE(a.stats.bestER, c.stats.bestER);
    ExpectConsistent(a, 300);
    ExpectConsistent(c, 300);
    EXPECT_EQ(a.stats.game.playErrors, 0);

    // A run without a seed tells the one it drew, and that seed plays it again.
    ProfileFile store4, store5;
    PokerGame drawn, again;
    // The result carries the seed that was drawn, and passing it back as an explicit seed must
    // rebuild the same deck order and totals.
    const AutoplayResult first = Run(drawn, store4, "Deuces Wild", 200, quiet, std::nullopt);
    clock.Advance(1);
    Run(again, store5, "Deuces Wild", 200, quiet, first.seed);
    EXPECT_EQ(drawn.deck.order, again.deck.order);
    EXPECT_EQ(drawn.stats.game.creditsWon, again.stats.game.creditsWon);
    EXPECT_DOUBLE_EQ(drawn.stats.bestER, again.stats.bestER);
}

TEST_F(AutoplayRun, CancelStopsAfterTheHandInProgress) {
    ProfileFile store;
    PokerGame game;
    RecordingProgress progress;
    // With two polls a hand, six polls cover three hands, so the eighth falls within the fourth.
    // That hand is still finished and counted, which gives 4 hands and not 3.
    progress.cancelAfter = 7;  // the 8th poll comes right after the 4th deal
    const AutoplayResult result = Run(game, store, "Jacks or Better", 1000, progress);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.handsPlayed, 4);
    ExpectConsistent(game, 4);
}

// Rounds of several hands: each round one deal and one best-play hold, every hand counted and
// paid, never a double up (even with a policy that would take one). A game that plays single
// hands, or a count that is no choice, is refused before anything is played.
TEST_F(AutoplayRun, RoundsOfSeveralHandsAreCountedHandByHand) {
    struct Case {
        const char* name;
        int handsPerRound;
        bool started;
    };
    for (const Case& c : {Case{"Jacks or Better", 10, true}, Case{"Deuces Wild", 5, true},
                          Case{"Joker Poker - Kings or Better", 3, true},
                          Case{"One-Eyed Jacks", 3, true}, Case{"Pick Em Poker", 3, false},
                          Case{"Spin Bonus Poker", 5, false}, Case{"Jacks or Better", 4, false}}) {
        SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.handsPerRound));
        ProfileFile store;
        PokerGame game;
        SilentProgress quiet;
        const AutoplayResult result =
            Run(game, store, c.name, 300, quiet, 4, DoubleUpPolicy{1}, c.handsPerRound);
        EXPECT_EQ(result.started, c.started);
        if (!c.started) {
            EXPECT_EQ(result.roundsPlayed, 0);
            EXPECT_EQ(game.stats.session.handsPlayed, 0);
            continue;
        }
        EXPECT_EQ(result.roundsPlayed, 300);
        EXPECT_EQ(result.handsPlayed, 300L * c.handsPerRound);
        EXPECT_EQ(game.stats.game.roundsPlayed, 300);
        EXPECT_EQ(game.stats.session.roundsPlayed, 300);
        ExpectConsistent(game, 300L * c.handsPerRound);
        EXPECT_EQ(result.errorsSeen, 0);
        EXPECT_EQ(result.doubleUps, 0);
        EXPECT_EQ(game.stats.game.dblUpTrys, 0);
    }
}

TEST_F(AutoplayRun, PickEmAndOtherTypesPlayWhole) {
    // The balance and win formulas are the same for each of these games, so one check serves
    // different rules, decks and pay tables.
    for (const char* name : {"Pick Em Poker", "One-Eyed Jacks", "5 Aces Bonus Poker", "Sevens Wild",
                             "Dbl Draw Bonus"}) {
        SCOPED_TRACE(name);
        ProfileFile store;
        PokerGame game;
        SilentProgress quiet;
        const AutoplayResult result = Run(game, store, name, 150, quiet);
        ASSERT_TRUE(result.started);
        ExpectConsistent(game, 150);
        EXPECT_EQ(result.errorsSeen, 0);
    }
}

// The bonus stages are played by their rules and counted; double up only by the policy. A run
// repeats from its seed, stages and all.
TEST_F(AutoplayRun, BonusStagesArePlayedAndCounted) {
    struct Case {
        const char* name;
        long hands;
    };
    for (const Case& c : {Case{"Spin Bonus Poker", 3000}, Case{"Target Bonus Poker", 3000},
                          Case{"Red and Black Poker", 600}}) {
        SCOPED_TRACE(c.name);
        ProfileFile store, store2;
        PokerGame game, again;
        SilentProgress quiet;
        const AutoplayResult result = Run(game, store, c.name, c.hands, quiet, 9);
        ASSERT_TRUE(result.started);
        ExpectConsistent(game, c.hands);
        EXPECT_GT(result.bonusStages, 0);
        EXPECT_EQ(result.doubleUps, 0);
        EXPECT_EQ(game.stats.game.dblUpTrys, 0);
        // One try a spin or a target stage; one a guess, and a Red and Black stage guesses at
        // least twice (the first guess is always right).
        if (std::string(c.name) == "Red and Black Poker") {
            EXPECT_GE(game.stats.game.bonusTrys, 2 * result.bonusStages);
        } else {
            EXPECT_EQ(game.stats.game.bonusTrys, result.bonusStages);
        }
        EXPECT_GT(game.stats.game.bonusCredits, 0);
        Run(again, store2, c.name, c.hands, quiet, 9);
        EXPECT_EQ(again.stats.game.bonusCredits, game.stats.game.bonusCredits);
        EXPECT_EQ(again.settings.credits, game.settings.credits);
    }
}

TEST_F(AutoplayRun, DoubleUpFollowsItsPolicy) {
    ProfileFile store, store2;
    PokerGame never, twice;
    SilentProgress quiet;
    const AutoplayResult none = Run(never, store, "Jacks or Better", 400, quiet, 3);
    EXPECT_EQ(none.doubleUps, 0);
    EXPECT_EQ(never.stats.game.dblUpTrys, 0);

    const AutoplayResult played = Run(twice, store2, "Jacks or Better", 400, quiet, 3, {2});
    ExpectConsistent(twice, 400);
    EXPECT_GT(played.doubleUps, 0);
    // Every stage picks at least once: a tie picks again, a first win doubles once more.
    const Counters& g = twice.stats.game;
    EXPECT_GE(g.dblUpTrys, played.doubleUps);
    EXPECT_GT(g.dblUpsLost, 0);
    EXPECT_GT(g.dblUpCredits + g.dblUpCreditsLost, 0);
    EXPECT_LE(g.dblUpsLost, played.doubleUps);
    EXPECT_TRUE(twice.flow.HandOver() && !twice.flow.InStage());
}

TEST_F(AutoplayRun, AGameWithoutThatTableIsNotPlayed) {
    ProfileFile store;
    PokerGame game;
    SilentProgress quiet;
    // An unknown name must be reported through started instead of playing some other game.
    EXPECT_FALSE(Run(game, store, "No Such Game", 10, quiet).started);
}

// 100,000 hands of Jacks or Better (9/6, known return 99.54%) by best play: no play error, and
// the payout lies within four standard errors of the known return. A hand's payout has a standard
// deviation of about 4.42 bets, so one standard error is 1.4% at this many hands. The best-play
// values added up estimate the same return (about 2.7 bets per hand, 0.86%).
TEST_F(AutoplayRun, JacksOrBetterPaysItsKnownReturn) {
    ProfileFile store;
    PokerGame game;
    SilentProgress quiet;
    const long hands = 100000;
    // The fixed seed makes this statistical check repeatable: it passes or fails the same way on
    // each run of unchanged code.
    const AutoplayResult result = Run(game, store, "Jacks or Better", hands, quiet, 2024);
    EXPECT_EQ(result.errorsSeen, 0);
    EXPECT_EQ(game.stats.game.playErrors, 0);
    ExpectConsistent(game, hands);
    const double n = static_cast<double>(hands);
    const double payout = 100.0 * static_cast<double>(game.stats.game.creditsWon) /
                          static_cast<double>(game.stats.game.creditsPlayed);
    // The tolerance works out at 4 x 442 / 316.2, or about 5.6 percentage points.
    EXPECT_NEAR(payout, 99.54, 4 * 100.0 * 4.42 / std::sqrt(n));
    const double dollarsPlayed = static_cast<double>(game.stats.game.creditsPlayed) * 0.25;
    // The best-play total is in money, so the credits played are converted first: 500,000 credits
    // at 0.25 are 125,000. The tolerance below is narrower, about 3.4 points, because expected
    // values vary less than actual payouts.
    const double bestReturn = 100.0 * game.stats.bestER / dollarsPlayed;
    EXPECT_NEAR(bestReturn, 99.54, 4 * 100.0 * 2.71 / std::sqrt(n));
    std::printf("payout %.2f%%, best-play return %.2f%%, royal flushes %ld\n", payout, bestReturn,
                game.stats.lineWins[0]);
}

}  // namespace
}  // namespace quintor
