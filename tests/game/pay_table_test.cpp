#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/pay_table.h"
#include "play/poker_game.h"
#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

class PayTableLoad : public ::testing::Test {
  protected:
    // The section heading in both files must agree with the name and number given to SelectGame,
    // or the bodies would not be found.
    PayTable LoadFrom(const std::string& sectionBody, const std::string& gameBody = "") {
        // The store keeps the file it read in memory, so every case gets files of its own.
        const std::string n = std::to_string(++loads);
        const std::string ini =
            dir.File("Quintor" + n + ".ini", "[Test Game(0)]\n" + sectionBody + "\n");
        const std::string qgm = dir.File("Game" + n + ".qgm", "[Test Game(0)]\n" + gameBody + "\n");
        // The line win counters are the machine's: LoadGame reads them beside the table.
        PokerGame game;
        game.files.store = &store;
        game.files.settingsFile = ini;
        game.files.gameFile = qgm;
        SelectGame(game, 9001, "Test Game", 0);
        // The game is local to this call, so its counters are copied out before it goes; wins
        // holds those of the latest load.
        wins = game.stats.lineWins;
        return game.rules->payTable;
    }

    TempDir dir;
    ProfileFile store;
    int loads = 0;
    std::array<long, kMaxPayLines> wins{};
};

TEST(PayTable, NewTableHasNoLinesAndTheCatalogue) {
    const PayTable table;
    EXPECT_EQ(table.payLineCount, 0);
    EXPECT_TRUE(table.lines.empty());
    EXPECT_STREQ(table.Catalogue(0).name, "ROYAL FLUSH");
    EXPECT_STREQ(table.Catalogue(16).shortName, "4 ACE$");
    EXPECT_EQ(table.Catalogue(6).pairMatches, 4);
    EXPECT_EQ(table.Catalogue(13).wildsNeeded, 4);
}

// Unused places in wildRanks are -1. wildCount is in cards, not ranks.
struct WildCase {
    const char* body;
    std::array<int, 5> wildRanks;
    int wildCount;
    int deckSize;
};

TEST_F(PayTableLoad, WildRanksDeckSizeAndWildCount) {
    // Each wild rank adds four cards and each joker one: Jokers=1 with WildCard=2 gives 4+1 = 5
    // wild cards in a deck of 53. The blank in "2, 7" leaves a 0 between the ranks, and that place
    // counts as well: 3*4+2 = 14. Type=2 has 53 cards with or without Jokers=1.
    const std::vector<WildCase> cases = {
        {"Jokers=1\nWildCard=2", {2, -1, -1, -1, -1}, 5, 53},
        {"WildCard=2,7", {2, 7, -1, -1, -1}, 8, 52},
        {"Jokers=2\nWildCard=2, 7", {2, 0, 7, -1, -1}, 14, 54},
        {"Jokers=2\nWildCard=2", {2, -1, -1, -1, -1}, 6, 54},
        {"Type=2\nJokers=1", {-1, -1, -1, -1, -1}, 1, 53},
        {"Type=2", {-1, -1, -1, -1, -1}, 0, 53},
        {"WildCard=1,2,3,4,5,6,7", {1, 2, 3, 4, 5}, 20, 52},  // five places kept
        {"WildCard=2,99,-4,7", {2, 7, -1, -1, -1}, 8, 52},    // not rank codes: ignored
    };
    for (const WildCase& c : cases) {
        const PayTable t = LoadFrom(c.body);
        EXPECT_EQ(t.wildRanks, c.wildRanks) << c.body;
        EXPECT_EQ(t.wildCount, c.wildCount) << c.body;
        EXPECT_EQ(t.deckSize, c.deckSize) << c.body;
    }
}

