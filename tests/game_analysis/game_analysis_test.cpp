#include "game_analysis/game_analysis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/hand_distribution.h"
#include "game_analysis/hand_walk.h"
#include "play/game_analysis_input.h"
#include "play/hand_analysis.h"
#include "store/profile_file.h"
#include "strategy/hold_analysis.h"
#include "tests/game/temp_files.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

// Small tables beside the shipped ones (and the Pick 'Em ones below): few lines keep a
// whole-game run short.
const char kTestTables[] = R"(
[Test Jacks(0)]
Type=1
Jokers=0
UsesWilds=0
WildCard=
MinPair=11
MaxBet=5
PayLines=2
Rank0=0
Descr0=ROYAL FLUSH
Payout0=250
MaxPayout0=4000
WildsOK0=0
Rank1=11
Descr1=JACKS OR BETTER
Payout1=1
MaxPayout1=5
WildsOK1=1

[Test Joker(0)]
Type=1
Jokers=1
UsesWilds=1
WildCard=
MinPair=13
MaxBet=5
PayLines=3
Rank0=0
Descr0=NATURAL ROYAL FLUSH
Payout0=250
MaxPayout0=4000
WildsOK0=0
Rank1=1
Descr1=5 OF A KIND
Payout1=200
MaxPayout1=1000
WildsOK1=1
Rank2=11
Descr2=KINGS OR BETTER
Payout2=1
MaxPayout2=5
WildsOK2=1
)";

// The Pick 'Em tables with jokers, alike but for their count.
std::string PickEmJokerTable(const std::string& name, int jokers) {
    return "\n[" + name + "(0)]\nType=4\nJokers=" + std::to_string(jokers) +
           "\nUsesWilds=1\nWildCard=\nMinPair=9\nMaxBet=5\nPayLines=2\n"
           "Rank0=1\nDescr0=5 OF A KIND\nPayout0=200\nMaxPayout0=1000\nWildsOK0=1\n"
           "Rank1=9\nDescr1=NINES OR BETTER\nPayout1=1\nMaxPayout1=5\nWildsOK1=1\n";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

class RecordingProgress : public ProgressSink {
  public:
    void Show(const std::string& text, int percent) override {
        texts.push_back(text);
        percents.push_back(percent);
        if (cancelAt >= 0 && percent >= cancelAt) cancelled.store(true);
    }
    std::vector<std::string> texts;
    std::vector<int> percents;
    int cancelAt = -1;
};

class GameAnalysisRun : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_ =
            dir_.File("Quintor.ini", ReadFile(testing_files::ShippedSettingsFile()) + kTestTables +
                                         PickEmJokerTable("Test Pick Jokers", 2) +
                                         PickEmJokerTable("Test Pick Joker", 1));
        dir_.File("Game Analyses.ini", "");
    }

    // A fresh analysis game on a table of the settings file, five quarters bet.
    void Load(PokerGame& game, const std::string& name, int id = 9001) {
        game.files.store = &store_;
        game.files.settingsFile = settings_;
        SelectGame(game, id, name, 0);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
    }

    // The section's text without the blank line that separates it from the next one.
    std::string Section(const std::string& name) {
        std::string text = store_.GetSection(name, dir_.Path("Game Analyses.ini"));
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // What the results section must hold: the run's texts, key by key in order.
    static std::string ExpectedSection(const ResultTexts& t) {
        std::string s = "Coin=" + t.coin + "\nER=" + t.er + "\nCost=" + t.cost +
                        "\nPayout%=" + t.payout + "\nVar=" + t.variance +
                        "\nInitHands=" + t.initHands + "\nFinal=" + t.final + "\n";
        for (std::size_t i = 0; i < t.paylines.size(); ++i) {
            s += "Payline" + std::to_string(i) + "=" + t.paylines[i] + "\n";
        }
        return s + "Nothing=" + t.nothing;
    }

    testing_files::TempDir dir_;
    std::string settings_;
    ProfileFile store_;
};

