#include "play/deal_or_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

class Dealing : public ::testing::Test {
  protected:
    void Load(int id, const std::string& name, const std::string& gameFileText = "") {
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", gameFileText);
        game.files.clock = &clock;
        SelectGame(game, id, name);
        game.settings.bet = 5;
    }
    int Card(int rank, int suit) const { return game.deck.FindCard(rank, suit); }
    // Puts the given ten cards on top of the deck order, as the idle shuffle might leave them.
    void StackDeck(const std::array<int, 10>& top) {
        for (int p = 0; p < 10; ++p) {
            const auto at = std::find(game.deck.order.begin(), game.deck.order.end(), top[p]);
            std::iter_swap(game.deck.order.begin() + p, at);
        }
        game.deck.passesSinceDeal = Deck::kUniformPasses;  // the stacked order is the one dealt
    }
    // Every card of hand and replacement cards is a real card of the deck, none twice.
    void ExpectTenDistinctCards() const {
        std::set<int> seen;
        for (const int c : game.cards.hand) {
            EXPECT_TRUE(c >= 0 && c < game.deck.Size()) << c;
            seen.insert(c);
        }
        for (const int c : game.cards.drawCards) {
            EXPECT_TRUE(c >= 0 && c < game.deck.Size()) << c;
            seen.insert(c);
        }
        EXPECT_EQ(seen.size(), 10u);
    }

    TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
};

// A deal takes the top of the order as the shuffling left it once the deck has had ten passes since
// the last deal; a deal that follows another at once (no wait, so no idle shuffling) makes the
// ten passes itself instead of dealing the same ten cards again.
TEST_F(Dealing, ADealTakesTheTopOfTheOrderAfterTenPassesSinceTheLastDeal) {
    Load(300, "Jacks or Better");
    const auto order = game.deck.order;
    EXPECT_EQ(DealOrDraw(game), 0);
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kDealt);
    EXPECT_EQ(game.stats.session.creditsPlayed, 5);
    EXPECT_EQ(game.stats.game.creditsPlayed, 5);
    const auto hand = game.cards.hand;
    const auto draws = game.cards.drawCards;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hand[i], order[i]);
        EXPECT_EQ(draws[i], order[5 + i]);
    }
    EXPECT_EQ(game.cards.setCards, hand);
    EXPECT_EQ(game.cards.setDraws, draws);
    EXPECT_EQ(game.cards.dealtHand, hand);

    PhaseReset(game);
    Deck shuffled = game.deck;
    shuffled.Shuffle(Deck::kUniformPasses);
    EXPECT_EQ(DealOrDraw(game), 0);
    EXPECT_NE(game.cards.hand, hand);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.cards.hand[i], shuffled.order[i]);
        EXPECT_EQ(game.cards.drawCards[i], shuffled.order[5 + i]);
    }
    EXPECT_EQ(game.stats.game.creditsPlayed, 10);

    // Ten passes made while the program waited are enough: the deal adds none.
    PhaseReset(game);
    game.deck.Shuffle(Deck::kUniformPasses);
    const auto waited = game.deck.order;
    const int passes = game.deck.shuffleCount;
    DealOrDraw(game);
    EXPECT_EQ(game.deck.shuffleCount, passes);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game.cards.hand[i], waited[i]);
}

TEST_F(Dealing, TheDrawFillsThePositionsNotHeldInOrder) {
    Load(300, "Jacks or Better");
    // K K of a pair with junk; the replacements make no better hand.
    StackDeck({Card(13, 1), Card(2, 2), Card(13, 3), Card(7, 4), Card(9, 1),  //
               Card(3, 2), Card(4, 3), Card(5, 4), Card(8, 1), Card(10, 2)});
    DealOrDraw(game);
    EXPECT_EQ(game.cards.dealtPayLine, 8);  // JACKS OR BETTER, not paid yet
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    const auto hand = game.cards.hand;
    const auto draws = game.cards.drawCards;
    game.cards.held = {0, 1, 0, 1, 0};
    const int won = DealOrDraw(game);
    EXPECT_EQ(game.cards.holdMask.Bits(), 10);
    EXPECT_EQ(game.cards.hand,
              (std::array<int, 5>{draws[0], hand[1], draws[1], hand[3], draws[2]}));
    EXPECT_EQ(game.cards.faces.rank, (std::array<int, 5>{3, 2, 4, 7, 5}));
    EXPECT_EQ(won, 0);
    EXPECT_EQ(game.cards.finalPayLine, -1);
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kBetweenHands);
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
    EXPECT_EQ(game.stats.game.handsWon, 0);

    // Holding all five draws nothing; the pair of kings pays 5 credits at five coins (the same
    // stacked order dealt again).
    PhaseReset(game);
    game.deck.passesSinceDeal = Deck::kUniformPasses;
    DealOrDraw(game);
    game.cards.held = {1, 1, 1, 1, 1};
    EXPECT_EQ(DealOrDraw(game), 5);
    EXPECT_EQ(game.cards.holdMask.Bits(), 31);
    EXPECT_EQ(game.cards.hand, hand);
    EXPECT_EQ(game.cards.lastWin, 5);
    EXPECT_EQ(game.stats.game.handsPlayed, 2);
    EXPECT_EQ(game.stats.game.handsWon, 1);
    EXPECT_EQ(game.stats.game.creditsWon, 5);
    EXPECT_EQ(game.stats.lineWins[8], 1);
}

