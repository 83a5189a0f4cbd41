// The strategy cards of whole games played over every starting hand: exact sums over every hand
// class of a table, seconds each on the optimised build.
#include "game_analysis/strategy_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "play/hand_analysis.h"
#include "tests/game_analysis/strategy_cards_fixture.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

using testing_support::ExpectTiersAddUp;
using testing_support::ReadFile;
using testing_support::StrategyCards;

// Where thirty rules leave something to win, the sixty-rule tier uses more rules and wins some.
void ExpectSixtyUseTheirBudget(const StrategyCard& card) {
    const CardTierResult& thirty = card.Tier(CardTier::k30);
    const CardTierResult& sixty = card.Tier(CardTier::k60);
    ASSERT_GT(thirty.costPct, 0.0);
    EXPECT_GT(sixty.rules.size(), thirty.rules.size());
    EXPECT_LT(sixty.costPct, thirty.costPct);
}

// The card of 9/6 Jacks or Better: best play over its walk is the whole-game analysis's return;
// the full list with its exceptions played best returns exactly that, its rules alone no more;
// longer tiers never return less, every tier's figures add up, and a rule's costs sum to the
// tier's cost.
TEST_F(StrategyCards, JacksOrBetterCardAgreesWithTheWholeGameAnalysis) {
    PokerGame game;
    Load(game, "Jacks or Better");
    SilentProgress quiet;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    const double analysis = AnalysisReturn(game);
    EXPECT_NEAR(card.optimalReturnPct, analysis, 1e-9);
    EXPECT_NEAR(card.optimalReturnPct, 99.5439, 5e-5);
    EXPECT_DOUBLE_EQ(card.startingHands, 2598960.0);

    const CardTierResult& full = card.Tier(CardTier::kFull);
    EXPECT_EQ(full.returnPct, card.optimalReturnPct);
    EXPECT_LE(full.rulesOnlyReturnPct, card.optimalReturnPct);
    EXPECT_EQ(full.exceptionClasses == 0, full.rulesOnlyReturnPct == card.optimalReturnPct);
    EXPECT_GT(full.exceptionClasses, 0);
    EXPECT_LE(full.exceptions.size(), static_cast<std::size_t>(kMaxListedExceptions));

    ExpectTiersAddUp(card, "Discard everything");
    // A well-known simple list of 16 lines returns 99.46%; fifteen rules chosen for the table do
    // at least as well.
    EXPECT_GE(card.Tier(CardTier::k15).returnPct, 99.46);
    EXPECT_LT(card.Tier(CardTier::k30).costPct, 0.005);
    // Sixty rules, which may tell draws apart by the penalty cards among their discards, come
    // within 0.0005% of best play: more rules than thirty, at less cost.
    EXPECT_LE(card.Tier(CardTier::k60).costPct, 0.0005);
    ExpectSixtyUseTheirBudget(card);

    // The cache gives the same card back, and refuses it for a changed table or a damaged file.
    ASSERT_TRUE(SaveCachedCard(AnalysisInputOf(game), 0, card));
    // The window's first-hour test opens the recorded cache of this card rather than making it;
    // the recording must be what the generator makes. To record it again: quintor-cli --data DIR
    // strategy --game "Jacks or Better", DIR holding the shipped files, then copy the cache file.
    EXPECT_EQ(ReadFile(StrategyCacheFile(AnalysisInputOf(game))),
              ReadFile(QUINTOR_SOURCE_DIR "/tests/golden/strategy/Strategy Cards.ini"));
    StrategyCard loaded;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
    EXPECT_EQ(FormatCard(loaded, CardTier::k15), FormatCard(card, CardTier::k15));
    EXPECT_EQ(FormatCard(loaded, CardTier::kFull), FormatCard(card, CardTier::kFull));
    // The trainer's answers too: three of a kind is a made hand on the card.
    HandCards trips;
    trips.rank = {7, 7, 7, 13, 2};
    trips.suit = {1, 2, 3, 4, 1};
    for (int tier = 0; tier < kCardTiers; ++tier) {
        const auto t = static_cast<CardTier>(tier);
        const HoldExplanation a = ExplainHold(card, t, trips, -1, HoldMask(28), HoldMask(28));
        const HoldExplanation b = ExplainHold(loaded, t, trips, -1, HoldMask(28), HoldMask(28));
        EXPECT_GT(a.played.place, 0);
        EXPECT_EQ(a.played.place, b.played.place);
        EXPECT_EQ(a.played.name, b.played.name);
        EXPECT_EQ(a.cardHold, HoldMask(28));
        EXPECT_EQ(b.cardHold, HoldMask(28));
    }
    PokerGame changed = game;
    EditPayTable(changed, [](PayTable& t) { t.lines[1].maxPayout += 5; });
    EXPECT_FALSE(LoadCachedCard(AnalysisInputOf(changed), 0, loaded));
    const std::string file = StrategyCacheFile(AnalysisInputOf(game));
    std::string text = ReadFile(file);
    const std::size_t at = text.find("TierfullR0=");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 11, "TierfullR0=x");
    store_.Release();
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_FALSE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
}