// A cancelled run leaves the stored results and the Summary file as they were (partial totals
// would replace a complete analysis: Dbl Draw Bonus's 101.6210% became 46.4049%), a complete run
// on the same table then leaves one section with the complete figures, and its files and progress
// are those of every hand of the game. The table is the shipped 9/6 Jacks or Better, whose return
// every player knows: 99.5439%.
TEST_F(GameAnalysisRun, CancelledThenCompleteRunOfJacksOrBetter) {
    PokerGame game;
    Load(game, "Jacks or Better");
    game.writeDetailFile = 1;
    game.writeSummaryFile = 1;
    const std::array<int, 5> dealt{7, 8, 9, 10, 11};
    game.cards.hand = dealt;
    const std::string shipped = std::string(QUINTOR_RESOURCE_DIR) + "/Game Analyses.114";
    store_.WriteSection("Jacks or Better(0)", store_.GetSection("Jacks or Better(0)", shipped),
                        dir_.Path("Game Analyses.ini"));
    ASSERT_TRUE(store_.Flush());
    const std::string stored = Section("Jacks or Better(0)");
    ASSERT_NE(stored.find("Payout%=99.5439"), std::string::npos);
    const std::string summaryFile = dir_.Path("Jacks or Better(0) Summary.txt");
    dir_.File("Jacks or Better(0) Summary.txt", "an earlier export\r\n");

    GameAnalysis analysis;
    analysis.threads = 2;
    RecordingProgress cancelling;
    cancelling.cancelAt = 30;
    TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), cancelling, 0));
    ASSERT_TRUE(analysis.cancelled);
    const double partialPct = analysis.totals.payoutPct;
    const long partialEvaluations = analysis.evaluations;
    EXPECT_LT(partialEvaluations, 135746);
    EXPECT_EQ(Section("Jacks or Better(0)"), stored);
    EXPECT_EQ(ReadFile(summaryFile), "an earlier export\r\n");
    // The run's own figures are those of the hands analysed so far.
    EXPECT_NE(analysis.texts.payout, "99.5439");
    EXPECT_EQ(analysis.summaryLines.at(3), "Payout%;" + analysis.texts.payout);
    // The Detail file stops where the totals stop.
    const std::string partialDetail = ReadFile(dir_.Path("Jacks or Better(0) Detail.txt"));
    EXPECT_EQ(Count(partialDetail, "\r\n"), partialEvaluations + 1);
    // The cost still covers the whole game.
    EXPECT_DOUBLE_EQ(analysis.figures.cost, 2598960.0 * 5 * 0.25);

    RecordingProgress progress;
    TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), progress, 0));
    ASSERT_FALSE(analysis.cancelled);
    const AnalysisTotals& t = analysis.totals;
    EXPECT_EQ(analysis.evaluations, 135746);
    EXPECT_EQ(t.initHands[6], 2598960.0);
    EXPECT_EQ(t.finalAllPossible, 19933230517200.0);
    EXPECT_GT(partialPct, 0.2 * t.payoutPct);
    EXPECT_LT(partialPct, 0.4 * t.payoutPct);
    EXPECT_EQ(game.cards.hand, dealt);
    EXPECT_EQ(analysis.texts.payout, "99.5439");
    EXPECT_EQ(analysis.texts.er, "3,233,882.8213");

    // The percentage is shown each time it changes, up to 100.
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ(progress.texts.front(), "Analyzing game...0%");
    EXPECT_EQ(progress.texts.back(), "Analyzing game...100%");
    for (std::size_t i = 1; i < progress.percents.size(); ++i) {
        EXPECT_GT(progress.percents[i], progress.percents[i - 1]);
    }

    const std::string results = ReadFile(dir_.Path("Game Analyses.ini"));
    EXPECT_EQ(Count(results, "[Jacks or Better(0)]"), 1);
    EXPECT_EQ(Section("Jacks or Better(0)"), ExpectedSection(analysis.texts));
    EXPECT_EQ(ReadFile(dir_.Path("Jacks or Better(0) Summary.txt")),
              WithLineEnds(analysis.summaryLines));
    EXPECT_EQ(analysis.summaryLines.at(3), "Payout%;" + analysis.texts.payout);
    EXPECT_EQ(analysis.texts.cost, "3,248,700.0000");

    const std::string detail = ReadFile(dir_.Path("Jacks or Better(0) Detail.txt"));
    EXPECT_EQ(detail.rfind("Hand;BestPlay;CardsDrawn;ER;SuitCombos;TotHands;Nothing;"
                           "JACKS OR BETTER;2 PAIR;3 OF A KIND;STRAIGHT;FLUSH;FULL HOUSE;"
                           "4 OF A KIND;STRAIGHT FLUSH;ROYAL FLUSH\r\n",
                           0),
              0u);
    EXPECT_EQ(Count(detail, "\r\n"), 135746 + 1);
    EXPECT_EQ(Count(detail, "\r\nAS TS JS QS KS;ATJQK;0;1000;2;1;0;0;0;0;0;0;0;0;0;1\r\n"), 1);
    EXPECT_EQ(detail.compare(0, partialDetail.size(), partialDetail), 0);
}

