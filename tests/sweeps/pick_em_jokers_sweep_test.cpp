// Pick 'Em with jokers over every deal: the whole-game analysis's return and line counts equal
// those of every set of four cards of the deck with each choice of the kept pair dealt out and
// valued by itself.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game_analysis/game_analysis.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/hand_analysis.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

class QuietProgress final : public ProgressSink {
  public:
    void Show(const std::string&, int) override {}
};

struct DealTotals {
    double value = 0.0;
    std::array<double, kMaxPayLines> lines{};
    double deals = 0.0;
};

// Every deal whose first card is one of `firsts`: the kept pair in positions 0-1, the first pile's
// card at 2, the second pile's as the first replacement card.
DealTotals DealEvery(PokerGame game, const std::vector<int>& firsts) {
    static constexpr int kSplits[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                          {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}};
    DealTotals t;
    const int n = game.deck.Size();
    const int lines = game.rules->LineCount();
    for (const int a : firsts) {
        for (int b = a + 1; b < n; ++b) {
            for (int c = b + 1; c < n; ++c) {
                for (int d = c + 1; d < n; ++d) {
                    const int cards[4] = {a, b, c, d};
                    // The unused hand places and replacement cards take cards not dealt.
                    std::array<int, 6> spare{};
                    for (int i = 0, next = 0; i < 6; ++i, ++next) {
                        while (next == a || next == b || next == c || next == d) ++next;
                        spare[i] = next;
                    }
                    for (const auto& split : kSplits) {
                        game.cards.hand = {cards[split[0]], cards[split[1]], cards[split[2]],
                                           spare[0], spare[1]};
                        game.cards.drawCards = {cards[split[3]], spare[2], spare[3], spare[4],
                                                spare[5]};
                        AnalyzeHand(game, false);
                        t.value += game.holds.bestValue;
                        const int best = game.cards.bestHold.Bits();
                        for (int l = 0; l < lines; ++l) {
                            t.lines[l] += game.holds.holdLineCounts[best][l];
                        }
                        t.deals += 1.0;
                    }
                }
            }
        }
    }
    return t;
}

// The shipped table with a wild joker: the 53-card deck. (Two jokers and the walk's weights of
// every deal are the hand walk's tests; the values of joker hands against every draw, the
// analysis tests'.)
void LoadWildJokerTable(PokerGame& game, ProfileFile& store) {
    ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, 350));
    AddWildJokers(game, 1);
    game.settings.bet = 5;
    game.settings.coinValue = 1.0;
    game.files.store = nullptr;
    game.holdTables = nullptr;
}

// That table analysed over every deal.
struct AnalysedTable {
    ProfileFile store;
    PokerGame game;
    GameAnalysis analysis;
};

void Analyse(AnalysedTable& t) {
    LoadWildJokerTable(t.game, t.store);
    QuietProgress quiet;
    t.analysis.Run(AnalysisInputOf(t.game), quiet, 0);
    ASSERT_EQ(t.analysis.refusal, "");
    ASSERT_FALSE(t.analysis.cancelled);
}

TEST(PickEmJokersSweep, WholeGameAnalysisEqualsEveryDealDealtOut) {
    AnalysedTable table;
    ASSERT_NO_FATAL_FAILURE(Analyse(table));
    const PokerGame& game = table.game;
    const GameAnalysis& analysis = table.analysis;

    const int n = game.deck.Size();
    const int threads = 4;
    std::vector<std::vector<int>> firsts(threads);
    for (int a = 0; a < n; ++a) firsts[a % threads].push_back(a);
    std::vector<DealTotals> parts(threads);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&, i] { parts[i] = DealEvery(game, firsts[i]); });
    }
    for (std::thread& t : pool) t.join();
    DealTotals dealt;
    for (const DealTotals& p : parts) {
        dealt.value += p.value;
        dealt.deals += p.deals;
        for (int l = 0; l < kMaxPayLines; ++l) dealt.lines[l] += p.lines[l];
    }

    const double deals = static_cast<double>(n) * (n - 1) * (n - 2) * (n - 3) / 24 * 6;
    EXPECT_EQ(dealt.deals, deals);
    EXPECT_EQ(analysis.totals.initHands[6], deals);
    EXPECT_NEAR(analysis.totals.totalReturn, dealt.value, 1e-9 * dealt.value);
    for (int l = 0; l < game.rules->LineCount(); ++l) {
        EXPECT_EQ(analysis.totals.lineTotal[l], dealt.lines[l]) << l;
    }
    EXPECT_GT(analysis.totals.payoutPct, 90.0);
}

// Its strategy card: best play over the card's walk (the piles of every four cards seen, jokers
// among them) is the whole-game analysis's return, which the full list returns with its
// exceptions played best; the shorter tiers return no more.
TEST(PickEmJokersSweep, StrategyCardAgreesWithTheWholeGameAnalysis) {
    AnalysedTable table;
    ASSERT_NO_FATAL_FAILURE(Analyse(table));
    const PokerGame& game = table.game;
    QuietProgress quiet;
    std::string why;
    ASSERT_TRUE(StrategySupported(AnalysisInputOf(game), why)) << why;
    const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), 0, quiet, {3});
    ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
    EXPECT_DOUBLE_EQ(card.startingHands, 53.0 * 52 * 51 * 50 / 24 * 6);
    EXPECT_NEAR(card.optimalReturnPct, table.analysis.totals.payoutPct, 1e-9);
    EXPECT_EQ(card.Tier(CardTier::kFull).returnPct, card.optimalReturnPct);
    for (const CardTierResult& tier : card.tiers) {
        EXPECT_LE(tier.returnPct, card.optimalReturnPct);
        EXPECT_EQ(tier.rules.back().name, "Either pile");
    }
}

}  // namespace
}  // namespace quintor