TEST_F(Dealing, FixedHandDealsThePresetCardsWithoutCountingTheBet) {
    Load(300, "Jacks or Better");
    game.flow.dealPresetCards = 1;
    game.cards.setCards = {0, 13, 26, 39, 12};
    game.cards.setDraws = {1, 2, 3, 4, 5};
    EXPECT_EQ(DealOrDraw(game), 0);
    EXPECT_EQ(game.cards.hand, game.cards.setCards);
    EXPECT_EQ(game.cards.drawCards, game.cards.setDraws);
    EXPECT_EQ(game.stats.game.creditsPlayed, 0);
    EXPECT_EQ(game.cards.setCards, (std::array<int, 5>{0, 13, 26, 39, 12}));  // kept

    // Cards left random never repeat a hand card nor the first replacement card.
    game.cards.setCards = {0, -1, 26, -1, -1};
    for (int round = 0; round < 200; ++round) {
        PhaseReset(game);
        DealOrDraw(game);
        EXPECT_EQ(game.cards.hand[0], 0);
        EXPECT_EQ(game.cards.hand[2], 26);
        for (const int c : game.cards.hand) EXPECT_NE(c, game.cards.setDraws[0]);
        ExpectTenDistinctCards();
    }
}

// Preset cards that are -1 where a card is needed, repeat another card or name no card of the
// deck are never dealt as they are.
TEST_F(Dealing, BrokenPresetCardsAreReplacedByFreshRandomCards) {
    Load(300, "Jacks or Better");
    game.flow.dealPresetCards = 1;
    const struct {
        std::array<int, 5> setCards, setDraws;
    } cases[] = {
        {{0, 1, 2, 3, 4}, {-1, -1, -1, -1, -1}},
        {{0, 1, 2, 3, 4}, {5, 6, 5, 1, -1}},
        {{7, 7, 7, 8, 9}, {10, 11, 12, 13, 14}},
        {{60, 51, -1, 52, 9}, {10, 11, 99, 13, 14}},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 50; ++round) {
            game.cards.setCards = c.setCards;
            game.cards.setDraws = c.setDraws;
            PhaseReset(game);
            DealOrDraw(game);
            ExpectTenDistinctCards();
            if (c.setCards[0] < 52) {
                EXPECT_EQ(game.cards.hand[0], c.setCards[0]);
            }
            game.cards.held = {0, 0, 0, 0, 0};
            DealOrDraw(game);  // draws all five: none of them may be -1
            for (const int r : game.cards.faces.rank) EXPECT_TRUE(r >= 1 && r <= 13) << r;
        }
    }
}

TEST_F(Dealing, PickEmAndSneakPeakFillTheFirstReplacementCard) {
    for (const auto& [id, name] : {std::pair{350, "Pick Em Poker"}, {351, "Sneak Peak Poker"}}) {
        Load(id, name);
        game.flow.dealPresetCards = 1;
        game.cards.setCards = {0, 1, 2, 3, 4};
        game.cards.setDraws = {-1, 20, 21, 22, 23};
        PhaseReset(game);
        DealOrDraw(game);
        EXPECT_EQ(game.cards.hand, game.cards.setCards);
        EXPECT_NE(game.cards.drawCards[0], -1);
        ExpectTenDistinctCards();
    }
}

// Supplies a log with one entry of each kind: slot 0 is complete, slot 1 has only five numbers
// with mixed separators, slot 2 names card 60, slot 3 has card 3 twice, and slot 99 is the last
// place.
class ErrorLogReplay : public Dealing {
  protected:
    void SetUp() override {
        Load(300, "Jacks or Better",
             "[Jacks or Better(0)]\n"
             "Error0=3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750\n"
             "Error1=10,11:12;13 14,\n"
             "Error2=3,17,60,41,50,8,12,22,35,47,24,16,1.2500,0.8750\n"
             "Error3=3,17,29,41,50,8,3,22,35,47,24,16,1.2500,0.8750\n"
             "Error99=1,2,3,4,5,6,7,8,9,10,24,16,1.2500,0.8750\n");
        // Set after loading: the mode makes a deal read the log, and the preset flag makes it use
        // the cards found there.
        game.settings.mode = kModeErrorLog;
        game.flow.dealPresetCards = 1;
    }
};

