// The shipped settings file must define table 0 of every built-in game in a form the machine can
// play, and the further tables of the games that have them as the floor's machines pay.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game_catalogue.h"
#include "game/pay_table.h"
#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

std::string Section(const std::string& game, int index) {
    return game + "(" + std::to_string(index) + ")";
}

// The indices of a game's tables in the order of the chain from table 0.
std::vector<int> Chain(ProfileFile& store, const std::string& ini, const std::string& game) {
    std::vector<int> chain;
    for (int index = 0; index >= 0 && chain.size() < 256;) {
        if (store.GetSection(Section(game, index), ini).empty()) break;
        chain.push_back(index);
        index = store.GetInt(Section(game, index), "NextIndex", -1, ini);
    }
    return chain;
}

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
        EXPECT_EQ(store.GetInt(section, "PrevIndex", 0, ini), -1);
        // The chain of further tables runs 1, 2, ... and each links back to the one before.
        const std::vector<int> chain = Chain(store, ini, g.name);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i], static_cast<int>(i));
            if (i > 0) {
                EXPECT_EQ(store.GetInt(Section(g.name, chain[i]), "PrevIndex", 0, ini),
                          chain[i - 1]);
            }
        }
        EXPECT_EQ(store.GetSection(Section(g.name, static_cast<int>(chain.size())), ini), "");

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
        for (const int table : Chain(store, ini, g.name)) {
            SCOPED_TRACE(Section(g.name, table));
            PayTable t;
            t.Load(PayTableSource{&store, ini, ""}, g.name, table);
            std::set<std::string> labels;
            for (int i = 0; i < t.payLineCount; ++i) {
                const std::string stored = store.GetString(
                    Section(g.name, table), "Descr" + std::to_string(i), "", 256, ini);
                EXPECT_EQ(stored, t.lines[i].descr + ";" + t.lines[i].shortDescr) << "line " << i;
                EXPECT_FALSE(t.lines[i].shortDescr.empty()) << "line " << i;
                EXPECT_TRUE(labels.insert(t.lines[i].shortDescr).second)
                    << "line " << i << " repeats " << t.lines[i].shortDescr;
            }
        }
    }
}

// The common tables of six games, as published with their returns at five coins with best play:
// per game in chain order, its short name and return. Each shipped table carries that name and
// its shipped analysis that return, to the four decimals published; no other built-in game has a
// further table or a name.
TEST(ShippedSettings, FloorTablesCarryTheirNamesAndThePublishedReturns) {
    struct Published {
        const char* name;
        const char* payout;
    };
    const std::map<std::string, std::vector<Published>> page = {
        {"Jacks or Better",
         {{"9/6", "99.5439"},
          {"9/5", "98.4498"},
          {"8/6", "98.3927"},
          {"8/5", "97.2984"},
          {"7/5", "96.1472"},
          {"6/5", "94.9961"}}},
        {"Bonus Poker", {{"8/5", "99.1660"}, {"7/5", "98.0147"}, {"6/5", "96.8687"}}},
        {"Double Bonus Poker",
         {{"10/7", "100.1725"},
          {"9/7", "99.1065"},
          {"9/6", "97.8062"},
          {"9/5", "96.7264"},
          {"9/6/4", "96.3754"},
          {"9/5/4", "95.2738"}}},
        {"Double Double Bonus Poker",
         {{"9/6", "98.9808"},
          {"9/5", "97.8729"},
          {"8/5", "96.7861"},
          {"7/5", "95.7120"},
          {"6/5", "94.6569"}}},
        {"Bonus Poker Deluxe", {{"9/6", "99.6417"}, {"8/6", "98.4928"}}},
        {"Deuces Wild", {{"full pay", "100.7620"}, {"25/15/9/4/4/3/2", "98.9131"}}},
    };
    ProfileFile store;
    const std::string ini = testing_files::ShippedSettingsFile();
    const std::string analyses = std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114";
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        const std::vector<int> chain = Chain(store, ini, g.name);
        const auto published = page.find(g.name);
        if (published == page.end()) {
            EXPECT_EQ(chain.size(), 1u);
            PayTable t;
            t.Load(PayTableSource{&store, ini, ""}, g.name, 0);
            EXPECT_EQ(t.name, "");
            continue;
        }
        ASSERT_EQ(chain.size(), published->second.size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            PayTable t;
            t.Load(PayTableSource{&store, ini, ""}, g.name, chain[i]);
            EXPECT_EQ(t.name, published->second[i].name) << "table " << chain[i];
        }
        // Read after the settings file, so that the store changes file once.
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(store.GetString(Section(g.name, chain[i]), "Payout%", "none", 64, analyses),
                      published->second[i].payout)
                << "table " << chain[i] << " " << published->second[i].name;
            EXPECT_EQ(store.GetString(Section(g.name, chain[i]), "Coin", "", 64, analyses), "0.25");
        }
    }
}

TEST(ShippedSettings, UserGameSlotsAndDefaultGameFile) {
    ProfileFile store;
    const std::string ini = testing_files::ShippedSettingsFile();
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        // Slot 1 must read "9001,User Game 1": the id is 9000 plus the slot number.
        EXPECT_EQ(store.GetString("User Games", std::to_string(slot), "", 256, ini),
                  std::to_string(9000 + slot) + ",User Game " + std::to_string(slot));
    }
    const std::string qgm = std::string(QUINTOR_RESOURCE_DIR) + "/Default.114";
    EXPECT_EQ(store.GetInt("main", "Mode", 0, qgm), 2);
    // Zero is the expected value, so the fallback is -1 to tell a stored zero from a missing key.
    EXPECT_EQ(store.GetInt("main", "Credits", -1, qgm), 0);
    EXPECT_EQ(store.GetInt("main", "Bet", 0, qgm), 5);
    EXPECT_DOUBLE_EQ(store.GetDouble("main", "Coin", 0.0, qgm), 0.25);
    EXPECT_EQ(store.GetInt("main", "GameID", 0, qgm), 300);
    EXPECT_EQ(store.GetString("main", "GameName", "", 81, qgm), "Jacks or Better");
}

}  // namespace
}  // namespace quintor