// Below five coins the royal pays 250 a coin, so best play and every figure differ from five
// coins: 9/6 Jacks or Better returns 98.3735% from one to four coins, its variance per coin is
// 4.9268 and its cost is that of the bet. Each bet's results are kept apart from the others', the
// five-coin ones under the keys every results file holds.
TEST_F(GameAnalysisRun, EachBetHasItsOwnFiguresAndKeys) {
    struct Case {
        int bet;
        const char* payout;
        const char* variance;
        const char* cost;
        const char* royalPay;  // the Payout column of the royal flush line
        const char* keyPrefix;
    };
    const Case cases[] = {
        {5, "99.5439", "19.5147", "3,248,700.0000", "800", ""},
        {1, "98.3735", "4.9268", "649,740.0000", "250", "Bet1"},
        {4, "98.3735", "4.9268", "2,598,960.0000", "250", "Bet4"},
    };
    const std::string results = dir_.Path("Game Analyses.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        PokerGame game;
        Load(game, "Jacks or Better");
        game.settings.bet = c.bet;
        game.writeSummaryFile = 1;
        GameAnalysis analysis;
        analysis.threads = 2;
        RecordingProgress progress;
        TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), progress, 0));
        ASSERT_FALSE(analysis.cancelled);
        EXPECT_EQ(analysis.texts.payout, c.payout);
        EXPECT_EQ(analysis.texts.variance, c.variance);
        EXPECT_EQ(analysis.texts.cost, c.cost);
        const std::string& royal = analysis.texts.paylines.at(0);
        EXPECT_EQ(royal.substr(0, royal.find(';')), c.royalPay);
        EXPECT_EQ(analysis.summaryLines.at(1) == "Bet;" + std::to_string(c.bet), c.bet != 5);
    }
    // No run overwrote another bet's figures, nor its Summary file.
    ProfileFile reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        const std::string summary =
            ReadFile(dir_.Path(ExportFileName("Jacks or Better", 0, ExportKind(c.bet, "Summary"))));
        EXPECT_NE(summary.find("\r\nPayout%;" + std::string(c.payout) + "\r\n"), std::string::npos)
            << summary;
        const std::string prefix = c.keyPrefix;
        EXPECT_EQ(reader.GetString("Jacks or Better(0)", prefix + "Payout%", "", 40, results),
                  c.payout);
        EXPECT_EQ(reader.GetString("Jacks or Better(0)", prefix + "Cost", "", 40, results), c.cost);
        EXPECT_EQ(reader.GetString("Jacks or Better(0)", prefix + "Payline0", "", 40, results)
                      .rfind(std::string(c.royalPay) + ";", 0),
                  0u);
    }
}

