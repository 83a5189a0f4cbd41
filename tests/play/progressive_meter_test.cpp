// The progressive royal on the machine: what a royal pays at and below five coins, how the meter
// grows and resets, the hold values at the meter, and its keys in the game file.
#include "play/progressive_meter.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/progress_sink.h"
#include "game/hold_mask.h"
#include "game_analysis/strategy_cache.h"
#include "machine_fixture.h"
#include "play/autoplay.h"
#include "play/game_analysis_input.h"
#include "play/game_settings.h"
#include "play/hand_analysis.h"
#include "play/hand_analysis_setup.h"
#include "play/hand_sequence.h"
#include "play/hold_tables.h"
#include "play/play_check.h"
#include "play/record_codec.h"

namespace quintor {
namespace {

ProgressiveMeter Meter(double dollars, double reset, double sharePercent) {
    ProgressiveMeter m;
    m.on = true;
    m.micros = MeterMicrosOf(dollars);
    m.resetMicros = MeterMicrosOf(reset);
    m.share = static_cast<int>(sharePercent * 100.0 + 0.5);
    return m;
}

class Progressive : public testing_play::MachineTest {
  protected:
    // 7/5 Jacks or Better at a quarter, the meter as given.
    void LoadAtMeter(const ProgressiveMeter& meter, int bet = 5) {
        Load(300, "Jacks or Better", 10000);
        SelectGame(game, 300, "Jacks or Better", 4);
        game.settings.coinValue = 0.25;
        game.settings.bet = bet;
        SetMeter(game, meter);
    }
    // Deals four to the royal in spades with the ten coming; holds them and draws.
    void PlayRoyal() {
        Stack({"AS", "KS", "QS", "JS", "2D", "TS", "9H", "4D", "5C", "6S"});
        HandDriver driver;
        ASSERT_TRUE(DealStandardHand(game, driver));
        game.cards.held = {1, 1, 1, 1, 0};
        YesPrompter yes;
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
    }
    YesPrompter yes;
};

TEST_F(Progressive, TheRoyalPaysTheMeterAtFiveCoinsAndResetsItBelowFiveThePayGrows) {
    struct Case {
        int bet;
        double meter;
        long paid;          // the royal's pay
        double meterAfter;  // dollars
    };
    // A quarter bet five times feeds 1.25 cents at 1%.
    const Case cases[] = {
        {5, 1220.00, 4880, 500.00},    // $1,220.0125 pays its whole 4,880 credits
        {5, 1220.23, 4880, 500.00},    // 4,880.97 credits fed: the part of a credit left out
        {4, 1220.00, 1000, 1220.01},   // four coins: 250 a coin, the meter keeps growing
        {1, 3000.00, 250, 3000.0025},  // one coin: 250, a quarter of a cent fed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        LoadAtMeter(Meter(c.meter, 500.0, 1.0), c.bet);
        const long before = game.settings.credits;
        PlayRoyal();
        EXPECT_EQ(game.cards.lastWin, c.paid);
        EXPECT_EQ(game.settings.credits, before - c.bet + c.paid);
        EXPECT_NEAR(MeterDollars(game.progressive.meter.micros), c.meterAfter, 1e-9);
        // After the reset the royal pays the reset value, and the table's own rules stay apart.
        EXPECT_EQ(TableRulesOf(game).LinePay(0, 5), 4000);
        EXPECT_EQ(MeterRoyalOf(game),
                  MeterRoyalCredits(game.progressive.meter.micros, game.settings.coinValue));
    }
}

TEST_F(Progressive, WithoutAMeterTheTablesOwnPayAndRulesStand) {
    LoadAtMeter(ProgressiveMeter{});
    PlayRoyal();
    EXPECT_EQ(game.cards.lastWin, 4000);
    EXPECT_EQ(game.rules, TableRulesPtrOf(game));
    EXPECT_EQ(MeterRoyalOf(game), 0);
    // A meter switched off gives the table's own rules back.
    SetMeter(game, Meter(2000.0, 1000.0, 0.5));
    EXPECT_EQ(MeterRoyalOf(game), 8000);
    SetMeter(game, ProgressiveMeter{});
    EXPECT_EQ(MeterRoyalOf(game), 0);
    EXPECT_EQ(game.rules->LinePay(0, 5), 4000);
}

TEST_F(Progressive, TheHoldValuesAfterADealAreThoseOfATableThatPaysTheMeter) {
    // Kings with three to the royal: the pair at the table's own royal, the royal draw at $5,000.
    for (const double meter : {0.0, 5000.0}) {
        SCOPED_TRACE(meter);
        LoadAtMeter(meter > 0.0 ? Meter(meter, 0.0, 0.0) : ProgressiveMeter{});
        Stack({"KS", "QS", "JS", "KD", "4C", "TS", "9H", "4D", "5C", "6S"});
        HandDriver driver;
        ASSERT_TRUE(DealStandardHand(game, driver));
        const int pair = HoldBit(0) | HoldBit(3);
        const int royalDraw = HoldBit(0) | HoldBit(1) | HoldBit(2);
        EXPECT_EQ(game.cards.bestHold.Bits(), meter > 0.0 ? royalDraw : pair);

        // The same hand on a table whose royal pays the meter's credits at five coins.
        PokerGame user = game;
        PayTable table = TableRulesOf(game).payTable;
        table.lines[0].maxPayout = meter > 0.0 ? 20000 : 4000;
        user.rules = WithPayTable(TableRulesOf(game), table);
        user.progressive = ProgressiveState{};
        user.holdTables = nullptr;
        AnalyzeDealtHand(user);
        for (int m = 0; m < kHoldMasks; ++m) {
            EXPECT_DOUBLE_EQ(game.holds.holdValue[m], user.holds.holdValue[m]) << m;
        }
    }
}

TEST_F(Progressive, HandAnalysisValuesTheDealtHandAtTheMachinesMeter) {
    LoadAtMeter(Meter(5000.0, 0.0, 0.0));
    Stack({"KS", "QS", "JS", "KD", "4C", "TS", "9H", "4D", "5C", "6S"});
    HandDriver driver;
    ASSERT_TRUE(DealStandardHand(game, driver));
    // A meter the game file does not hold yet (set without writing it): the analysis takes the
    // machine's own.
    SetMeter(game, Meter(6000.0, 0.0, 0.0), false);
    AnalyzeDealtHand(game);
    PokerGame analysis;
    analysis.files = game.files;
    PrepareHandAnalysis(analysis, game);
    AnalyzeHand(analysis, false);
    EXPECT_EQ(MeterRoyalOf(analysis), 24000);
    EXPECT_EQ(analysis.cards.bestHold, game.cards.bestHold);
    for (int m = 0; m < kHoldMasks; ++m) {
        EXPECT_DOUBLE_EQ(analysis.holds.holdValue[m], game.holds.holdValue[m]) << m;
    }
}

TEST_F(Progressive, TheMeterIsKeptPerTableInTheGameFile) {
    LoadAtMeter(Meter(1234.56, 750.0, 1.5));
    for (int hand = 0; hand < 3; ++hand) {
        Stack({"2S", "7H", "9C", "JD", "4S", "TS", "9H", "4D", "5C", "6S"});
        HandDriver driver;
        ASSERT_TRUE(DealStandardHand(game, driver));
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
    }
    const ProgressiveMeter grown = game.progressive.meter;
    EXPECT_EQ(grown.micros, MeterMicrosOf(1234.56) + 3 * 5 * 25 * 150);
    ASSERT_TRUE(SaveSettings(game, false));

    PokerGame again;
    again.files = game.files;
    SelectGame(again, 300, "Jacks or Better", 4);
    LoadSettings(again);
    EXPECT_EQ(again.progressive.meter, grown);
    EXPECT_EQ(MeterRoyalOf(again), MeterRoyalCredits(grown.micros, again.settings.coinValue));
    // Another table of the game has no meter of its own yet: its fixed royal.
    SelectGame(again, 300, "Jacks or Better", 0);
    EXPECT_FALSE(again.progressive.meter.on);
    EXPECT_EQ(MeterRoyalOf(again), 0);

    // Values a file may hold that the meter cannot: each reads as no meter, 0 or 0%.
    struct Bad {
        const char* key;
        const char* value;
    };
    const Bad bad[] = {{"Progressive", "7"}, {"ProgMeter", "-5"}, {"ProgMeter", "1e300"},
                       {"ProgReset", "abc"}, {"ProgShare", "50"}, {"ProgShare", "nan"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::string(b.key) + "=" + b.value);
        SetMeter(game, Meter(1000.0, 500.0, 1.0));
        store.WriteString("Jacks or Better(4)", b.key, b.value, game.files.gameFile);
        PokerGame read;
        read.files = game.files;
        SelectGame(read, 300, "Jacks or Better", 4);
        ProgressiveMeter expected = Meter(1000.0, 500.0, 1.0);
        const std::string key = b.key;
        if (key == "Progressive") expected.on = false;
        if (key == "ProgMeter") expected.micros = 0;
        if (key == "ProgReset") expected.resetMicros = 0;
        if (key == "ProgShare") expected.share = 0;
        EXPECT_EQ(read.progressive.meter, expected);
    }
}

TEST_F(Progressive, AutoplayPlaysAtTheMeterOfTheGameFileAndLeavesTheFileAlone) {
    LoadAtMeter(Meter(2000.0, 1000.0, 1.0));
    PokerGame analysis;
    analysis.files.store = game.files.store;
    analysis.files.settingsFile = game.files.settingsFile;
    analysis.files.gameFile = game.files.gameFile;
    analysis.files.clock = game.files.clock;
    AutoplayOptions options;
    options.gameName = "Jacks or Better";
    options.table = 4;
    options.hands = 400;
    options.handsPerRound = 3;
    options.seeded = true;
    options.seed = 5;
    SilentProgress quiet;
    const AutoplayResult result = Autoplay(analysis, options, quiet);
    ASSERT_EQ(result.handsPlayed, 1200);
    // No royal in this seeded run: every coin of the 1,200 hands fed the meter 1%.
    ASSERT_EQ(analysis.stats.lineWins[0], 0);
    const std::int64_t coinCents = CoinCentsOf(analysis.settings.coinValue);
    EXPECT_EQ(analysis.progressive.meter.micros,
              MeterMicrosOf(2000.0) + 1200 * analysis.settings.bet * coinCents * 100);
    EXPECT_EQ(MeterRoyalOf(analysis),
              MeterRoyalCredits(analysis.progressive.meter.micros, analysis.settings.coinValue));
    EXPECT_EQ(store.GetString("Jacks or Better(4)", "ProgMeter", "", 40, game.files.gameFile),
              "2000.000000");
}

TEST_F(Progressive, CardsMadeAtAMeterAreKeptApartFromTheTablesOwnAndSaySo) {
    LoadAtMeter(ProgressiveMeter{});
    const std::string settings = dir.File("Quintor.ini", "");
    auto inputOf = [&] {
        GameAnalysisInput input = AnalysisInputOf(game);
        input.settingsFile = settings;
        return input;
    };
    auto cardFor = [](const GameAnalysisInput& input, double pct) {
        StrategyCard card;
        card.status = CardStatus::kReady;
        card.gameName = input.gameName;
        card.tableIndex = 4;
        card.tableKey = StrategyTableKey(input);
        card.optimalReturnPct = pct;
        return card;
    };
    const GameAnalysisInput fixed = inputOf();
    ASSERT_TRUE(SaveCachedCard(fixed, 4, cardFor(fixed, 97.3)));
    EXPECT_EQ(MeterCardNote(game), "");

    SetMeter(game, Meter(1220.0, 500.0, 0.0));
    const GameAnalysisInput atMeter = inputOf();
    EXPECT_EQ(atMeter.meterRoyal, 4880);
    StrategyCard read;
    EXPECT_FALSE(LoadCachedCard(atMeter, 4, read));
    ASSERT_TRUE(SaveCachedCard(atMeter, 4, cardFor(atMeter, 99.1)));
    // Each card in a section of its own: the table's card is still there.
    ProfileFile reader;
    const std::string cache = StrategyCacheFile(fixed);
    EXPECT_EQ(reader.GetString("Jacks or Better(4)", "Optimal", "", 80, cache),
              "97.299999999999997");
    EXPECT_EQ(reader.GetString("Jacks or Better(4) royal 4880", "Optimal", "", 80, cache),
              "99.099999999999994");
    EXPECT_EQ(MeterCardNote(game),
              "Made for a progressive royal flush of 4,880 credits at five coins: a meter of "
              "$1,220.00 at $0.25.");
}

}  // namespace
}  // namespace quintor
