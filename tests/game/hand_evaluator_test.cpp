// The hand evaluator: counts of HandStats and the first pay line a hand makes.
#include <gtest/gtest.h>

#include <string>

#include "game/hand_evaluator.h"
#include "strategy/hand_text.h"
#include "tests/support/builtin_games.h"
#include "tests/support/edit_rules.h"
#include "tests/support/machine_phases.h"
#include "tests/support/oracle_compare.h"

namespace quintor {
namespace {

using testing_support::LoadBuiltInGame;
using testing_support::SetHandText;

class Evaluator : public ::testing::Test {
  protected:
    void Load(int id) { ASSERT_TRUE(LoadBuiltInGame(game, store, id)); }

    // Whole-hand statistics of a hand, as the deal computes them.
    const HandStats& Stats(const std::string& hand) {
        EXPECT_TRUE(SetHandText(game, hand)) << hand;
        game.eval.cards = game.cards.faces;
        ComputeHandStats(*game.rules, game.eval, std::nullopt, game.rules->payTable.usesWilds != 0);
        SaveHandStats(game.eval);
        return game.eval.handStats;
    }

    // The description of the line a final hand is paid on, "" for none.
    std::string Line(const std::string& hand) {
        EXPECT_TRUE(SetHandText(game, hand)) << hand;
        const int l = FindPayLine(*game.rules, game.cards.faces, game.eval);
        return l < 0 ? "" : game.rules->payTable.lines[l].descr;
    }