TEST_F(PayTableLoad, LinesDescriptionsListsAndWins) {
    const PayTable t = LoadFrom(
        "Type=1\nMinPair=11\nPayLines=3\n"
        "Rank0=0\nDescr0=ROYAL FLUSH\nPayout0=250\nMaxPayout0=4000\nWildsOK0=0\n"
        "Rank1=2\nDescr1=4 ACES W/2-4;4A+K\nPayout1=400\nMaxPayout1=2000\nBonusQuads1=1\n"
        "Trailer1=2,3,4\nWildsOK1=1\n"
        "Rank2=11\nDescr2=JACKS OR BETTER;A VERY LONG SHORT LABEL\nPayout2=1\nMaxPayout2=5\n",
        "PAYLINE1WON=17\nPayLine2Won=x\n");
    ASSERT_EQ(t.payLineCount, 3);
    EXPECT_EQ(t.lines[0].descr, "ROYAL FLUSH");
    // Without a semicolon in the description the line gets a short label that is not cut from its
    // own text; with one, the part after it is the label, kept to ten characters.
    EXPECT_EQ(t.lines[0].shortDescr, "ROY FL");
    EXPECT_EQ(t.lines[0].royalCards, 5);
    EXPECT_EQ(t.lines[0].maxPayout, 4000);
    EXPECT_EQ(t.lines[1].descr, "4 ACES W/2-4");
    EXPECT_EQ(t.lines[1].shortDescr, "4A+K");
    EXPECT_EQ(t.lines[1].bonusQuads[0], 1);
    // The place after the last listed rank holds -1.
    EXPECT_EQ(t.lines[1].bonusQuads[1], -1);
    EXPECT_EQ((std::array<int, 4>{t.lines[1].trailer[0], t.lines[1].trailer[1],
                                  t.lines[1].trailer[2], t.lines[1].trailer[3]}),
              (std::array<int, 4>{2, 3, 4, -1}));
    // Four alike make six pairs, 4*3/2.
    EXPECT_EQ(t.lines[1].pairMatches, 6);
    EXPECT_EQ(wins[1], 17);  // the key is found in any letter case
    EXPECT_EQ(t.lines[2].shortDescr, "A VERY LON");
    // A counter that is not a number reads as 0.
    EXPECT_EQ(wins[2], 0);
    EXPECT_EQ(t.minPair, 11);
}

// The short name players know a table by is optional: a section without the key (every table of a
// settings file made before names were kept) reads no name, and the next load forgets the last.
TEST_F(PayTableLoad, TableNameIsReadWhenStoredAndCut) {
    const std::string line = "PayLines=1\nRank0=0\nDescr0=ROYAL FLUSH\nPayout0=250\n";
    EXPECT_EQ(LoadFrom("TableName=8/5\n" + line).name, "8/5");
    EXPECT_EQ(LoadFrom("tablename=9/6/4\n" + line).name, "9/6/4");
    EXPECT_EQ(LoadFrom("TableName=" + std::string(200, 'N') + "\n" + line).name,
              std::string(kTableNameChars, 'N'));

    const std::string ini =
        dir.File("Named.ini", "[Test Game(0)]\nTableName=8/5\n" + line + "[Test Game(1)]\n" + line);
    PayTable t;
    t.Load(PayTableSource{&store, ini, ""}, "Test Game", 0);
    EXPECT_EQ(t.name, "8/5");
    t.Load(PayTableSource{&store, ini, ""}, "Test Game", 1);
    EXPECT_EQ(t.name, "");
    EXPECT_EQ(t.payLineCount, 1);
}

TEST_F(PayTableLoad, MissingSectionAndZeroLines) {
    ProfileFile other;
    const std::string ini = dir.File("Empty.ini", "[main]\nVer=1\n");
    PayTable missing;
    // The file exists but lacks the section, so the checks below show the value each setting takes
    // when nothing is given.
    missing.Load(PayTableSource{&other, ini, ""}, "No Such Game", 0);
    EXPECT_EQ(missing.payLineCount, 0);
    EXPECT_EQ(missing.type, 1);
    EXPECT_EQ(missing.jokers, 0);
    EXPECT_EQ(missing.wildCount, 0);
    EXPECT_EQ(missing.deckSize, 52);
    EXPECT_EQ(missing.minPair, 15);
    EXPECT_EQ(missing.maxBet, 5);

    // PayLines decides how many lines are read; a Rank0 beyond that count is ignored.
    EXPECT_EQ(LoadFrom("PayLines=0\nRank0=0\nDescr0=ROYAL FLUSH").payLineCount, 0);
}

// Damaged or hostile definitions load as a sound table: nothing used as a size or an index is out
// of range, and the extra lines beyond what the result tables hold are refused.
struct BadCase {
    std::string body;
    int type, jokers, deckSize, minPair, maxBet, lines, refused;
};