// Full-pay Deuces Wild and Joker Poker (kings or better): the full list with its exceptions
// returns what the whole-game analysis returns, and the 30-rule tier comes within 0.05% of it.
class WildStrategyCards : public StrategyCards,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(WildStrategyCards, FullListIsOptimalAndThirtyRulesComeClose) {
    PokerGame game;
    Load(game, GetParam());
    SilentProgress quiet;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    EXPECT_TRUE(card.context.wildGame);
    EXPECT_NEAR(card.optimalReturnPct, AnalysisReturn(game), 1e-9);
    EXPECT_EQ(card.Tier(CardTier::kFull).returnPct, card.optimalReturnPct);
    EXPECT_LE(card.Tier(CardTier::k30).costPct, 0.05);
    EXPECT_GE(card.Tier(CardTier::k30).costPct, 0.0);
    ExpectSixtyUseTheirBudget(card);
}

INSTANTIATE_TEST_SUITE_P(FullPay, WildStrategyCards,
                         ::testing::Values("Deuces Wild", "Joker Poker - Kings or Better"));

// The bonus games' first tables: every tier adds up, and sixty rules use their budget.
class BonusStrategyCards : public StrategyCards,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(BonusStrategyCards, SixtyRulesUseTheirBudget) {
    PokerGame game;
    Load(game, GetParam());
    SilentProgress quiet;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    ExpectTiersAddUp(card, "Discard everything");
    ExpectSixtyUseTheirBudget(card);
}

INSTANTIATE_TEST_SUITE_P(FirstTables, BonusStrategyCards,
                         ::testing::Values("Bonus Poker", "Double Bonus Poker",
                                           "Double Double Bonus Poker"));

// Double draw: a first draw from two aces or more may be drawn again. Best play over the walk, the
// second draw included, is the whole-game analysis's return; the tiers add up; and the card's
// second draw is the hand analysis's: the rule that keeps a hold of two aces or more says to draw
// again on the line the analysis chose for that hold.
TEST_F(StrategyCards, DoubleDrawCardDrawsAgainWhereTheHandAnalysisDoes) {
    PokerGame game;
    Load(game, "Dbl Draw Dbl Dbl Bonus");
    SilentProgress quiet;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    EXPECT_NEAR(card.optimalReturnPct, AnalysisReturn(game), 1e-9);
    EXPECT_NEAR(card.optimalReturnPct, 103.7644, 5e-5);
    EXPECT_EQ(card.Tier(CardTier::kFull).returnPct, card.optimalReturnPct);
    ExpectTiersAddUp(card, "Discard everything");

    // Hands whose best play keeps two aces or more; the card's hold is checked as the card plays
    // it (aces up may keep the aces alone).
    for (const char* hand :
         {"AS AH 7C 4D 9S", "AS AH AC 4D 9S", "AS AH AC AD 9S", "AS AH 9C 9D 3S"}) {
        SCOPED_TRACE(hand);
        ASSERT_TRUE(testing_support::SetHandText(game, hand));
        AnalyzeHand(game, false);
        const HoldMask bestHold = game.cards.bestHold;
        const int best = bestHold.Bits();
        const HoldExplanation why = ExplainHold(card, CardTier::kFull, game.cards.faces,
                                                game.cards.dealtPayLine, bestHold, bestHold);
        ASSERT_EQ(why.cardHold, bestHold);
        ASSERT_GE(game.holds.heldAces[best], 2);
        ASSERT_GT(why.cardPlay.place, 0);
        const CardRule& rule =
            card.Tier(CardTier::kFull).rules[static_cast<std::size_t>(why.cardPlay.place - 1)];
        bool named = false;
        for (const DrawAgain& d : rule.drawAgain)
            named = named || d.line == game.holds.drawAgainLine[best];
        EXPECT_TRUE(named) << rule.name << ": " << DrawAgainText(rule.drawAgain, card.lineNames);
    }
    // The second draw is kept by the cache and printed.
    ASSERT_TRUE(SaveCachedCard(AnalysisInputOf(game), 0, card));
    StrategyCard loaded;
    ASSERT_TRUE(LoadCachedCard(AnalysisInputOf(game), 0, loaded));
    const std::string text = FormatCard(card, CardTier::k30);
    EXPECT_NE(text.find("draw again on:"), std::string::npos) << text;
    EXPECT_EQ(FormatCard(loaded, CardTier::k30), text);
    EXPECT_EQ(FormatCard(loaded, CardTier::kFull), FormatCard(card, CardTier::kFull));
}

