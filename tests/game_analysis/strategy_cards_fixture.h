#pragma once

// The strategy card tests' fixture: a data directory holding the shipped settings, and the games
// of the catalogue loaded from it at a bet of five quarters.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/game_catalogue.h"
#include "game_analysis/game_analysis.h"
#include "game_analysis/strategy_generator.h"
#include "play/game_analysis_input.h"
#include "play/game_names.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::testing_support {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StrategyCards : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_ = dir_.File("Quintor.ini", ReadFile(testing_files::ShippedSettingsFile()));
        dir_.File("Game Analyses.ini", "");
    }

    void Load(PokerGame& game, const std::string& name) {
        game.files.store = &store_;
        game.files.settingsFile = settings_;
        std::string canonical = name;
        const int id = NameToId(game, name);
        ASSERT_NE(id, 0) << name;
        SelectGame(game, id, name, 0);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
    }

    double AnalysisReturn(PokerGame game) {
        GameAnalysis analysis;
        analysis.threads = 3;
        SilentProgress quiet;
        TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), quiet, 0));
        return analysis.totals.payoutPct;
    }

    testing_files::TempDir dir_;
    std::string settings_;
    ProfileFile store_;
};

// Every shorter tier: at most its length, returning no less than the tier before it, its cost
// against best play, its rules deciding every hand once and their costs adding up to the tier's,
// and the card's last rule at the end.
inline void ExpectTiersAddUp(const StrategyCard& card, const std::string& lastRule) {
    double previous = 0.0;
    for (int t = 0; t < kCardTiers - 1; ++t) {
        const CardTierResult& tier = card.tiers[static_cast<std::size_t>(t)];
        SCOPED_TRACE(TierText(tier.tier));
        EXPECT_LE(tier.rules.size(),
                  static_cast<std::size_t>(kTierLimits[static_cast<std::size_t>(t)]));
        EXPECT_GE(tier.returnPct, previous);
        previous = tier.returnPct;
        EXPECT_NEAR(tier.costPct, card.optimalReturnPct - tier.returnPct, 1e-12);
        double use = 0.0, cost = 0.0;
        for (const CardRule& r : tier.rules) {
            use += r.use;
            cost += r.cost;
        }
        EXPECT_NEAR(use, 1.0, 1e-12);
        EXPECT_NEAR(cost, tier.costPct, 1e-9);
        EXPECT_EQ(tier.rules.back().name, lastRule);
    }
    EXPECT_GE(card.Tier(CardTier::kFull).rulesOnlyReturnPct, card.Tier(CardTier::k60).returnPct);
}

}  // namespace quintor::testing_support
