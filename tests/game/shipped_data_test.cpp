// The shipped settings file must define table 0 of every built-in game in a form the machine can
// play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_catalogue.h"
#include "game/pay_table.h"
#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

TEST(ShippedSettings, EveryBuiltInGameHasAPlayableTableZero) {
    ProfileFile store;
    const std::string ini = testing_files::ShippedSettingsFile();
    ASSERT_EQ(store.GetInt("main", "Ver", 0, ini), 1);
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        const std::string section = std::string(g.name) + "(0)";
        ASSERT_FALSE(store.GetSection(section, ini).empty());
        const int storedType = store.GetInt(section, "Type", 0, ini);
        const int storedJokers = store.GetInt(section, "Jokers", -1, ini);
        ASSERT_GE(storedType, 1);
        ASSERT_LE(storedType, 6);
        ASSERT_GE(storedJokers, 0);
        ASSERT_LE(storedJokers, 5);
        EXPECT_EQ(store.GetInt(section, "NextIndex", 0, ini), -1);
        EXPECT_EQ(store.GetInt(section, "PrevIndex", 0, ini), -1);

        PayTable t;
        t.Load(PayTableSource{&store, ini, ""}, g.name, 0);
        EXPECT_EQ(t.refusedLines, 0);
        EXPECT_EQ(t.payLineCount, store.GetInt(section, "PayLines", 0, ini));
        EXPECT_GT(t.payLineCount, 0);
        EXPECT_LE(t.payLineCount, kMaxPayLines);
        EXPECT_EQ(t.deckSize, storedType == 2 ? 53 : 52 + storedJokers);
        int wildRanks = 0;
        for (int r : t.wildRanks) wildRanks += r >= 1 && r <= 13;
        EXPECT_EQ(t.wildCount, storedJokers + 4 * wildRanks);
        if (t.wildCount > 0) {
            EXPECT_EQ(t.usesWilds, 1);
        }
        for (int i = 0; i < t.payLineCount; ++i) {
            const PayLine& line = t.lines[i];
            EXPECT_GE(line.rank, 0);
            EXPECT_LT(line.rank, kHandRankCount);
            EXPECT_FALSE(line.descr.empty()) << "line " << i;
            EXPECT_GT(line.maxPayout, 0) << "line " << i;
        }
    }
}

// The short labels head the hand analysis's columns: every line of every built-in table carries
// one of its own in its description (after the ";"), so that no two columns read alike (Double
// Double Bonus had five "BONUS 4K" and a "PR").
TEST(ShippedSettings, EveryLineHasAShortLabelOfItsOwn) {
    ProfileFile store;
    const std::string ini = testing_files::ShippedSettingsFile();
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        PayTable t;
        t.Load(PayTableSource{&store, ini, ""}, g.name, 0);
        std::set<std::string> labels;
        for (int i = 0; i < t.payLineCount; ++i) {
            const std::string stored = store.GetString(std::string(g.name) + "(0)",
                                                       "Descr" + std::to_string(i), "", 256, ini);
            EXPECT_EQ(stored, t.lines[i].descr + ";" + t.lines[i].shortDescr) << "line " << i;
            EXPECT_FALSE(t.lines[i].shortDescr.empty()) << "line " << i;
            EXPECT_TRUE(labels.insert(t.lines[i].shortDescr).second)
                << "line " << i << " repeats " << t.lines[i].shortDescr;
        }
    }
}

TEST(ShippedSettings, UserGameSlotsAndDefaultGameFile) {
    ProfileFile store;
    const std::string ini = testing_files::ShippedSettingsFile();
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        EXPECT_EQ(store.GetString("User Games", std::to_string(slot), "", 256, ini),
                  std::to_string(9000 + slot) + ",User Game " + std::to_string(slot));
    }
    const std::string qgm = std::string(QUINTOR_RESOURCE_DIR) + "/Default.114";
    EXPECT_EQ(store.GetInt("main", "Mode", 0, qgm), 2);
    EXPECT_EQ(store.GetInt("main", "Credits", -1, qgm), 0);
    EXPECT_EQ(store.GetInt("main", "Bet", 0, qgm), 5);
    EXPECT_DOUBLE_EQ(store.GetDouble("main", "Coin", 0.0, qgm), 0.25);
    EXPECT_EQ(store.GetInt("main", "GameID", 0, qgm), 300);
    EXPECT_EQ(store.GetString("main", "GameName", "", 81, qgm), "Jacks or Better");
}

}  // namespace
}  // namespace quintor