// The four aces in order pay by the cards' positions: the rules are played over every order of
// every hand, valued by the closed form. Best play over that walk is the whole-game analysis's
// return, and a list of rules returns no more, its figures adding up.
TEST_F(StrategyCards, AcesBonusIsPlayedOverEveryOrderOfEveryHand) {
    PokerGame game;
    game.files.store = &store_;
    game.files.settingsFile = settings_;
    SelectGame(game, FindBuiltInGame(316)->id, FindBuiltInGame(316)->name, 0);
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    std::string why;
    ASSERT_TRUE(StrategySupported(AnalysisInputOf(game), why)) << why;
    HoldRule pat;
    pat.kind = HoldKind::kPat;
    pat.line = 2;  // 4 aces or better: the aces in order and the royal flush pay more
    pat.orBetter = true;
    HoldRule quads;
    quads.kind = HoldKind::kGroups;
    quads.groups = GroupShape::kQuads;
    HoldRule highPair;
    highPair.kind = HoldKind::kGroups;
    highPair.rankMin = 11;
    SilentProgress quiet;
    CardTierResult tier;
    ASSERT_TRUE(
        EvaluateRuleList(AnalysisInputOf(game), {pat, quads, highPair}, quiet, {4}, tier, why))
        << why;
    // The whole-game analysis of this table writes the figures of the shipped analyses file
    // (expected return over cost); read there, as a second walk over every order of every hand
    // takes minutes.
    const std::string shipped = ReadFile(QUINTOR_RESOURCE_DIR "/Game Analyses.114");
    const std::size_t section = shipped.find("[Aces Bonus Poker(0)]");
    ASSERT_NE(section, std::string::npos);
    auto figure = [&](const std::string& key) {
        const std::size_t at = shipped.find("\n" + key + "=", section);
        if (at == std::string::npos) return std::nan("");
        const std::size_t end = shipped.find_first_of("\r\n", at + 1);
        std::string digits;
        for (const char c : shipped.substr(at + key.size() + 2, end - at - key.size() - 2)) {
            if (c != ',') digits += c;
        }
        return std::stod(digits);
    };
    EXPECT_NEAR(tier.returnPct, figure("ER") / figure("Cost") * 100.0, 1e-9);
    EXPECT_LT(tier.rulesOnlyReturnPct, tier.returnPct);
    ASSERT_EQ(tier.rules.size(), 4u);
    EXPECT_EQ(tier.rules.back().name, "Discard everything");
    double use = 0.0, cost = 0.0;
    for (const CardRule& r : tier.rules) {
        use += r.use;
        cost += r.cost;
    }
    EXPECT_NEAR(use, 1.0, 1e-12);
    EXPECT_NEAR(cost, tier.returnPct - tier.rulesOnlyReturnPct, 1e-9);
    EXPECT_GT(tier.exceptionClasses, 0);
}

}  // namespace
}  // namespace quintor