TEST_F(PayTableLoad, OutOfRangeValuesLoadAsASoundTable) {
    // One line more than the 15 a table keeps, so exactly one is refused.
    std::string sixteenLines = "PayLines=16\n";
    for (int i = 0; i < 16; ++i) {
        sixteenLines += "Rank" + std::to_string(i) + "=11\nPayout" + std::to_string(i) + "=1\n";
    }
    const std::vector<BadCase> cases = {
        {"Type=0\nJokers=9", 1, 5, 57, 15, 5, 0, 0},
        {"Type=7\nJokers=-3", 1, 0, 52, 15, 5, 0, 0},
        {"Type=99999999999999\nMinPair=-2\nMaxBet=0", 1, 0, 52, 0, 1, 0, 0},
        {"MinPair=40\nMaxBet=12\nPayLines=-4\nRank0=0", 1, 0, 52, 15, 5, 0, 0},
        {sixteenLines, 1, 0, 52, 15, 5, 15, 1},
        {"PayLines=2000000000\nRank0=4", 1, 0, 52, 15, 5, 15, 1999999985},
        // A rank outside the catalogue refuses its line; the good lines are kept in order.
        {"PayLines=3\nRank0=19\nRank1=-1\nRank2=8", 1, 0, 52, 15, 5, 1, 2},
    };
    for (const BadCase& c : cases) {
        const PayTable t = LoadFrom(c.body);
        EXPECT_EQ(t.type, c.type) << c.body;
        EXPECT_EQ(t.jokers, c.jokers) << c.body;
        EXPECT_EQ(t.deckSize, c.deckSize) << c.body;
        EXPECT_EQ(t.minPair, c.minPair) << c.body;
        EXPECT_EQ(t.maxBet, c.maxBet) << c.body;
        EXPECT_EQ(t.payLineCount, c.lines) << c.body;
        EXPECT_EQ(static_cast<int>(t.lines.size()), c.lines) << c.body;
        EXPECT_EQ(t.refusedLines, c.refused) << c.body;
        for (const PayLine& line : t.lines) {
            EXPECT_GE(line.rank, 0);
            EXPECT_LT(line.rank, kHandRankCount);
        }
    }
    // The good third line moves up to index 0, so a line's index need not match its number in the
    // file.
    EXPECT_EQ(LoadFrom("PayLines=3\nRank0=19\nRank1=-1\nRank2=8").lines[0].rank, 8);
}

// Every pay stays within kMaxPayPerCoin a coin, and clamping keeps the columns in order: a line
// whose five-coin amount was at least four coins' pay still is.
TEST_F(PayTableLoad, PaysStayWithinTheLimitAndTheColumnsInOrder) {
    struct Case {
        const char* payout;
        const char* maxPayout;
        int loadedPayout, loadedMaxPayout;
    };
    constexpr int kLimit = kMaxPayPerCoin;
    for (const Case& c :
         {Case{"9999999999999", "9999999999999", kLimit, 5 * kLimit},
          Case{"9999999999999", "45000000", kLimit, 45000000},
          Case{"10000000", "50000000", kLimit, 5 * kLimit},
          Case{"10000001", "50000001", kLimit, 5 * kLimit},
          Case{"12000000", "48000000", kLimit, 48000000}, Case{"250", "4000", 250, 4000}}) {
        const PayTable t = LoadFrom(std::string("PayLines=1\nRank0=0\nPayout0=") + c.payout +
                                    "\nMaxPayout0=" + c.maxPayout);
        ASSERT_EQ(t.payLineCount, 1);
        const PayLine& line = t.lines[0];
        EXPECT_EQ(line.payout, c.loadedPayout) << c.payout;
        EXPECT_EQ(line.maxPayout, c.loadedMaxPayout) << c.maxPayout;
        EXPECT_GE(line.maxPayout, 4 * line.payout) << c.payout << " / " << c.maxPayout;
    }
}

TEST_F(PayTableLoad, HugePayoutsLongTextsAndNonText) {
    const std::string longDescr(3000, 'D');
    const PayTable t =
        LoadFrom("PayLines=1\nRank0=0\nDescr0=" + longDescr +
                 "\nPayout0=2147483647\nMaxPayout0=-5\nBonusQuads0=" + std::string(600, '1'));
    ASSERT_EQ(t.payLineCount, 1);
    // Read into an 81-character buffer: a longer text is cut to 79.
    EXPECT_EQ(t.lines[0].descr.size(), 79u);
    // Five is the largest bet, so the payout must be low enough for the product to fit an int; the
    // check multiplies in long long to avoid overflowing itself.
    EXPECT_LE(static_cast<long long>(t.lines[0].payout) * 5, 2147483647LL);
    EXPECT_EQ(t.lines[0].maxPayout, 0);
    for (int rank : t.lines[0].bonusQuads) EXPECT_TRUE(rank == -1 || (rank >= 0 && rank <= 14));

    std::string garbage;
    // 7919 is odd, so each run of 256 steps yields every byte value once, zero included, and the
    // same garbage comes out on each run.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
    const std::string ini = dir.File("Garbage.ini", garbage);
    PayTable g;
    g.Load(PayTableSource{&store, ini, ""}, "Test Game", 0);
    EXPECT_EQ(g.payLineCount, 0);
    EXPECT_EQ(g.deckSize, 52);
}

}  // namespace
}  // namespace quintor