// In a double-draw game the line counts are those of the first draw, while the return counts the
// second: the results keep the chances of the hand as played apart, and the hand distribution of
// the trip planner made from them returns what the analysis states (from the first-draw counts
// alone Dbl Draw Bonus would return 99.1503%).
TEST_F(GameAnalysisRun, DoubleDrawResultsGiveTheStatedReturn) {
    PokerGame game;
    Load(game, "Dbl Draw Bonus");
    GameAnalysis analysis;
    analysis.threads = 2;
    RecordingProgress progress;
    TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), progress, 0));
    ASSERT_FALSE(analysis.cancelled);
    EXPECT_EQ(analysis.texts.payout, "101.6210");
    ASSERT_FALSE(analysis.texts.secondDraw.empty());
    const std::string results = dir_.Path("Game Analyses.ini");
    EXPECT_EQ(store_.GetString("Dbl Draw Bonus(0)", "SecondDraw", "", 512, results),
              analysis.texts.secondDraw);

    const PayTable& table = game.rules->payTable;
    HandDistribution hand;
    std::string error;
    ASSERT_TRUE(
        ReadHandDistribution(store_, results, "Dbl Draw Bonus", 0, table, 5, 0.25, hand, error))
        << error;
    EXPECT_NEAR(hand.ReturnRatio() * 100.0, 101.6210, 5e-5);
    StoredLineCounts firstDraw;
    ASSERT_TRUE(ReadStoredLineCounts(store_, results, "Dbl Draw Bonus(0)", ResultLineCount(table),
                                     firstDraw, error));
    ASSERT_TRUE(MakeHandDistribution(table, firstDraw, 5, 0.25, hand, error)) << error;
    EXPECT_NEAR(hand.ReturnRatio() * 100.0, 99.1503, 5e-5);
    // Games without a second draw store no such row.
    PokerGame jacks;
    Load(jacks, "Jacks or Better");
    TakeAnalysisOutcome(jacks, analysis.Run(AnalysisInputOf(jacks), progress, 0));
    EXPECT_TRUE(analysis.texts.secondDraw.empty());
    EXPECT_EQ(store_.GetString("Jacks or Better(0)", "SecondDraw", "absent", 512, results),
              "absent");
}

// Workers and the merger give the figures and files of a one-thread run, byte for byte: the whole
// of Pick 'Em, and a joker game up to a Cancel at 20%, which the merger notices at the same rank
// pattern whatever the number of threads.
TEST_F(GameAnalysisRun, ThreadCountChangesNotAByte) {
    const struct {
        const char* name;
        int cancelAt;
    } kRuns[] = {{"Pick Em Poker", -1}, {"Test Joker", 20}};
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.name);
        const std::string name = run.name;
        PokerGame one;
        Load(one, name);
        one.writeDetailFile = 1;
        one.writeSummaryFile = 1;
        PokerGame four = one;
        const std::string base = dir_.Path(name + "(0) ");

        GameAnalysis a1;
        a1.threads = 1;
        RecordingProgress p1;
        p1.cancelAt = run.cancelAt;
        TakeAnalysisOutcome(one, a1.Run(AnalysisInputOf(one), p1, 0));
        EXPECT_EQ(a1.cancelled, run.cancelAt >= 0);
        const std::string section1 = Section(name + "(0)");
        const std::string detail1 = ReadFile(base + "Detail.txt");
        const std::string summary1 = ReadFile(base + "Summary.txt");

        GameAnalysis a4;
        a4.threads = 4;
        RecordingProgress p4;
        p4.cancelAt = run.cancelAt;
        TakeAnalysisOutcome(four, a4.Run(AnalysisInputOf(four), p4, 0));
        EXPECT_EQ(a4.threadsUsed, 4);
        EXPECT_EQ(a4.cancelled, a1.cancelled);
        EXPECT_EQ(a4.evaluations, a1.evaluations);
        EXPECT_EQ(std::memcmp(&a1.totals, &a4.totals, sizeof(AnalysisTotals)), 0);
        EXPECT_EQ(Section(name + "(0)"), section1);
        EXPECT_EQ(ReadFile(base + "Detail.txt"), detail1);
        EXPECT_EQ(ReadFile(base + "Summary.txt"), summary1);
        EXPECT_EQ(Count(detail1, "\r\n"), a1.evaluations + 1);
        EXPECT_GT(a1.evaluations, 10000);
    }
}

