// The Game Analysis dialog's texts and steps on the analysis game, over a data directory with the
// shipped files.
#include "document/game_analysis_report.h"

#include <gtest/gtest.h>

#include "analysis/analysis_files.h"
#include "strategy/strategy_card.h"
#include "tests/document/app_fixture.h"

namespace quintor {
namespace {

using testing_app::DataDirTest;

class GameAnalysisTexts : public DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        // A single table, as these tests build the chains they step through.
        testing_app::KeepOnlyFirstTable(Dir(), "Jacks or Better");
        run = Start();
    }
    PokerGame& Analysis() { return *run->analysis; }
    ProfileFile& Store() { return *run->store; }
    const std::string& Ini() const { return files.settingsFile; }
    // Table 2 of Jacks or Better, a copy of table 0 linked after it.
    void AddSecondTable(int royalMaxPayout) {
        Store().WriteSection("Jacks or Better(2)", Store().GetSection("Jacks or Better(0)", Ini()),
                             Ini());
        Store().WriteInt("Jacks or Better(2)", "MaxPayout0", royalMaxPayout, Ini());
        Store().WriteInt("Jacks or Better(0)", "NextIndex", 2, Ini());
        Store().WriteInt("Jacks or Better(0)", "PrevIndex", 2, Ini());
        Store().WriteInt("Jacks or Better(2)", "NextIndex", -1, Ini());
        Store().WriteInt("Jacks or Better(2)", "PrevIndex", 0, Ini());
    }
    std::unique_ptr<testing_app::ProgramRun> run;
};

TEST_F(GameAnalysisTexts, ListsTheNamedBuiltInGamesThenUserGamesWithATable) {
    Store().WriteString("User Games", "1", "9001,My Game", Ini());
    Store().WriteString("User Games", "2", "9002,No Table Yet", Ini());
    Store().WriteSection("My Game(0)", Store().GetSection("Jacks or Better(0)", Ini()), Ini());
    const std::vector<std::string> names = AnalysisGameList(Analysis());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Jacks or Better");
    EXPECT_EQ(names.back(), "My Game");
    for (const char* absent : {"Sneak Peak Poker", "Aces Bonus Poker", "No Table Yet"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "Deuces Wild"), 1);
}

