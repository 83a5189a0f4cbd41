// The tables of a game as the menus and quintor-cli list them.
#include "document/game_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

// The chain from table 0 in link order, ending at a circle or a missing table; the returns of the
// tables whose results hold ER and a readable Payout%; the texts the menus give them.
TEST(GameTables, FollowTheChainAndReadTheReturnsOfTheAnalysedOnes) {
    testing_files::TempDir dir;
    const std::string ini = dir.File("Quintor.ini",
                                     "[G(0)]\nTableName=9/6\nNextIndex=4\n"
                                     "[G(4)]\nTableName=A&B\nNextIndex=2\n"
                                     "[G(2)]\nPayLines=1\nNextIndex=4\n"
                                     "[G(3)]\nTableName=outside the chain\n"
                                     "[H(0)]\nNextIndex=5\n");
    const std::string results = dir.File("Game Analyses.ini",
                                         "[G(0)]\nER=1\nPayout%=99.5439\n"
                                         "[G(4)]\nER=1\nPayout%=1,234.5\n"
                                         "[G(2)]\nPayout%=97.0\n");
    ProfileFile store;
    std::vector<GameTableEntry> g = GameTableChain(store, ini, "G");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].index, 0);
    EXPECT_EQ(g[1].index, 4);
    EXPECT_EQ(g[2].index, 2);
    EXPECT_EQ(g[2].name, "");
    EXPECT_EQ(GameTableChain(store, ini, "H").size(), 1u);  // table 5 is missing
    EXPECT_TRUE(GameTableChain(store, ini, "No Such Game").empty());

    ReadTableReturns(store, results, "G", g);
    EXPECT_TRUE(g[0].analysed);
    EXPECT_DOUBLE_EQ(g[0].payoutPct, 99.5439);
    EXPECT_TRUE(g[1].analysed);
    EXPECT_DOUBLE_EQ(g[1].payoutPct, 1234.5);
    EXPECT_FALSE(g[2].analysed);  // no ER: not analysed, whatever else the section holds
    EXPECT_EQ(TableMenuText(g[0]), "9/6  99.54%");
    EXPECT_EQ(TableMenuText(g[1]), "A&&B  1234.50%");  // one "&" shown, no mnemonic
    EXPECT_EQ(TableMenuText(g[2]), "Table 2");
}

}  // namespace
}  // namespace quintor