    ProfileFile store;
    PokerGame game;
};

TEST_F(Evaluator, StraightLinksWithTheAceLowAndHigh) {
    Load(300);
    // Five ranks in a row have four links between neighbours. The ace may sit at either end, but
    // the run does not wrap round: Q K A 2 3 pays nothing.
    EXPECT_EQ(Stats("AS 2H 3C 4D 5S").straightLinks, 4);
    EXPECT_EQ(Stats("TS JH QC KD AS").straightLinks, 4);
    // Reads what the Stats call just above left behind, so no other evaluation may come between
    // them.
    EXPECT_EQ(game.eval.sortedRanks[4], kAceHigh);
    EXPECT_EQ(Line("QS KH AC 2D 3S"), "");
    Load(330);  // a wild game counts the links of a hand without wild cards too
    // The links are 3-4, Q-K and K-A, which makes three although they do not form one run.
    EXPECT_EQ(Stats("QS KH AC 4D 3S").straightLinks, 3);
    Load(300);
    EXPECT_EQ(Line("AS 2H 3C 4D 5S"), "STRAIGHT");
    EXPECT_EQ(Line("TH JH QH KH AH"), "ROYAL FLUSH");
}

TEST_F(Evaluator, OneWildCardClimbsOneStepOfPairs) {
    Load(340);  // one joker, kings or better
    struct Case {
        const char* hand;
        int pairMatches;
        int highPairs;
        const char* line;
    };
    // pairMatches counts pairs of equal cards, so n alike give n(n-1)/2: 3 for three, 6 for four,
    // 10 for five. The joker joins the best group: with 5 5 9 9 it makes a full house, 3+1 = 4.
    // With no pair it matches the highest card, so a king gives a high pair and a jack does not.
    const Case cases[] = {
        {"W 5S 5H 9C 9D", 4, 0, "FULL HOUSE"},      {"W 5S 5H 5C 9D", 6, 0, "4 OF A KIND"},
        {"W 5S 5H 5C 5D", 10, 0, "5 OF A KIND"},    {"W KS KH 5C 9D", 3, 1, "3 OF A KIND"},
        {"W 3S 5H 8C KD", 1, 1, "KINGS OR BETTER"}, {"W 3S 5H 8C JD", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // s refers into game.eval, which Line also hands to the evaluator, so its fields are
        // checked first.
        const HandStats& s = Stats(c.hand);
        EXPECT_EQ(s.pairMatches, c.pairMatches);
        EXPECT_EQ(s.highPairs, c.highPairs);
        EXPECT_EQ(Line(c.hand), c.line);
    }
}

TEST_F(Evaluator, StraightsWithWildCards) {
    Load(330);  // deuces wild
    EXPECT_EQ(Stats("5S 6H 7C 2D 2S").straightLinks, 4);
    // Three deuces fill 6, 7 and 8 between 5 and 9. From 5 to ten is six ranks, too wide for five
    // cards.
    EXPECT_EQ(Stats("5S 9H 2C 2D 2S").straightLinks, 4);
    EXPECT_LT(Stats("5S TH 2C 2D 2H").straightLinks, 4);
    // Three of a kind is a straight too, and pays as the better line.
    EXPECT_EQ(Line("5S 6H 7C 2D 2S"), "STRAIGHT");
    // 5 to 9 spans five ranks, and the deuces stand for 7 and 8. With a ten in place of the 9 the
    // span is six, which leaves three of a kind.
    EXPECT_EQ(Line("5S 6H 9C 2D 2S"), "STRAIGHT");
    EXPECT_EQ(Line("5S 6H TC 2D 2S"), "3 OF A KIND");
    EXPECT_EQ(Line("5S 9H 2C 2D 2S"), "4 OF A KIND");
}

// A joker seen naturally (on a line that takes no wild card, or in a table without wild cards) is
// a dead card: it must not run below the ace as a rank 0.
TEST_F(Evaluator, AJokerSeenNaturallyRunsWithNoRank) {
    Load(340);  // one joker, kings or better; its straight made only naturally
    EditPayTable(game, [](PayTable& t) {
        for (PayLine& l : t.lines) {
            if (l.rank == kStraight) l.wildsOk = 0;
        }
    });
    EXPECT_EQ(Line("W AH 2C 3D 4S"), "KINGS OR BETTER");  // the joker pairs the ace
    EXPECT_EQ(Line("AH 2C 3D 4S 5S"), "STRAIGHT");
    ASSERT_TRUE(SetHandText(game, "W AH 2C 3D 9S"));
    for (const auto& m : testing_support::CompareWithOracle(game, {30, 28, 24})) {
        ADD_FAILURE() << m.mask << ": " << m.what;
    }

    Load(300);
    EditPayTable(game, [](PayTable& t) {
        t.jokers = 1;
        t.deckSize = 53;
    });
    game.deck.Bind(game.rules->Deck());
    game.deck.Build(1);
    EXPECT_EQ(Line("W AH 2C 3D 4S"), "");
    EXPECT_EQ(Line("W TH JC QD KS"), "");
}

TEST_F(Evaluator, NaturalRoyalFlushOnlyWithoutADeuce) {
    Load(330);
    EXPECT_EQ(Line("TH JH QH KH AH"), "NATURAL ROYAL FLUSH");
    // One deuce is enough to lose the natural line, whichever royal card it replaces.
    EXPECT_EQ(Line("TH JH QH KH 2S"), "ROYAL FLUSH W/WILD");
    EXPECT_EQ(Line("TH JH 2H KH AH"), "ROYAL FLUSH W/WILD");
    EXPECT_EQ(Line("2S 2H 2C 2D AH"), "4 DEUCES");
}

TEST_F(Evaluator, PickEmDealtHandCountsOnlyThePilesPairs) {
    Load(350);
    ASSERT_TRUE(SetHandText(game, "9S 9H 4C 5D 6S", "KC"));
    game.eval.cards = game.cards.faces;
    ComputeHandStats(*game.rules, game.eval, std::nullopt, false, WildView::kTable,
                     game.cards.drawFaces.rank[0]);
    EXPECT_EQ(game.eval.handStats.pairMatches, 1);
    // Positions 0 and 2 alike, position 1 and the first replacement alike: still one pair.
    ASSERT_TRUE(SetHandText(game, "9S KH 9C 5D 6S", "KC"));
    game.eval.cards = game.cards.faces;
    ComputeHandStats(*game.rules, game.eval, std::nullopt, false, WildView::kTable,
                     game.cards.drawFaces.rank[0]);
    EXPECT_EQ(game.eval.handStats.pairMatches, 1);
    EXPECT_EQ(game.eval.handStats.highPairs, 2);
}

TEST_F(Evaluator, FourAcesBonusNeedsTheSuitOrder) {
    Load(316);
    // The aces must run spades, hearts, clubs, diamonds from left to right; the king may stand
    // before or after them. Swapping the first two aces leaves the plain line.
    EXPECT_EQ(Line("KD AS AH AC AD"), "4 ACE$ BONUS");
    EXPECT_EQ(Line("AS AH AC AD KD"), "4 ACE$ BONUS");
    EXPECT_EQ(Line("AH AS AC AD KD"), "4 ACES");
    EXPECT_EQ(Line("KD AH AS AC AD"), "4 ACES");
}

TEST_F(Evaluator, KickerLinesReadTheFifthCardWhereverItIs) {
    Load(303);
    EXPECT_EQ(Line("3S AS AH AC AD"), "4 ACES W/2-4");
    EXPECT_EQ(Line("AS AH AC AD 3S"), "4 ACES W/2-4");
    EXPECT_EQ(Line("AS AH AC AD KS"), "4 ACES");
    EXPECT_EQ(Line("2S 2H 2C 2D AS"), "4 2-4 W/A-4");
    EXPECT_EQ(Line("2S 2H 2C 2D 5S"), "4 2-4");
    Load(334);  // bonus deuces: four deuces with an ace
    EXPECT_EQ(Line("2S 2H AC 2D 2C"), "4 DEUCES W/ACE");
    EXPECT_EQ(Line("2S 2H KC 2D 2C"), "4 DEUCES");
    // Two deuces join three natural cards to make five alike, and the natural rank picks the line:
    // aces, 3 to 5, or 6 to king.
    EXPECT_EQ(Line("AS AH 2C 2D AC"), "5 ACES");
    EXPECT_EQ(Line("4S 4H 2C 2D 4C"), "5 3-5");
    EXPECT_EQ(Line("9S 9H 2C 2D 9C"), "5 6-K");
}

TEST_F(Evaluator, FindingTheLineOfAFinalHandBooksNothing) {
    struct Case {
        int game;
        const char* hand;
        const char* line;
    };
    // A plain win, a loser, and a deuces line made only naturally (matched with the deuces as
    // the natural cards they are, then put back).
    const Case cases[] = {{300, "TH JH QH KH AH", "ROYAL FLUSH"},
                          {300, "2S 5H 8C JD KS", ""},
                          {330, "TH JH QH KH AH", "NATURAL ROYAL FLUSH"}};
    for (const Case& c : cases) {
        Load(c.game);
        testing_phase::ReachPhase(game, MachinePhase::kDealt);
        const PokerGame before = game;
        EXPECT_EQ(Line(c.hand), c.line) << c.hand;
        EXPECT_EQ(game.settings.credits, before.settings.credits) << c.hand;
        EXPECT_EQ(game.stats.game.handsPlayed, before.stats.game.handsPlayed) << c.hand;
        EXPECT_EQ(game.stats.session.creditsWon, before.stats.session.creditsWon) << c.hand;
        EXPECT_EQ(game.stats.lineWins[0], before.stats.lineWins[0]) << c.hand;
        EXPECT_EQ(game.cards.lineMatched, before.cards.lineMatched) << c.hand;
        EXPECT_EQ(game.cards.finalPayLine, before.cards.finalPayLine) << c.hand;
        EXPECT_EQ(game.eval.countingWilds, WildView::kTable) << c.hand;
    }
}

TEST_F(Evaluator, TwentyOne) {
    // Court cards count ten and an ace one or eleven: 1+10+5+3+2 = 21, and below 11+4+3+2+1 = 21.
    // Without an ace, 10+10+5+3+2 = 30 fails.
    EXPECT_TRUE(IsTwentyOne(1, 13, 5, 3, 2));
    EXPECT_TRUE(IsTwentyOne(1, 4, 3, 2, 1));
    EXPECT_FALSE(IsTwentyOne(13, 12, 5, 3, 2));
}

TEST_F(Evaluator, HoldStatisticsOfAHeldPart) {
    Load(330);
    ASSERT_TRUE(SetHandText(game, "2S 5H 6H KC 2D"));
    game.eval.cards = game.cards.faces;
    ComputeHoldStats(*game.rules, game.eval, HoldMask(16 | 8 | 4 | 1),
                     true);  // the deuces, 5 and 6 of hearts
    const HandStats& s = game.eval.handStats;
    EXPECT_EQ(s.heldCount, 4);
    EXPECT_EQ(s.heldWilds, 2);
    EXPECT_EQ(s.heldNaturals, 2);
    EXPECT_EQ(s.flushSuit, kHearts);
    EXPECT_EQ(s.flushPossible, 1);
    EXPECT_EQ(s.distinctCount, 2);
    EXPECT_EQ(s.spanLow, 5);
    EXPECT_EQ(s.spanHigh, 6);
    // Ace high when the other held ranks are ten or more.
    int low = 0, high = 0;
    StraightSpan(1, 11, 13, -1, low, high);
    EXPECT_EQ(low, 11);
    EXPECT_EQ(high, kAceHigh);
    StraightSpan(1, 4, 11, -1, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 11);
}

TEST_F(Evaluator, OneEyedJacksAreWildOnlyWhileCounted) {
    Load(317);
    ASSERT_TRUE(SetHandText(game, "JS JH JC 4D 9S"));
    game.eval.deckLeft = {};
    game.eval.deckLeft[kJack][0] = 0;
    game.eval.cards = game.cards.faces;
    ComputeHoldStats(*game.rules, game.eval, HoldMask::All(), true);
    EXPECT_EQ(game.eval.handStats.heldWilds, 2);
    EXPECT_EQ(game.eval.heldByRank[kJack][0], 1);
    EXPECT_TRUE(IsWildRank(*game.rules, kJokerRank));
    EXPECT_FALSE(IsWildRank(*game.rules, kJack));
}

}  // namespace
}  // namespace quintor