// Sneak Peak Poker's shown card is beyond the walk: it is refused and a run on it writes no results
// or files. A Pick 'Em table with jokers is analysed over every deal of its 53 cards, the same
// run object clearing the refusal.
TEST_F(GameAnalysisRun, RefusesSneakPeakAndWalksPickEmWithJokers) {
    const struct {
        const char* name;
        int id;
        const char* refusal;
    } kCases[] = {
        {"Test Jacks", 9001, ""},
        {"Test Joker", 9001, ""},
        {"Pick Em Poker", 9001, ""},
        {"Test Pick Joker", 9001, ""},
        {"Sneak Peak Poker", 351, "Game analysis not available for Sneak Peak Poker."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PokerGame game;
        Load(game, c.name, c.id);
        ASSERT_GT(game.rules->payTable.payLineCount, 0);
        EXPECT_EQ(WholeGameAnalysisRefusal(*game.rules), c.refusal);
    }

    PokerGame sneak;
    Load(sneak, "Sneak Peak Poker", 351);
    sneak.writeDetailFile = 1;
    sneak.writeSummaryFile = 1;
    GameAnalysis analysis;
    analysis.threads = 2;
    RecordingProgress progress;
    TakeAnalysisOutcome(sneak, analysis.Run(AnalysisInputOf(sneak), progress, 0));
    EXPECT_EQ(analysis.refusal, "Game analysis not available for Sneak Peak Poker.");
    EXPECT_EQ(analysis.evaluations, 0);
    EXPECT_TRUE(analysis.summaryLines.empty());
    EXPECT_TRUE(progress.texts.empty());
    EXPECT_EQ(ReadFile(dir_.Path("Game Analyses.ini")), "");
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("Sneak Peak Poker(0) Detail.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("Sneak Peak Poker(0) Summary.txt")));

    PokerGame pick;
    Load(pick, "Test Pick Joker");
    ASSERT_EQ(pick.rules->payTable.deckSize, 53);
    RecordingProgress quiet;
    TakeAnalysisOutcome(pick, analysis.Run(AnalysisInputOf(pick), quiet, 0));
    EXPECT_EQ(analysis.refusal, "");
    ASSERT_FALSE(analysis.cancelled);
    EXPECT_EQ(analysis.totals.initHands[6], 292825.0 * 6);  // C(53, 4) deals, 6 kept pairs each
    EXPECT_DOUBLE_EQ(analysis.figures.cost, 292825.0 * 6 * 5 * 0.25);
    EXPECT_NE(Section("Test Pick Joker(0)").find("ER="), std::string::npos);
}

// The walk places hands that the engine values exactly like the same cards dealt from the deck.
TEST_F(GameAnalysisRun, PlacedHandsAreValuedLikeDealtCards) {
    for (const char* name : {"Test Jacks", "Test Joker"}) {
        SCOPED_TRACE(name);
        PokerGame game;
        Load(game, name);
        PokerGame dealt = game;
        const SuitClassCatalogue catalogue;
        const std::vector<RankPattern> patterns = RankPatterns(*game.rules);
        int compared = 0;
        PlacedHand placed{game.rules.get(), game.deck.CardsInUse(), {}};
        for (std::size_t p = 0; p < patterns.size(); p += 37) {
            WalkPattern(placed, catalogue, patterns[p], [&](long) {
                game.cards.faces.rank = placed.cards.rank;
                game.cards.faces.suit = placed.cards.suit;
                game.cards.faces.wild = placed.cards.wild;
                AnalyzeHand(game, true);
                std::array<int, 5> hand{};
                int jokers = 0;
                for (int i = 0; i < 5; ++i) {
                    const int rank = game.cards.faces.rank[i];
                    hand[i] = rank == kJokerRank
                                  ? dealt.deck.FindCard(0, 0) + jokers++
                                  : dealt.deck.FindCard(rank, game.cards.faces.suit[i]);
                }
                int next = 0;
                for (int i = 0; i < 5; ++i) {
                    while (std::find(hand.begin(), hand.end(), next) != hand.end()) ++next;
                    dealt.cards.drawCards[i] = next++;
                }
                dealt.cards.hand = hand;
                AnalyzeHand(dealt, false);
                EXPECT_EQ(dealt.holds.bestValue, game.holds.bestValue);
                EXPECT_EQ(dealt.cards.bestHold.Bits(), game.cards.bestHold.Bits());
                ++compared;
                return true;
            });
        }
        EXPECT_GT(compared, 1000);
    }
}

// Pick 'Em with jokers: the walk places the kept pair at 0-1 and the piles' cards at 3 and 4; the
// same four cards dealt (the first pile's at 2, the second's as the first replacement card) get
// the same value and pile, and both piles' counts equal every draw of their two cards dealt out.
TEST_F(GameAnalysisRun, PickEmJokerHandsAreValuedLikeDealtCardsAndEveryDraw) {
    for (const char* name : {"Test Pick Joker", "Test Pick Jokers"}) {
        SCOPED_TRACE(name);
        PokerGame game;
        Load(game, name);
        PokerGame dealt = game;
        // The jokers lie between the suits of the deck.
        std::vector<int> jokerCards;
        for (int i = 0; i < dealt.deck.Size(); ++i) {
            if (dealt.deck.cards[i].rank == kJokerRank) jokerCards.push_back(i);
        }
        ASSERT_EQ(static_cast<int>(jokerCards.size()), game.rules->payTable.jokers);
        const SuitClassCatalogue catalogue;
        const std::vector<RankPattern> patterns = RankPatterns(*game.rules);
        int compared = 0;
        int withJokers = 0;
        PlacedHand placed{game.rules.get(), game.deck.CardsInUse(), {}};
        for (std::size_t p = 0; p < patterns.size(); p += 7) {
            WalkPattern(placed, catalogue, patterns[p], [&](long) {
                game.cards.faces.rank = placed.cards.rank;
                game.cards.faces.suit = placed.cards.suit;
                game.cards.faces.wild = placed.cards.wild;
                AnalyzeHand(game, true);
                std::array<int, 4> shown{};
                int jokers = 0;
                const std::array<int, 4> from{0, 1, 3, 4};
                for (int i = 0; i < 4; ++i) {
                    const int rank = game.cards.faces.rank[from[i]];
                    shown[i] = rank == kJokerRank
                                   ? jokerCards[jokers++]
                                   : dealt.deck.FindCard(rank, game.cards.faces.suit[from[i]]);
                }
                std::array<int, 5> hand{shown[0], shown[1], shown[2], -1, -1};
                dealt.cards.drawCards[0] = shown[3];
                int next = 0;
                for (int i = 3; i < 5; ++i) {
                    while (std::find(shown.begin(), shown.end(), next) != shown.end()) ++next;
                    hand[i] = next++;
                }
                for (int i = 1; i < 5; ++i) {
                    while (std::find(shown.begin(), shown.end(), next) != shown.end() ||
                           std::find(hand.begin(), hand.end(), next) != hand.end()) {
                        ++next;
                    }
                    dealt.cards.drawCards[i] = next++;
                }
                dealt.cards.hand = hand;
                if (jokers > 0 && compared % 5 == 0) {
                    ++withJokers;
                    const auto mismatches = testing_support::CompareWithOracle(dealt, {});
                    for (const auto& m : mismatches) ADD_FAILURE() << m.mask << ": " << m.what;
                }
                AnalyzeHand(dealt, false);
                EXPECT_DOUBLE_EQ(dealt.holds.bestValue, game.holds.bestValue);
                const bool firstPile = game.cards.bestHold == pick_em::kPlacedFirstPile;
                EXPECT_EQ(dealt.cards.bestHold.Bits(),
                          (firstPile ? pick_em::kFirstPile : pick_em::kSecondPile).Bits());
                ++compared;
                return true;
            });
        }
        EXPECT_GT(compared, 1000);
        EXPECT_GT(withJokers, 100);
    }
}

}  // namespace
}  // namespace quintor