TEST_F(GameAnalysisTexts, ShowsTheStoredResultsOrThePayLinesOfATableNotAnalysed) {
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    m.SetGameName("Jacks or Better");
    m.SetActiveTable(0);
    ASSERT_TRUE(TableAnalysed(m));
    EXPECT_EQ(a.ident.gameId, 300);
    const std::string report = GameAnalysisReport(m);
    for (const char* part :
         {"Game:\tJacks or Better\r\nCoin\t$0.25\r\n\r\nExp Ret ($)\t3,233,882.8213\r\n",
          "Game Payout\t99.5439%\r\nVariance\t19.5147\r\n\r\n\tPayout\tDraw 0\t",
          "Starting Hands\t\t19,488\t292,176\t", "\r\nROYAL FLUSH\t800\t4\t936\t",
          "\r\nNOTHING\t0\t0\t5,952,408\t"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part;
    }
    EXPECT_TRUE(
        report.ends_with("\r\n\r\n** Click \"Run Analysis\" button to re-run analysis or "
                         "create summary/detail files. **"));

    // A line paying 250 a coin with Max Payout 1250 shows 250; with 4000, 800.
    AddSecondTable(1250);
    m.SetActiveTable(2);
    EXPECT_FALSE(TableAnalysed(m));
    const std::string plain = GameAnalysisReport(m);
    EXPECT_TRUE(
        plain.starts_with("Game:\tJacks or Better\r\n\r\nROYAL FLUSH\t250\r\n"
                          "STRAIGHT FLUSH\t50\r\n"))
        << plain;
    EXPECT_TRUE(
        plain.ends_with("\r\n\r\n** Analysis has not been run for this game and/or pay "
                        "table. **\r\n** Click \"Run Analysis\" button to run analysis. **"));
    Store().WriteInt("Jacks or Better(2)", "MaxPayout0", 4000, Ini());
    EXPECT_NE(GameAnalysisReport(m).find("ROYAL FLUSH\t800\r\n"), std::string::npos);
}

// The variances of rounds of several hands follow the single-hand variance when the run stored
// their parts for it; parts stored beside another variance (the table analysed again, or another
// table now at that index) are stale and not shown.
TEST_F(GameAnalysisTexts, ShowsRoundVariancesOnlyBesideTheVarianceTheyBelongTo) {
    Machine& m = *run->analysisMachine;
    m.SetGameName("Jacks or Better");
    m.SetActiveTable(0);
    const std::string results = files.analysesFile;
    AnalysisFigures parts;
    parts.drawVariance = 17.5;
    parts.dealVariance = 2.0147;
    WriteRoundsSection(Store(), results, "Jacks or Better(0)", 5, parts, "19.5147");
    const std::string report = GameAnalysisReport(m);
    for (const char* part : {"Variance\t19.5147\r\nVariance, 3 Hands\t70.6323\t(a round from one "
                             "hold, in bets of one hand)\r\nVariance, 5 Hands\t137.8675\t",
                             "Variance, 10 Hands\t376.4700\t",
                             "Variance, 100 Hands\t21,897.0000\t(a round from one hold, in bets "
                             "of one hand)\r\n\r\n\tPayout\t"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
    }
    Store().WriteString("Jacks or Better(0)", "Var", "19.6000", results);
    const std::string stale = GameAnalysisReport(m);
    EXPECT_EQ(stale.find("Variance, "), std::string::npos) << stale;
    EXPECT_NE(stale.find("Variance\t19.6000\r\n\r\n\tPayout\t"), std::string::npos);
}

// The report is that of the machine's bet: below five coins the pays, the best play and so every
// figure differ, and the results of that bet are kept apart ("Bet1..." keys), the shipped
// five-coin ones staying as they are.
TEST_F(GameAnalysisTexts, ShowsTheResultsOfTheMachinesBet) {
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    PokerGame play = a;
    play.ident.gameName = "Jacks or Better";
    play.ident.activeTable = 0;
    play.settings.bet = 1;
    ShowGameForAnalysis(m, play);
    EXPECT_EQ(a.settings.bet, 1);
    EXPECT_FALSE(TableAnalysed(m));
    const std::string plain = GameAnalysisReport(m);
    EXPECT_TRUE(
        plain.starts_with("Game:\tJacks or Better\r\nBet\t1 coin\r\n\r\n"
                          "ROYAL FLUSH\t250\r\n"))
        << plain;

    const std::string results = files.analysesFile;
    Store().WriteString("Jacks or Better(0)", "Bet1ER", "639,171.6992", results);
    Store().WriteString("Jacks or Better(0)", "Bet1Payout%", "98.3735", results);
    Store().WriteString("Jacks or Better(0)", "Bet1Payline0", "250;0;0;0;0;0;0;0;0;1:0;0;0",
                        results);
    EXPECT_TRUE(TableAnalysed(m));
    const std::string one = GameAnalysisReport(m);
    for (const char* part : {"Coin\t$0\r\nBet\t1 coin\r\n\r\nExp Ret ($)\t639,171.6992\r\n",
                             "Game Payout\t98.3735%", "\r\nROYAL FLUSH\t250\t0\t"}) {
        EXPECT_NE(one.find(part), std::string::npos) << part << "\n" << one;
    }
    play.settings.bet = 5;
    ShowGameForAnalysis(m, play);
    const std::string five = GameAnalysisReport(m);
    EXPECT_NE(five.find("Coin\t$0.25\r\n\r\nExp Ret ($)\t3,233,882.8213"), std::string::npos);
    EXPECT_EQ(five.find("Bet\t"), std::string::npos);
    // A table that takes at most three coins is shown at three.
    AddSecondTable(4000);
    Store().WriteInt("Jacks or Better(2)", "MaxBet", 3, Ini());
    m.SetActiveTable(2);
    EXPECT_TRUE(GameAnalysisReport(m).starts_with("Game:\tJacks or Better\r\nBet\t3 coins\r\n"));
    EXPECT_EQ(a.settings.bet, 3);
}

// The bonus rounds are not in the figures: the report says so, and counts the two whose value does
// not depend on the cards (one start in 150 hands times the mean prize).
TEST_F(GameAnalysisTexts, SaysWhatTheBonusRoundsAddBesideTheFigures) {
    struct Case {
        const char* game;
        const char* line;   // "" when the game has no bonus round
        const char* round;  // as BonusRoundsLeftOut names it
    };
    const Case cases[] = {
        {"Spin Bonus Poker",
         "\r\nSpin Bonus\t11.1033%\t(starts 1 hand in 150, pays 16.655 bets on average)\r\n",
         "The Spin Bonus bonus round is not"},
        {"Target Bonus Poker",
         "\r\nTarget Bonus\t11.4200%\t(starts 1 hand in 150, pays 17.130 bets on average)\r\n",
         "The Target Bonus bonus round is not"},
        {"Red and Black Poker", "\r\nRed and Black\tnot counted\t(it starts on a final hand",
         "The Red and Black bonus round is not"},
        {"5 Card Charlie", "\r\n5 Card Charlie\tnot counted\t(it pays five times",
         "The 5 Card Charlie bonus round is not"},
        {"Jacks or Better", "", ""},
    };
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        m.SetGameName(c.game);
        m.SetActiveTable(0);
        ASSERT_TRUE(TableAnalysed(m));
        const std::string report = GameAnalysisReport(m);
        const std::string note = BonusRoundsLeftOut(a.rules->payTable);
        if (*c.line == '\0') {
            EXPECT_TRUE(BonusRoundValues(a.rules->payTable).empty());
            EXPECT_EQ(note, "");
            EXPECT_EQ(report.find("bonus round"), std::string::npos);
            continue;
        }
        EXPECT_NE(report.find(c.line), std::string::npos) << report;
        EXPECT_TRUE(note.starts_with(c.round)) << note;
        // After the variance, before the line table.
        const std::size_t at = report.find("** " + note + " **\r\n\r\n\tPayout\tDraw 0");
        EXPECT_NE(at, std::string::npos) << report;
        EXPECT_GT(at, report.find("Variance\t"));
    }
}

TEST_F(GameAnalysisTexts, StepsThroughTheTablesOfAGame) {
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    m.SetGameName("Jacks or Better");
    m.SetActiveTable(0);
    EXPECT_FALSE(HasNextTable(a));  // a single table
    EXPECT_FALSE(HasPrevTable(a));
    EXPECT_FALSE(StepTable(m, true));

    AddSecondTable(4000);
    EXPECT_TRUE(HasNextTable(a));
    EXPECT_FALSE(HasPrevTable(a));  // table 0 never goes back, whatever its PrevIndex
    ASSERT_TRUE(StepTable(m, true));
    EXPECT_EQ(a.ident.activeTable, 2);
    EXPECT_FALSE(HasNextTable(a));
    ASSERT_TRUE(StepTable(m, false));
    EXPECT_EQ(a.ident.activeTable, 0);
    // Only the analysis game moved: the game file's active table is untouched.
    EXPECT_EQ(Store().GetInt("ActiveTbl", "Jacks or Better", 0, a.files.gameFile), 0);
}

TEST_F(GameAnalysisTexts, PicksAGameAtItsActiveTableButNotSneakPeak) {
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    m.SetGameName("Jacks or Better");
    m.SetActiveTable(0);
    EXPECT_FALSE(PickAnalysisGame(m, "SNEAK PEAK POKER"));
    EXPECT_EQ(a.ident.gameName, "Jacks or Better");
    ASSERT_TRUE(PickAnalysisGame(m, "Deuces Wild"));  // no ActiveTbl entry: table 0
    EXPECT_EQ(a.ident.gameName, "Deuces Wild");
    EXPECT_EQ(a.ident.activeTable, 0);
    Store().WriteInt("ActiveTbl", "Bonus Poker", 3, a.files.gameFile);
    ASSERT_TRUE(PickAnalysisGame(m, "Bonus Poker"));
    EXPECT_EQ(a.ident.activeTable, 3);
}

TEST_F(GameAnalysisTexts, RefusesSneakPeakAndGamesWithoutATable) {
    PokerGame& play = *run->play;
    std::string text, title;
    EXPECT_FALSE(AnalyzeGameRefused(play, text, title));
    struct Case {
        const char* game;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"Sneak Peak Poker", "Game analysis not available for Sneak Peak Poker.",
         "Game Analysis Not Available"},
        {"No Table Yet",
         "Pay table does not exist for this game. Select Options->Edit Pay Table to create pay "
         "table.",
         "Missing pay table"},
    };
    for (const Case& c : cases) {
        play.ident.gameName = c.game;
        ASSERT_TRUE(AnalyzeGameRefused(play, text, title)) << c.game;
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(GameAnalysisTexts, ExplanationsNameTheExportFilesInTheDataDirectory) {
    PokerGame& a = Analysis();
    Machine& m = *run->analysisMachine;
    m.SetGameName("Jacks or Better");
    m.SetActiveTable(1);
    const std::string summary = SummaryFileExplanation(a);
    EXPECT_TRUE(
        summary.starts_with("The summary file is a semicolon delimited text file that "
                            "contains the information in the game analysis dialog box. "
                            "The file will be named "));
    EXPECT_TRUE(summary.ends_with(Dir() + "/Jacks or Better(1) Summary.txt.")) << summary;
    EXPECT_TRUE(DetailFileExplanation(a).ends_with(Dir() + "/Jacks or Better(1) Detail.txt."));
    // A game name cannot lead the file elsewhere.
    m.SetGameName("../x");
    EXPECT_EQ(SummaryFileExplanation(a).find("../"), std::string::npos);
}

}  // namespace
}  // namespace quintor
