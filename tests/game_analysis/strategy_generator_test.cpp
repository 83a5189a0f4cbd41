#include "game_analysis/strategy_generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/game_analysis/strategy_cards_fixture.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {
namespace {

using testing_support::ExpectTiersAddUp;
using testing_support::ReadFile;
using testing_support::StrategyCards;

// Pick 'Em: the card ranks the two piles' holds. Best play over its walk (every four cards seen
// and which two of them are kept) is the whole-game analysis's return, which the full list
// returns with its exceptions played best; the tiers add up and end in "Either pile", and the
// cache gives the card back as a Pick 'Em card.
TEST_F(StrategyCards, PickEmCardAgreesWithTheWholeGameAnalysis) {
    PokerGame game;
    Load(game, "Pick Em Poker");
    std::string why;
    ASSERT_TRUE(StrategySupported(AnalysisInputOf(game), why)) << why;
    SilentProgress quiet;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    EXPECT_TRUE(card.context.piles);
    EXPECT_NEAR(card.optimalReturnPct, AnalysisReturn(game), 1e-9);
    EXPECT_NEAR(card.optimalReturnPct, 99.9531, 5e-5);
    EXPECT_DOUBLE_EQ(card.startingHands, 270725.0 * 6.0);
    const CardTierResult& full = card.Tier(CardTier::kFull);
    EXPECT_EQ(full.returnPct, card.optimalReturnPct);
    EXPECT_LE(full.rulesOnlyReturnPct, card.optimalReturnPct);
    EXPECT_EQ(full.exceptionClasses == 0, full.rulesOnlyReturnPct == card.optimalReturnPct);
    EXPECT_EQ(full.rules.back().name, "Either pile");
    ExpectTiersAddUp(card, "Either pile");
    EXPECT_LT(card.Tier(CardTier::k15).costPct, 0.1);
    // No rule of a pile speaks of what a pile cannot hold: a pair has one kicker, trips none.
    for (const CardTierResult& tier : card.tiers) {
        for (const CardRule& r : tier.rules) {
            EXPECT_EQ(r.name.find("0-5"), std::string::npos) << r.name;
            EXPECT_EQ(r.name.find("Discard"), std::string::npos) << r.name;
            EXPECT_TRUE(r.drawAgain.empty()) << r.name;  // no second draw
        }
    }

    ASSERT_TRUE(SaveCachedCard(AnalysisInputOf(game), 0, card));
    StrategyCard loaded;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
    EXPECT_TRUE(loaded.context.piles);
    for (const CardTier t : {CardTier::k15, CardTier::kFull})
        EXPECT_EQ(FormatCard(loaded, t), FormatCard(card, t));
    EXPECT_NE(FormatCard(card, CardTier::k15).find("Take the pile"), std::string::npos);

    // A rule list of one's own is played between the piles too: "Either pile" alone takes the
    // higher top card, and costs more than any tier.
    CardTierResult either;
    ASSERT_TRUE(EvaluateRuleList(AnalysisInputOf(game), {}, quiet, {3}, either, why)) << why;
    ASSERT_EQ(either.rules.size(), 1u);
    EXPECT_EQ(either.rules[0].name, "Either pile");
    EXPECT_NEAR(either.rules[0].use, 1.0, 1e-12);
    EXPECT_EQ(either.returnPct, card.optimalReturnPct);
    EXPECT_LT(either.rulesOnlyReturnPct, card.Tier(CardTier::k15).returnPct);
    // Its exceptions show the kept cards and the piles' top cards, and keep the kept cards with
    // the better pile's.
    ASSERT_FALSE(either.exceptions.empty());
    for (const CardException& e : either.exceptions) {
        SCOPED_TRACE(e.hand);
        ASSERT_EQ(e.hand.size(), 21u);  // "KS QS, piles JS or TH"
        EXPECT_EQ(e.hand.substr(5, 8), ", piles ");
        EXPECT_EQ(e.hand.substr(15, 4), " or ");
        const std::string kept = e.hand.substr(0, 5);
        EXPECT_TRUE(e.bestHold == kept + " " + e.hand.substr(13, 2) ||
                    e.bestHold == kept + " " + e.hand.substr(19, 2))
            << e.bestHold;
    }
}

// A game whose holds the rules cannot describe says so and builds nothing.
TEST_F(StrategyCards, UnsupportedGamesSaySo) {
    for (const char* name : {"Sneak Peak Poker"}) {
        SCOPED_TRACE(name);
        PokerGame game;
        game.files.store = &store_;
        game.files.settingsFile = settings_;
        const BuiltInGame* builtIn = nullptr;
        for (const BuiltInGame& g : kBuiltInGames) {
            if (std::string(g.name) == name) builtIn = &g;
        }
        ASSERT_NE(builtIn, nullptr);
        SelectGame(game, builtIn->id, name, 0);
        std::string why;
        EXPECT_FALSE(StrategySupported(AnalysisInputOf(game), why));
        EXPECT_FALSE(why.empty());
        SilentProgress quiet;
        const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {1});
        EXPECT_EQ(card.status, CardStatus::kUnsupported);
        EXPECT_EQ(card.reason, why);
        EXPECT_NE(FormatCard(card, CardTier::k15).find(why), std::string::npos);
    }
}

