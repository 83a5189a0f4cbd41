#include "game_analysis/break_even.h"

#include <gtest/gtest.h>

#include <memory>

#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "store/profile_file.h"
#include "tests/support/builtin_games.h"

namespace quintor {
namespace {

// The whole-game analysis of the game with its royal paying `credits` at five coins: a user
// table, reached the analysis's own way.
double AnalysedReturn(const GameAnalysisInput& input, std::int64_t credits, int royalLine) {
    auto rules = std::make_shared<Rules>(*input.rules);
    rules->payTable.lines[royalLine].maxPayout = static_cast<int>(credits);
    GameAnalysisInput user = input;
    user.rules = rules;
    user.tables = nullptr;
    GameAnalysis analysis;
    SilentProgress quiet;
    analysis.Run(user, quiet, 0);
    return analysis.totals.payoutPct;
}

// On 9/6 and 7/5 Jacks or Better and full-pay Deuces Wild: the return at the fixed royal is the
// whole-game analysis's; at the break-even meter it is at least 100% and it is that of a user
// table whose royal pays the meter, one credit less returns less than 100%; the fixed strategy's
// break-even is never below the re-optimised one, and its return there is at least 100% too.
TEST(BreakEven, MeterAgreesWithTheWholeGameAnalysis) {
    struct Case {
        int id;
        int table;
    };
    for (const Case c : {Case{300, 0}, Case{300, 4}, Case{330, 0}}) {
        SCOPED_TRACE(std::to_string(c.id) + "(" + std::to_string(c.table) + ")");
        ProfileFile store;
        PokerGame game;
        ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, c.id, c.table));
        game.settings.bet = 5;
        GameAnalysisInput input = AnalysisInputOf(game);
        input.store = nullptr;
        BreakEvenAnalysis breakEven;
        ASSERT_TRUE(breakEven.Run(input, 2)) << breakEven.refusal;

        const double atFixed = breakEven.ReturnPct(breakEven.fixedRoyal);
        EXPECT_NEAR(atFixed, AnalysedReturn(input, breakEven.fixedRoyal, breakEven.royalLine),
                    1e-9);
        EXPECT_NEAR(breakEven.FixedStrategyReturnPct(breakEven.fixedRoyal), atFixed, 1e-9);

        const std::int64_t meter = breakEven.breakEven;
        ASSERT_GE(meter, 0);
        EXPECT_TRUE(breakEven.ReturnsAtLeast100(meter));
        EXPECT_GE(breakEven.ReturnPct(meter), 100.0);
        EXPECT_NEAR(breakEven.ReturnPct(meter), AnalysedReturn(input, meter, breakEven.royalLine),
                    1e-9);
        if (meter > 0) {
            EXPECT_FALSE(breakEven.ReturnsAtLeast100(meter - 1));
            EXPECT_LT(AnalysedReturn(input, meter - 1, breakEven.royalLine), 100.0);
        }
        // Below 100% at the fixed royal the meter is above it, and the other way round.
        EXPECT_EQ(meter > breakEven.fixedRoyal, atFixed < 100.0);

        const std::int64_t fixedStrategy = breakEven.fixedStrategyBreakEven;
        EXPECT_GE(fixedStrategy, meter);
        if (atFixed < 100.0) {
            EXPECT_GE(breakEven.FixedStrategyReturnPct(fixedStrategy), 100.0);
            EXPECT_LT(breakEven.FixedStrategyReturnPct(fixedStrategy - 1), 100.0);
            // The strategy changes on the way: the re-optimised meter is strictly lower.
            EXPECT_LT(meter, fixedStrategy);
        }

        // The steps ascend and each changes the best hold of some dealt hands.
        ASSERT_FALSE(breakEven.steps.empty());
        for (std::size_t i = 0; i < breakEven.steps.size(); ++i) {
            EXPECT_GT(breakEven.steps[i].dealtHands, 0.0);
            if (i > 0) EXPECT_GT(breakEven.steps[i].Credits(), breakEven.steps[i - 1].Credits());
        }
    }
}

TEST(BreakEven, RefusesTablesItCannotCount) {
    ProfileFile store;
    PokerGame game;
    ASSERT_TRUE(testing_support::LoadBuiltInGame(game, store, 300, 0));
    auto rules = std::make_shared<Rules>(*game.rules);
    rules->payTable.lines[0].rank = kFiveOfAKind;  // no royal flush line left
    game.settings.bet = 5;
    GameAnalysisInput input = AnalysisInputOf(game);
    input.rules = rules;
    input.tables = nullptr;
    BreakEvenAnalysis breakEven;
    EXPECT_FALSE(breakEven.Run(input, 1));
    EXPECT_NE(breakEven.refusal.find("no royal flush line"), std::string::npos);
    EXPECT_EQ(breakEven.breakEven, -1);
}

}  // namespace
}  // namespace quintor
