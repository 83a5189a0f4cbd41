/*
 * Checks how the totals of an analysed game become text: the summary export, the stored results
 * section, the detail lines and the export names. Hand-filled totals for a small three-line game
 * go through ComputeSummaryFigures and then FormatResults, and the same texts are compared once as
 * a summary and once as a section written to a temporary profile file. The figures are computed
 * first, because that step also fills in the payout and the count of all final hands in the
 * totals. The last test turns to the shipped settings and results and compares their pays line by
 * line.
 */
#include "analysis/analysis_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "game/pay_table.h"
#include "game_analysis/game_analysis.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"
#include "tests/support/edit_rules.h"

namespace quintor {
namespace {

PayLine Line(const char* descr, int payout, int maxPayout) {
    PayLine line;
    line.descr = descr;
    line.payout = payout;
    line.maxPayout = maxPayout;
    return line;
}

// A 52-card game at five quarters with three lines, the last one never made, and totals filled by
// hand: 1,000 pat hands (4 royal flushes) and every other hand drawing five cards, a quarter of the
// draws paying the second line.
// The totals filled by hand, beside the game they were "walked" on.
AnalysisTotals ConstructedTotals() {
    AnalysisTotals t;
    // Of the 2,598,960 five-card hands 1,000 are pat, so 2,597,960 draw. Each of these can take
    // five cards from the other 47 in 1,533,939 ways, which makes 3,985,112,164,440 draws. A
    // double holds whole numbers of this size exactly.
    const double drawing = 2598960.0 - 1000.0;
    const double draws = drawing * 1533939.0;
    // Half of the 3,248,700 it costs to play every hand once at five quarters, so the payout is
    // exactly 50%. It is set on its own: the line counts below do not have to add up to it.
    t.totalReturn = 1624350.0;
    t.initHands = {1000, 0, 0, 0, 0, drawing, 2598960};
    // The first index is the number of cards drawn and the second the pay line. The 4 royals and
    // the 996 losing hands below make up the 1,000 pat hands.
    t.lineHits[0][0] = 4;
    t.lineHits[5][1] = draws / 4;
    t.lineTotal = {4, draws / 4, 0};
    t.nothingHits = {996, 0, 0, 0, 0, draws * 3 / 4};
    t.nothingTotal = 996 + draws * 3 / 4;
    t.finalHands = {1000, 0, 0, 0, 0, draws};
    t.finalTotal = 1000 + draws;
    return t;
}

PokerGame ConstructedGame() {
    PokerGame game;
    game.ident.gameName = "Test Poker";
    EditPayTable(game, [](PayTable& t) {
        t.lines = {Line("ROYAL FLUSH", 250, 4000), Line("JACKS OR BETTER", 1, 5),
                   Line("NEVER", 2, 0)};
        t.payLineCount = 3;
    });
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    return game;
}

// The Summary column weighs the counts so that pat and drawn hands compare. A hand after a
// five-card draw counts 5 and a pat hand 5 x 1,533,939 = 7,669,695, so four royals give 30,678,780
// and odds of 19,933,230,517,200 / 30,678,780 = 649,740. A line's variance is its chance times the
// squared distance of its pay from the mean of 0.5 a coin: 799.5 squared / 649,740 = 0.9838. The
// rows add up to the 1.2338 at the top.
const char kSummary[] =
    "Coin;0.25\r\n"
    "ER ($);1,624,350.0000\r\n"
    "Break Even ($);3,248,700.0000\r\n"
    "Payout%;50.0000\r\n"
    "Var;1.2338\r\n"
    ";Payout;Draw 0;Draw 1;Draw 2;Draw 3;Draw 4;Draw 5;Total;Summary;Odds;%Return;Variance\r\n"
    "Init Hands;;1,000;0;0;0;0;2,597,960;2,598,960\r\n"
    "Final Hands;;1,000;0;0;0;0;3,985,112,164,440;3,985,112,165,440;19,933,230,517,200\r\n"
    "ROYAL FLUSH;800;4;0;0;0;0;0;4;30,678,780;1:649,740.00;0.12;0.9838\r\n"
    "JACKS OR BETTER;1;0;0;0;0;0;996,278,041,110;996,278,041,110;4,981,390,205,550;1:4.00;24.99;"
    "0.0625\r\n"
    "NEVER;2;0;0;0;0;0;0;0;0;1:0.00;0.00;0.0000\r\n"
    "NOTHING;0;996;0;0;0;0;2,988,834,123,330;2,988,834,124,326;14,951,809,632,870;1:1.33;0.00;"
    "0.1875\r\n";

TEST(AnalysisFiles, SummaryOfConstructedTotalsByteForByte) {
    PokerGame game = ConstructedGame();
    AnalysisTotals totals = ConstructedTotals();
    const AnalysisFigures figures =
        ComputeSummaryFigures(*game.rules, game.settings.bet, game.settings.coinValue, totals);
    EXPECT_DOUBLE_EQ(figures.cost, 3248700.0);
    EXPECT_DOUBLE_EQ(totals.payoutPct, 50.0);
    // This is 2,598,960 x 1,533,939 x 5. It is more than five times the final total, because a pat
    // hand is a single hand in that total but carries the full weight here.
    EXPECT_DOUBLE_EQ(totals.finalAllPossible, 19933230517200.0);
    const ResultTexts texts = FormatResults(game.rules->payTable, game.settings.bet,
                                            game.settings.coinValue, totals, figures);
    EXPECT_EQ(WithLineEnds(SummaryLines(game.rules->payTable, texts)), kSummary);
}

TEST(AnalysisFiles, ResultsSectionHoldsTheSameTextsInOrder) {
    testing_files::TempDir dir;
    // The section of another game is there to show that writing results leaves it in place.
    const std::string file = dir.File("Game Analyses.ini", "[Other(0)]\nER=1\n\n");
    PokerGame game = ConstructedGame();
    AnalysisTotals totals = ConstructedTotals();
    const ResultTexts texts = FormatResults(
        game.rules->payTable, game.settings.bet, game.settings.coinValue, totals,
        ComputeSummaryFigures(*game.rules, game.settings.bet, game.settings.coinValue, totals));
    ProfileFile store;
    WriteResultsSection(store, file, "Test Poker(0)", texts);
    // Section names match whatever their case, so this replaces the section above, which keeps its
    // first spelling.
    WriteResultsSection(store, file, "test poker(0)", texts);  // a second run overwrites
    ASSERT_TRUE(store.Flush());
    const std::string expected =
        "Coin=0.25\n"
        "ER=1,624,350.0000\n"
        "Cost=3,248,700.0000\n"
        "Payout%=50.0000\n"
        "Var=1.2338\n"
        "InitHands=1,000;0;0;0;0;2,597,960;2,598,960\n"
        "Final=1,000;0;0;0;0;3,985,112,164,440;3,985,112,165,440;19,933,230,517,200\n"
        "Payline0=800;4;0;0;0;0;0;4;30,678,780;1:649,740.00;0.12;0.9838\n"
        "Payline1=1;0;0;0;0;0;996,278,041,110;996,278,041,110;4,981,390,205,550;1:4.00;24.99;"
        "0.0625\n"
        "Payline2=2;0;0;0;0;0;0;0;0;1:0.00;0.00;0.0000\n"
        "Nothing=0;996;0;0;0;0;2,988,834,123,330;2,988,834,124,326;14,951,809,632,870;1:1.33;0.00;"
        "0.1875\n\n";
    // A new store has nothing in memory from the writes, so the section must come from the flushed
    // file.
    ProfileFile reader;
    EXPECT_EQ(reader.GetSection("Test Poker(0)", file), expected);
    EXPECT_EQ(reader.GetString("Other(0)", "ER", "", 20, file), "1");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same first and last position means that the header does not occur twice. With the next
    // check this rules out a second section under either spelling.
    EXPECT_EQ(bytes.find("[Test Poker(0)]"), bytes.rfind("[Test Poker(0)]"));
    EXPECT_EQ(bytes.find("[test poker(0)]"), std::string::npos);
}

TEST(AnalysisFiles, PayColumnAndCountTexts) {
    // The five-coin maximum is divided by five coins, 4000 / 5 = 800 and 30 / 5 = 6. A maximum of
    // 0 leaves the payout itself.
    EXPECT_EQ(PayColumn(Line("ROYAL FLUSH", 250, 4000)), 800);
    EXPECT_EQ(PayColumn(Line("ROYAL FLUSH", 250, 0)), 250);
    EXPECT_EQ(PayColumn(Line("FLUSH", 6, 30)), 6);
    EXPECT_EQ(CountFigure(3986646103440.0), "3,986,646,103,440");
    EXPECT_EQ(MoneyText(1234567.8901), "1,234,567.8901");
    EXPECT_EQ(CoinText(0.05), "0.05");
    EXPECT_EQ(OddsText(40391.18), "40,391.18");
}

TEST(AnalysisFiles, DetailHeaderListsTheLinesFromLastToFirst) {
    PokerGame game = ConstructedGame();
    EXPECT_EQ(DetailHeader(game.rules->payTable),
              "Hand;BestPlay;CardsDrawn;ER;SuitCombos;TotHands;Nothing;NEVER;JACKS OR BETTER;"
              "ROYAL FLUSH");
    // Without lines the header still ends with the separator after Nothing.
    EditPayTable(game, [](PayTable& t) {
        t.lines.clear();
        t.payLineCount = 0;
    });
    EXPECT_EQ(DetailHeader(game.rules->payTable),
              "Hand;BestPlay;CardsDrawn;ER;SuitCombos;TotHands;Nothing;");
}

TEST(AnalysisFiles, DetailLinesWriteCardsHoldAndCounts) {
    PokerGame game = ConstructedGame();
    game.cards.faces.rank = {1, 10, 11, 12, 13};
    game.cards.faces.suit = {1, 1, 1, 1, 1};
    // The mask reads from the left: 16 is the first card and 1 the last, so 31 holds all five. The
    // hold arrays are indexed by the same mask, so the entries filled here must be those of
    // bestHold. Line counts are written from last to first, as in the header, which is why {1, 0,
    // 0} ends the text as 0;0;1.
    game.cards.bestHold = HoldMask(31);
    game.holds.holdCardsDrawn[31] = 0;
    game.holds.holdValue[31] = 1000.0;
    game.holds.holdDraws[31] = 1;
    game.holds.holdLosers[31] = 0;
    game.holds.holdLineCounts[31] = {1, 0, 0};
    std::string line;
    AppendDetailLine(line, *game.rules, game.cards.faces, game.cards.bestHold, game.holds, 2);
    EXPECT_EQ(line, "AS TS JS QS KS;ATJQK;0;1000;2;1;0;0;0;1");

    // A joker has no suit letter; the value prints with six significant digits.
    game.cards.faces.rank = {0, 1, 1, 7, 7};
    game.cards.faces.suit = {0, 5, 2, 3, 4};
    game.cards.bestHold = HoldMask(16 + 8 + 4);
    game.holds.holdCardsDrawn[28] = 2;
    game.holds.holdValue[28] = 2.0 / 3.0;
    game.holds.holdDraws[28] = 1128;
    game.holds.holdLosers[28] = 0;
    game.holds.holdLineCounts[28] = {0, 1128, 0};
    // The next line is appended, so the text of the previous hand has to go first.
    line.clear();
    AppendDetailLine(line, *game.rules, game.cards.faces, game.cards.bestHold, game.holds, 24);
    EXPECT_EQ(line, "W A$ AH 7C 7D;WAA__;2;0.666667;24;1128;0;0;1128;0");

    // Pick 'Em's hidden card.
    EditPayTable(game, [](PayTable& t) { t.type = kTypePickEm; });
    // Rank 0 with suit 0 printed as W in the hand above; under this table type the same card
    // prints as two underscores.
    game.cards.faces.rank = {13, 13, 0, 2, 9};
    game.cards.faces.suit = {1, 2, 0, 3, 4};
    game.cards.bestHold = HoldMask(26);
    game.holds.holdCardsDrawn[26] = 2;
    game.holds.holdValue[26] = 1.5;
    game.holds.holdDraws[26] = 1128;
    game.holds.holdLosers[26] = 100;
    game.holds.holdLineCounts[26] = {0, 1028, 0};
    line.clear();
    AppendDetailLine(line, *game.rules, game.cards.faces, game.cards.bestHold, game.holds, 6);
    EXPECT_EQ(line, "KS KH __ 2C 9D;KK_2_;2;1.5;6;1128;100;0;1028;0");
}

TEST(AnalysisFiles, ExportNamesStayInTheDataDirectory) {
    EXPECT_EQ(ExportFileName("Jacks or Better", 0, "Summary"), "Jacks or Better(0) Summary.txt");
    // Separators, reserved characters and the line break each become one underscore while dots
    // stay, so ../x turns into a plain name with no directory step.
    EXPECT_EQ(ExportFileName("../x", 2, "Detail"), ".._x(2) Detail.txt");
    EXPECT_EQ(ExportFileName("a\\b:c*?\"<>|\n", 1, "Summary"), "a_b_c_______(1) Summary.txt");
    // The exports of a bet below five coins are apart from the five-coin ones.
    EXPECT_EQ(ExportFileName("Jacks or Better", 0, ExportKind(1, "Summary")),
              "Jacks or Better(0) 1 coin Summary.txt");
    EXPECT_EQ(ExportKind(4, "Detail"), "4 coins Detail");
    EXPECT_EQ(ExportKind(5, "Detail"), "Detail");
    PokerGame game;
    game.files.settingsFile = "/data/quintor/Quintor.ini";
    EXPECT_EQ(ResultsFileOf(game.files.settingsFile), "/data/quintor/Game Analyses.ini");
    // A bare file name has no directory part, so the current directory stands in for it.
    game.files.settingsFile = "Quintor.ini";
    EXPECT_EQ(DataDirectoryOf(game.files.settingsFile), ".");
}

// The shipped results hold table 0 of every built-in game but Sneak Peak Poker, which is never
// analysed, and were made from the shipped tables: each result line pays what the table's line
// pays, so a table corrected without running the analysis again shows here. Jacks or Better
// shows the return every player knows.
TEST(AnalysisFiles, ShippedAnalysesCoverEveryBuiltInGame) {
    const std::string analyses = std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114";
    const std::string settings = testing_files::ShippedSettingsFile();
    ProfileFile store;
    int analysed = 0;
    for (const BuiltInGame& g : kBuiltInGames) {
        SCOPED_TRACE(g.name);
        const std::string section = std::string(g.name) + "(0)";
        if (store.GetSection(section, settings).empty()) continue;
        const std::string er = store.GetString(section, "ER", "not found", 40, analyses);
        if (g.id == 351) {
            EXPECT_EQ(er, "not found");
            continue;
        }
        EXPECT_NE(er, "not found");
        ++analysed;
        PayTable table;
        table.Load(PayTableSource{&store, settings, ""}, g.name, 0);
        const int lines = ResultLineCount(table);
        // The loop runs one step past the last line to check that no further Payline key is
        // stored.
        for (int line = 0; line <= lines; ++line) {
            const std::string key = "Payline" + std::to_string(line);
            const std::string stored = store.GetString(section, key, "", 200, analyses);
            if (line == lines) {
                EXPECT_EQ(stored, "") << key;
                break;
            }
            const std::string pays =
                NumberText("%li", static_cast<long>(PayColumn(table.lines[line])));
            // The pay is the text before the first semicolon: 800 in a row that starts 800;4;0.
            EXPECT_EQ(stored.substr(0, stored.find(';')), pays) << key;
        }
    }
    // Games without a section in the settings are passed over above, so this count shows if any
    // drop out unnoticed.
    EXPECT_EQ(analysed, 41);
    EXPECT_EQ(store.GetString("Jacks or Better(0)", "Payout%", "", 40, analyses), "99.5439");
}

}  // namespace
}  // namespace quintor