TEST_F(ErrorLogReplay, ReplaysTheLoggedHandsAndWraps) {
    DealOrDraw(game);
    EXPECT_EQ(game.cards.hand, (std::array<int, 5>{3, 17, 29, 41, 50}));
    EXPECT_EQ(game.cards.drawCards, (std::array<int, 5>{8, 12, 22, 35, 47}));
    EXPECT_EQ(game.errorLog.replayError, 1);
    EXPECT_EQ(game.stats.game.creditsPlayed, 0);

    // Five numbers: only the hand places change.
    PhaseReset(game);
    DealOrDraw(game);
    EXPECT_EQ(game.cards.setCards, (std::array<int, 5>{10, 11, 12, 13, 14}));
    EXPECT_EQ(game.cards.setDraws, (std::array<int, 5>{8, 12, 22, 35, 47}));
    EXPECT_EQ(game.cards.hand, game.cards.setCards);
    ExpectTenDistinctCards();  // 12 is in the hand now: that replacement card is drawn afresh
    EXPECT_EQ(game.cards.drawCards[0], 8);

    game.errorLog.replayError = game.errorLog.errorLogSize - 1;
    PhaseReset(game);
    DealOrDraw(game);
    EXPECT_EQ(game.cards.hand, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(game.errorLog.replayError, 0);
    PhaseReset(game);
    DealOrDraw(game);
    EXPECT_EQ(game.cards.hand, (std::array<int, 5>{3, 17, 29, 41, 50}));
}

// An entry naming a card outside the deck, or one card twice, is not replayed: its places are
// dealt at random.
TEST_F(ErrorLogReplay, UnusableEntriesDealRandomCards) {
    for (const int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        game.errorLog.replayError = slot;
        PhaseReset(game);
        DealOrDraw(game);
        EXPECT_EQ(game.cards.setCards, (std::array<int, 5>{-1, -1, -1, -1, -1}));
        EXPECT_EQ(game.cards.setDraws, (std::array<int, 5>{-1, -1, -1, -1, -1}));
        ExpectTenDistinctCards();
    }
}

TEST(ReadEntryNumbersTest, SeparatorsEmptyNumbersAndTheLastNumber) {
    std::array<int, 10> n{};
    // The entry has more than ten fields, but reading stops when the ten card places are full, so
    // the figures after them are not taken as cards.
    EXPECT_EQ(ReadEntryNumbers("3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750", n), 10);
    EXPECT_EQ(n, (std::array<int, 10>{3, 17, 29, 41, 50, 8, 12, 22, 35, 47}));
    // A number counts once its separator is reached, and an empty one counts as 0. That gives 1, 0
    // and 2, while the trailing 3 is dropped.
    EXPECT_EQ(ReadEntryNumbers("1,,2;3", n), 3);  // "3" has no separator after it
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[1], 0);
    EXPECT_EQ(n[2], 2);
    // Space, colon, semicolon and comma all separate. Twelve numbers are offered and ten are
    // stored, so the last place holds 10.
    EXPECT_EQ(ReadEntryNumbers("1 2:3;4,5,6,7,8,9,10,11,12,", n), 10);
    EXPECT_EQ(n[9], 10);
    EXPECT_EQ(ReadEntryNumbers("", n), 0);
}

TEST_F(Dealing, UndoDrawStatisticsTakesTheFirstDrawBack) {
    Load(300, "Jacks or Better");
    game.settings.credits.Set(100);
    StackDeck({Card(13, 1), Card(13, 2), Card(13, 3), Card(7, 4), Card(9, 1),  //
               Card(3, 2), Card(4, 3), Card(5, 4), Card(8, 1), Card(10, 2)});
    DealOrDraw(game);
    game.cards.held = {1, 1, 1, 0, 0};
    const int won = DealOrDraw(game);  // three kings: 15 credits
    ASSERT_EQ(won, 15);
    EXPECT_EQ(game.settings.credits, 115);
    const int line = game.cards.finalPayLine;
    ASSERT_EQ(game.stats.lineWins[line], 1);

    const auto hand = game.cards.hand;
    UndoDrawStatistics(game);
    EXPECT_EQ(game.stats.game.handsPlayed, 0);
    EXPECT_EQ(game.stats.session.handsPlayed, 0);
    EXPECT_EQ(game.stats.game.handsWon, 0);
    EXPECT_EQ(game.stats.game.creditsWon, 0);
    EXPECT_EQ(game.stats.lineWins[line], 0);
    EXPECT_EQ(game.stats.lineSessionWins[line], 0);
    EXPECT_EQ(game.settings.credits, 100);
    EXPECT_EQ(game.cards.lastWin, 0);
    EXPECT_EQ(game.flow.Phase(), MachinePhase::kSecondDraw);
    EXPECT_EQ(game.cards.hand, hand);
    const int a = game.cards.drawCards[0];
    const int b = game.cards.drawCards[1];
    EXPECT_NE(a, b);
    for (const int c : hand) {
        EXPECT_NE(a, c);
        EXPECT_NE(b, c);
    }
    DealOrDraw(game);  // the second draw
    EXPECT_EQ(game.cards.hand[3], a);
    EXPECT_EQ(game.cards.hand[4], b);
    EXPECT_EQ(game.stats.game.handsPlayed, 1);
}

}  // namespace
}  // namespace quintor