// A double draw card's second draw (the line to draw again on, per rule) goes through the cache
// and is printed; a damaged one makes the cached card unusable rather than wrong.
TEST_F(StrategyCards, SecondDrawSurvivesTheCache) {
    PokerGame game;
    Load(game, "Dbl Draw Bonus");
    StrategyCard card = testing_support::SmallJacksCard();
    card.gameName = game.ident.gameName;
    card.tableKey = StrategyTableKey(AnalysisInputOf(game));
    card.lineNames[9] = "2 pair";
    card.lineNames[10] = "jacks or better";
    for (CardTierResult& tier : card.tiers) tier.rules[0].drawAgain = {{10, 0.75}, {9, 0.25}};
    ASSERT_TRUE(SaveCachedCard(AnalysisInputOf(game), 0, card));
    StrategyCard loaded;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
    const std::string text = FormatCard(loaded, CardTier::k15);
    for (const CardTierResult& tier : loaded.tiers) {
        ASSERT_EQ(tier.rules[0].drawAgain.size(), 2u);
        EXPECT_EQ(tier.rules[0].drawAgain[1].line, 9);
        EXPECT_EQ(tier.rules[0].drawAgain[1].share, 0.25);
        EXPECT_TRUE(tier.rules[1].drawAgain.empty());
    }
    EXPECT_NE(text.find(" 1  High pair (J-A): jacks or better or less (2 pair or less on 25.0% "
                        "of them)\n"),
              std::string::npos)
        << text;

    const std::string file = StrategyCacheFile(AnalysisInputOf(game));
    const std::string saved = ReadFile(file);
    for (const char* damaged : {"|10:0.75,9:", "|10:1.5", "|15:0.75", "|x", "|"}) {
        SCOPED_TRACE(damaged);
        std::string text = saved;
        const std::size_t at = text.find("|10:0.75,9:0.25");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string("|10:0.75,9:0.25").size(), damaged);
        store_.Release();
        std::ofstream(file, std::ios::binary) << text;
        EXPECT_FALSE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
    }
}

// Cancel stops the generation, which then offers no tier.
TEST_F(StrategyCards, CancelStopsTheGeneration) {
    class CancelAtOnce : public ProgressSink {
      public:
        void Show(const std::string&, int) override { cancelled.store(true); }
    } cancel;
    PokerGame game;
    Load(game, "Jacks or Better");
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, cancel, {2});
    EXPECT_EQ(card.status, CardStatus::kCancelled);
    StrategyCard none;
    EXPECT_FALSE(SaveCachedCard(AnalysisInputOf(game), 0, card));
    EXPECT_FALSE(LoadCachedCard(AnalysisInputOf(game), 0, none));
}

}  // namespace
}  // namespace quintor
